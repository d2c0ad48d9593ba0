; A thick drop falls into a puddle: the smack of it, the water's ringing plink as the drop's bubble closes, and a
; smaller one after it, in a hard little room.
; kind: effect
; gain: -9

i "Stone"   0     0.006 0.25 2800
i "Squelch" 0.002 0.03  0.25 900
i "Bubble"  0.012 0.06  1 1500
i "Bubble"  0.16  0.035 0.3 2300
i "Room"    0     0.25  0.5 0.8 6000
