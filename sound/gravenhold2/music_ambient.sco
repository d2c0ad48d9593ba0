; The title and the outcomes: an empty road in D minor. A baritone guitar, a far harmonica, wind and the church bell.
; kind: music
; gain: -6
; length: 80

t 0 15
i "MusicMetre" 0 1  4 0
i "MusicHall"  0 22 0.86 0.667

; Dm  Gm6  Dm  F  G  Bb  Eb  A
#define ROAD #"d2+a3+d4+f4 | g1+bb3+d4+e4 | d2+a3+d4+f4 | f2+a3+c4+f4 | g2+b3+d4+g4 | bb1+bb3+d4+f4 | eb2+bb3+eb4+g4 | a1+a3+cs4+e4"#
; Bb  F  Gm  Dm  Bb  Gm6  A7  Dm
#define TOWN #"bb1+f3+bb3+d4 | f2+f3+a3+c4 | g1+g3+bb3+d4 | d2+f3+a3+d4 | bb1+f3+bb3+d4 | g1+g3+bb3+e4 | a1+g3+a3+cs4 | d2+f3+a3+d4"#

; Bars 0-7: the motif on the low strings.
i "MusicLine"    0 1 "Bell"    -8  0.5  "d4:4"
i "MusicLine"    0 4 "Twang"    1 -0.1  "r a2 d3 f3 | e3:3 bb2:1 | a2:4 | r c3 f3 a3"
i "MusicLine"    4 4 "Twang"    1 -0.1  "g3:2.5 f3:.5 d3:1 | f3:3 d3:1 | eb3:2.5 g3:.5 bb2:1 | cs3:2 a2"
i "MusicFigure"  0 8 "Organ"   -17 0    $ROAD "2+3+4:4"
i "MusicFigure"  0 8 "Bass"    -5  0    $ROAD "1:3.5 ?1:.5"
i "MusicLine"    0 8 "Wind"    -17 -0.5 "a4:4 | d5:4 | r:4 | r:4"
i "MusicLine"    2 6 "Slide"   -6  0.5  "r:2 f4:.5 ~a4:1.5 | ~c5:3 r:1 | r:4 | r:2 c5:.5 ~d5:1.5 | ~eb5:3 r:1 | r:2 e5"

; Bars 8-15: the harmonica mourns the town, to a dead march.
i "MusicLine"    8 4 "Harmonica" -3 0.2 "r f4 bb4 d5 | c5:3 a4:1 | bb4:1.5 a4:.5 g4:1 bb4 | a4:3 r:1"
i "MusicLine"   12 4 "Harmonica" -3 0.2 "r bb4 d5 ~f5 | e5:3 bb4:1 | a4:1.5 g4:.5 e4:1 a4 | f4:.5 ~d4:3 r:.5"
i "MusicFigure"  8 8 "Guitar"  -8 -0.45 $TOWN "2:.5 3 4 3:1 ?2:.5 4 3"
i "MusicFigure"  8 8 "Twang"   -10 0.4  $TOWN "2+3+4:4"
i "MusicFigure"  8 8 "Bass"    -4  0    $TOWN "1:2 1:1.5 ?1:.5"
i "MusicLine"    8 8 "Drum"    -7  0    "a1:2 ?a1:1.5 ?a1:.5"
i "MusicLine"    8 8 "Brush"   -16 0.2  "r x r x:.75 ?x:.25"

; Bars 16-19: voices from the churchyard.
i "MusicLine"   16 2 "Bell"    -9  0.5  "d4:4 | r:4"
i "MusicLine"   16 4 "Choir"   -11 0    "d3+a3+f4:4 | eb3+bb3+g4:4 | d3+bb3+e4:4 | cs3+a3+e4:4"
i "MusicLine"   16 4 "Slide"   -3  0.3  "r a4 d5:.5 ~f5:1.5 | ~eb5:4 | e5:2 ~bb4 | ~a4:4"
i "MusicLine"   16 4 "Bass"    -5  0    "d2:4 | eb2:4 | g1:4 | a1:4"
