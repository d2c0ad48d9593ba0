; A small tin, with flint and steel loose inside.
; kind: effect
; gain: -7

i "Sheet"   0     0.14  0.8 640
i "Scatter" 0.05  0.2   0.6 "Stone" 1700 0.03 0.4 5
i "Sheet"   0.17  0.18  0.6 670
i "Room"    0     0.4   0.15 0.35 5000
