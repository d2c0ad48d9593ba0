; A thin steel door is unlatched and shivers on its hinge.
; kind: effect
; gain: -3

i "Latch"   0     0.1   0.8 1150
i "Sheet"   0.05  0.5   0.9 172
i "Squeal"  0.14  0.3   0.14 690 720 520
i "Sheet"   0.44  0.45  0.5 181
i "Room"    0     0.9   0.28 0.7 4500
