; A steel hatch slides and slams. The cellar plays it from 0.8 seconds in, for the slam only.
; kind: effect
; gain: -1

i "Scrape"  0     0.92  0.4 150 0.15 40
i "Squeal"  0.3   0.55  0.12 380 190 310
i "Sheet"   0.9   0.9   1.1 76
i "Thud"    0.9   0.3   1 54
i "Latch"   1     0.15  0.4 640
i "Room"    0     1.8   0.4 1 2500
