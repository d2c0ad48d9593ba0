; An airlock's bolts withdraw, its seal sighs, and the door grinds open.
; kind: effect

i "Latch"   0     0.3   0.8 330
i "Sheet"   0.05  0.8   0.8 72
i "Air"     0.12  0.8   0.5 4500 2200 1.2 0.06
i "Motor"   0.3   1.5   0.35 38 66 60 0.2
i "Scrape"  0.4   1.35  0.3 90 0.2 25
i "Sheet"   1.72  0.9   0.9 64
i "Thud"    1.72  0.35  0.9 50
i "Room"    0     2.6   0.35 1.3 2800
