; A wardrobe judders over the boards in two shoves.
; kind: effect
; gain: -1

i "Scrape"  0     0.6   0.8 78 0.06 30
i "Creak"   0.03  0.55  0.7 105 24 42
i "Scrape"  0.6   0.55  0.9 72 0.06 34
i "Creak"   0.62  0.5   0.8 98 45 22
i "Shower"  0.1   0.9   0.4 "Wood" 420 0.06 0.5 7
i "Wood"    1.1   0.3   1.2 84
i "Thud"    1.1   0.22  0.9 58
i "Room"    0     1.4   0.25 0.5 3000
