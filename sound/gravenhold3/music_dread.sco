; What happened on board: a passacaglia in B minor. Three times the bass sinks by semitones, over a quickening heart.
; kind: music
; length: 96

t 0 15
i "MusicMetre" 0 1  4 0
i "MusicHall"  0 27 0.9 0.75

; Bm  A#dim7  Bm/A  G#m7b5  G  F#  C/E  F#7
#define GROUND #"b1+b2+fs3+d4 | as1+cs3+g3+e4 | a1+b2+fs3+d4 | gs1+b2+fs3+d4 | g1+b2+g3+d4 | fs1+as2+fs3+cs4 | e2+c3+g3+e4 | fs1+as2+fs3+e4"#

i "MusicFigure"  0 24 "Sub"    -9  0    $GROUND "1:4"

; Bars 0-7: a piano remembers the motif.
i "MusicLine"    0 8 "Piano"    3  0    "r fs4 b4 d5 | cs5:3 g4:1 | fs4:4 | r fs4 b4 d5 | e5:1.5 d5:.5 b4:2 | cs5:2 as4 | c5:3 g4:1 | fs4:4"
i "MusicFigure"  0 8 "Pad"     -15 0    $GROUND "2+3+4:4"
i "MusicLine"    0 8 "Heart"   -4  0    "b1:.35 ?b1:1.65 b1:.35 ?b1:1.65"

; Bars 8-15: the crew sing it, and the glass leans a semitone against them.
i "MusicLine"    8 8 "Choir"   -4 -0.15 "fs4 b4 d5:2 | cs5:2 ~g4 | fs4:4 | b4:2 d5 | e5:2 d5 | cs5:4 | c5:2 ~g4 | as4:4"
i "MusicLine"    8 8 "Glass"   -12 0.5  "r:4 | g5:4 | g5:2 ~fs5 | r:4 | fs5:4 | g5:2 ~fs5 | g5:4 | ~fs5:4"
i "MusicFigure"  8 8 "Piano"   -8  0    $GROUND "2 3 4 3"
i "MusicFigure"  8 8 "Strings" -15 0    $GROUND "2+3:4"
i "MusicLine"    8 8 "Heart"   -4  0    "b1:.3 ?b1:.7 b1:.3 ?b1:.7 b1:.3 ?b1:.7 b1:.3 ?b1:.7"

; Bars 16-23: strings climb as the bass falls. The heart races, and stops.
i "MusicLine"   16 1 "Bell"    -5 -0.3  "b3:4"
i "MusicLine"   16 8 "Strings" -2  0.1  "fs4 b4 d5:2 | cs5:2 e5 | fs5:4 | fs5 gs5 b5:2 | b5:2 d6 | cs6:4 | ~c6:2 g5 | ~fs5:3 r:1"
i "MusicFigure" 16 8 "Choir"   -10 -0.2 $GROUND "2+3+4:4"
i "MusicFigure" 16 6 "Pulse"   -11 0.3  $GROUND "!2:.25 2 3 !2 2 4 !2 3 !2 2 3 !2 2 4 !3 4"
i "MusicFigure" 16 8 "Piano"   -5  0    $GROUND "1+2:4"
i "MusicLine"   16 6 "Heart"   -4  0    "b1:.25 ?b1:.55 b1:.25 ?b1:.55 b1:.25 ?b1:.55 b1:.25 ?b1:.55 b1:.25 ?b1:.55"
i "MusicLine"   22 2 "Chime"   -7  0.4  "r:2 c6:1 g5 | fs5:4"
i "MusicLine"   21 2 "Wind"    -15 -0.5 "fs5:4 | g5:4"
