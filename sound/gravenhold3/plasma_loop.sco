; The torch cuts steel: the arc hums and sputters, and sparks fly off the plate. A new one starts every 0.7 seconds,
; and the fades overlap.
; kind: effect
; gain: -4

i "Hum"     0     0.9   0.55 100 0.9 0.2
i "Hum"     0     0.9   0.2 150 0.7 0.2
i "Arc"     0     0.9   0.7 100 0.2
i "Static"  0.05  0.3   0.25 1800 30
i "Static"  0.45  0.35  0.2 2400 24
i "Wind"    0     0.9   0.12 3200 1.2 12 0.2
i "Shower"  0.02  0.75  0.5 "Glass" 5600 0.05 0.6 16
i "Shower"  0.05  0.7   0.3 "Metal" 3900 0.02 0.5 9
