; Heavy cloth is gathered up and settles.
; kind: effect
; gain: -5

i "Rustle"  0     0.3   0.8 1500 5000 0.5
i "Air"     0.05  0.3   0.3 500 900 1.5 0.5
i "Thud"    0.27  0.12  0.3 95
i "Rustle"  0.26  0.35  0.7 2300 2500 0.15
