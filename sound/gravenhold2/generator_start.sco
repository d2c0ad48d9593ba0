; The cord is pulled, and a small engine coughs and picks up. The loop takes over after 2 seconds.
; kind: effect
; gain: 3

i "Scrape"  0     0.35  0.4 480 0.02 120
i "Motor"   0     0.35  0.2 120 260 330 0.05
i "Engine"  0.1   0.7   0.8 105 12 10 7 0.04
i "Blast"   0.72  0.14  0.6 2000 300
i "Engine"  0.72  1.2   1.1 105 8 17 30 0.08
i "Engine"  1.75  0.7   1 105 30 27 26 0.2
