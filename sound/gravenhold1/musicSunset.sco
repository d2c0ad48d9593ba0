; A lament in A minor and six-eight: fiddle, lute and reed organ on the hut's step while the sun goes down.
; kind: music
; gain: -6
; length: 85

t 0 24
i "MusicMetre" 0 1  6 0
i "MusicHall"  0 37 0.82 2

; Am  Dm6  Am  G  C  G  F  Em
#define VERSE #"a2+e3+a3+c4+e4 | d3+f3+a3+b3+d4 | a2+e3+a3+c4+e4 | g2+d3+g3+b3+d4 | c3+e3+g3+c4+e4 | g2+d3+g3+b3+d4 | f2+c3+a3+c4+f4 | e2+b2+g3+b3+e4"#
; Am  Dm6  Am  C  Dm  Bb  E  Am
#define CLOSE #"a2+e3+a3+c4+e4 | d3+f3+a3+b3+d4 | a2+e3+a3+c4+e4 | c3+e3+g3+c4+e4 | d3+f3+a3+d4+f4 | bb2+f3+bb3+d4+f4 | e2+b2+gs3+b3+e4 | a2+e3+a3+c4+e4"#
; C  G  D  Am  F  C  Dm  E
#define HILLS #"c3+e3+g3+c4+e4 | g2+d3+g3+b3+d4 | d3+fs3+a3+d4+fs4 | a2+e3+a3+c4+e4 | f2+c3+a3+c4+f4 | c3+e3+g3+c4+e4 | d3+f3+a3+d4+f4 | e2+b2+gs3+b3+e4"#
#define PICKED #"1 2 3 5 4 3"#

; Bars 0-1: the drone.
i "MusicLine"    0 2 "Organ"   -13 0    "a2+e3:6"
i "MusicFigure"  0 2 "Lute"    -6 -0.35 "a2+e3+a3+b3+e4 | a2+e3+a3+c4+e4" $PICKED
i "MusicLine"    0 1 "Wind"    -16 0.5  "e5:6"

; Bars 2-9: the motif as a folk tune.
i "MusicLine"    2 4 "Fiddle"   0  0.2  "e4:2 a4:1 c5:3 | b4:2.75 c5:.25 b4:1 f4:2 | ~e4:5 a4:1 | b4:2 a4:1 g4:2 d4:1"
i "MusicLine"    6 4 "Fiddle"   0  0.2  "e4:2 g4:1 c5:2 e5:1 | d5:2.75 e5:.25 d5:1 b4:2 | c5:2 b4:1 a4:2 c5:1 | b4:5 r:1"
i "MusicFigure"  2 8 "Lute"    -6 -0.35 $VERSE $PICKED
i "MusicFigure"  2 8 "Organ"   -14 0    $VERSE "1+3:6"

; Bars 10-17: its second half sinks through B flat.
i "MusicLine"   10 4 "Fiddle"   0  0.2  "e4:2 a4:1 c5:3 | b4:2.75 c5:.25 b4:1 f4:2 | ~e4:4 a4:1 b4 | c5:2 d5:1 e5:3"
i "MusicLine"   14 4 "Fiddle"   0  0.2  "~f5:3 e5:1 d5 a4 | d5:2 c5:1 bb4:3 | b4:2.5 a4:.5 gs4:2 b4:1 | a4:5 r:1"
i "MusicFigure" 10 8 "Lute"    -6 -0.35 $CLOSE $PICKED
i "MusicLine"   10 8 "Cello"   -8  0    "a2:6 | d3:6 | c3:3 a2 | g2:3 c3 | d3:6 | bb2:6 | e2:6 | a2:6"

; Bars 18-25: a whistle remembers better days; the drum starts to walk.
i "MusicLine"   18 4 "Whistle" -1 -0.1  "g4:2 c5:1 e5:3 | d5:3 b4:2 g4:1 | a4:2 d5:1 fs5:2.5 g5:.5 | e5:5 r:1"
i "MusicLine"   22 4 "Whistle" -1 -0.1  "a5:3 g5:1 f5 c5 | e5:2.75 f5:.25 e5:1 c5:2 | d5:2 e5:1 f5:2 d5:1 | b4:5 r:1"
i "MusicFigure" 18 8 "Lute"    -8 -0.35 $HILLS "1:2 3+4:1 2:2 4+5:1"
i "MusicFigure" 18 8 "Organ"   -13 0.2  $HILLS "1+3+4:6"
i "MusicLine"   18 15 "Drum"   -6  0.1  "a1:3 ?a1:2 ?e2:1"

; Bars 26-33: the close again, high, with the whistle below.
i "MusicLine"   26 4 "Fiddle"   1  0.2  "e5:2 a5:1 ~c6:3 | b5:2.75 c6:.25 b5:1 f5:2 | ~e5:4 a4:1 b4 | c5:2 d5:1 e5:3"
i "MusicLine"   30 4 "Fiddle"   0  0.2  "~f5:3 e5:1 d5 a4 | d5:2 c5:1 bb4:3 | b4:2.5 a4:.5 gs4:2 b4:1 | a4:6"
i "MusicLine"   26 8 "Whistle" -6 -0.2  "c5:3 e5 | d5:6 | c5:4 r:2 | e4:3 g4 | a4:3 f4 | f4:6 | e4:3 d4 | c4:6"
i "MusicFigure" 26 8 "Lute"    -6 -0.35 $CLOSE $PICKED
i "MusicFigure" 26 8 "Organ"   -15 0.2  $CLOSE "2+3:6"
i "MusicFigure" 26 8 "Cello"   -9  0    $CLOSE "1:6"
