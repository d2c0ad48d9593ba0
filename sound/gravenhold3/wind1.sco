; The air howls out of the lock and thins to nothing.
; kind: effect
; gain: 1

i "Blast"   0     0.9   0.4 2500 120
i "Air"     0     3.4   1 900 2800 1.8 0.12
i "Air"     0     3     0.8 180 70 1.4 0.1
i "Air"     0.1   3.2   0.5 480 1250 0.06 0.35
i "Shower"  0.2   1.4   0.35 "Sheet" 420 0.2 1 9
i "Room"    0     3.4   0.3 1 4000
