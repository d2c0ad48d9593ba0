; A rusty chain is gathered up, and its end drops.
; kind: effect
; gain: -4

i "Scatter" 0     0.45  0.7 "Metal" 1750 0.13 0.6 16
i "Scrape"  0.05  0.5   0.1 900 0.08 60
i "Scatter" 0.36  0.5   1 "Metal" 1300 0.18 0.7 20
i "Thud"    0.38  0.1   0.3 110
i "Room"    0     1.05  0.18 0.4 6000
