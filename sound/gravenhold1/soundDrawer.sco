; A swollen drawer slides and bumps against its stop.
; kind: effect
; gain: -5

i "Wood"    0     0.07  0.35 310
i "Scrape"  0.01  0.34  0.5 190 0.025 65
i "Wood"    0.32  0.16  1 165
i "Scatter" 0.34  0.1   0.25 "Wood" 750 0.04 0.5 3
i "Room"    0     0.5   0.2 0.4 3500
