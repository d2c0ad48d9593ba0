; A fuse snaps into its clips, a contactor closes, and the power comes up.
; kind: effect
; gain: -4

i "Scrape"  0     0.08  0.2 1300 0.04 150
i "Latch"   0.05  0.07  0.9 1750
i "Sheet"   0.3   0.3   0.8 155
i "Thud"    0.3   0.14  0.6 80
i "Arc"     0.3   0.08  0.5 100 0.004
i "Motor"   0.33  1     0.12 40 85 100 0.4
i "Hum"     0.33  1.1   0.15 100 0.75 0.4
i "Room"    0     1.45  0.25 0.7 4000
