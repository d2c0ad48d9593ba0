; Birds in the trees round the base, and a little wind in the leaves.
; kind: ambience
; gain: 3
; length: 26

i "Wind"    0     27    0.05 2800 1.5 0.35 1
i "Wind"    0     27    0.07 320 1.2 0.25 1
; One singer near by, and another answering from farther off.
i "Warble"  2     1.5   0.8 2500 7
i "Warble"  7.6   1.1   0.7 2650 8
i "Warble"  13.4  1.8   0.8 2400 7
i "Warble"  20.2  1.3   0.6 2600 9
i "Warble"  4.2   1.2   0.25 3700 13
i "Warble"  10.4  1.4   0.25 3900 14
i "Warble"  17.3  1     0.3 3600 12
; Trills and stray calls.
i "Repeat"  3     0.9   0.35 "Chirp" 4600 0.05 11 16
i "Repeat"  11.9  1.1   0.3 "Chirp" 4400 0.05 10 17
i "Repeat"  22.2  0.8   0.3 "Chirp" 4700 0.05 12 16
i "Shower"  0     25    0.35 "Chirp" 3900 0.08 0.35 30
; A woodpecker.
i "Repeat"  16    0.6   0.14 "Wood" 640 0.04 17 20
i "Room"    0     27    0.45 1.3 5000
