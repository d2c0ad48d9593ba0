; A shutter snaps, and a small motor whirs up, catches a gear, and slows as it pushes out the picture.
; kind: effect
; gain: -4

i "Latch"   0     0.04  1 2100
i "Air"     0.04  0.1   0.25 5000 3000 1 0.02
i "Motor"   0.16  0.36  0.25 150 360 330 0.03
i "Metal"   0.5   0.03  0.15 2600
i "Motor"   0.52  0.5   0.22 310 285 215 0.04
i "Rustle"  0.5   0.55  0.12 4000 2000 0.7
i "Stone"   1.03  0.03  0.6 1100
