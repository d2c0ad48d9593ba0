; Steps through dry grass.
; kind: effect
; gain: -7

i "Repeat"  0     1.05  1 "SoilStep" 1500 0.1 2.7 2.7
i "Rustle"  0.1   1.1   0.04 4500 1500 0.4
