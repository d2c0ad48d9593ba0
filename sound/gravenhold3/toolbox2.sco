; Spanners rattle in their box.
; kind: effect
; gain: -6

i "Sheet"   0     0.2   0.5 255
i "Scatter" 0.01  0.26  1 "Metal" 1600 0.16 0.7 7
i "Room"    0     0.5   0.18 0.45 5000
