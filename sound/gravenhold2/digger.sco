; A spade bites twice into stony ground and throws the earth aside.
; kind: effect
; gain: -3

i "Scrape"  0     0.2   0.6 620 0.05 130
i "Metal"   0.02  0.1   0.4 850
i "SoilStep" 0.05  0.1   1.1 1300
i "Thud"    0.55  0.14  0.5 80
i "Rustle"  0.53  0.4   0.7 1500 450 0.08
i "Scrape"  1     0.22  0.65 580 0.05 130
i "Metal"   1.04  0.16  0.5 870
i "SoilStep" 1.06  0.1   1.1 1150
i "Thud"    1.58  0.14  0.5 75
i "Rustle"  1.56  0.5   0.7 1400 400 0.08
i "Scatter" 1.6   0.35  0.2 "Stone" 1400 0.02 0.6 6
