; A relay closes and a screen wakes with a chirp.
; kind: effect
; gain: -10

i "Metal"   0     0.03  0.7 1600
i "Stone"   0     0.03  0.6 700
i "Beep"    0.02  0.06  0.35 620 1860 0.1
i "Hum"     0.02  0.14  0.12 120 0.8 0.03
i "Room"    0     0.2   0.15 0.35 5000
