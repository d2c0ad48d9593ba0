; Voices that are plucked or struck.

; A steel tooth over a small wooden case.
instr MusicBox
  ihz = cpsmidinn(p5) * cent(random:i(-5, 5))
  atooth = MusicMode(1, ihz, 3.6) + MusicMode(0.22, ihz + 1.3, 3) + MusicMode(0.12, ihz * 2, 1.4)
  aping = MusicMode(0.3, ihz * 6.27, 0.5) + MusicMode(0.07, ihz * 17.55, 0.12)
  apin = MusicNoise(1100, 900) * expon:a(0.9, 0.04, 0.001)
  MusicOut (atooth + aping + apin) * MusicDamper(p3, 2.8) * p4 * 1.5, p6, 0.6, 0.1
endin

; A stiff string's partials from the given one upward, each with a quick decay and a slowly beating aftersound.
opcode MusicPianoPartials, a, iii
  ihz, ipartial, idecay xin
  ipitch = ihz * ipartial * sqrt(1 + 0.0003 * ipartial * ipartial)
  iamp = abs(sin(ipartial * $M_PI / 8.3)) / ipartial ^ 1.4 / (1 + (ipitch / 1700) ^ 2)
  ilife = idecay / (1 + ipitch / 900)
  asum MusicMode iamp, ipitch, ilife * (ipartial <= 3 ? 0.35 : 0.7)
  if ipartial <= 3 then
    asum += MusicMode(iamp * 0.5, ipitch + random:i(0.2, 0.6), ilife * 1.3)
  endif
  if ipartial < 7 && ipitch < 3000 then
    asum += MusicPianoPartials(ihz, ipartial + 1, idecay)
  endif
  xout asum
endop

; An upright with felt between the hammers and the strings. Figures are pedalled to the bar line.
instr MusicPiano
  p3 = max(p3, p8)
  astrings MusicPianoPartials cpsmidinn(p5), 1, 11
  ahammer = butterlp(MusicNoise(260, 300), 1200) * expon:a(1.1, 0.09, 0.001)
  afelt linseg 0, 0.005, 1
  MusicOut (astrings + ahammer) * afelt * MusicDamper(p3, 0.5) * p4 * 2.7, p6 + (p5 - 60) / 70, 0.45
endin

; A far church bell: hum, prime, minor third, fifth and nominal.
instr MusicBell
  ihz = cpsmidinn(p5)
  alow = MusicMode(0.5, ihz / 2, 9) + MusicMode(0.7, ihz, 7) + MusicMode(0.3, ihz + 0.9, 7)
  amiddle = MusicMode(0.5, ihz * 1.19, 5) + MusicMode(0.15, ihz * 1.5, 3) + MusicMode(0.7, ihz * 2, 4)
  ahigh = MusicMode(0.3, ihz * 3.01, 2) + MusicMode(0.2, ihz * 4.12, 1.2) + MusicMode(0.1, ihz * 5.43, 0.6)
  MusicOut (alow + amiddle + ahigh) * MusicDamper(p3, 5) * p4 * 1.4, p6, 0.9
endin

; A tapped rod of glass.
instr MusicChime
  ihz = cpsmidinn(p5)
  arod = MusicMode(1, ihz, 3) + MusicMode(0.3, ihz + 2.1, 2.5) + MusicMode(0.25, ihz * 2.76, 1) + \
      MusicMode(0.1, ihz * 5.4, 0.35)
  MusicOut arod * MusicDamper(p3, 2.5) * p4 * 1.6, p6, 0.8, 0.55
endin

; Gut strings under the fingertips.
instr MusicLute
  p3 = max(p3, p8)
  ihz = cpsmidinn(p5)
  astring MusicString ihz, ihz, 4.5, random:i(0.17, 0.25), 1900, 0.5
  abody = astring + butterbp(astring, 205, 70) * 0.6 + butterbp(astring, 430, 140) * 0.5
  MusicOut abody * MusicDamper(p3, 0.45) * p4 * 2.6, p6, 0.3
endin

; A steel-string guitar, picked.
instr MusicGuitar
  p3 = max(p3, p8)
  ihz = cpsmidinn(p5)
  astring MusicString ihz, ihz, 4.5, random:i(0.12, 0.19), 3600, 0.32
  abody = astring + butterbp(astring, 190, 60) * 0.5 + butterbp(astring, 2400, 1500) * 0.4
  MusicOut abody * MusicDamper(p3, 0.22) * p4 * 3.3, p6, 0.2
endin

instr MusicBanjo
  ihz = cpsmidinn(p5)
  astring MusicString ihz, ihz, 1.6, 0.09, 5500, 0.25
  askin = butterhp(astring, 280) + butterbp(astring, 950, 500)
  MusicOut askin * MusicDamper(p3, 0.6) * p4 * 5, p6, 0.25
endin

; A bottleneck on steel, through a small warm amplifier.
instr MusicSlide
  khz MusicPitch p5, (p7 == p5 ? p5 - 0.35 : p7), (p7 == p5 ? 0.07 : 0.2), 0.22, 0.02
  astring MusicString khz, cpsmidinn(p7), 8, 0.16, 3000, 0.22
  aamp butterlp tanh(astring * 3), 3200
  avoiced = butterhp(aamp, 120) + butterbp(aamp, 1200, 700) * 0.6
  MusicOut avoiced * linseg:a(0, (p7 == p5 ? 0.003 : 0.04), 1) * MusicDamper(p3, 0.18) * p4 * 1.3, p6, 0.4, 0.25
endin

; A baritone guitar with the tremolo turned up. All its strings throb together, three times to a beat.
instr MusicTwang
  p3 = max(p3, p8)
  ihz = cpsmidinn(p5)
  astring MusicString ihz, ihz, 7, 0.11, 3200, 0.3
  irate = 3 / giMusicBeatSeconds
  athrob oscili 0.3, irate, giMusicSine, frac(times:i() * irate)
  aamp butterlp tanh(astring * 2), 3000
  MusicOut butterhp(aamp, 60) * (0.7 + athrob) * MusicDamper(p3, 0.4) * p4 * 3, p6, 0.45, 0.2
endin

; An overdriven fifth, choked by the palm when the note is short.
instr MusicFuzz
  ihz = cpsmidinn(p5)
  idecay = (p3 < 0.3 ? 0.45 : 5)
  iloss = (p3 < 0.3 ? 0.75 : 0.3)
  astrings = MusicString(ihz, ihz, idecay, 0.14, 2800, iloss) + MusicString(ihz * 1.5, ihz * 1.5, idecay, 0.2, 2800, iloss)
  acabinet butterlp butterlp(tanh(astrings * 9), 3400), 4200
  ascooped = butterhp(acabinet, 110) - butterbp(acabinet, 450, 400) * 0.4
  MusicOut ascooped * MusicDamper(p3 * 0.85, 0.07) * p4 * 1.3, p6, 0.15
endin

; A double bass, plucked.
instr MusicBass
  ihz = cpsmidinn(p5)
  astring MusicString ihz, ihz, 3, 0.27, 750, 0.8
  MusicOut astring * MusicDamper(p3 * 0.95, 0.14) * p4 * 3.8, p6, 0.08
endin

; A skin drum tuned to its note: a frame drum when low and soft, toms and a kick when driven.
instr MusicDrum
  ihz = cpsmidinn(p5)
  ahead oscili expon:a(1, 0.7, 0.001), ihz * (1 + expon:k(0.7, 0.12, 0.01)), giMusicSine
  arim = MusicMode(0.4, ihz * 1.59, 0.35) + MusicMode(0.3, ihz * 2.14, 0.25) + MusicMode(0.2, ihz * 2.92, 0.16)
  ahand = MusicNoise(900, 1400) * expon:a(1, 0.07, 0.001)
  MusicOut (ahead + arim + ahand) * linseg:a(0, 0.002, 1) * MusicDamper(0.1, 0.6) * p4 * 3.2, p6, 0.22
  p3 = 0.1
endin

instr MusicSnare
  p3 = 0.1
  ashell = MusicMode(0.7, 185, 0.16) + MusicMode(0.4, 330, 0.1)
  awires = butterlp(MusicNoise(3000, 4500), 7000) * expon:a(1.8, 0.3, 0.001)
  MusicOut (ashell + awires) * MusicDamper(p3, 0.25) * p4 * 5.5, p6, 0.3
endin

; A wire brush on a drum head.
instr MusicBrush
  p3 = 0.3
  asweep expseg 0.001, 0.014, 1, p3 - 0.014, 0.001
  MusicOut (butterlp(MusicNoise(4200, 4000), 8000) + MusicNoise(400, 300)) * asweep * p4 * 10, p6, 0.2
endin

; A block of wood: the clock's escapement.
instr MusicTick
  p3 = 0.12
  ihz = cpsmidinn(p5)
  awood = MusicMode(1, ihz, 0.07) + MusicMode(0.6, ihz * 2.57, 0.04) + MusicNoise(2200, 1800) * expon:a(1, 0.02, 0.001)
  MusicOut awood * p4 * 3, p6, 0.35
endin

; A heartbeat heard from inside a helmet.
instr MusicHeart
  p3 = 0.45
  ashape expseg 0.001, 0.015, 1, p3 - 0.015, 0.001
  athud oscili ashape, cpsmidinn(p5) * (1 + expon:k(0.8, 0.15, 0.02)), giMusicSine
  MusicOut tanh(athud * 2) * p4 * 2.4, p6, 0.12
endin
