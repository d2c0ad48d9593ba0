; The cut plate tears loose, grinds down the door and crashes on the deck.
; kind: effect

i "Metal"   0     0.5   0.7 440
i "Squeal"  0.02  0.7   0.45 170 150 55
i "Scrape"  0.4   0.9   0.35 210 0.3 35
i "Sheet"   1.25  1.7   1.3 94
i "Thud"    1.25  0.3   0.9 56
i "Repeat"  1.45  0.55  0.4 "Sheet" 143 0.35 5 16
i "Room"    0     3     0.4 1.3 3500
