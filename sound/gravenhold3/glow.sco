; The crystal hums: glassy tones a tritone and a semitone apart, a slow pulse under them, and whispering within.
; Between the passes the tones sink into the crystal's hiss, and swell again.
; kind: ambience
; gain: 3
; length: 25

; The hiss, where one pass fades into the next.
i "Wind"    19    7     0.3 1150 0.5 0 1
i "Wind"    0     5     0.3 1150 0.5 0 1
i "Crystal" 1.5   21.5  0.8 73.4 0.75 3
i "Crystal" 1.5   21.5  0.5 207.7 1.5 3
i "Crystal" 1.5   21.5  0.25 293.7 3.1 3
i "Crystal" 2     11    0.25 311.1 4.3 5
i "Crystal" 12    11    0.16 830.6 6.2 5
i "Crystal" 7     8     0.07 1244.5 8.5 4
i "Shower"  2.5   18    0.12 "Glass" 3300 1.6 0.6 9
i "Whisper" 3     4     0.15 6 1
i "Whisper" 11    3.5   0.12 8 0.8
i "Whisper" 17.5  4.5   0.18 5 1.25
i "Voice"   14    5     0.08 104 110 98 0 0.8 0 0.2 1.3
i "Room"    0     26    0.6 2.4 5000
