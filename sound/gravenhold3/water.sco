; A flask is emptied in one go, and gurgles away.
; kind: effect
; gain: -5

i "Air"     0     0.35  0.35 2200 1600 1.5 0.15
i "Stream"  0     0.9   1 760 480
i "Scatter" 0.65  0.6   0.6 "Bubble" 290 0.09 0.5 8
i "Room"    0     1.3   0.25 0.55 5500
