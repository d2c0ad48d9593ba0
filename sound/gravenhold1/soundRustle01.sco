; Coarse rope runs through the hands and is pulled tight.
; kind: effect
; gain: -7

i "Rustle"  0     0.35  0.8 1700 1200 0.5
i "Scrape"  0.05  0.3   0.2 380 0.01 130
i "Rustle"  0.3   0.35  0.7 2300 800 0.3
i "Creak"   0.45  0.25  0.25 520 45 90
