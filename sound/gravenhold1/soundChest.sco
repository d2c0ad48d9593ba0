; A hasp flips up, and a heavy lid groans open.
; kind: effect
; gain: -3

i "Latch"   0     0.2   0.7 720
i "Creak"   0.14  0.8   0.55 165 18 70
i "Squeal"  0.5   0.4   0.1 600 420 560
i "Wood"    0.93  0.3   0.9 118
i "Room"    0     1.25  0.22 0.45 3500
