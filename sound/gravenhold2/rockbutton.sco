; One brick is set on another.
; kind: effect
; gain: -6

i "Stone"   0     0.07  1 610
i "Thud"    0     0.07  0.5 135
i "Scrape"  0.02  0.13  0.2 520 0.015 160
i "Stone"   0.06  0.04  0.35 790
i "Rustle"  0.05  0.2   0.15 3800 150 0.1
