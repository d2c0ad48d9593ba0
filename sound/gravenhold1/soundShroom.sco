; A stalk tears softly out of damp earth.
; kind: effect
; gain: -8

i "Rustle"  0     0.2   0.5 1300 500 0.7
i "Creak"   0.04  0.13  0.15 650 90 200
i "Bubble"  0.16  0.06  0.7 230
i "Squelch" 0.15  0.13  0.4 750
i "Rustle"  0.2   0.3   0.3 2600 90 0.1
