; A steel tool is dragged off the ground and rings.
; kind: effect
; gain: -6

i "Scrape"  0     0.2   0.3 950 0.25 70
i "Metal"   0.15  0.6   0.9 1320
i "Wood"    0.16  0.08  0.5 330
i "Room"    0     0.75  0.12 0.35 6000
