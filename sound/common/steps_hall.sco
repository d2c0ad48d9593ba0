; Steps on flagstones under a high roof.
; kind: effect
; gain: -7

i "Repeat"  0     1     1 "StoneStep" 520 0.1 2.5 2.4
i "Room"    0     1.3   0.5 1.5 3500
