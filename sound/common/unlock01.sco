; A key slides over the wards, turns, and throws the bolt.
; kind: effect
; gain: -4

i "Scrape"  0     0.17  0.25 1100 0.05 110
i "Repeat"  0.02  0.14  0.3 "Metal" 2700 0.03 28 28
i "Squeal"  0.26  0.14  0.12 700 60 130
i "Latch"   0.38  0.16  1 930
i "Wood"    0.43  0.13  0.6 190
i "Room"    0     0.6   0.18 0.4 5000
