; The starter labours, slows and gives up.
; kind: effect
; gain: -3

i "Latch"   0     0.06  0.5 1500
i "Motor"   0.1   1.7   0.22 130 160 75 0.06
i "Engine"  0.1   1.8   0.9 95 9 8.5 4 0.05
i "Repeat"  0.12  1.6   0.3 "Thud" 80 0.1 8.5 4.5
i "Sheet"   1.85  0.2   0.4 140
i "Metal"   2.05  0.05  0.3 1500
