; Two big ventilation fans, not quite in step. The mains hum under them drops away for a moment where one pass fades
; into the next, since two hums a little apart would beat.
; kind: ambience
; gain: 8
; length: 12

i "Fan"     0     13    1 17 1
i "Fan"     0     13    0.6 21.5 1
i "Hum"     0.6   9.8   0.12 60 0.6 0.8
i "Repeat"  2     7     0.07 "Sheet" 330 0.12 2.4 2.4
i "Room"    0     13    0.4 0.8 2500
