; A console key, and a falling pair of pips.
; kind: effect
; gain: -10

i "Stone"   0     0.02  0.8 1300
i "Beep"    0.01  0.05  0.5 1320 1320 0.15
i "Beep"    0.07  0.07  0.5 880 880 0.15
i "Room"    0     0.15  0.15 0.35 5000
