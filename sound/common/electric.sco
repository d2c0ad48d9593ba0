; A short circuit cracks and spits.
; kind: effect

i "Blast"   0     0.06  0.7 12000 3000
i "Arc"     0     0.2   1 100 0.004
i "Arc"     0.25  0.09  0.6 100 0.004
i "Hum"     0     0.33  0.25 100 0.85 0.01
i "Rustle"  0.1   0.5   0.6 6000 90 0.05
i "Room"    0     0.6   0.15 0.4 7000
