; A hollow canister is picked up by its handle, and what is in it slops.
; kind: effect
; gain: -5

i "Metal"   0     0.07  0.4 1400
i "Sheet"   0.04  0.4   1 215
i "Thud"    0.04  0.16  0.45 150
i "Stream"  0.12  0.4   0.3 330 420
i "Room"    0     0.6   0.15 0.35 5000
