; Two short dropouts of the pad's signal, and the speaker's hum fading after them.
; kind: effect
; gain: -3

i "Static"  0     0.08  1 1300 110
i "Static"  0.14  0.15  0.8 3400 60
i "Hum"     0     0.6   0.15 60 0.92 0.25
i "Room"    0     0.3   0.35 0.35 6000
