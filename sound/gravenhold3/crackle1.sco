; The data pad's screen spits, and its speaker rings on for a moment.
; kind: effect
; gain: -3

i "Static"  0     0.2   1 2400 70
i "Arc"     0.13  0.07  0.6 120 0.004
i "Hum"     0.12  0.4   0.1 120 0.9 0.15
i "Room"    0     0.22  0.35 0.35 6000
