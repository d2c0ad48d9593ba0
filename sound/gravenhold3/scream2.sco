; A scream from right beside the ear, with more than one throat in it.
; kind: effect
; gain: 6

i "Blast"   0     0.7   0.45 5000 90
i "Voice"   0     1.35  1 640 980 610 2.6 2.2 1.8 0.5 0.85
i "Voice"   0     1.2   0.55 720 1130 800 3 2.6 2.2 0.7 0.78
i "Voice"   0.02  1.5   0.45 230 345 120 2.2 2 1.2 1 1.15
i "Strings" 0     1.4   0.35 1900 2300 0.01
i "Whisper" 1.1   1.4   0.1 8 0.9
i "Room"    0     2.5   0.4 1.7 4500
