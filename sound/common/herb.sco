; Leaves shake and a stalk snaps.
; kind: effect
; gain: -6

i "Rustle"  0     0.3   0.7 5200 300 0.4
i "Wood"    0.14  0.025 0.6 1300
i "Wood"    0.165 0.02  0.35 1900
i "Rustle"  0.17  0.4   0.6 4200 140 0.1
