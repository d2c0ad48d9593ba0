; Something wet is peeled up and slapped down.
; kind: effect
; gain: -5

i "Squelch" 0     0.2   0.5 900
i "Thud"    0.12  0.13  0.8 105
i "Air"     0.12  0.06  0.9 1700 900 1.6 0.02
i "Squelch" 0.13  0.35  0.7 560
i "Scatter" 0.16  0.25  0.15 "Bubble" 1300 0.02 0.7 6
