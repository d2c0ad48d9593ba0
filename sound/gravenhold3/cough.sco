; A fit of coughing that brings something up.
; kind: effect
; gain: 1

i "Breath"  0     0.25  0.3 2.5 3.2 0.7 0.6 1
i "Cough"   0.25  0.32  1 150
i "Cough"   0.56  0.27  0.85 140
i "Cough"   0.82  0.34  0.7 125
i "Breath"  1.15  0.35  0.35 2.6 3.6 0.7 1 1
i "Voice"   1.2   0.3   0.1 420 520 600 3 3.4 3.6 0.9 1
i "Cough"   1.52  0.5   1.1 132
i "Squelch" 1.6   0.45  0.5 750
i "Glass"   2.02  0.5   0.12 2960
i "Breath"  2.15  0.8   0.2 2 1 0.15 0.9 1
i "Room"    0     3     0.25 0.7 3000
