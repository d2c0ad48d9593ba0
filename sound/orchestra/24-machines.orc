; Engines, motors, electricity and consoles.

instr Engine  ; level, hertz of the exhaust, firings a second at the start, a third through, and at the end, fade
    kRate = expseg:k(p6, p3 / 3, p7, p3 * 2 / 3, p8) * Wander(0.04, 9)
    aCycle, aFiring syncphasor kRate, a(0)
    aStroke = (1 - aCycle) ^ 5
    ; No two cylinders pull alike, which gives the beat at half the firing rate.
    aForce = samphold(random:a(0.7, 1), aFiring) * (1 + poscil:a(0.25, kRate / 2))
    aExhaust = Body(aFiring * aForce, p5, 0.07, giWood) * 0.8 + Band(p5 * 4, 1.6) * aStroke * aForce
    aTappets = Band(2600, 0.8) * delay(aStroke ^ 3, 0.011) * 0.35
    Emit (butterlp(tanh(aExhaust * 1.6), 1500) + aTappets) * Hold(p9) * p4 * 0.8
endin

instr Motor  ; level, hertz at the start, a third through, and at the end, fade: a geared electric motor
    kPitch = expseg:k(p5, p3 / 3, p6, p3 * 2 / 3, p7) * Wander(0.02, 14)
    aWindings gbuzz 1, kPitch, 14, 1, 0.78, giCosine
    aGears = Band(kPitch * 7.3, 0.06) * 0.4 + Band(kPitch * 11, 1) * (0.25 + aWindings * 0.6)
    Emit (aWindings * 0.8 + aGears) * Hold(p8) * p4
endin

instr Fan  ; level, blades a second, fade
    aChop = 1 + poscil:a(0.35, p5)
    aRush = Band(260, 1.6) * aChop + Band(1300, 1.6) * 0.25 * aChop + Band(p5 * 8, 0.2) * 0.5
    aBearing = Band(2350, 0.01) * 0.07 * (1 + poscil:a(0.9, p5 / 7))
    Emit (aRush + aBearing) * Hold(p6) * p4 * 0.8
endin

instr Hum  ; level, hertz, brightness from 0 to 0.95, fade: a transformer or a lamp's ballast
    aBuzz gbuzz 1, p5 * Wander(0.004, 8), 50, 1, p6, giCosine
    Emit Matched(aBuzz) * Wander(0.2, 20) * Hold(p7) * p4
endin

instr Arc  ; level, hertz of the supply, fade: current spitting across a gap
    aCycle = (1 - phasor:a(p5 * Wander(0.08, 50))) ^ 6
    aSpit = Band(3600 * Wander(0.8, 90), 1.8) * 3.5 * aCycle + atone(aCycle, 300) * 0.6
    Emit tanh(aSpit * Wander(2.2, 42) * 0.7) * Hold(p6) * p4 * 0.7
endin

instr Static  ; level, hertz, dropouts a second: a signal breaking up
    kOpen = randomh:k(0, 1, p6, 3) ^ 2
    aCrushed = fold(Band(p5 * 2 ^ randomh:k(-1, 1, p6, 3), 1.2), randomh:k(3, 14, p6, 3))
    Emit butterlp(aCrushed, 7500) * (kOpen * 2 + 0.05) * Hold(0.004) * p4
endin

instr Beep  ; level, hertz at the start, and at the end, harshness from 0 to 1: a console's small loudspeaker
    aTone = poscil:a(1, Glide(p5, p6))
    aDriven = tanh((aTone + 0.15) * (1 + p7 * 9))
    Emit butterlp(butterhp(aDriven, 220), 4500) * transeg:a(0, 0.003, 0, 1, p3 - 0.003, 4, 0) * p4 * 0.4
endin
