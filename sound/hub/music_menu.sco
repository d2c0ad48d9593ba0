; A slow waltz in D minor for music box, piano and strings. It states the motif that every episode borrows.
; kind: music
; length: 90

t 0 24
i "MusicMetre" 0 1  3 0
i "MusicHall"  0 40 0.87 1

; Dm  Gm6/D  Dm  Dm/C  Bb  Gm  Eb  A7
#define QUESTION #"d2+a2+f3+a3+d4 | d2+bb2+g3+bb3+e4 | d2+a2+f3+a3+d4 | c2+a2+f3+a3+d4 | bb1+bb2+f3+a3+d4 | g1+g2+g3+bb3+d4 | eb2+bb2+g3+bb3+eb4 | a1+a2+g3+a3+e4"#
; Dm  Gm6/D  Dm  D7/F#  Gm  Eb/G  A7  Dm
#define ANSWER #"d2+a2+f3+a3+d4 | d2+bb2+g3+bb3+e4 | d2+a2+f3+a3+d4 | fs2+d3+a3+c4+d4 | g2+d3+g3+bb3+d4 | g2+eb3+g3+bb3+eb4 | a1+a2+g3+a3+e4 | d2+a2+f3+a3+d4"#
; Bb  F/A  Gm  Dm/F  Bbm  F/C  G#dim7  A
#define MIDDLE #"bb1+f2+d4+f4+bb4 | a1+f2+c4+f4+a4 | g1+g2+d4+g4+bb4 | f2+d3+d4+f4+a4 | bb1+f2+db4+f4+bb4 | c2+c3+c4+f4+a4 | gs1+gs2+d4+f4+b4 | a1+a2+cs4+e4+a4"#
#define ROCKING #"1:.5 2 3 4 5 4"#

; Bars 0-1: a bell, and the waltz finds its feet.
i "MusicLine"    0 1 "Bell"    -6 -0.3 "d4:3"
i "MusicFigure"  0 2 "Piano"   -8  0   "d2+a2+f3+a3 | d2+bb2+g3+bb3" "1+2 ?3+4 ?3+4"
i "MusicLine"    0 2 "Strings" -13 0   "d3+a3:3 | d3+bb3:3"

; Bars 2-9: the music box asks.
i "MusicLine"    2 8 "Box"      0  0.2 "a4 d5 f5 | e5:2 bb4:1 | a4:3 | r f4 g4 | a4 d5 f5 | g5:1.5 f5:.5 d5:1 | eb5:2 bb4:1 | cs5:3"
i "MusicFigure"  2 8 "Piano"   -8  0   $QUESTION "1+2 ?3+4+5 ?4+5"
i "MusicFigure"  2 8 "Strings" -15 0   $QUESTION "2+4:3"

; Bars 10-17: it answers itself, and a cello joins.
i "MusicLine"   10 8 "Box"      0  0.2 "a4 d5 f5 | e5:2 bb4:1 | a4:3 | r c5 d5 | bb4 d5 g5 | bb5:1.5 g5:.5 eb5:1 | d5 cs5 e5 | d5:3"
i "MusicLine"   10 8 "Cello"   -6 -0.35 "f3:3 | g3:3 | a3 d4 f4 | ~d4:2 c4:1 | bb3:3 | g3:2 bb3:1 | a3:2 g3:1 | f3:3"
i "MusicFigure" 10 8 "Piano"   -8  0   $ANSWER $ROCKING

; Bars 18-25: the cello carries the motif towards the major, which sours under it.
i "MusicLine"   18 8 "Cello"   -1 -0.25 "f3 bb3 d4 | c4:2 a3:1 | d3 g3 bb3 | a3:2 f3:1 | f3 bb3 ~db4 | c4:2 a3:1 | gs3 b3 d4 | cs4:3"
i "MusicFigure" 18 8 "Choir"   -12 0.1 $MIDDLE "3+4+5:3"
i "MusicFigure" 18 8 "Piano"   -6  0   $MIDDLE "1+2:3"
i "MusicLine"   18 8 "Box"     -7  0.4 "r:3 | r:.5 c6 a5 f5 c5:1 | r:3 | r:.5 a5 f5 d5 a4:1 | r:3 | r:.5 c6 a5 f5 c5:1 | b4 d5 f5 | e5:.5 a5 cs6 e6:1.5"

; Bars 26-33: everyone, the fiddle on the tune and the box an octave above it.
i "MusicLine"   26 1 "Bell"    -5 -0.3 "d4:3"
i "MusicLine"   26 8 "Fiddle"  -2 -0.2 "a4 d5 f5 | e5:2 ~bb4:1 | a4:3 | r c5 d5 | bb4 d5 g5 | ~bb5:1.5 g5:.5 eb5:1 | d5 cs5 e5 | d5:3"
i "MusicLine"   26 8 "Box"     -6  0.3 "a5 d6 f6 | e6:2 bb5:1 | a5 f5 d5 | fs5 a5 d6 | bb5:3 | g5:3 | a5:3 | a5 f5 d5"
i "MusicFigure" 26 8 "Piano"   -7  0   $ANSWER $ROCKING
i "MusicFigure" 26 8 "Choir"   -13 0.2 $ANSWER "3+4+5:3"
i "MusicFigure" 26 8 "Cello"   -10 0   $ANSWER "1:3"

; Bars 34-35: the spring runs down.
i "MusicLine"   34 2 "Box"     -4  0.2 "r e5 bb4 | a4:3"
i "MusicLine"   34 2 "Strings" -12 0   "d2+bb3+g4:3 | a2+a3+e4:3"
