; Pumps fill a vessel, and a centrifuge whirls up and runs down.
; kind: effect
; gain: -4

i "Latch"   0     0.08  0.5 1100
i "Stream"  0.05  0.9   0.6 520 800
i "Motor"   0.5   1.4   0.4 60 260 430 0.2
i "Motor"   1.7   1.5   0.4 430 330 70 0.2
i "Repeat"  0.7   2.2   0.14 "Glass" 2100 0.06 14 9
i "Shower"  0.9   2     0.25 "Bubble" 700 0.04 0.7 45
i "Beep"    3.2   0.2   0.25 1320 1320 0.1
i "Room"    0     3.4   0.25 0.6 5000
