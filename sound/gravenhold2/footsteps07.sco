; Steps along a gravel road.
; kind: effect
; gain: -7

i "Repeat"  0     1.4   0.8 "SoilStep" 2400 0.1 2.6 2.6
i "Shower"  0     1.4   0.3 "Stone" 2300 0.02 0.7 30
