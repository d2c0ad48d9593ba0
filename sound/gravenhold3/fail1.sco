; A console refuses with two low buzzes.
; kind: effect
; gain: -7

i "Stone"   0     0.02  0.6 1300
i "Beep"    0.01  0.11  0.7 196 196 0.9
i "Beep"    0.15  0.22  0.7 185 175 0.9
i "Beep"    0.15  0.22  0.3 262 247 0.9
i "Room"    0     0.4   0.2 0.5 4000
