; Coarse rope runs through the hands and is pulled tight: the fibres rasp, and the knot cinches with a dull tug.
; kind: effect
; gain: -7

i "Rustle"  0     0.35  0.8 1700 1200 0.5
i "Scrape"  0.05  0.3   0.2 380 0.01 130
i "Rustle"  0.3   0.35  0.7 2300 800 0.3
i "Scrape"  0.52  0.16  0.16 260 0.01 60
i "Rustle"  0.55  0.12  0.3 3200 400 0.1
i "Thud"    0.6   0.12  0.35 110
