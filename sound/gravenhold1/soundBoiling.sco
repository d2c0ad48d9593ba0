; A thick brew bubbles in an iron pot.
; kind: loop
; length: 9

i "Shower"  0     9     1 "Bubble" 240 0.1 0.6 90
i "Shower"  0     9     0.45 "Bubble" 620 0.045 0.8 330
i "Shower"  0     9     0.2 "Squelch" 900 0.06 0.6 30
i "Wind"    0     10    0.12 170 1.2 4 1
i "Wind"    0     10    0.015 3500 1 6 1
