; The siege: the day's band with its back to the wall, in E minor with a flat second. Drums, fuzz, banjo and the dead.
; kind: music
; gain: -6
; length: 75

t 0 32
i "MusicMetre" 0 1  4 0
i "MusicHall"  0 44 0.8 0.75

#define RIFF #"!e2:.5 e2 e2 !g2 e2 e2 !f2 e2 | !e2:.5 e2 e2 !bb2 e2 e2 !a2 f2"#
#define RIFF_BASS #"e2:1.5 g2 f2:1 | e2:1.5 bb1 a1:1"#
; Em  Em  Am6  Em  C  Am  F  B
#define WALLS #"e2+e2+g3+b3+e4 | e2+e2+g3+b3+e4 | a1+a2+a3+c4+fs4 | e2+e2+g3+b3+e4 | c2+c3+g3+c4+e4 | a1+a2+a3+c4+e4 | f2+f2+a3+c4+f4 | b1+b2+fs3+b3+ds4"#
; Em  F  Gm  Ab  Am  Bb  B  B: a step nearer with every bar
#define CLIMB #"e2+e2+g3+b3+e4 | f2+f2+a3+c4+f4 | g1+g2+bb3+d4+g4 | ab1+ab2+c4+eb4+ab4 | a1+a2+c4+e4+a4 | bb1+bb2+d4+f4+bb4 | b1+b2+ds4+fs4+b4 | b1+b2+ds4+fs4+b4"#
#define CHUG #"!2:.5 2 2 !2 2 2 !2 2"#
#define ROLL #"3:.25 4 5 3 4 5 3 5 3 4 5 3 4 5 4 5"#
#define TOMS #"!a1:1.5 a1:.5 e2:1 a1:.5 ?e2 | !a1:1.5 a1:.5 e2 b2:.25 b2 g2:.5 e2"#
#define BACKBEAT #"r x r x | r x r x:.75 ?x:.25 | r x r x | r x r:.5 ?x:.25 ?x x x x !x"#

; Bars 0-7: they are at the fence.
i "MusicLine"    0 8 "Bell"    -4  0.4  "e4:4 | r:4"
i "MusicLine"    0 24 "Drum"   -4  0    $TOMS
i "MusicLine"    0 8 "Fuzz"    -1 -0.35 $RIFF
i "MusicLine"    0 8 "Bass"    -4  0    $RIFF_BASS
i "MusicLine"    4 4 "Banjo"   -13 0.5  "e4:.25 b4 e5 e4 b4 e5 f4 e5 e4 b4 e5 e4 bb4 e5 f4 e5"
i "MusicLine"    4 4 "Snare"   -11 0.1  $BACKBEAT

; Bars 8-15: the motif as a call to arms.
i "MusicLine"    8 8 "Slide"    0  0.15 "b3:1.5 e4 ~g4:1 | g4:3 e4:1 | fs4:3 ~c4:1 | ~b3:4 | e4:1.5 g4 ~c5:1 | b4:1.5 a4 e4:1 | f4:1.5 a4 c5:1 | ~b4:4"
i "MusicFigure"  8 16 "Fuzz"   -2 -0.4  $WALLS $CHUG
i "MusicFigure"  8 16 "Bass"   -4  0    $WALLS "1:1.5 1 1:1"
i "MusicFigure"  8 16 "Banjo"  -14 0.55 $WALLS $ROLL
i "MusicLine"    8 16 "Snare"  -8  0.1  $BACKBEAT
i "MusicLine"    8 16 "Brush"  -16 -0.2 "x:.5 ?x x ?x x ?x x ?x"

; Bars 16-23: the harmonica screams it back.
i "MusicLine"   16 8 "Harmonica" -1 -0.1 "b4:1.5 e5 g5:1 | g5:2 a5:.5 g5 e5:1 | fs5:3 ~c5:1 | b4:3 r:1 | e5:1.5 g5 ~c6:1 | b5:1.5 a5 e5:1 | f5:1.5 e5 c5:1 | ds5:4"
i "MusicFigure" 16 8 "Choir"   -11 0    $WALLS "3+4+5:4"

; Bars 24-31: a lull, and hands on the boards.
i "MusicLine"   24 8 "Drum"    -5  0    "!a1:.5 a1:3.5 | a1:.5 a1:2.5 ?e2:.5 ?e2"
i "MusicLine"   24 8 "Bell"    -6  0.4  "e4:4 | r:4 | r:4 | r:4"
i "MusicLine"   24 8 "Twang"   -1 -0.2  "b2 e3 g3:2 | fs3:2 c3 | b2:4 | r:4 | c3 f3 ab3:2 | g3:2 db3 | c3:4 | b2:4"
i "MusicLine"   24 8 "Choir"   -8  0    "b3+g4:4 | c4+fs4:4 | b3+e4:4 | b3+g4:4 | c4+ab4:4 | db4+g4:4 | c4+f4:4 | b3+fs4:4"
i "MusicLine"   24 8 "Bass"    -5  0    "e2:4 | e2:4 | e2:4 | e2:2 e2 | f2:4 | f2:4 | f2:4 | b1 b1 b1 b1"

; Bars 32-39: the last rush.
i "MusicLine"   32 8 "Slide"    0  0.15 "b3 e4 g4:2 | c4 f4 a4:2 | d4 g4 bb4:2 | eb4 ab4 c5:2 | e4 a4 c5:2 | f4 bb4 d5:2 | ~ds5:4 | fs5:2 ~b4"
i "MusicFigure" 32 8 "Fuzz"    -1 -0.4  $CLIMB $CHUG
i "MusicFigure" 32 8 "Bass"    -4  0    $CLIMB "1 1 1 1"
i "MusicFigure" 32 8 "Banjo"   -14 0.55 $CLIMB $ROLL
i "MusicFigure" 32 8 "Choir"   -10 0    $CLIMB "3+4+5:4"
i "MusicLine"   32 8 "Drum"    -5  0    "!a1 a1:.5 e2 a1:1 g2:.5 e2"
i "MusicLine"   32 8 "Snare"   -9  0.1  "?x:.5 ?x:.25 ?x x:.5 ?x ?x ?x:.25 ?x x:.5 ?x:.25 x"
