; Steel takes a hard blow, and a lock and its chain clatter.
; kind: effect
; gain: -1

i "Metal"   0     0.5   1 760
i "Sheet"   0     0.6   0.8 190
i "Thud"    0     0.12  0.5 90
i "Scatter" 0.1   0.6   0.7 "Metal" 1450 0.18 0.8 15
i "Room"    0     0.95  0.25 0.6 5000
