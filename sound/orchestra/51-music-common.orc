; What the music's voices share.

gaMusicLeft init 0
gaMusicRight init 0
gaMusicHallLeft init 0
gaMusicHallRight init 0
gaMusicEcho init 0

giMusicSine ftgen 0, 0, 8192, 10, 1

; Places a voice on the stage, and sends shares of it to the hall and the echo.
opcode MusicOut, 0, aiio
  asound, ipan, ihall, iecho xin
  iangle = (limit(ipan, -1, 1) + 1) * $M_PI / 4
  aleft = asound * cos(iangle)
  aright = asound * sin(iangle)
  gaMusicLeft += aleft
  gaMusicRight += aright
  gaMusicHallLeft += aleft * ihall
  gaMusicHallRight += aright * ihall
  if iecho > 0 then
    gaMusicEcho += asound * iecho
  endif
endop

; A played pitch in Hz: the slide into the note, a vibrato that blooms late, and a slow waver. Depths are in semitones.
opcode MusicPitch, k, iiiii
  ikey, ifrom, islide, ivibrato, iwaver xin
  kkey cosseg ifrom, islide, ikey
  kdepth linseg 0, 0.2, 0, 0.55, ivibrato
  krate = random:i(4.9, 5.7) + randi:k(0.4, 2, random:i(0, 1))
  kvibrato oscili kdepth, krate, giMusicSine, random:i(0, 1)
  kwaver randi iwaver, 3, random:i(0, 1)
  xout cpsmidinn(69) * 2 ^ ((kkey + kvibrato + kwaver - 69) / 12)
endop

; A bow's or a breath's loudness: it rises, leans on the note, eases off, and overlaps the next.
opcode MusicBreath, a, iii
  ilength, iattack, irelease xin
  iattack = min(iattack, ilength * 0.5)
  isustain = ilength - iattack
  xtratim irelease
  kshape cosseg 0, iattack, 0.85, isustain * 0.4, 1, isustain * 0.6, 0.7, irelease * 0.98, 0
  xout interp(kshape)
endop

; Lets a struck note sound for its length, then stops it.
opcode MusicDamper, a, ii
  ilength, irelease xin
  xtratim irelease
  kshape linseg 1, ilength, 1, irelease * 0.98, 0
  xout interp(kshape * kshape)
endop

; One mode of a struck body, falling by 60 dB in the given time.
opcode MusicMode, a, iii
  iamp, ihz, idecay xin
  kfall expon 1, idecay, 0.001
  xout oscili(interp(kfall * (ihz < 15000 ? iamp : 0)), ihz, giMusicSine)
endop

; A plucked string as a delay loop. The finger's position and hardness shape the first period; the loop's low-pass
; dulls each later one. That filter's own delay and loss are taken out, to keep pitch and decay true.
; The loop cannot be shorter than a control period: no notes above e6.
opcode MusicString, a, kiiiii
  khz, ihz, idecay, iposition, ihardness, iloss xin
  iloss = iloss * min(1, 220 / ihz)
  iomega = 2 * $M_PI * ihz / sr
  ilag = taninv2(iloss * sin(iomega), 1 - iloss * cos(iomega)) / iomega / sr
  ikept = (1 - iloss) / sqrt(1 - 2 * iloss * cos(iomega) + iloss * iloss)
  ifeedback = min(0.001 ^ (1 / (ihz * idecay)) / ikept, 0.999)
  apull linseg 0, 0.0001, 1 - iposition, iposition / ihz, 1 - iposition, 0.0001, -iposition, \
      (1 - iposition) / ihz - 0.0002, -iposition, 0.0001, 0
  ascrape = apull * rand:a(0.5, random:i(0, 1))
  apluck butterlp apull + ascrape, ihardness
  aend delayr 0.05
  aback deltap3 a(1 / khz - ilag)
  adull biquad aback, 1 - iloss, 0, 0, 1, -iloss, 0
  astring = apluck + adull * ifeedback
  delayw astring
  xout butterhp(astring, ihz * 0.5)
endop

; A band-limited sawtooth that starts anywhere in its cycle.
opcode MusicSaw, a, k
  khz xin
  xout vco2(1, khz, 16, 0.5, random:i(0, 1), 0.3)
endop

opcode MusicNoise, a, ii
  ihz, iwidth xin
  xout butterbp(rand:a(1, random:i(0, 1)), ihz, iwidth)
endop
