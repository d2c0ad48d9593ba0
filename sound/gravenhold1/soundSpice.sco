; Dry grains are shaken in a little jar.
; kind: effect
; gain: -7

i "Glass"   0     0.09  0.25 1250
i "Rustle"  0.02  0.15  0.8 6500 2500 0.3
i "Rustle"  0.17  0.14  0.6 5600 2500 0.3
i "Rustle"  0.31  0.28  0.9 6800 1500 0.15
