; One throb of the power core: a soft blow deep in the drum, the machine's thrum swelling through it, and a short hiss
; of pressure. A new one starts every 1.2 seconds, so each dies away just as the next begins.
; kind: effect
; gain: -8

i "Thud"    0     0.55  1.0 46
i "Sheet"   0.01  0.6   0.1 62
i "Hum"     0     1.12  0.55 55 0.7 0.4
i "Engine"  0     1.08  0.3 72 20 18 14 0.34
i "Air"     0.02  1.0   0.7 95 58 0.7 0.2
i "Room"    0     1.0   0.3 0.32 1400
