; A page is lifted, turned and smoothed down.
; kind: effect
; gain: -5

i "Rustle"  0     0.16  0.6 3800 350 0.3
i "Air"     0.1   0.26  0.35 1800 4200 1.4 0.6
i "Rustle"  0.12  0.26  0.5 5000 900 0.6
i "Stone"   0.35  0.04  0.25 700
i "Rustle"  0.35  0.22  0.7 2800 250 0.05
