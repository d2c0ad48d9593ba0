; Boots pulling out of mud.
; kind: effect
; gain: -7

i "Repeat"  0     1     0.6 "SoilStep" 700 0.1 2.3 2.3
i "Repeat"  0.06  1     0.5 "Squelch" 520 0.25 2.3 2.3
