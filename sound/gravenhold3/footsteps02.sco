; Steps on loose grating.
; kind: effect
; gain: -7

i "Repeat"  0     1     0.8 "DeckStep" 230 0.1 2.6 2.6
i "Shower"  0     1.1   0.3 "Metal" 1300 0.08 0.5 14
i "Room"    0     1.3   0.3 0.9 4000
