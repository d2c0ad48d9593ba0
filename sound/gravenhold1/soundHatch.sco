; A trapdoor is hauled up by its ring and falls back on the boards.
; kind: effect
; gain: -2

i "Metal"   0     0.2   0.45 1150
i "Creak"   0.06  0.5   0.55 190 26 85
i "Wood"    0.56  0.35  1.2 80
i "Thud"    0.56  0.28  0.9 56
i "Wood"    0.67  0.18  0.4 96
i "Scatter" 0.58  0.2   0.3 "Metal" 1150 0.12 0.05 3
i "Room"    0     1     0.35 0.7 2200
