; Magnetic boots clamping down.
; kind: effect
; gain: -6

i "Repeat"  0     1.2   1 "DeckStep" 84 0.1 1.9 1.9
i "Repeat"  0.04  1.2   0.45 "Latch" 620 0.1 1.9 1.9
i "Room"    0     1.5   0.2 0.6 1500
