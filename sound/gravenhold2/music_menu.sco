; The day's work: a dusty twelve-bar blues in E minor, three times round, for bottleneck, harmonica, guitar and brushes.
; kind: music
; gain: -6
; length: 108

t 0 20
i "MusicMetre" 0 1  4 0.14
i "MusicHall"  0 38 0.76 0.64

; Em  Am6  Em  Em7, Am  Am7  Em  Em7, C7  B7  Em  B7. The second note is the thumb's other string.
#define BLUES #"e2+b2+g3+b3+e4 | a2+e3+a3+c4+fs4 | e2+b2+g3+b3+e4 | e2+b2+g3+d4+e4 | a2+e3+a3+c4+e4 | a2+e3+g3+c4+e4 | e2+b2+g3+b3+e4 | e2+b2+g3+d4+e4 | c3+g2+bb3+c4+e4 | b2+fs2+a3+b3+ds4 | e2+b2+g3+b3+e4 | b2+fs2+a3+b3+ds4"#
#define ROOTS #"e2:3 b1:1 | a1:3 e2:1 | e2:3 b1:1 | e2:2 g1 | a1:3 e2:1 | a1:2 c2:1 d2 | e2:3 b1:1 | e2:2 d2 | c2:3 g1:1 | b1:3 ds2:1 | e2:2 g1:1 a1 | b1:4"#
#define LOW #"e2:2 e1:1 g1 | a1:2 a1:1 c2 | e2:2 b1:1 g1 | e2:1.5 e2:.5 d2:1 b1 | a1:2 e1:1 a1 | a1:1.5 c2:.5 e2:1 c2 | e2:2 g1:1 b1 | e2:2 b1 | c2:2 g1:1 e1 | b1:2 fs1:1 a1 | e2:1.5 d2:.5 c2:1 a1 | b1:2 a1:1 fs1"#
#define WALK #"e2 g2 b1 bb1 | a1 c2 e2 fs2 | e2 b1 g1 b1 | e2 d2 b1 g1 | a1 c2 e2 c2 | a1 b1 c2 d2 | e2 b1 g1 b1 | e2 e2 d2 b1 | c2 e2 g2 c2 | b1 fs1 a1 b1 | e2 d2 c2 a1 | b1 a1 b1 ds2"#

; Bars 0-11: the bottleneck drawls the motif.
i "MusicLine"    0 4 "Slide"    0  0.25 "r b3 e4:.5 ~g4:1.5 | fs4:2.5 ~c4:1.5 | ~b3:3 r:1 | r:2 d4:.5 ~e4 g4:1"
i "MusicLine"    4 4 "Slide"    0  0.25 "~a4:2 g4:.5 a4 ~c5:1 | a4:1.5 g4:.5 e4:1 d4 | ~e4:3 r:1 | r:2.5 e4:.5 g4 a4"
i "MusicLine"    8 4 "Slide"    0  0.25 "~bb4:2 g4:1 e4 | ~fs4:2.5 a4:.5 fs4:1 | g4:.5 ~e4:3.5 | r:4"
i "MusicFigure"  0 12 "Guitar" -7 -0.4  $BLUES "1 2:.5 4 ?1 3 2 5"
i "MusicLine"    0 12 "Bass"   -4  0    $ROOTS
i "MusicLine"    4 8 "Brush"   -16 0.15 "r x r x"

; Bars 12-23: the harmonica takes a chorus and the bottleneck answers.
i "MusicLine"   12 4 "Harmonica" -2 -0.1 "b4:3 d5:.5 ~e5 | e5:1.5 c5:.5 a4:2 | b4:.5 a4 g4:1 e4:2 | r:4"
i "MusicLine"   16 4 "Harmonica" -2 -0.1 "r e4 a4:.5 c5:1.5 | b4:1.5 ~a4:.5 g4:1 a4 | bb4:.5 ~b4:2.5 r:1 | r:4"
i "MusicLine"   20 4 "Harmonica" -2 -0.1 "e5:1.5 g5:.5 e5:1 c5 | ~b4:2 a4:1 fs4 | g4:.5 e4:2.5 r:1 | r fs4 a4 b4"
i "MusicLine"   15 5 "Slide"   -4  0.4  "r:.5 b3 ~d4:1 ~e4:2 | r:4 | r:4 | r:4 | g4:.5 ~e4 d4:1 ~b3:2"
i "MusicFigure" 12 12 "Guitar" -9 -0.4  $BLUES "1 3+4+5:.5 ?4 2:1 3+4+5:.5 ?3"
i "MusicLine"   12 12 "Bass"   -4  0    $WALK
i "MusicLine"   12 22 "Brush"  -15 0.15 "?x x:.5 ?x ?x:1 x:.5 ?x"
i "MusicLine"   12 22 "Drum"   -9  0    "b1:2 ?b1:1.5 ?b1:.5"

; Bars 24-35: the sun is lower. The motif goes up an octave over a banjo, the guitar picks it slower, the bass
; stays down low, and the band drops away.
i "MusicLine"   24 4 "Slide"    0  0.25 "r b4 e5:.5 ~g5:1.5 | fs5:2.5 ~c5:1.5 | ~b4:3 r:1 | r e5:.5 d5 b4 a4 g4:1"
i "MusicLine"   28 4 "Slide"    0  0.25 "~a4:1.5 c5:.5 ~e5:2 | d5:.5 c5 a4:2 g4:1 | ~e4:3 r:1 | r:2.5 e4:.5 g4 a4"
i "MusicLine"   32 4 "Slide"   -1  0.25 "~bb4:2 g4:1 e4 | ~fs4:2.5 c4:.5 ~b3:1 | ~e4:4 | r:2 ds4"
i "MusicLine"   24 10 "Harmonica" -12 -0.2 "g4:4 | a4:4 | g4:4 | r:4 | c4+e4:4 | c4+e4:4 | b3+g4:4 | r:4 | c4:4 | ds4:4"
i "MusicFigure" 24 10 "Banjo"  -12 0.6  $BLUES "3:.5 4 5 3 4 5 3 5"
i "MusicFigure" 24 12 "Guitar" -8 -0.4  $BLUES "1:1 ?3+4:.5 5 2:1 ?4:.5 3"
i "MusicLine"   24 12 "Bass"   -5  0    $LOW
i "MusicLine"   24 6  "Brush"  -19 0.15 "r x:.5 ?x r:1 x"
