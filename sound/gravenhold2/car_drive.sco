; A car pulls off the gravel, changes gear and draws away.
; kind: effect
; gain: -3

i "Engine"  0     1.5   1 72 30 58 92 0.15
i "Rustle"  0.1   1.2   0.45 2400 900 0.25
i "Metal"   1.35  0.06  0.15 600
i "Engine"  1.1   1.6   0.65 70 62 66 84 0.5
i "Engine"  2.1   1.7   0.28 66 76 84 86 0.8
i "Air"     0.3   3.5   0.25 700 350 1.5 0.3
