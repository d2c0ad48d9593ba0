; The sting when the light comes on: a crash of strings that sag out of tune.
; kind: effect
; gain: 6

i "Thud"    0     0.9   1 46
i "Sheet"   0     2.4   0.8 61
i "Blast"   0     0.5   0.3 4000 150
i "Strings" 0     2.8   0.8 73 65 0.004
i "Strings" 0     2.2   0.7 622 554 0.004
i "Strings" 0     2.6   0.7 1319 1175 0.004
i "Strings" 0.5   2.8   0.1 2490 2790 0.4
i "Room"    0     3.3   0.45 2.1 4000
