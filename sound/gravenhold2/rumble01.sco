; A load of bricks tumbles into the cart.
; kind: effect
; gain: -3

i "Scrape"  0     0.3   0.35 380 0.015 90
i "Scatter" 0.12  0.8   1 "Stone" 520 0.08 0.6 16
i "Scatter" 0.12  0.7   0.6 "Thud" 110 0.12 0.4 6
i "Scatter" 0.14  0.6   0.3 "Sheet" 390 0.2 0.2 4
i "Rustle"  0.3   0.9   0.25 3200 200 0.2
i "Room"    0     1.2   0.15 0.5 3500
