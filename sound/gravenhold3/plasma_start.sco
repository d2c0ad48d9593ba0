; The torch snaps alight and roars. plasma_loop follows at 0.7 seconds, as this fades.
; kind: effect
; gain: -3

i "Metal"   0     0.05  1 2100
i "Blast"   0.02  0.35  0.8 6000 400
i "Wind"    0     0.9   0.6 2600 1.4 12 0.2
i "Wind"    0     0.9   0.4 280 1 12 0.2
i "Arc"     0     0.9   0.5 170 0.2
i "Shower"  0.1   0.7   0.4 "Stone" 3400 0.012 0.6 20
