; One whoop of the airlock's klaxon. It sounds once a second.
; kind: effect
; gain: 4

i "Beep"    0     0.55  1 390 620 0.8
i "Beep"    0     0.55  0.6 413 657 0.8
i "Hum"     0     0.5   0.2 98 0.8 0.03
i "Room"    0     0.6   0.45 0.9 3500
