; Parts from which the effect instruments are built.
;
; In every instrument p4 is the level. The instruments are matched, so that equal levels are about equally strong;
; only the balance within a score matters, because the baker sets the loudness of the whole.

gaRoom init 0
giCosine ftgen 0, 0, 8192, 11, 1

; Sends a sound to the speakers and into the room.
opcode Emit, 0, a
    aSound xin
    outs aSound, aSound
    gaRoom += aSound
endop

; A random factor within so many octaves of 1.
opcode Vary, i, i
    iOctaves xin
    xout 2 ^ random:i(-iOctaves, iOctaves)
endop

; A factor that wanders within so many octaves of 1, turning so many times a second.
opcode Wander, k, kk
    kOctaves, kRate xin
    xout 2 ^ (kOctaves * randomi:k(-1, 1, kRate, 3))
endop

; Moves from one frequency to another over the note, evenly in pitch.
opcode Glide, k, ii
    iFrom, iTo xin
    xout expon:k(iFrom, p3, iTo)
endop

; Rises for a share of the note (0 is a blow, near 1 a swell) and dies away over the rest.
opcode Swell, a, i
    iShare xin
    iRise = max(iShare * p3, 0.001)
    xout transeg:a(0, iRise, 1, 1, p3 - iRise, -4.5 * (1 - iShare), 0)
endop

; Holds steady between a fade in and a fade out. The fades keep the power even where two notes overlap, so a loop's
; bed is one note that outlasts the loop by its fade.
opcode Hold, a, i
    iFade xin
    xout sin(linseg:a(0, iFade, 1, p3 - 2 * iFade, 1, iFade, 0) * $M_PI_2)
endop

; Noise round a centre frequency, equally strong whatever its width (a share of the centre).
opcode Band, a, kk
    kCentre, kShare xin
    kWidth = min(kCentre * kShare, 14000)
    aNoise = random:a(-1, 1)
    xout butterbp(butterbp(aNoise, kCentre, kWidth), kCentre, kWidth) * 0.43 * sqrt(sr / 2 / (0.8 * kWidth))
endop

; Brings a sound of unknown strength to the strength of Band.
opcode Matched, a, a
    aSound xin
    xout balance(aSound, a(0.25), 4)
endop

; One mode of vibration: a click of height 1 makes it ring at height 1 and fall by 60 dB in iDecay seconds.
opcode Mode, a, aii
    aDrive, iHertz, iDecay xin
    iAngle = 2 * $M_PI * iHertz / sr
    iPole = 0.001 ^ (1 / (iDecay * sr))
    iGain = iHertz < 16000 ? sin(iAngle) : 0
    xout biquad(aDrive, iGain, 0, 0, 1, -2 * iPole * cos(iAngle), iPole * iPole)
endop

; A solid object: a mode for each ratio in a table, the higher ones dying sooner. The modes' strengths are drawn anew
; for each note, as if the object were never touched twice in the same place.
opcode Body, a, aiiio
    aDrive, iHertz, iDecay, iRatios, iIndex xin
    iRatio table iIndex, iRatios
    iStrength = random:i(0.4, 1) * (random:i(0, 1) < 0.5 ? -1 : 1) / iRatio ^ 0.3 / sqrt(ftlen(iRatios))
    aSum = Mode(aDrive, iHertz * iRatio, iDecay / iRatio ^ 0.45) * iStrength
    if iIndex + 1 < ftlen(iRatios) then
        aRest Body aDrive, iHertz, iDecay, iRatios, iIndex + 1
        aSum += aRest
    endif
    xout aSum
endop

; The modes of each material, as multiples of the lowest.
giWood  ftgen 0, 0, -12, -2, 1, 1.37, 1.83, 2.31, 2.94, 3.62, 4.47, 5.6, 6.9, 8.7, 11.2, 14.6
giBar   ftgen 0, 0, -8, -2, 1, 1.51, 2.13, 2.76, 2.79, 3.87, 5.4, 6.83
giSheet ftgen 0, 0, -20, -2, 1, 1.28, 1.59, 1.71, 2.14, 2.31, 2.67, 3.16, 3.51, 4.07, 4.62, 5.43, 6.11, 7.3, 8.54, 9.9, 11.8, 14.3, 17.1, 21.4
giGlass ftgen 0, 0, -5, -2, 1, 1.007, 2.32, 3.41, 4.25
giStone ftgen 0, 0, -6, -2, 1, 1.24, 1.66, 2.08, 2.73, 3.55
