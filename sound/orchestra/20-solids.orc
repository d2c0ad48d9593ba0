; Things struck, rubbed and rustled.

; A blow on a body. The note's length is the time it rings. iBright is how far up the spectrum the blow reaches, in
; multiples of the lowest mode; iGrit is the share of noise from the contact.
opcode Strike, a, iiii
    iHertz, iRatios, iBright, iGrit xin
    iReach = min(iHertz * iBright, 15000)
    aBlow = tone(mpulse(1, 0), iReach)
    aContact = Band(min(iReach * 0.6, 7000), 2) * expon:a(1, min(p3 * 0.5, 0.07), 0.001)
    aSound = Body(aBlow, iHertz, p3, iRatios) * 1.2 + aContact * iGrit
    xout aSound * linseg:a(1, p3 * 0.9, 1, p3 * 0.1, 0)
endop

instr Wood  ; level, hertz: boards, logs, furniture
    Emit Strike(p5, giWood, 7, 0.7) * p4
endin

instr Metal  ; level, hertz: tools, keys, links, latches
    Emit Strike(p5, giBar, 6, 0.5) * p4
endin

instr Sheet  ; level, hertz: cans, lockers, hatches, hull plates
    ; A plate has too many modes to list, so the table serves twice: for the boom, and higher up for the clang.
    Emit (Strike(p5, giSheet, 14, 0.5) + Strike(p5 * 4.37, giSheet, 4, 0.2) * 0.55) * p4 * 0.9
endin

instr Glass  ; level, hertz
    Emit Strike(p5, giGlass, 3, 0.2) * p4
endin

instr Stone  ; level, hertz: bricks and grit; very short, it is a plastic click
    Emit Strike(p5, giStone, 3, 1.2) * p4
endin

instr Thud  ; level, hertz: something heavy and soft
    aWeight poscil 0.7, p5 * expseg:a(1.6, 0.03, 1, p3, 0.75)
    Emit (aWeight + Band(p5 * 2.5, 1.5)) * p4 * expon:a(1, p3, 0.002) * linseg:a(0, 0.003, 1, 1, 1)
endin

; As Body, for a thing whose pitch moves while it rings: a board that bends under a shifting weight.
opcode Bending, a, akiii
    aDrive, kHertz, iDecay, iRatios, iIndex xin
    iRatio table iIndex, iRatios
    iStrength = random:i(0.4, 1) * (random:i(0, 1) < 0.5 ? -1 : 1) / iRatio ^ 0.3 / sqrt(ftlen(iRatios))
    iPole = 0.001 ^ (1 / (iDecay / iRatio ^ 0.45 * sr))
    kAngle = 2 * $M_PI * min(kHertz * iRatio, 15000) / sr
    aSum = biquad(aDrive, sin(kAngle), 0, 0, 1, -2 * iPole * cos(kAngle), iPole * iPole) * iStrength
    if iIndex + 1 < ftlen(iRatios) then
        aRest Bending aDrive, kHertz, iDecay, iRatios, iIndex + 1
        aSum += aRest
    endif
    xout aSum
endop

; Two surfaces that stick and slip: slow slips are a groan, fast ones a squeal. The wood or metal sings higher as the
; slips quicken and wavers as the weight shifts, so that its colour slides with the creak instead of standing still.
opcode Slips, a, kiiii
    kRate, iHertz, iRing, iRatios, iRoughness xin
    kStart init 0
    if kStart == 0 then
        kStart = kRate
    endif
    aPhase, aSlip syncphasor kRate * Wander(0.22, 7) * Wander(iRoughness, 70), a(0)
    kBody = iHertz * (kRate / kStart) ^ 0.4 * Wander(0.25, 6)
    aSound = Matched(Bending(aSlip * Wander(0.8, 40), kBody, iRing, iRatios, 0))
    xout tanh(aSound) * Wander(0.6, 9) * Hold(p3 * 0.25)
endop

instr Creak  ; level, hertz of the wood, slips a second at the start, and at the end
    Emit Slips(Glide(p6, p7), p5, 0.05, giWood, 0.15) * p4
endin

instr Squeal  ; as Creak, in metal
    Emit Slips(Glide(p6, p7), p5, 0.12, giSheet, 0.03) * p4
endin

instr Scrape  ; level, hertz of the body, its ring in seconds (0.02 wood, 0.3 steel), bumps a second
    aRub = random:a(-1, 1) * Wander(1.4, p7)
    aSound = Matched(Body(tone(aRub, p5 * 6), p5, p6, giSheet)) + Band(min(p5 * 7, 7000), 1.5) * 0.2
    Emit aSound * Wander(0.7, p7 * 0.4) * Hold(p3 * 0.2) * p4 * 0.8
endin

instr Rustle  ; level, hertz, crackles a second (dense is cloth, sparse is twigs), share of the note spent rising
    kHandling = Wander(1.1, 16)
    aGrains = tone(dust:a(1, p6 * kHandling) ^ 3, 260) * 26
    aSound = Band(p5 * Wander(0.5, 45), 1.3) * (aGrains + 0.1) / (0.25 + sqrt(p6) / 40 + p6 / 9000)
    Emit tanh(aSound * kHandling * 2.5) * Swell(p7) * p4
endin

; Footsteps: heel, then toe. p5 is the pitch of the floor.

instr BoardStep
    schedule "Thud", 0, 0.14, p4 * 0.6, p5 * 0.6
    schedule "Wood", 0, 0.16, p4, p5
    schedule "Wood", 0.07 * Vary(0.2), 0.09, p4 * 0.35, p5 * 1.4
    schedule "Rustle", 0.03, 0.14, p4 * 0.1, 2200, 900, 0.4
endin

instr StoneStep
    schedule "Thud", 0, 0.07, p4 * 0.5, 95
    schedule "Stone", 0, 0.05, p4 * 0.8, p5
    schedule "Stone", 0.06 * Vary(0.2), 0.03, p4 * 0.3, p5 * 1.5
    schedule "Rustle", 0.02, 0.15, p4 * 0.2, 3400, 400, 0.3
endin

instr SoilStep
    schedule "Thud", 0, 0.11, p4 * 0.5, 75
    schedule "Rustle", 0, 0.17, p4 * 0.7, p5, 700, 0.1
    schedule "Rustle", 0.08 * Vary(0.2), 0.2, p4 * 0.45, p5 * 1.7, 350, 0.2
endin

instr DeckStep
    schedule "Thud", 0, 0.12, p4 * 0.7, 80
    schedule "Sheet", 0, 0.3, p4 * 0.7, p5
    schedule "Sheet", 0.08 * Vary(0.2), 0.14, p4 * 0.25, p5 * 1.6
    schedule "Metal", 0.03, 0.07, p4 * 0.06, p5 * 9
endin

instr Latch  ; level, hertz: a sprung catch that slides and snaps home
    schedule "Metal", 0, 0.04, p4 * 0.45, p5 * 1.3
    schedule "Scrape", 0.005, 0.05, p4 * 0.15, p5, 0.03, 200
    schedule "Metal", 0.05, p3, p4, p5
    schedule "Stone", 0.05, 0.04, p4 * 0.6, p5 * 0.4
endin
