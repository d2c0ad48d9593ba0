; Something drops into liquid, and the spray falls back.
; kind: effect
; gain: -5

i "Bubble"  0     0.13  0.9 260
i "Air"     0     0.3   0.6 2600 1500 1.6 0.05
i "Stream"  0.02  0.45  0.6 620 800
i "Scatter" 0.2   0.45  0.35 "Bubble" 1150 0.045 0.6 8
i "Room"    0     0.75  0.15 0.4 5000
