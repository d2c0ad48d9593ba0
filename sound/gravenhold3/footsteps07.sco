; Steps through something spilt.
; kind: effect
; gain: -7

i "Repeat"  0     1     0.8 "DeckStep" 125 0.1 2.4 2.4
i "Repeat"  0.04  1     0.4 "Squelch" 1200 0.18 2.4 2.4
i "Room"    0     1.3   0.3 0.9 3500
