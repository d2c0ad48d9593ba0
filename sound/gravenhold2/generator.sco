; A petrol generator thuds away, and its tin cover buzzes.
; kind: ambience
; gain: 10
; length: 10

i "Engine"  0     11    1 105 26 26 26 1
i "Hum"     0     11    0.07 104 0.7 1
i "Shower"  0     10    0.14 "Sheet" 420 0.09 0.1 87
