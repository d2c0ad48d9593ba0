; A shutter snaps, and a small motor pushes out the picture.
; kind: effect
; gain: -4

i "Latch"   0     0.04  1 2100
i "Air"     0.04  0.1   0.25 5000 3000 1 0.02
i "Motor"   0.18  0.85  0.25 260 330 300 0.03
i "Rustle"  0.5   0.55  0.12 4000 2000 0.7
i "Stone"   1.03  0.03  0.6 1100
