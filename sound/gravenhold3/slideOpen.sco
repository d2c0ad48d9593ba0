; A jammed bulkhead door breaks free and rumbles aside.
; kind: effect
; gain: -2

i "Sheet"   0     0.6   0.8 82
i "Air"     0.03  0.6   0.4 3600 1800 1.2 0.05
i "Scrape"  0.08  1.15  0.5 110 0.15 32
i "Squeal"  0.35  0.6   0.16 300 240 390
i "Motor"   0.08  1.15  0.22 48 80 70 0.15
i "Thud"    1.2   0.3   1 55
i "Sheet"   1.2   0.7   0.6 98
i "Room"    0     1.9   0.35 1.1 3000
