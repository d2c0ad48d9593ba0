; The door slams, the starter turns, and the engine catches and revs.
; kind: effect
; gain: -2

i "Sheet"   0     0.18  0.6 105
i "Thud"    0     0.2   1 65
i "Latch"   0     0.06  0.3 1100
i "Motor"   0.3   0.65  0.22 90 150 170 0.04
i "Engine"  0.3   0.7   0.7 95 7 9 11 0.04
i "Engine"  0.9   1     1.1 72 20 78 52 0.1
i "Engine"  1.6   1.3   0.8 72 55 32 27 0.3
