; Logs burn in the hearth, snapping and settling.
; kind: loop
; gain: -1
; length: 14

i "Flames"  0     15    1 1
i "Shower"  0.1   13.7  1.3 "Wood" 1100 0.025 0.9 34
i "Air"     3.2   1.6   0.07 4200 5600 0.2 0.4
i "Scatter" 8.3   0.35  0.6 "Wood" 360 0.07 0.6 5
i "Rustle"  8.35  1.4   0.5 4200 120 0.1
