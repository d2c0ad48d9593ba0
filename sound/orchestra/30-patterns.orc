; Patterns play another instrument many times. It must be one that takes only a level and a frequency.
; All begin: level, "Instrument", hertz, length of each note.

instr Scatter  ; ..., octaves of spread, count: a clatter that starts thick and thins out
    SName = p5
    iIndex = 0
    while iIndex < p9 do
        iAlong = (iIndex + (iIndex == 0 ? 0 : random:i(-0.5, 0.5))) / p9
        iLevel = p4 * random:i(0.4, 1) * (1 - iAlong * 0.85)
        schedule SName, p3 * iAlong ^ 1.5, p7 * Vary(0.4), iLevel, p6 * Vary(p8)
        iIndex += 1
    od
endin

instr Shower  ; ..., octaves of spread, count: at random times, most of them faint
    SName = p5
    iIndex = 0
    while iIndex < p9 do
        schedule SName, random:i(0, p3), p7 * Vary(0.4), p4 * random:i(0.3, 1) ^ 2, p6 * Vary(p8)
        iIndex += 1
    od
endin

instr Repeat  ; ..., times a second at the start, and at the end: in rhythm, but as unevenly as a hand or a foot
    SName = p5
    iTime = 0
    while iTime < p3 do
        schedule SName, iTime, p7, p4 * random:i(0.65, 1), p6 * Vary(0.06)
        iTime += Vary(0.07) / (p8 + (p9 - p8) * iTime / p3)
    od
endin
