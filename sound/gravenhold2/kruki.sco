; Crows over the churchyard, and wind between the stones.
; kind: ambience
; gain: 5
; length: 23

; It blows steadily where one pass fades into the next, and gusts and howls in between.
i "Wind"    0     24    0.08 300 2.2 0 1
i "Wind"    0     24    0.026 1400 1.4 0 1
i "Wind"    2.5   17.5  0.1 300 1 0.3 2
i "Wind"    3     16.5  0.05 560 0.07 0.25 2.5
i "Repeat"  2.1   1.4   1 "Crow" 440 0.36 1.9 1.8
i "Repeat"  5     0.9   0.35 "Crow" 520 0.28 2.3 2.3
i "Crow"    8.6   0.55  0.8 390
i "Repeat"  10.1  1.6   0.25 "Crow" 550 0.25 2.5 2.2
i "Repeat"  12.8  0.9   0.3 "Thud" 170 0.09 7 6
i "Repeat"  14.6  1     0.9 "Crow" 420 0.42 1.6 1.6
i "Repeat"  18.5  1.2   0.4 "Crow" 480 0.32 2 1.9
i "Room"    0     24    0.45 1.6 3000
