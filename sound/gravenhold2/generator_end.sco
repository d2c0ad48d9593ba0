; A small engine is cut, runs down and shudders still.
; kind: effect
; gain: 3

i "Engine"  0     2     1 105 26 15 3.5 0.05
i "Motor"   0     1.9   0.08 104 70 25 0.3
i "Sheet"   1.95  0.3   0.35 170
i "Air"     1.95  0.5   0.12 1500 700 1.2 0.1
i "Repeat"  2.3   0.5   0.08 "Metal" 2600 0.05 4 3
