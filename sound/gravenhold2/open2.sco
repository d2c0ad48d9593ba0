; A handle turns, and a sticking door comes free of its frame.
; kind: effect
; gain: -3

i "Latch"   0     0.09  0.8 1400
i "Scrape"  0.08  0.12  0.35 150 0.03 70
i "Wood"    0.15  0.16  0.7 135
i "Squeal"  0.2   0.55  0.2 480 330 590
i "Air"     0.15  0.7   0.15 300 600 1.5 0.4
i "Room"    0     0.85  0.25 0.6 3500
