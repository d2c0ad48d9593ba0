; A plastic card slides out and is tapped.
; kind: effect
; gain: -8

i "Scrape"  0     0.16  0.35 1150 0.01 220
i "Air"     0     0.17  0.2 2500 5000 0.8 0.7
i "Stone"   0.16  0.035 1 1150
i "Stone"   0.21  0.02  0.35 1500
i "Room"    0     0.25  0.15 0.35 6000
