; Two wary steps on rotten boards.
; kind: effect
; gain: -7

i "BoardStep" 0     0.1   0.8 105
i "Creak"   0.05  0.4   0.3 240 35 95
i "BoardStep" 0.6   0.1   0.7 115
i "Creak"   0.66  0.35  0.25 290 110 50
i "Room"    0     1.1   0.2 0.45 3500
