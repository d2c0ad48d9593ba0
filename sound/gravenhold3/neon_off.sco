; A tube sputters and drops out with a tick.
; kind: effect
; gain: -8

i "Hum"     0     0.1   0.35 100 0.9 0.008
i "Arc"     0.03  0.08  0.5 100 0.004
i "Stone"   0.11  0.025 0.7 1700
i "Glass"   0.115 0.06  0.2 2300
i "Room"    0     0.2   0.2 0.5 6000
