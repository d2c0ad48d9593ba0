; How the music is written down.
;
; A piece counts time in bars, from 0: its `t` statement gives bars per minute. It then uses four statements:
;
;   i "MusicMetre"   0   1     BEATS SWING
;   i "MusicHall"    0   BARS  FEEDBACK ECHO_BEATS       some bars longer than the piece, for the tail
;   i "MusicLine"    BAR BARS  "Voice" DB PAN  "bar | bar | ..."
;   i "MusicFigure"  BAR BARS  "Voice" DB PAN  "chord | chord | ..."  "figure"
;
; A line shorter than its BARS goes round again. A figure is one bar, played over each chord in turn; it has numbers in
; place of notes, 1 being the chord's first note. The voices are the instruments of the next files without their "Music".
; They are about equally loud at 0 dB. PAN runs from -1 (left) to 1.
;
;   c4 fs3 bb2   middle C, F sharp, B flat    d3+a3+f4   a chord, slightly spread
;   r            a rest                       x          a stroke on something unpitched
;   a4:1.5       a length in beats, which holds for the rest of the bar; a bar starts with 1
;   ~a4          slide from the note before   !a4  ?a4   accented, barely touched
;
; A bar that does not add up stops the bake.
;
; The collection's motif is "5 1 b3 | 2 b6 | 5": up the minor chord, a step back, and a fall through the tritone.
; In the hub's D minor: a4 d5 f5 | e5 bb4 | a4.

giMusicBeats init 4
giMusicBeatSeconds init 1
giMusicSwing init 0

; The text before the first separator and the text after it.
opcode MusicCut, SS, SS
  Stext, Sseparator xin
  iat strindex Stext, Sseparator
  ilength strlen Stext
  ipast = iat + strlen(Sseparator)
  Shead strsub Stext, 0, (iat < 0 ? ilength : iat)
  Stail strsub Stext, (iat < 0 ? ilength : ipast), ilength
  xout Shead, Stail
endop

opcode MusicComplain, 0, SS
  Sproblem, Stext xin
  prints "error: %s: %s\n", Sproblem, Stext
  exitnow 1
endop

; The MIDI key of a note name.
opcode MusicKey, i, S
  Snote xin
  ikey = 60
  if strcmp(Snote, "x") != 0 then
    ilength strlen Snote
    istep strindex "c.d.ef.g.a.b", strsub(Snote, 0, 1)
    ioctave strindex "012345678", strsub(Snote, ilength - 1, ilength)
    isign = (ilength == 3 ? strindex("b.s", strsub(Snote, 1, 2)) - 1 : 0)
    if istep < 0 || ioctave < 0 || isign < -1 || ilength > 3 then
      MusicComplain "not a note", Snote
    endif
    ikey = 12 * (ioctave + 1) + istep + isign
  endif
  xout ikey
endop

; The MIDI key of a note name, or of a figure's number within its chord.
opcode MusicKeyIn, i, SS
  Snote, Schord xin
  iplace strindex "123456", Snote
  while iplace >= 0 do
    Snote, Sothers MusicCut Schord, "+"
    Schord strcpy Sothers
    iplace -= 1
  od
  xout MusicKey(Snote)
endop

; Seconds from the bar line to a beat. Swing delays the middle of each beat.
opcode MusicSeconds, i, i
  ibeat xin
  xout (ibeat + giMusicSwing * (1 - abs(2 * frac(ibeat) - 1))) * giMusicBeatSeconds
endop

; Hands one bar's notes to a voice, a little unevenly, as hands would. Returns the last key, for a slide to start from.
; A voice receives: p4 amplitude, p5 key, p6 pan, p7 the key to slide from, p8 how long a figure's string may ring on.
opcode MusicBar, i, SSSiiii
  Svoice, Sbar, Schord, istart, idb, ipan, ilastKey xin
  Sleft strcpy Sbar
  ibeat = 0
  ibeats = 1
  while strlen(Sleft) > 0 do
    Sword, Safter MusicCut Sleft, " "
    Sleft strcpy Safter
    Snotes, Sbeats MusicCut Sword, ":"
    if strlen(Sbeats) > 0 then
      ibeats strtod Sbeats
    endif
    imark strindex "~!?", strsub(Snotes, 0, 1)
    Splain strsub Snotes, (imark < 0 ? 0 : 1), strlen(Snotes)
    istress = (imark == 1 ? 3 : (imark == 2 ? -7 : 0)) + (ibeat == 0 ? 1 : (frac(ibeat) == 0 ? 0 : -1.2))
    ion MusicSeconds ibeat
    ilength = MusicSeconds(ibeat + ibeats) - ion
    iring = (strlen(Schord) > 0 ? MusicSeconds(giMusicBeats) - ion : 0)
    ilate random 0, 0.014
    while strlen(Splain) > 0 && strcmp(Splain, "r") != 0 do
      Snote, Sothers MusicCut Splain, "+"
      Splain strcpy Sothers
      ikey = MusicKeyIn(Snote, Schord)
      iamp = 0.1 * ampdb(idb + istress + random:i(-1, 1))
      ifrom = (imark == 0 && ilastKey > 0 ? ilastKey : ikey)
      schedule strcat("Music", Svoice), istart + ion + ilate, ilength, iamp, ikey, ipan, ifrom, iring
      ilastKey = ikey
      ilate += 0.013
    od
    ibeat += ibeats
  od
  if abs(ibeat - giMusicBeats) > 0.001 then
    MusicComplain "the bar does not add up", Sbar
  endif
  xout ilastKey
endop

; Deals out bars, or a figure over chords, for the given time. Each statement swells towards its middle.
opcode MusicPhrase, 0, SSSiii
  Svoice, Stext, Sfigure, iseconds, idb, ipan xin
  ibarSeconds = giMusicBeats * giMusicBeatSeconds
  ibars = round(iseconds / ibarSeconds)
  ibar = 0
  ikey = 0
  Sleft strcpy ""
  while ibar < ibars do
    if strlen(Sleft) == 0 then
      Sleft strcpy Stext
    endif
    Sbar, Safter MusicCut Sleft, " | "
    Sleft strcpy Safter
    ilevel = idb + 2 * sin($M_PI * (ibar + 0.5) / ibars) - 1.3
    if strlen(Sfigure) > 0 then
      ikey MusicBar Svoice, Sfigure, Sbar, ibar * ibarSeconds, ilevel, ipan, ikey
    else
      ikey MusicBar Svoice, Sbar, "", ibar * ibarSeconds, ilevel, ipan, ikey
    endif
    ibar += 1
  od
endop

; Lasts one bar, which is how the tempo gets here. p4 beats in a bar, p5 swing (0 straight, 0.167 triplets).
instr MusicMetre
  giMusicBeats = p4
  giMusicSwing = p5
  giMusicBeatSeconds = p3 / p4
  turnoff
endin

instr MusicLine
  MusicPhrase strget(p4), strget(p7), "", p3, p5, p6
  turnoff
endin

instr MusicFigure
  MusicPhrase strget(p4), strget(p7), strget(p8), p3, p5, p6
  turnoff
endin
