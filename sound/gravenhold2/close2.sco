; A door bangs shut in a bare room.
; kind: effect
; gain: -1

i "Air"     0     0.08  0.3 250 400 1.5 0.8
i "Wood"    0.06  0.26  1 112
i "Thud"    0.06  0.22  0.9 68
i "Latch"   0.04  0.1   0.6 1400
i "Sheet"   0.08  0.25  0.12 520
i "Room"    0     0.4   0.35 0.65 3500
