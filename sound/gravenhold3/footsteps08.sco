; Steps that crush small crystals.
; kind: effect
; gain: -7

i "Repeat"  0     1     0.7 "DeckStep" 145 0.1 2.3 2.3
i "Shower"  0     1.1   0.4 "Glass" 3300 0.14 0.7 24
i "Room"    0     1.4   0.35 1 6000
