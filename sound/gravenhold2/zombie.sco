; One of the undead moans, drags a wet breath and goes back to its meal.
; kind: ambience
; gain: 7
; length: 22

; The wind blows steadily where one pass fades into the next, and gusts in between.
i "Wind"    0     23    0.025 130 1.6 0 1
i "Wind"    0     23    0.02 600 1.5 0 1
i "Wind"    2.5   16.5  0.03 110 1 0.5 2
i "Voice"   2     2.8   0.9 68 98 55 0 1.8 0.7 0.75 1.12
i "Shower"  3.2   1.6   0.25 "Bubble" 310 0.04 0.6 26
i "Breath"  4.9   1.1   0.35 1.5 3.2 0.75 1.2 1.1
i "Voice"   5.1   0.9   0.13 310 380 430 3 3.3 3.5 1 1
i "Voice"   6.2   1.7   0.7 44 56 36 1.5 2.3 1.2 1 1.15

i "Repeat"  8.4   2.2   0.45 "Squelch" 640 0.28 2.3 2
i "Shower"  8.4   2.2   0.5 "Wood" 800 0.025 0.7 9
i "Voice"   8.8   1.7   0.25 62 70 52 0 0.3 0 0.7 1.2

; Almost a word.
i "Breath"  11.3  0.8   0.3 1.5 3 0.75 1.2 1.1
i "Voice"   12.2  3.3   1 82 132 62 0.8 3 3.8 0.6 1.08
i "Air"     15.2  0.7   0.1 5200 4300 0.6 0.3

i "Scrape"  16.3  0.8   0.12 210 0.02 40
i "Thud"    17.1  0.15  0.3 70
i "Voice"   17.6  2.2   0.7 90 78 40 2 1.2 0.2 0.95 1.2
i "Shower"  18.6  1.3   0.25 "Bubble" 270 0.04 0.6 22
i "Room"    0     23    0.35 0.8 2500
