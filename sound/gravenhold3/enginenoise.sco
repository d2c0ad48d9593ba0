; One throb of the power core: a soft blow deep in the drum, the machine's thrum swelling through it, its housing
; buzzing and ringing, and a short hiss of pressure. The thrum's upper harmonics and the housing carry it on a small
; speaker. A new one starts every 1.2 seconds, so each dies away just as the next begins.
; kind: effect
; gain: -8

i "Thud"    0     0.55  0.45 46
i "Sheet"   0.01  0.6   0.25 62
i "Sheet"   0.03  0.5   0.12 340
i "Hum"     0     1.12  0.25 55 0.7 0.4
i "Hum"     0     1.12  0.5 220 0.88 0.4
i "Engine"  0     1.08  0.45 180 20 18 14 0.34
i "Air"     0.02  1.0   0.35 95 58 0.7 0.2
i "Air"     0.3   0.6   0.15 2200 1500 1.2 0.3
i "Room"    0     1.0   0.3 0.32 1400
