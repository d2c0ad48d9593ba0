; Insects in the heat by the road, and flies that have found something.
; kind: ambience
; gain: 6
; length: 20

; They sing steadily where one pass fades into the next, and swell in between.
i "Cicada"  0     21    0.2 5300 46 1 0
i "Cicada"  2.5   14.5  0.2 5300 46 2 0.4
i "Cicada"  2     7     0.35 4100 88 2.5 0.4
i "Cicada"  10.5  7.5   0.3 6600 19 2.5 0.4
i "Wind"    0     21    0.2 380 1.4 0 1
i "Wind"    2.5   14.5  0.15 380 1.4 0.2 2
i "Fly"     2     5     0.9 185
i "Fly"     7.5   3.5   0.5 228
i "Fly"     11.5  6     1 168
i "Room"    0     21    0.3 0.5 8000
