; The torch cuts steel. A new one starts every 0.7 seconds, and the fades overlap.
; kind: effect
; gain: -4

i "Wind"    0     0.9   0.6 2600 1.4 12 0.2
i "Wind"    0     0.9   0.4 280 1 12 0.2
i "Arc"     0     0.9   0.5 170 0.2
i "Shower"  0.1   0.7   0.4 "Stone" 3400 0.012 0.6 20
