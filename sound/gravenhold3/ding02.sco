; A crystal rings when touched, and goes on a little too long.
; kind: effect
; gain: -6

i "Glass"   0     1.8   1 1480
i "Glass"   0.04  1.6   0.5 2093
i "Crystal" 0     1.8   0.13 740 5 0.8
i "Whisper" 0.3   1.4   0.035 7 0.8
i "Room"    0     1.9   0.4 1.4 7000
