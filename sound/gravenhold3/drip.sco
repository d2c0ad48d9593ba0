; A thick drop falls into a puddle.
; kind: effect
; gain: -14

i "Stone"   0     0.008 0.2 2200
i "Bubble"  0.004 0.06  1 720
i "Bubble"  0.09  0.03  0.15 1250
i "Room"    0     0.15  0.4 0.9 4500
