; Throats, wings and hearts.

; The first three formants of a man's vowels. A vowel is a number, and fractions lie between:
;                                     0 oo  1 oh  2 ah  3 eh  4 ee
giFormant1 ftgen 0, 0, -6, -2,         310,  480,  760,  560,  300,  300
giFormant2 ftgen 0, 0, -6, -2,         720,  850, 1200, 1750, 2200, 2200
giFormant3 ftgen 0, 0, -6, -2,        2300, 2450, 2600, 2550, 2950, 2950

; A mouth. iSize is 1 for a man, less for a crow, more for a beast.
opcode Mouth, a, aki
    aSource, kVowel, iSize xin
    kScale = Wander(0.04, 6) / iSize
    aFirst = butterbp(aSource, tablei:k(kVowel, giFormant1) * kScale, 110)
    aSecond = butterbp(aSource, tablei:k(kVowel, giFormant2) * kScale, 130)
    aThird = butterbp(aSource, tablei:k(kVowel, giFormant3) * kScale, 200)
    aFourth = butterbp(aSource, 3500 * kScale, 300)
    xout Matched(aFirst - aSecond * 0.9 + aThird * 0.55 - aFourth * 0.3)
endop

; level; hertz at the start, the height of the cry and the end; the vowel at the same three; rasp from 0 to 1; size
instr Voice
    iRasp = p11
    kPitch transeg p5, p3 * 0.3, -2, p6, p3 * 0.7, 2.5, p7
    kPitch *= Wander(0.02 + iRasp * 0.04, 7) * Wander(0.008 + iRasp * 0.09, 85)
    aFolds gbuzz 1, kPitch, int(7000 / max(p5, p6, p7)), 1, 0.5 ^ (p6 / 900), giCosine
    aFolds = Matched(aFolds)
    ; A strained throat slips in and out of half its pitch, and flutters.
    aSplit = 1 + poscil:a(iRasp * randomi:k(0, 1, 5, 3), kPitch / 2)
    aFlutter = 1 + Band(45, 1) * iRasp * 2
    aBreath = Band(1600, 2.5) * (0.12 + iRasp * 0.6) * (0.6 + abs(aFolds) * 2)
    aCry = Mouth((aFolds * aSplit + aBreath) * aFlutter, linseg:k(p8, p3 * 0.3, p9, p3 * 0.7, p10), p12)
    aEnvelope transeg 0, p3 * 0.14, -2, 1, p3 * 0.5, 0, 0.8, p3 * 0.36, -1, 0
    Emit butterlp(tanh(aCry * (1 + iRasp * 2)), 6000) / (1 + iRasp) * aEnvelope * Wander(0.3, 5) * p4 * 1.2
endin

instr Breath  ; level, vowel at the start, and at the end, share of the note spent rising, tremble, size
    aAir = Mouth(Band(1500, 3), line:k(p5, p3, p6), p9) + Band(3600, 1.2) * 0.15
    Emit aAir * abs(Swell(p7)) ^ 0.6 * linen:a(a(1), 0.004, p3, p3 * 0.3) * Wander(p8, 11) * p4
endin

instr Cough  ; level, hertz: the throat bursts open, the chest empties, and the voice catches at the end
    schedule "Thud", 0, 0.12, p4 * 0.35, 120
    schedule "Air", 0, 0.09, p4 * 1.1, 1300, 800, 1.8, 0.04
    schedule "Breath", 0, p3, p4, 2.4, 1.2, 0.02, 0.6, 1
    schedule "Voice", 0.005, p3 * 0.3, p4 * 0.7, p5 * 1.5, p5 * 1.3, p5, 2.3, 2, 1.6, 1, 1
    schedule "Voice", p3 * 0.5, p3 * 0.4, p4 * 0.35, p5 * 1.1, p5, p5 * 0.7, 1.8, 1.5, 1, 0.8, 1
endin

instr Crow  ; level, hertz
    schedule "Voice", 0, p3, p4, p5 * 0.8, p5, p5 * 0.72, 2.6, 2.1, 1.8, 0.75, 0.66
endin

instr Chirp  ; level, hertz: one syllable of birdsong, slurred downward
    aWhistle poscil p4 * 0.4, expseg:a(p5 * 0.9, p3 * 0.2, p5 * 1.2, p3 * 0.8, p5 * 0.72)
    Emit aWhistle * Hold(p3 * 0.45) ^ 2
endin

instr Warble  ; level, hertz, notes a second: a fluted phrase that is never the same twice
    kNote = portk(2 ^ randomh:k(-0.35, 0.35, p6, 3), 0.012, 1)
    aPitch = p5 * a(kNote) * (1 + poscil:a(randomh:k(0, 0.05, p6, 3), 55))
    aSyllables = abs(poscil:a(1, p6 / 2)) ^ 1.5
    Emit (poscil:a(0.4, aPitch) + poscil:a(0.02, aPitch * 2)) * aSyllables * Hold(p3 * 0.2) * p4
endin

instr Cicada  ; level, hertz, pulses a second, fade, octaves that it swells by (0 sings steadily)
    aPulses = (0.5 + poscil:a(0.5, p6 * Wander(0.05, 2))) ^ 3
    Emit Band(p5, 0.13) * aPulses * 2 * Wander(p8, 1) * Hold(p7) * p4
endin

instr Fly  ; level, hertz: it comes near, circles and leaves
    kNear = Wander(1, 2.5)
    aWings gbuzz 1, p5 * Wander(0.13, 4) * Wander(0.02, 25), 24, 1, 0.84, giCosine
    Emit atone(aWings, 400) * kNear * Hold(p3 * 0.5) ^ 2 * p4 * 1.5
endin

instr Heart  ; level, hertz
    schedule "Thud", 0, 0.24, p4, p5
    schedule "Thud", 0.17, 0.18, p4 * 0.65, p5 * 1.2
endin
