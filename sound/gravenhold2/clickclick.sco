; The hammer falls twice on an empty chamber.
; kind: effect
; gain: -5

i "Metal"   0     0.02  0.25 2900
i "Metal"   0.05  0.06  1 1900
i "Stone"   0.05  0.03  0.7 850
i "Metal"   0.29  0.02  0.25 2900
i "Metal"   0.34  0.07  1 1870
i "Stone"   0.34  0.03  0.7 830
i "Room"    0     0.45  0.12 0.35 6000
