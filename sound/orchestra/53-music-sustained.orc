; Voices that are bowed, blown, sung or synthesised.

; A bowed string through the resonances of its body. Size 1 is a fiddle; larger bodies resonate lower.
opcode MusicBowed, a, kai
  khz, abow, isize xin
  kgrip = 1 + randi:k(0.07, 13, random:i(0, 1))
  astring = MusicSaw(khz) * interp(kgrip) + MusicNoise(2600 / isize, 3000) * 0.13
  awood = butterbp(astring, 285 / isize, 90 / isize) + butterbp(astring, 480 / isize, 170 / isize) * 0.9
  abridge = butterbp(astring, 1080 / isize, 260) * 0.7 + butterbp(astring, 2600 / isize, 900) * 0.9
  xout butterlp(astring * 0.45 + awood + abridge, (1500 + 2700 * k(abow)) / sqrt(isize)) * abow
endop

instr MusicFiddle
  khz MusicPitch p5, (p7 == p5 ? p5 - 0.15 : p7), 0.13, 0.2, 0.04
  MusicOut MusicBowed(khz, MusicBreath(p3, 0.11, 0.16), 1) * p4 * 1.5, p6, 0.45
endin

instr MusicCello
  khz MusicPitch p5, p7, 0.18, 0.14, 0.03
  MusicOut MusicBowed(khz, MusicBreath(p3, 0.2, 0.28), 2.2) * p4 * 1.4, p6, 0.35
endin

; Muted strings, a desk to either side.
instr MusicStrings
  abow = MusicBreath(p3, 0.8, 0.8) * p4
  anear = MusicSaw(MusicPitch(p5 - 0.05, p7, 0.5, 0.1, 0.05)) + MusicSaw(MusicPitch(p5 + 0.02, p7, 0.6, 0.07, 0.06)) * 0.5
  afar MusicSaw MusicPitch(p5 + 0.05, p7, 0.7, 0.12, 0.05)
  icutoff = 900 + cpsmidinn(p5) * 2
  MusicOut butterlp(anear, icutoff) * abow * 1.1, p6 - 0.45, 0.6
  MusicOut butterlp(afar, icutoff) * abow * 1.2, p6 + 0.45, 0.6
endin

giMusicReed ftgen 0, 0, 4096, 10, 1, 0.45, 0.6, 0.2, 0.33, 0.12, 0.17, 0.06, 0.08, 0.03, 0.04, 0.015, 0.02

; A parlour reed organ: two ranks not quite in tune, on uneven bellows.
instr MusicOrgan
  ihz = cpsmidinn(p5)
  aranks = oscili:a(1, ihz, giMusicReed, random:i(0, 1)) + oscili:a(0.35, ihz * cent(6), giMusicReed, random:i(0, 1))
  kbellows = 1 + randi:k(0.12, 1.3, random:i(0, 1))
  areeds butterlp aranks + MusicNoise(1400, 1200) * 0.05, 1900
  MusicOut areeds * interp(kbellows) * MusicBreath(p3, 0.25, 0.25) * p4 * 1.25, p6 + (p5 - 58) / 40, 0.4
endin

giMusicPipe ftgen 0, 0, 4096, 10, 1, 0.16, 0.17, 0.03, 0.03

; A low wooden whistle, with much breath in it.
instr MusicWhistle
  khz MusicPitch p5, (p7 == p5 ? p5 - 0.25 : p7), 0.1, 0.11, 0.04
  ihz = cpsmidinn(p5)
  aair = (MusicNoise(ihz * 2, 120) + MusicNoise(2200, 1800) * 0.12) * linseg:a(1.8, 0.12, 0.7)
  MusicOut (oscili:a(1, khz, giMusicPipe) + aair) * MusicBreath(p3 * 0.96, 0.09, 0.14) * p4 * 1.05, p6, 0.55, 0.1
endin

; A harmonica, each note scooped, the cupped hands opening as it goes.
instr MusicHarmonica
  khz MusicPitch p5, (p7 == p5 ? p5 - 0.5 : p7), 0.12, 0.07, 0.04
  areed = oscili:a(1, khz, giMusicReed) + MusicSaw(khz) * 0.3 + MusicNoise(2500, 2000) * 0.1
  khands = linseg:k(800, 0.35, 1600) + oscili:k(linseg:k(0, 0.4, 0, 0.5, 330), 4.6, giMusicSine)
  acupped = butterlp(areed, 3500) * 0.4 + butterbp(areed, khands, 700) * 1.4
  MusicOut acupped * MusicBreath(p3 * 0.95, 0.06, 0.12) * p4 * 2, p6, 0.4, 0.18
endin

; Three singers on a vowel that opens from "oo" to "ah" and closes again.
instr MusicChoir
  athroats = MusicSaw(MusicPitch(p5 - 0.07, p7, 0.4, 0.16, 0.09)) + MusicSaw(MusicPitch(p5, p7, 0.5, 0.2, 0.09)) + \
      MusicSaw(MusicPitch(p5 + 0.07, p7, 0.6, 0.13, 0.09)) + rand:a(0.2, random:i(0, 1))
  kopen cosseg 0, p3 * 0.6, 1, p3 * 0.4 + 0.8, 0.2
  avowel = butterbp(athroats, 380 + 260 * kopen, 140) + butterbp(athroats, 800 + 260 * kopen, 130) * 0.7 + \
      butterbp(athroats, 2750, 260) * 0.22 + butterlp(athroats, 380) * 0.3
  MusicOut butterlp(avowel, 3600) * MusicBreath(p3, 0.7, 0.8) * p4 * 2, p6 + random:i(-0.35, 0.35), 0.9
endin

; A wet finger on the rim of a glass.
instr MusicGlass
  khz MusicPitch p5, p7, 0.7, 0, 0.025
  arim = oscili:a(1, khz, giMusicSine) + oscili:a(0.28, khz + random:i(1.4, 2.8), giMusicSine)
  ashine = oscili:a(0.12, khz * 2.003, giMusicSine) + oscili:a(0.05, khz * 3.01, giMusicSine)
  afinger = MusicNoise(cpsmidinn(p5) * 4, 200) * 0.14
  MusicOut (arim + ashine + afinger) * MusicBreath(p3, 0.3, 0.8) * p4, p6, 0.8, 0.3
endin

; Two drifting oscillators behind a filter that opens and shuts once in each note.
instr MusicPad
  ihz = cpsmidinn(p5)
  kcutoff cosseg ihz * 1.3, p3 * random:i(0.4, 0.7), ihz * 2.5 + 550, p3 * 0.5 + 1, ihz * 1.2
  ashape = MusicBreath(p3, 1.3, 1.4) * p4 * 1.2
  aleft lowpass2 MusicSaw(MusicPitch(p5 - 0.06, p7, 1, 0, 0.04)), kcutoff, 1.8
  aright lowpass2 MusicSaw(MusicPitch(p5 + 0.06, p7, 1, 0, 0.04)), kcutoff * 1.1, 1.8
  MusicOut aleft * ashape, p6 - 0.6, 0.6
  MusicOut aright * ashape, p6 + 0.6, 0.6
endin

; A sequencer's short pulse. Its filter wanders over half a minute.
instr MusicPulse
  ihz = cpsmidinn(p5)
  ibright = 1500 - 800 * cos(times:i() * 2 * $M_PI / 32)
  awave vco2 1, ihz, 2, 0.35
  aplucked lowpass2 awave, ihz * 1.2 + expon:k(ibright, 0.3, 60), 2.5
  MusicOut aplucked * linseg:a(0, 0.004, 1) * MusicDamper(p3 * 0.4, 0.25) * p4 * 0.7, p6, 0.3, 0.5
endin

giMusicHum ftgen 0, 0, 4096, 10, 1, 0.5, 0.28, 0.12, 0.06, 0.03

; The hull's hum, with enough overtones to carry on small speakers.
instr MusicSub
  khz MusicPitch p5, p7, 0.8, 0, 0.02
  ahum = oscili:a(1, khz, giMusicHum) + oscili:a(0.15, khz * 2 + 0.4, giMusicHum)
  MusicOut ahum * MusicBreath(p3, 0.5, 0.5) * p4 * 1.3, p6, 0.1
endin

; Air whistling faintly on its note: wind outside, or a duct.
instr MusicWind
  kgust = cpsmidinn(p5) * (1 + randi:k(0.04, 0.6, random:i(0, 1)))
  aair rand 1, random:i(0, 1)
  awind = butterbp(aair, kgust, 30) * 2.5 + butterbp(butterbp(aair, kgust * 1.5, 900), kgust * 1.5, 1400) * 0.6
  MusicOut butterlp(awind, 2600) * MusicBreath(p3, p3, 2) * p4 * 7, p6, 0.8
endin
