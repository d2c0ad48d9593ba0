; A lamp's starter pings, and the tube buzzes alight.
; kind: effect
; gain: -7

i "Glass"   0     0.05  0.6 3100
i "Arc"     0     0.04  0.4 100 0.004
i "Glass"   0.07  0.07  0.4 2850
i "Hum"     0.06  0.36  0.3 100 0.88 0.06
i "Room"    0     0.45  0.2 0.5 6000
