; A console key, and a rising pair of pips.
; kind: effect
; gain: -10

i "Stone"   0     0.02  0.8 1450
i "Beep"    0.01  0.04  0.5 990 990 0.15
i "Beep"    0.06  0.07  0.45 1480 1480 0.15
i "Room"    0     0.15  0.15 0.35 5000
