; Lengths of dry wood knock together.
; kind: effect
; gain: -4

i "Wood"    0     0.17  0.8 265
i "Scrape"  0.03  0.14  0.15 300 0.02 80
i "Wood"    0.12  0.2   1 198
i "Scatter" 0.2   0.26  0.7 "Wood" 300 0.14 0.45 4
i "Room"    0     0.65  0.18 0.4 4000
