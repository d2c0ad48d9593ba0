; Half a turn of dry, rusty metal.
; kind: effect
; gain: -5

i "Metal"   0     0.08  0.5 820
i "Squeal"  0.02  0.33  0.5 520 380 640
i "Scrape"  0.02  0.33  0.2 420 0.08 60
i "Metal"   0.35  0.16  0.8 560
i "Room"    0     0.55  0.2 0.5 4500
