; The latch lifts and old hinges complain.
; kind: effect
; gain: -3

i "Latch"   0     0.1   0.7 1050
i "Wood"    0.06  0.12  0.5 150
i "Creak"   0.12  0.55  0.5 310 38 190
i "Creak"   0.55  0.45  0.35 340 260 120
i "Air"     0.15  0.8   0.12 250 400 1.5 0.5
i "Room"    0     1     0.22 0.45 3500
