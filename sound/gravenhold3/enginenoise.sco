; One throb of the power core. A new one starts every 1.2 seconds, as the last is fading.
; kind: effect
; gain: -8

i "Hum"     0     2.2   0.7 55 0.74 1
i "Air"     0     1.7   0.9 85 150 0.8 0.35
i "Motor"   0.1   1.5   0.1 150 185 140 0.7
i "Thud"    0.35  0.7   0.5 52
i "Room"    0     2.2   0.35 1.2 1500
