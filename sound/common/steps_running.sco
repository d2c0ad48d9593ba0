; A few hurried steps on wood.
; kind: effect
; gain: -6

i "Repeat"  0     1     1 "BoardStep" 150 0.1 4.2 4.8
i "Rustle"  0     1.1   0.15 1800 3000 0.4
i "Room"    0     1.2   0.2 0.45 3500
