; The music's own room. p4 is the reverberation's feedback; p5 is the delay, in beats, of an echo that crosses
; from side to side. The bass is kept out of both, where it would only be mud.
instr MusicHall
  idelay = p5 * giMusicBeatSeconds
  aechoRight init 0
  aechoLeft delay butterlp(butterhp(gaMusicEcho + aechoRight * 0.55, 220), 2800), idelay
  aechoRight delay aechoLeft * 0.65, idelay

  asendLeft delay butterhp(gaMusicHallLeft + aechoLeft * 0.5, 170), 0.023
  asendRight delay butterhp(gaMusicHallRight + aechoRight * 0.5, 170), 0.031
  ahallLeft, ahallRight reverbsc asendLeft, asendRight, p4, 5500, sr, 0.5

  aclose linseg 1, p3 - 1, 1, 1, 0
  aleft butterhp gaMusicLeft + aechoLeft * 0.7 + ahallLeft * 0.6, 28
  aright butterhp gaMusicRight + aechoRight * 0.7 + ahallRight * 0.6, 28
  outs aleft * aclose, aright * aclose
  clear gaMusicLeft, gaMusicRight, gaMusicHallLeft, gaMusicHallRight, gaMusicEcho
endin
