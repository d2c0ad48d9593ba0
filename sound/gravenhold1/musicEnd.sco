; The morning after: a hymn for reed organ, piano and fiddle. The motif tries A major and cannot quite keep it,
; so that the piece suits a quiet night as well as a bloody one.
; kind: music
; gain: -6
; length: 72

t 0 20
i "MusicMetre" 0 1  3 0
i "MusicHall"  0 27 0.86 1

; Am  Dm6/A  Am  F  Dm  C/E  F  E
#define NIGHT #"a2+e3+a3+c4 | a2+f3+b3+d4 | a2+e3+a3+c4 | f2+f3+a3+c4 | d2+f3+a3+d4 | e2+e3+g3+c4 | f2+c3+a3+c4 | e2+e3+gs3+b3"#
; A  D6/A  A  F#m  D  Dm  A/E  E7
#define DAWN #"a2+e3+a3+cs4 | a2+fs3+b3+d4 | a2+e3+a3+cs4 | fs2+fs3+a3+cs4 | d2+fs3+a3+d4 | d2+f3+a3+d4 | e2+e3+a3+cs4 | e2+e3+gs3+d4"#
; F  C  Dm  Bb  A  Dm6/A  A  Asus2
#define AMEN #"f2+f3+a3+c4 | c3+e3+g3+c4 | d2+f3+a3+d4 | bb2+f3+bb3+d4 | a2+e3+a3+cs4 | a2+f3+b3+d4 | a2+e3+a3+cs4 | a2+e3+a3+b3"#

; Bars 0-7: waking.
; The first bar answers the last one's call, so that the hymn comes round again as quietly as it ended.
i "MusicLine"    0 1 "Bell"    -14 0.5  "a3:3"
i "MusicLine"    0 1 "Piano"   -4  0    "e4 a4 c5"
i "MusicLine"    1 7 "Piano"    3  0    "b4:2 f4:1 | e4:3 | r a4 c5 | f5:1.5 e5:.5 d5:1 | e5 c5 g4 | a4:1.5 b4:.5 c5:1 | b4:3"
i "MusicFigure"  0 8 "Organ"   -14 0    $NIGHT "1+2+3+4:3"

; Bars 8-15: the sun.
i "MusicLine"    8 8 "Fiddle"  -2  0.25 "e4 a4 cs5 | b4:2 fs4:1 | e4:3 | r a4 cs5 | ~fs5:1.5 e5:.5 d5:1 | f5:1.5 e5:.5 d5:1 | cs5:1.5 b4:.5 a4:1 | b4:3"
i "MusicFigure"  8 8 "Lute"    -7 -0.4  $DAWN "1:.5 2 3 4 3 2"
i "MusicFigure"  8 8 "Organ"   -15 0    $DAWN "1+3+4:3"

; Bars 16-23: there will be another moon.
i "MusicLine"   16 6 "Fiddle"  -2  0.25 "c5 f5 a5 | g5:2 e5:1 | f5:1.5 e5:.5 d5:1 | d5:2 ~bb4:1 | a4:3 | r:3"
i "MusicLine"   16 8 "Cello"   -7 -0.25 "a3:3 | g3 c4 e4 | d4:2 a3:1 | bb3:2 d4:1 | cs4:3 | d4:3 | cs4:3 | r:3"
i "MusicLine"   20 3 "Piano"   -1  0    "e5 a5 cs6 | b5:2 f5:1 | e5:3"
i "MusicLine"   23 1 "Piano"   -2  0    "r b4 e4"
; The organ holds its A over the turn, under the first bar.
i "MusicLine"   23 2 "Organ"   -13 0    "a2+e3+a3:3 | a2+e3+a3:3"
i "MusicFigure" 16 8 "Piano"   -9  0    $AMEN "1 2 3"
i "MusicFigure" 16 6 "Organ"   -15 0    $AMEN "1+2+4:3"
i "MusicFigure" 22 2 "Organ"   -11 0    "a2+e3+a3+cs4 | a2+e3+a3+b3" "1+2+4:3"
