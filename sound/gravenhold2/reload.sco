; A round is pressed in, the magazine seated and the slide racked.
; kind: effect
; gain: -3

i "Metal"   0     0.05  0.4 2700
i "Scrape"  0.14  0.1   0.25 800 0.04 150
i "Latch"   0.2   0.06  0.8 1200
i "Thud"    0.25  0.06  0.4 150
i "Scrape"  0.48  0.12  0.35 1050 0.06 200
i "Metal"   0.59  0.06  0.7 1800
i "Latch"   0.69  0.12  1.1 1380
i "Room"    0     0.9   0.1 0.3 6000
