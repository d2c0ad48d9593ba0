; Wet grit is trodden and turned over: also the sound of mortar being stirred.
; kind: effect
; gain: -5

i "Repeat"  0     1.4   0.7 "Squelch" 430 0.4 2.4 2.4
i "Repeat"  0.05  1.4   0.7 "SoilStep" 1100 0.1 2.4 2.4
i "Scrape"  0.1   0.5   0.15 310 0.05 50
i "Scrape"  0.9   0.5   0.15 290 0.05 50
