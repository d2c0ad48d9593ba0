; Three steps on deck plating.
; kind: effect
; gain: -7

i "DeckStep" 0     0.1   1 138
i "DeckStep" 0.39  0.1   0.85 157
i "DeckStep" 0.79  0.1   0.65 131
i "Room"    0     1.1   0.35 1 3000
