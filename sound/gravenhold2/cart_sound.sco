; Steel wire rattles, and a bad wheel squeaks.
; kind: effect
; gain: -4

i "Sheet"   0     0.35  0.7 390
i "Scatter" 0     0.7   0.8 "Metal" 1500 0.14 0.9 30
i "Scrape"  0.02  0.7   0.18 170 0.04 45
i "Squeal"  0.22  0.16  0.14 1150 1050 1300
i "Squeal"  0.52  0.14  0.1 1150 1100 1280
