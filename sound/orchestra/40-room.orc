; The place where an effect is heard. It comes after the other instruments so that it hears them all.

; Fills a stereo table with a room's echo: noise that dies away, and grows duller as it does.
opcode Echoes, i, ii
    iDecay, iHertz xin
    iFrames = int(iDecay * sr)
    iTable ftgen 0, 0, -2 * iFrames, -2, 0
    iSmoothing = 1 - exp(-2 * $M_PI * iHertz / sr)
    iLevel = sqrt(3 * 13.8 / iFrames * (2 - iSmoothing) / iSmoothing) * 0.5
    iFall = 0.001 ^ (1 / iFrames)
    iDulling = 0.12 ^ (1 / iFrames)
    iLeft = 0
    iRight = 0
    iFrame = 0
    while iFrame < iFrames do
        iLeft += (random:i(-1, 1) - iLeft) * iSmoothing
        iRight += (random:i(-1, 1) - iRight) * iSmoothing
        tableiw iLeft * iLevel, 2 * iFrame, iTable
        tableiw iRight * iLevel, 2 * iFrame + 1, iTable
        iLevel *= iFall
        iSmoothing *= iDulling
        iFrame += 1
    od
    xout iTable
endop

; level, seconds of echo, hertz above which the walls swallow it. The note must last as long as the sounds that feed
; it; it then stays on by itself until the echo has died.
instr Room
    p3 += p5
    ; The convolution is late by one block, which serves as the way to the nearest wall.
    iBlock = p5 < 0.8 ? 512 : (p5 < 2 ? 1024 : 2048)
    aLeft, aRight ftconv butterhp(gaRoom, 90), Echoes(p5, p6), iBlock
    aFade linseg p4, p3 - p5 / 2, p4, p5 / 2, 0
    outs aLeft * aFade, aRight * aFade
    clear gaRoom
endin
