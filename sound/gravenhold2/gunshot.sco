; A pistol shot at night, coming back off the hills.
; kind: effect
; gain: 9

i "Air"     0     0.03  0.6 3500 2000 2.5 0
i "Blast"   0     0.55  1 11000 300
i "Thud"    0     0.2   0.8 72
i "Blast"   0.31  0.7   0.2 1600 200
i "Blast"   0.66  1     0.09 900 150
i "Room"    0     1.7   0.22 1.7 2000
