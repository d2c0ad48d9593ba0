; A pistol is taken up and its weight settles in the hand.
; kind: effect
; gain: -5

i "Scrape"  0     0.1   0.2 700 0.04 100
i "Thud"    0.07  0.06  0.4 160
i "Metal"   0.08  0.06  0.6 1150
i "Latch"   0.17  0.07  0.9 1650
i "Rustle"  0.05  0.25  0.15 2000 3000 0.3
