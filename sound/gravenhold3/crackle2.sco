; Two short dropouts of the pad's signal.
; kind: effect
; gain: -3

i "Static"  0     0.08  1 1300 110
i "Static"  0.14  0.15  0.8 3400 60
i "Hum"     0     0.28  0.15 60 0.92 0.005
