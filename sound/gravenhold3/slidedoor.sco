; A powered door hisses along its track and bumps to a stop.
; kind: effect
; gain: -5

i "Metal"   0     0.08  0.45 720
i "Air"     0     0.35  0.55 4800 2600 1.1 0.08
i "Motor"   0.04  0.52  0.25 85 150 125 0.08
i "Air"     0.05  0.55  0.4 300 650 1 0.6
i "Thud"    0.54  0.16  0.8 72
i "Sheet"   0.54  0.3   0.4 128
i "Room"    0     0.85  0.3 0.85 3500
