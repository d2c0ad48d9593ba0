; A man becomes a wolf. The moon is in view from the second to the sixth second, and the beast from the seventh.
; kind: effect
; gain: 4

; His heart races and his breath comes short.
i "Repeat"  0     6.6   0.75 "Heart" 58 0.1 1.1 2.7
i "Strings" 0.3   6.6   0.22 98 139 0.9
i "Strings" 2.5   4.4   0.12 830 1480 0.93
i "Breath"  0.3   0.5   0.2 2.6 3 0.7 0.5 1
i "Breath"  0.85  0.5   0.25 2 1.5 0.15 0.6 1
i "Breath"  1.45  0.3   0.3 2.6 3 0.7 0.5 1

; He groans, then screams, and the scream sinks into a throat too big for a man.
i "Voice"   1.8   1.1   0.4 105 150 98 0.6 1.8 0.8 0.45 1
i "Breath"  2.9   0.3   0.35 2.5 3.2 0.7 0.6 1
i "Voice"   3.2   1.8   0.7 190 370 150 2.5 2.1 1.6 0.6 1
i "Voice"   4.3   1.5   0.75 160 125 58 2.2 2 1 0.9 1.3
i "Voice"   5.5   1.5   0.9 52 74 45 1 2.1 1.4 1 1.6

; Bones break and set, and skin and shirt tear.
i "Scatter" 2.6   0.2   0.9 "Wood" 620 0.035 0.8 6
i "Scatter" 3.15  0.3   1.2 "Wood" 480 0.04 0.9 9
i "Squelch" 3.2   0.6   0.4 600
i "Rustle"  3.9   0.6   0.6 2400 1500 0.6
i "Creak"   4.2   0.9   0.25 210 14 48
i "Scatter" 4.9   0.4   1.3 "Wood" 350 0.05 1 12
i "Squelch" 4.95  0.9   0.5 420
i "Shower"  5.3   1.3   1 "Wood" 450 0.04 0.9 14

; The howl.
i "Breath"  6.6   0.5   0.4 1 2 0.8 0.5 1.5
i "Blast"   7.05  2.5   0.45 500 50
i "Voice"   7.1   4.2   1 235 440 305 0.2 0.9 0 0.06 0.95
i "Voice"   7.1   1.6   0.4 75 110 85 1 1.8 0.6 0.9 1.5
i "Room"    0     11.4  0.4 2.6 2800
