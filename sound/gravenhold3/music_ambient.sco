; The empty decks, in F minor: the hull's hum, air in the ducts, and the motif in pieces, then upside down.
; kind: music
; length: 120

t 0 12
i "MusicMetre" 0 1  4 0
i "MusicHall"  0 27 0.92 0.75

; Over a held F: Fm9  Fm  Bbm6  Fm  Db  Db  Gb  Csus
#define DECKS #"f1+f3+c4+g4 | f1+f3+c4+ab4 | f1+g3+db4+bb4 | f1+ab3+c4+f4 | db2+ab3+db4+f4 | db2+ab3+c4+f4 | gb1+bb3+db4+gb4 | c2+g3+c4+f4"#
; Am  Fm  Dbm  Ab  Bbm  Gb  Gm7b5  C
#define CRYSTAL #"a1+e3+c4+a4 | f1+f3+c4+ab4 | db2+e3+db4+ab4 | ab1+eb3+c4+ab4 | bb1+f3+db4+bb4 | gb1+gb3+db4+bb4 | g1+f3+db4+bb4 | c2+e3+c4+g4"#

i "MusicLine"    0 24 "Wind"   -18 -0.5 "c5:4 | r:4 | r:4 | f4:4 | r:4 | r:4"
i "MusicLine"    0 24 "Wind"   -22 0.6  "r:4 | r:4 | f5:4 | r:4"

; Bars 0-7: the motif, a few notes at a time.
i "MusicFigure"  0 8 "Sub"     -8  0    $DECKS "1:4"
i "MusicFigure"  0 8 "Pad"     -16 0    $DECKS "2+3+4:4"
i "MusicLine"    0 8 "Chime"   -1  0.3  "r:2 c5 | f5 ab5:3 | g5:3 db5:1 | c5:4 | r:4 | r f5 ab5 c6 | bb5:3 gb5:1 | g5:4"

; Bars 8-15: something is growing in the walls. The glass mirrors the motif.
i "MusicFigure"  8 8 "Sub"     -9  0    $CRYSTAL "1:4"
i "MusicFigure"  8 8 "Pad"     -15 0    $CRYSTAL "2+3:4"
i "MusicFigure"  8 8 "Choir"   -14 0.3  $CRYSTAL "4:4"
i "MusicLine"    8 8 "Glass"   -6 -0.25 "r a5 e5 c5 | db5:.5 ~c5:1.5 g5:2 | ~ab5:4 | r:4 | r bb5 f5 db5 | eb5:2 bb5 | ~g5:4 | e5:3 r:1"
i "MusicFigure"  8 8 "Pulse"   -10 0.2  $CRYSTAL "2:.25 ?2:1.25 ?3:2.5"

; Bars 16-23: a console still running somewhere, and the motif from below.
i "MusicFigure" 16 8 "Sub"     -8  0    $DECKS "1:4"
i "MusicFigure" 16 8 "Pad"     -16 0    $DECKS "2+3+4:4"
i "MusicFigure" 16 6 "Pulse"   -10 -0.3 $DECKS "2:.5 ?3 4 ?2 3 ?4 2 ?3"
i "MusicLine"   16 8 "Piano"    0  0.2  "r:2 c3 | f3 ab3:3 | g3:3 db3:1 | c3:4 | r:2 f3 | ab3 c4:3 | bb3:2 gb3 | g3:4"
i "MusicLine"   19 5 "Glass"   -10 0.4  "r:2 c6 | ~db6:4 | ~c6:3 r:1 | r:2 db5 | ~c5:4"
