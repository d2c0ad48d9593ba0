; The keypad's sour, sinking buzzer.
; kind: effect
; gain: -4

i "Beep"    0.03  0.2   0.6 311 311 1
i "Beep"    0.03  0.2   0.6 330 330 1
i "Beep"    0.27  0.55  0.6 233 196 1
i "Beep"    0.27  0.55  0.6 247 208 1
i "Hum"     0.03  0.75  0.2 60 0.9 0.02
i "Room"    0     0.85  0.3 0.7 4500
