; A lock's three rising notes, and its bolts drawing back.
; kind: effect
; gain: -5

i "Beep"    0     0.11  0.6 587 587 0.15
i "Beep"    0.11  0.11  0.6 880 880 0.15
i "Beep"    0.22  0.3   0.6 1175 1175 0.15
i "Latch"   0.45  0.18  0.9 620
i "Air"     0.5   0.35  0.2 4000 2500 1 0.08
i "Room"    0     0.85  0.25 0.7 4500
