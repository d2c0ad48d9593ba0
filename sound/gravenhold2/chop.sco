; Three blows of an axe, and wood splinters. Forcing a door plays it from 1 second in, for the last blow only.
; kind: effect

i "Wood"    0.03  0.17  0.9 215
i "Metal"   0.03  0.06  0.35 1300
i "Thud"    0.03  0.12  0.6 95
i "Wood"    0.53  0.17  1 196
i "Metal"   0.53  0.06  0.35 1300
i "Thud"    0.53  0.12  0.6 90
i "Scatter" 0.54  0.1   0.3 "Wood" 1000 0.025 0.7 5
i "Wood"    1.04  0.26  1.2 150
i "Metal"   1.04  0.09  0.45 1270
i "Thud"    1.04  0.2   0.9 72
i "Scatter" 1.05  0.35  0.8 "Wood" 850 0.035 0.9 20
i "Creak"   1.12  0.3   0.3 280 100 28
i "Scatter" 1.42  0.3   0.45 "Wood" 270 0.12 0.6 4
i "Room"    0     1.9   0.15 0.6 3000
