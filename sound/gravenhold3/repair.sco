; A ratchet, a powered driver, and a part snapping into place.
; kind: effect
; gain: -4

i "Repeat"  0     0.25  0.6 "Metal" 1900 0.035 30 36
i "Repeat"  0.38  0.25  0.6 "Metal" 1950 0.035 32 38
i "Motor"   0.75  0.4   0.3 280 460 360 0.03
i "Latch"   1.17  0.16  1 960
i "Room"    0     1.4   0.2 0.5 5000
