; A handle is tried twice against its lock.
; kind: effect
; gain: -4

i "Latch"   0     0.09  0.8 1250
i "Sheet"   0.06  0.14  0.6 240
i "Latch"   0.15  0.07  0.5 1500
i "Latch"   0.28  0.1   1 1210
i "Sheet"   0.34  0.18  0.7 235
i "Metal"   0.45  0.08  0.3 1700
i "Room"    0     0.6   0.18 0.4 5000
