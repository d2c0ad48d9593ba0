; A big release lever is forced down over its ratchet.
; kind: effect
; gain: -2

i "Squeal"  0     0.32  0.4 260 110 230
i "Repeat"  0.02  0.28  0.5 "Metal" 760 0.07 16 24
i "Sheet"   0.33  0.6   1 118
i "Latch"   0.29  0.25  0.8 420
i "Thud"    0.34  0.2   0.7 66
i "Room"    0     0.95  0.3 0.9 3500
