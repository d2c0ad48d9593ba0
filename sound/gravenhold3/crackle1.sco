; The data pad's screen spits.
; kind: effect
; gain: -3

i "Static"  0     0.2   1 2400 70
i "Arc"     0.13  0.07  0.6 120 0.004
