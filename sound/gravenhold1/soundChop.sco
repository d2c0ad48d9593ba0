; Two blows of an axe, and a table splits and collapses.
; kind: effect
; gain: 1

i "Air"     0     0.13  0.35 500 1500 0.8 0.8
i "Wood"    0.12  0.2   1 175
i "Metal"   0.12  0.07  0.4 1300
i "Thud"    0.12  0.14  0.7 85
i "Air"     0.48  0.13  0.4 500 1600 0.8 0.8
i "Wood"    0.6   0.24  1.1 150
i "Thud"    0.6   0.18  0.8 75
i "Scatter" 0.61  0.25  0.7 "Wood" 900 0.03 0.9 16
i "Creak"   0.66  0.25  0.35 260 90 25
i "Scatter" 0.92  0.55  1 "Wood" 170 0.2 0.7 7
i "Room"    0     1.7   0.25 0.5 3500
