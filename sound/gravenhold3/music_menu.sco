; A ship adrift, in C minor: the motif on rubbed glass, over a sequencer that nobody is left to switch off.
; kind: music
; length: 96

t 0 20
i "MusicMetre" 0 1  4 0
i "MusicHall"  0 36 0.9 0.75

; Cm  Fm6/C  Cm  Cm/Bb  Abmaj7  Fm  Db  G
#define ADRIFT #"c2+c3+g3+c4+eb4 | c2+c3+ab3+d4+f4 | c2+c3+g3+c4+eb4 | bb1+c3+g3+c4+eb4 | ab1+eb3+g3+c4+eb4 | f1+f3+ab3+c4+f4 | db2+db3+ab3+db4+f4 | g1+d3+g3+b3+d4"#
; Cm  Abm  Em  Cm  Ebm  Bm  Abm  G: minor chords a third apart, with no way home
#define STARS #"c2+c3+g3+c4+eb4 | ab1+eb3+ab3+b3+eb4 | e2+e3+g3+b3+e4 | c2+eb3+g3+c4+eb4 | eb2+eb3+gb3+bb3+eb4 | b1+d3+fs3+b3+d4 | ab1+eb3+ab3+b3+eb4 | g1+d3+g3+b3+d4"#
#define SEQUENCE #"!2:.5 3 4 !2 5 3 !4 3"#

; Bars 0-3: a beacon.
i "MusicLine"    0 4 "Sub"     -9  0    "c2:4"
i "MusicLine"    0 4 "Pad"     -13 0    "c3+g3+eb4:4 | c3+g3+d4:4 | c3+ab3+eb4:4 | c3+ab3+d4:4"
i "MusicLine"    0 4 "Chime"   -2  0.3  "g5:.5 c6 eb6:3 | r:4 | r:4 | d6:1.5 ab5:2.5"
i "MusicLine"    0 4 "Pulse"   -9 -0.2  "c3:1.5 c3 c4:1"

; Bars 4-11: the motif.
i "MusicLine"    4 8 "Glass"   -2  0.15 "g4 c5 eb5:2 | d5:3 ab4:1 | g4:4 | r:4 | g4 c5 eb5 g5 | ab5:2 g5:1 f5 | f5:2 db5 | d5:2 b4"
i "MusicFigure"  4 8 "Pulse"   -9 -0.2  $ADRIFT $SEQUENCE
i "MusicFigure"  4 8 "Pad"     -15 0    $ADRIFT "3+4+5:4"
i "MusicFigure"  4 8 "Sub"     -8  0    $ADRIFT "1:4"

; Bars 12-19: its first three notes, flashed from star to star.
i "MusicLine"   12 8 "Chime"   -3  0.35 "g5:.5 c6 eb6:3 | eb5:.5 ab5 b5:3 | b4:.5 e5 g5:3 | eb5:1.5 c5:2.5 | bb4:.5 eb5 gb5:3 | fs5:.5 b5 d6:3 | eb6:1.5 b5 ab5:1 | g5:4"
i "MusicLine"   12 8 "Choir"   -7 -0.2  "g4:4 | ab4:4 | b4:4 | c5:4 | bb4:4 | b4:4 | b4:2 ab4 | g4:4"
i "MusicFigure" 12 8 "Pad"     -12 0    $STARS "2+3+4:4"
i "MusicFigure" 12 8 "Pulse"   -10 -0.2 $STARS "2:1.5 4 3:1"
i "MusicFigure" 12 8 "Sub"     -8  0    $STARS "1:4"

; Bars 20-27: the motif an octave higher, with the sequencer at double speed.
i "MusicLine"   20 8 "Glass"   -2  0.15 "g5 c6 eb6:2 | d6:3 ab5:1 | g5:4 | r eb5 f5 g5 | c6:3 g5:1 | ab5:2 g5:1 f5 | f5:2 db5 | d5:4"
i "MusicLine"   20 8 "Choir"   -7 -0.3  "eb4:4 | f4:4 | g4 c5 eb5:2 | c5:4 | c5:2 eb5 | c5:4 | ab4:4 | b4:4"
i "MusicFigure" 20 8 "Pulse"   -10 -0.2 $ADRIFT "!2:.25 3 4 !5 3 4 !2 3 4 !5 3 4 !2 4 !5 4"
i "MusicFigure" 20 8 "Pad"     -14 0    $ADRIFT "2+3+5:4"
i "MusicFigure" 20 8 "Sub"     -7  0    $ADRIFT "1:4"
i "MusicLine"   20 8 "Heart"   -9  0    "c2:.5 ?c2:1.5 c2:.5 ?c2:1.5"

; Bars 28-31: the power fails.
i "MusicLine"   28 4 "Glass"   -5  0.15 "c5:4 | r:2 db5 | ~c5:4 | ~b4:3 r:1"
i "MusicLine"   28 4 "Pad"     -13 0    "c3+g3+eb4:4 | db3+ab3+f4:4 | c3+ab3+f4:4 | d3+g3+f4:4"
i "MusicLine"   28 4 "Sub"     -9  0    "c2:4 | db2:4 | f1:4 | g1:4"
i "MusicLine"   28 4 "Pulse"   -10 -0.2 "c3:1.5 g3 c4:1 | db3:1.5 ab3:2.5 | c3:4 | r:4"
i "MusicLine"   28 4 "Wind"    -17 0.4  "g5:4 | r:4"
