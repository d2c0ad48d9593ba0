; A stiff switch snaps over.
; kind: effect
; gain: -7

i "Stone"   0     0.015 0.4 1500
i "Metal"   0.022 0.05  1 1750
i "Stone"   0.022 0.035 0.7 620
i "Room"    0     0.1   0.12 0.25 6000
