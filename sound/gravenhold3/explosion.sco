; A charge goes off somewhere in the ship. The hull booms and groans, and wreckage comes down.
; kind: effect
; gain: 10

i "Blast"   0     4.2   1 7000 70
i "Thud"    0     1.4   0.9 44
i "Sheet"   0.02  2.5   0.6 52
i "Blast"   0.35  2.6   0.6 2500 60
i "Scatter" 0.4   2.4   0.35 "Sheet" 310 0.35 1.4 20
i "Squeal"  1.6   2.2   0.13 85 70 32
i "Room"    0     4.2   0.4 2.2 1800
