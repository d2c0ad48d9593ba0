; A small thing is plucked from its place.
; kind: effect
; gain: -9

i "Rustle"  0     0.05  0.25 2600 3000 0.6
i "Stone"   0.03  0.04  0.8 760
i "Bubble"  0.03  0.05  0.7 340
i "Stone"   0.085 0.02  0.2 1300
i "Room"    0     0.15  0.12 0.25 5000
