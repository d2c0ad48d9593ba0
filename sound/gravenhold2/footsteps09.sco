; Steps over broken glass on a shop floor.
; kind: effect
; gain: -7

i "Repeat"  0     1     1 "StoneStep" 640 0.1 2.5 2.5
i "Shower"  0     1.05  0.35 "Glass" 3900 0.05 0.6 22
i "Room"    0     1.2   0.25 0.6 5000
