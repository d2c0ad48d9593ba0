; A heavy door is shaken and knocks in its frame.
; kind: effect
; gain: -3

i "Latch"   0     0.08  0.45 880
i "Wood"    0.05  0.2   1 105
i "Thud"    0.05  0.13  0.5 75
i "Wood"    0.2   0.16  0.6 125
i "Metal"   0.21  0.08  0.3 1150
i "Wood"    0.34  0.24  0.9 101
i "Scatter" 0.35  0.14  0.3 "Metal" 1000 0.06 0.3 4
i "Room"    0     0.6   0.22 0.45 3500
