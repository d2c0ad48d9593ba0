; The last afternoon in the hut, in E minor: a lute picks at the motif over a ticking clock, and the light gets lower.
; kind: music
; gain: -8
; length: 112

t 0 15
i "MusicMetre" 0 1  4 0
i "MusicHall"  0 30 0.84 1.5

; Em  Am6/E  Em  Cmaj7  Am  Em/G  F  B
#define WAITING #"e2+b2+g3+b3 | e2+c3+a3+c4 | e2+b2+g3+b3 | c3+e3+g3+b3 | a2+e3+a3+c4 | g2+e3+g3+b3 | f2+c3+a3+c4 | b2+ds3+fs3+b3"#
; G  D/F#  Em  Bm  C  Cm  G/B  B7
#define WINDOW #"g2+d3+g3+b3 | fs2+d3+a3+d4 | e2+b2+g3+b3 | b2+d3+fs3+b3 | c3+e3+g3+c4 | c3+eb3+g3+c4 | b2+d3+g3+b3 | b2+ds3+fs3+a3"#

; Bars 0-7: the lute alone with the clock.
i "MusicLine"    0 8 "Tick"    -13 0.55 "b5 g5 b5 g5"
i "MusicLine"    0 4 "Lute"     1  0.15 "r b3 e4 g4 | fs4:3 c4:1 | b3:4 | r:2 e4:.5 fs4 g4:1"
i "MusicLine"    4 4 "Lute"     1  0.15 "a4:1.5 b4:.5 c5:1 a4 | g4:1.5 fs4:.5 e4:2 | r f4 a4 f4 | fs4 ds4:3"
i "MusicFigure"  0 8 "Lute"    -10 -0.35 $WAITING "1:.5 2 3:1.5 ?2:.5 ?3:1"
i "MusicFigure"  0 8 "Organ"   -16 0    $WAITING "1+2:4"

; Bars 8-15: a look out of the window.
i "MusicLine"    8 4 "Whistle" -3  0.25 "r d4 g4 b4 | a4:3 r:1 | r:.5 g4 a4 b4 e5:1 d5 | b4:3 r:1"
i "MusicLine"   12 4 "Whistle" -3  0.25 "r g4 c5 e5 | ~eb5:2 d5:1 c5 | d5:1.5 b4:.5 g4:2 | fs4:3 r:1"
i "MusicFigure"  8 8 "Lute"    -6 -0.35 $WINDOW "1:.5 2 3 4:1 3:.5 2 3"
i "MusicFigure"  8 8 "Cello"   -13 0.1  $WINDOW "1:4"

; Bars 16-23: the cello has the motif, and something stirs in the blood.
i "MusicLine"   16 8 "Cello"   -3  0.2  "r b2 e3 g3 | fs3:3 ~c3:1 | b2:3 r:1 | r e3 g3 b3 | c4:3 a3:1 | b3:2 g3 | a3:2 ~f3 | fs3:3 r:1"
i "MusicFigure" 16 8 "Lute"    -7 -0.35 $WAITING "1:1.5 4:.5 3:1 ?4"
i "MusicLine"   16 8 "Fiddle"  -14 -0.2 "b4:4 | c5:4 | b4:4 | r:4 | e5:4 | e5:4 | f5:4 | ~ds5:4"
i "MusicLine"   16 8 "Drum"    -8  0    "e2:.5 ?e2:3.5"

; Bars 24-27: a far howl, wind, and the clock again.
i "MusicLine"   24 4 "Organ"   -14 0    "e2+b2+g3:4 | e2+c3+a3:4 | f2+c3+a3:4 | fs2+b2+a3:4"
i "MusicLine"   24 2 "Whistle" -11 -0.6 "r b4:.5 ~g5:2.5 | ~fs5:2 ~c5:1 r"
i "MusicLine"   26 2 "Lute"    -2  0.15 "r c4 f4 a4 | e4:2 ds4"
i "MusicLine"   24 3 "Wind"    -15 0.4  "b4:4 | e5:4 | c5:4"
i "MusicLine"   24 4 "Tick"    -13 0.55 "b5 g5 b5 g5"
