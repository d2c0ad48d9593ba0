; A fist goes through a mirror, and the pieces fall into the basin.
; kind: effect
; gain: 2

i "Thud"    0     0.12  0.8 100
i "Air"     0     0.3   1 5200 3800 1.5 0
i "Sheet"   0     0.25  0.8 780
i "Scatter" 0     0.2   1 "Glass" 2900 0.25 1 18
i "Scatter" 0.28  0.9   0.6 "Glass" 3800 0.18 0.8 24
i "Room"    0     1.4   0.35 0.7 8000
