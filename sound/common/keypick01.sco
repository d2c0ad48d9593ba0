; Keys jingle on their ring.
; kind: effect
; gain: -8

i "Scrape"  0     0.08  0.15 1800 0.1 120
i "Scatter" 0.04  0.32  1 "Metal" 3100 0.24 0.45 9
i "Room"    0     0.6   0.12 0.3 7000
