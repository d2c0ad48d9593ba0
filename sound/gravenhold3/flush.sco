; A valve opens, liquid is driven through the pipes, and sprinklers hiss far off.
; kind: effect
; gain: -3

i "Latch"   0     0.2   0.7 450
i "Motor"   0.1   2     0.16 45 95 80 0.3
i "Stream"  0.2   1.9   0.8 240 420
i "Repeat"  0.3   0.6   0.3 "Sheet" 150 0.25 6 3
i "Air"     0.7   2.2   0.45 3200 4800 1.2 0.35
i "Scatter" 2     0.7   0.35 "Bubble" 260 0.1 0.6 7
i "Room"    0     2.9   0.35 1 3000
