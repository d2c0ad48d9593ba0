; A steel door is wrenched and booms against its bolts.
; kind: effect
; gain: -1

i "Sheet"   0     1.1   1 88
i "Thud"    0     0.22  0.7 66
i "Metal"   0.01  0.25  0.35 690
i "Sheet"   0.13  0.6   0.4 131
i "Scatter" 0.04  0.25  0.2 "Metal" 1200 0.07 0.4 5
i "Room"    0     1.1   0.3 0.9 3500
