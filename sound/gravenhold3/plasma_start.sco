; The torch snaps alight: a crack as the arc strikes, a burst of sparks, then its hum. plasma_loop follows at 0.7
; seconds, as this fades.
; kind: effect
; gain: -3

i "Metal"   0     0.05  1 2100
i "Blast"   0.01  0.2   0.6 7000 900
i "Scatter" 0.02  0.6   0.7 "Glass" 5200 0.06 0.7 22
i "Hum"     0.04  0.86  0.55 100 0.9 0.2
i "Hum"     0.04  0.86  0.2 150 0.7 0.2
i "Arc"     0.04  0.86  0.7 100 0.2
i "Static"  0.1   0.35  0.3 1800 30
i "Wind"    0     0.9   0.12 3200 1.2 12 0.2
