; Air, fire and water.

instr Air  ; level, hertz at the start, and at the end, width, share of the note spent rising: hisses, swings, rumbles
    Emit Band(Glide(p5, p6), p7) * Wander(0.15, 25) * Swell(p8) * p4
endin

instr Wind  ; level, hertz, width (0.1 howls, 2 rushes), gusts a second (0 blows steadily), fade
    kGust = p7 > 0 ? portk(Wander(0.5, p7), 0.1 / max(p7, 0.001), 1) : 1
    aSound = Band(p5 * kGust, p6) + Band(p5 * 1.9 * kGust, p6) * 0.35
    Emit aSound * kGust * Hold(p8) * p4
endin

instr Blast  ; level, hertz at the start, and at the end: a shot or an explosion, overdriven as the ear hears it
    kTop expseg p5, p3 * 0.3, sqrt(p5 * p6) * 0.5, p3 * 0.7, p6
    aNoise = butterlp(tone(random:a(-1, 1), 500), kTop) * 14 * Wander(0.7, 35)
    Emit tanh(aNoise * expon:a(1, p3, 0.004)) * linseg:a(1, p3 * 0.8, 1, p3 * 0.2, 0) * p4
endin

instr Flames  ; level, fade
    aRoar = Band(130 * Wander(0.4, 3), 1.6) * Wander(0.7, 7)
    aHiss = Band(3800, 1.2) * Wander(1.3, 11) * 0.04
    aSnaps = Band(2600 * Wander(1.2, 60), 1.5) * tone(dust:a(1, 30 * Wander(1.6, 2)) ^ 3, 110) * 170
    Emit (aRoar * 0.5 + aHiss + tanh(aSnaps)) * Hold(p5) * p4
endin

instr Bubble  ; level, hertz: a bubble rings, and rises in pitch as it nears the surface
    aRing poscil p4, expon:a(p5, p3, p5 * random:i(1.4, 2.3))
    Emit aRing * expon:a(1, p3, 0.004) * linseg:a(0, 0.0015, 1, 1, 1)
endin

instr Stream  ; level, hertz at the start, and at the end: running liquid, rising in pitch as a vessel fills
    kPitch = Glide(p5, p6)
    aEnvelope = Hold(min(p3 * 0.3, 0.25))
    if metro(170 * Wander(1, 30)) == 1 then
        kSize = 2 ^ random:k(-0.8, 1.7)
        schedulek "Bubble", 0, 0.05 / sqrt(kSize), p4 * k(aEnvelope) * random:k(0, 0.8) ^ 2, kPitch * kSize
    endif
    Emit (Band(kPitch * 4, 1.4) * 0.18 + Band(kPitch, 0.2) * 0.25) * Wander(1, 28) * aEnvelope * p4
endin

instr Squelch  ; level, hertz: flesh, mud, anything wet that gives way
    ; Many small pockets burst, each at a pitch of its own, over a low smear.
    kPocket = portk(2 ^ randomh:k(-0.6, 2.2, 85, 3), 0.002, 1)
    aBursts = Band(p5 * kPocket, 0.2) * randomh:k(0, 1, 85, 3) ^ 3 * 4
    aSpittle = Band(3800, 1) * tone(dust:a(1, 130) ^ 2, 500) * 22
    aSmear = Band(p5 * Wander(0.6, 25), 0.7) * Wander(1.5, 60) * 0.5
    Emit tanh((aBursts + aSpittle + aSmear) * 1.5) * Swell(0.12) * p4
endin
