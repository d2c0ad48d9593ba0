; The orchestra's files are joined in name order. Files starting with 0 are part of every bake, files with "-music"
; in their name play only the music, and the others play only the effects and loops.

sr = 44100
ksmps = 32
nchnls = 2
0dbfs = 1

; The same samples from every bake.
seed 1913
