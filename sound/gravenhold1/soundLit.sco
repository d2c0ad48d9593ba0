; Flint strikes steel twice, the tinder catches, and the logs take with a soft roar.
; kind: effect
; gain: -2

i "Scrape"  0     0.07  0.6 1900 0.04 250
i "Stone"   0     0.03  0.9 2100
i "Scrape"  0.24  0.08  0.7 2000 0.04 250
i "Stone"   0.24  0.03  1 2250
i "Rustle"  0.3   0.7   0.3 5000 200 0.5
i "Air"     0.4   1.4   1 150 520 1.6 0.25
i "Flames"  0.5   1.9   0.7 0.7
i "Room"    0     2.4   0.15 0.45 4000
