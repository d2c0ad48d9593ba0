; A longer burst of the pad's static, with something like a voice in it.
; kind: effect
; gain: -3

i "Static"  0     0.36  0.8 1900 45
i "Whisper" 0.02  0.42  0.7 9 0.9
i "Rustle"  0.2   0.25  0.6 5000 120 0.1
