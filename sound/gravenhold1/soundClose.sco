; A plank door swings to, and the latch drops.
; kind: effect
; gain: -1

i "Creak"   0     0.2   0.25 310 170 70
i "Wood"    0.17  0.32  1 92
i "Thud"    0.17  0.25  0.9 62
i "Latch"   0.2   0.12  0.45 1000
i "Rustle"  0.25  0.4   0.08 4000 80 0.1
i "Room"    0     0.65  0.28 0.5 3000
