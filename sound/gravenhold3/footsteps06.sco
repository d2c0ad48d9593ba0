; Steps on tiles.
; kind: effect
; gain: -7

i "Repeat"  0     1     1 "StoneStep" 820 0.1 2.6 2.6
i "Room"    0     1.2   0.4 0.75 7000
