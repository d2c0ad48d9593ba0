; Uneasy breathing inside a helmet, with the regulator's valve. It rests at both ends, where passes overlap.
; kind: loop
; gain: -1
; length: 13

i "Wind"    0     14    0.03 140 1 0.5 1
i "Wind"    0     14    0.008 3200 0.8 0.5 1
i "Repeat"  0.3   12.2  0.13 "Heart" 52 0.1 1.25 1.25

i "Stone"   0.9   0.02  0.25 1500
i "Breath"  0.9   1.3   0.7 1.2 3.2 0.7 0.15 0.95
i "Air"     0.9   1.3   0.14 3300 4300 0.4 0.7
i "Breath"  2.35  1.7   0.8 1.7 0.5 0.15 0.2 1.1

i "Stone"   4.7   0.02  0.25 1500
i "Breath"  4.7   1.1   0.75 1.2 3.4 0.7 0.5 0.95
i "Air"     4.7   1.1   0.15 3300 4400 0.4 0.7
i "Breath"  5.95  1.9   0.8 1.9 0.4 0.12 0.8 1.1

; This one catches.
i "Stone"   8.4   0.02  0.25 1500
i "Breath"  8.4   0.45  0.65 1.5 3 0.7 0.5 0.95
i "Breath"  8.92  0.75  0.85 2 3.5 0.6 0.6 0.95
i "Air"     8.4   1.3   0.14 3300 4500 0.4 0.7
i "Breath"  10    1.9   0.85 1.8 0.4 0.12 0.6 1.1
i "Room"    0     14    0.5 0.12 3000
