; Sounds that no object makes.

instr Crystal  ; level, hertz, beats a second, fade: rubbed glass, each partial beating against a twin
    kPitch = p5 * Wander(0.006, 0.4)
    aLow = poscil:a(1, kPitch) + poscil:a(0.7, kPitch + p6)
    aMiddle = (poscil:a(1, kPitch * 2.32) + poscil:a(0.8, kPitch * 2.32 + p6 * 1.7)) * Wander(1.2, 0.5)
    aHigh = Band(kPitch * 4.25, 0.004) * Wander(1.4, 0.7)
    Emit (aLow * 0.25 + aMiddle * 0.06 + aHigh * 0.15) * Hold(p7) * p4
endin

; So many players bowing too hard, none of them on the note.
opcode Bows, a, ki
    kPitch, iPlayers xin
    aSum gbuzz Wander(0.6, 13), kPitch * Vary(0.11) * Wander(0.018, 9) * Wander(0.012, 120), 12, 1, 0.8, giCosine
    if iPlayers > 1 then
        aRest Bows kPitch, iPlayers - 1
        aSum += aRest
    endif
    xout aSum
endop

instr Strings  ; level, hertz at the start, and at the end, share of the note spent rising
    aSection = Bows(Glide(p5, p6), 6) * 0.35
    Emit (aSection + butterbp(aSection, 2800, 1200)) * Swell(p7) * p4
endin

instr Whisper  ; level, syllables a second, size: speech with no voice and no words
    aVowels = Mouth(Band(1800, 3), randomi:k(0, 4, p5, 3), p6) * abs(poscil:a(1, p5 / 2 * Wander(0.6, 3)))
    aSibilants = Band(5600, 0.5) * max(randomi:k(-2, 1, p5, 3), 0)
    Emit (aVowels + aSibilants) * Hold(p3 * 0.35) * p4
endin
