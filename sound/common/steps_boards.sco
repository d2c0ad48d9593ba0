; Three steps on floorboards, one of which gives a little.
; kind: effect
; gain: -7

i "BoardStep" 0     0.1   1 125
i "BoardStep" 0.37  0.1   0.8 142
i "Creak"   0.42  0.22  0.1 330 70 120
i "BoardStep" 0.76  0.1   0.6 118
i "Room"    0     1     0.2 0.45 3500
