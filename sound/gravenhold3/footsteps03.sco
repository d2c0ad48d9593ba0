; Running on deck plating.
; kind: effect
; gain: -6

i "Repeat"  0     1.1   1 "DeckStep" 150 0.1 4.3 4.8
i "Room"    0     1.4   0.35 1 3000
