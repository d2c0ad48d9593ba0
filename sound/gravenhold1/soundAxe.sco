; A heavy iron head is worked out of the wood, and the haft lands in the palm.
; kind: effect
; gain: -6

i "Creak"   0     0.1   0.3 420 60 140
i "Wood"    0.09  0.12  0.8 240
i "Metal"   0.1   0.5   0.7 980
i "Scrape"  0.1   0.14  0.15 1100 0.2 90
i "Thud"    0.26  0.08  0.4 140
i "Room"    0     0.6   0.15 0.4 5000
