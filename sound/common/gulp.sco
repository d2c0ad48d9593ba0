; Three swallows and the breath after them.
; kind: effect
; gain: -4

i "Repeat"  0     1     1 "Bubble" 170 0.13 2.6 2.6
i "Repeat"  0.06  1     0.45 "Bubble" 330 0.07 2.6 2.6
i "Repeat"  0     1     0.22 "Squelch" 800 0.09 2.6 2.6
i "Repeat"  0.03  1     0.4 "Thud" 105 0.1 2.6 2.6
i "Breath"  1.15  0.6   0.2 2.2 1.6 0.12 0.2 1
