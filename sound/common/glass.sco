; A bottle is lifted and clinks against another.
; kind: effect
; gain: -7

i "Scrape"  0     0.09  0.12 1100 0.1 90
i "Glass"   0.06  0.45  1 1870
i "Glass"   0.145 0.3   0.45 2430
i "Bubble"  0.2   0.07  0.1 480
i "Bubble"  0.29  0.06  0.06 610
i "Room"    0     0.55  0.15 0.35 6000
