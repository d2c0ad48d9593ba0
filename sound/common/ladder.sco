; Hands and boots on the rungs of an iron ladder.
; kind: effect
; gain: -6

i "Repeat"  0     1.2   1 "Metal" 410 0.35 3.1 3.1
i "Repeat"  0     1.2   0.5 "Thud" 110 0.1 3.1 3.1
i "Repeat"  0.16  1     0.25 "Sheet" 260 0.2 3.1 3.1
i "Rustle"  0     1.3   0.12 1800 3000 0.4
i "Room"    0     1.6   0.3 0.7 4000
