; A pistol shot at arm's length. The case bounces and the ears ring.
; kind: effect
; gain: 10

i "Air"     0     0.04  0.6 3000 1800 2.5 0
i "Blast"   0     0.8   1.1 13000 220
i "Thud"    0     0.3   0.6 58
i "Metal"   0.03  0.08  0.4 1400
i "Scatter" 0.6   0.35  0.1 "Glass" 4100 0.14 0.08 4
i "Air"     0.1   2.2   0.04 5200 5150 0.003 0.15
i "Room"    0     2.3   0.4 1.1 3800
