; Uneasy breathing inside a helmet, with the regulator's valve. It holds its breath at both ends, where
; one pass fades into the next.
; kind: ambience
; gain: -1
; length: 15

; The air of the suit hisses steadily, and the heart beats under it; it sinks under the hiss where one pass fades
; into the next.
i "Wind"    0     16    0.05 160 1.6 0 1
i "Wind"    0     16    0.03 700 1.5 0 1
i "Wind"    0     16    0.016 3000 1 0 1
i "Repeat"  1.9   0.8   0.04 "Heart" 52 0.1 1.25 1.25
i "Repeat"  2.7   9.6   0.11 "Heart" 52 0.1 1.25 1.25
i "Repeat"  12.3  0.6   0.04 "Heart" 52 0.1 1.25 1.25

i "Stone"   2     0.02  0.25 1500
i "Breath"  2     1.3   0.7 1.2 3.2 0.7 0.15 0.95
i "Air"     2     1.3   0.14 3300 4300 0.4 0.7
i "Breath"  3.45  1.7   0.8 1.7 0.5 0.15 0.2 1.1

i "Stone"   5.8   0.02  0.25 1500
i "Breath"  5.8   1.1   0.75 1.2 3.4 0.7 0.5 0.95
i "Air"     5.8   1.1   0.15 3300 4400 0.4 0.7
i "Breath"  7.05  1.9   0.8 1.9 0.4 0.12 0.8 1.1

; This one catches.
i "Stone"   9     0.02  0.25 1500
i "Breath"  9     0.45  0.65 1.5 3 0.7 0.5 0.95
i "Breath"  9.52  0.75  0.85 2 3.5 0.6 0.6 0.95
i "Air"     9     1.3   0.14 3300 4500 0.4 0.7
i "Breath"  10.6  1.9   0.85 1.8 0.4 0.12 0.6 1.1
i "Room"    0     16    0.5 0.12 3000
