; Liquid glugs out of one vessel and fills another.
; kind: effect
; gain: -5

i "Stream"  0     1.6   0.8 430 820
i "Repeat"  0.1   1.2   0.7 "Bubble" 190 0.11 5.5 7
i "Scatter" 1.5   0.4   0.25 "Bubble" 1100 0.05 0.4 3
