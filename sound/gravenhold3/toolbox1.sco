; A full toolbox is dragged out and lifted, and everything in it shifts.
; kind: effect
; gain: -3

i "Scrape"  0     0.25  0.35 260 0.1 60
i "Metal"   0.2   0.12  0.6 980
i "Sheet"   0.27  0.35  0.9 245
i "Scatter" 0.28  0.42  0.8 "Metal" 1350 0.2 0.8 11
i "Room"    0     0.9   0.22 0.55 5000
