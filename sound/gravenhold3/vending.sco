; The dispenser whirs, and a packet tumbles into the tray.
; kind: effect
; gain: -4

i "Latch"   0     0.06  0.4 1200
i "Motor"   0.08  0.85  0.3 70 112 108 0.06
i "Repeat"  0.2   0.7   0.2 "Stone" 650 0.03 9 9
i "Rustle"  0.85  0.25  0.35 4200 500 0.4
i "Thud"    1.08  0.14  0.9 105
i "Sheet"   1.08  0.3   0.7 205
i "Sheet"   1.22  0.2   0.3 215
i "Room"    0     1.45  0.25 0.65 4000
