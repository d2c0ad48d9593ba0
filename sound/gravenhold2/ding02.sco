; A coin is flicked, and rings as it spins.
; kind: effect
; gain: -5

i "Stone"   0     0.015 0.4 1800
i "Glass"   0     0.9   1 3350
i "Metal"   0     0.5   0.4 4150
i "Repeat"  0.05  0.4   0.12 "Glass" 3350 0.15 16 22
