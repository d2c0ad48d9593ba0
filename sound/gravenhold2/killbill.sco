; A swing, a skull giving way, and a body falling.
; kind: effect
; gain: 3

i "Air"     0     0.2   0.6 350 1500 0.7 0.8
i "Thud"    0.18  0.22  1.1 78
i "Metal"   0.18  0.22  0.35 640
i "Scatter" 0.18  0.11  1.1 "Wood" 560 0.04 0.8 9
i "Squelch" 0.19  0.55  0.8 620
i "Voice"   0.22  0.4   0.3 140 120 60 2 1.6 1 1 1.05
i "Scatter" 0.35  0.4   0.2 "Squelch" 1300 0.05 0.5 6
i "Thud"    0.85  0.3   0.9 58
i "Rustle"  0.8   0.35  0.4 1400 3000 0.2
i "Thud"    1.02  0.16  0.4 80
i "Room"    0     1.3   0.25 0.55 3000
