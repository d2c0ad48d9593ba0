; Brass cartridges clink in the palm.
; kind: effect
; gain: -5

i "Scatter" 0     0.22  1 "Glass" 3700 0.11 0.3 5
i "Scatter" 0.01  0.2   0.5 "Metal" 2300 0.05 0.3 4
