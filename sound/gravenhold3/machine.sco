; The workshop's printer spins up, lays a part down in passes, and lets it drop.
; kind: effect
; gain: -4

i "Latch"   0     0.1   0.6 800
i "Hum"     0.05  3.1   0.2 100 0.7 0.3
i "Motor"   0.1   0.5   0.4 110 290 300 0.03
i "Motor"   0.68  0.3   0.4 392 392 392 0.015
i "Motor"   1.03  0.3   0.4 294 294 294 0.015
i "Motor"   1.38  0.18  0.4 440 440 440 0.015
i "Motor"   1.6   0.36  0.4 330 330 330 0.015
i "Arc"     0.7   1.3   0.2 240 0.1
i "Repeat"  0.62  1.5   0.4 "Stone" 900 0.03 2.9 2.9
i "Motor"   2.1   0.6   0.4 300 280 100 0.03
i "Air"     2.6   0.6   0.3 5000 3000 1 0.08
i "Scatter" 2.95  0.2   0.7 "Sheet" 480 0.18 0.1 3
i "Room"    0     3.4   0.25 0.7 4000
