; Soft steps on rubber matting.
; kind: effect
; gain: -9

i "Repeat"  0     1     1 "Thud" 92 0.12 2.5 2.5
i "Rustle"  0     1.1   0.15 1700 3000 0.4
i "Room"    0     1.2   0.2 0.5 2500
