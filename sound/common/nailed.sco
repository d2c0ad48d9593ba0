; A nail is set with a tap and hammered home, ringing higher as it shortens.
; kind: effect

i "Metal"   0     0.08  0.3 1900
i "Wood"    0     0.08  0.3 210
i "Metal"   0.26  0.14  0.7 2000
i "Wood"    0.26  0.17  0.9 175
i "Metal"   0.54  0.12  0.7 2280
i "Wood"    0.54  0.18  1 168
i "Metal"   0.82  0.1   0.6 2650
i "Wood"    0.82  0.2   1 160
i "Metal"   1.12  0.04  0.4 3000
i "Wood"    1.12  0.28  1.2 128
i "Thud"    1.12  0.16  0.7 80
i "Room"    0     1.4   0.25 0.5 4000
