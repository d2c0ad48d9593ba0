; Slow steps in a great hollow hold.
; kind: effect
; gain: -7

i "Repeat"  0     1.3   1 "DeckStep" 96 0.1 1.8 1.8
i "Room"    0     1.6   0.55 1.9 2200
