; The analyser's head sweeps out and back, and it chatters a result.
; kind: effect
; gain: -7

i "Motor"   0     1     0.15 180 240 180 0.08
i "Beep"    0     0.5   0.3 520 1560 0.05
i "Beep"    0.5   0.5   0.3 1560 520 0.05
i "Crystal" 0     1     0.15 1040 23 0.2
i "Repeat"  1     0.25  0.35 "Chirp" 2100 0.03 24 24
i "Beep"    1.3   0.25  0.45 1175 1175 0.1
i "Room"    0     1.6   0.2 0.5 5000
