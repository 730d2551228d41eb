<CsoundSynthesizer>
<CsInstruments>
; The map and the searches: "Harrow Ford", slow and quiet, in A minor. It leaves room to think.
#include "studio.inc"
#include "band.inc"
#include "notation.inc"

Room 0.85, 4500
Tempo 64, 4
Loop Bars(32), -19

; The tune's opening, and the harp under it.  Am | F | C | G
gSTune = "E5:1.5 D5:.5 C5:1 B4 | A4:3 C5:1 | G5:1.5 F5:.5 E5:1 C5 | D5:3 r:1 |"
gSRipple = "A2:.5 E3 A3 C4 E4:1 A3 | F2:.5 C3 A3 C4 F4:1 C4 | C3:.5 G3 C4 E4 G4:1 E4 | G2:.5 D3 G3 B3 D4:1 B3 |"

; Bars 1-8, the river, with the tune in outline.  Am | F | C | G | Dm | Am/C | Bm7b5 | E
Part "Harp",      1, -13, -0.35, gSRipple
Part "Harp",      5, -13, -0.35, "D3:.5 A3 D4 E4 F4:1 D4 | C3:.5 E3 A3 C4 E4:1 C4 | B2:.5 F3 A3 D4 F4:1 D4 | E2:.5 B2 E3 G#3 B3:2 |"
Part "Celesta",   1, -13,  0.4,  "r:2 E5:1 C5 | A4:4 | r:2 G5:1 E5 | D5:4 | r:1 A5 F5 D5 | E5:3 C5:1 | D5:2 A4 | B4:4 |"
Part "Strings",   1, -25,  0.1,  "A2+E3:4 | F2+A3 | C3+G3 | G2+G3 | D3+A3 | C3+A3 | B2+F3 | E2+E3 |"

; Bars 9-16, the flute's tune.  Am | F | C | G | Dm | Am/E | E7 | Am
Part "Flute",     9, -17,  0.25, gSTune
Part "Flute",    13, -17,  0.25, "F5:1.5 E5:.5 D5:1 A4 | C5:2 E5:1 A4 | B4:1.5 C5:.5 B4:1 G#4 | A4:3 r:1 |"
Part "Harp",      9, -14, -0.35, gSRipple
Part "Harp",     13, -14, -0.35, "D3:.5 F3 A3 D4 F4:1 D4 | E2:.5 E3 A3 C4 E4:1 C4 | E2:.5 B2 G#3 D4 E4:1 B3 | A2:.5 E3 A3 C4 E4:2 |"
Part "Strings",   9, -26,  0.1,  "A2+C4+E4:4 | F2+C4+F4 | C3+G3+E4 | G2+B3+D4 | D3+A3+F4 | E3+A3+E4 | E3+G#3+D4 | A2+A3+C4 |"
Part "Celesta",  12, -18,  0.5,  "r:2 B5:.5 D6 G5:1 | r:12 | r:2 E5:.5 A5 C6:1 |"

; Bars 17-24, the cello, under far voices.  F | G | Em | Am | Dm | Bb | Dm6/F | E
Part "Bowed",    17, -16,  0.15, "A3:1 C4 F4:1.5 E4:.5 | D4:3 B3:1 | G3 B3 E4:1.5 D4:.5 | C4:3 A3:1 |"
Part "Bowed",    21, -16,  0.15, "F3:1 A3 D4:2 | F4:2 D4:1 Bb3 | A3:2 B3:1 D4 | B3:2 G#3 |"
Part "Choir",    17, -26, -0.2,  "A4+C5:4 | G4+B4:8 | E4+A4:4 | F4+A4 | F4+Bb4 | F4+A4 | E4+G#4 |"
Part "Harp",     17, -15, -0.35, "F2:1 C3 A4 F4 | G2 D3 B4 G4 | E2 B2 G4 B4 | A2 E3 C5 A4 | D2 A2 F4 A4 | Bb2 F3 D5 F4 | F2 D3 A4 F4 | E2 B2 E4 G#4 |"
Part "Strings",  17, -24,  0,    "F2:4 | G2 | E2 | A2 | D2 | Bb2 | F2 | E2 |"

; Bars 25-32, flute and cello together, then the question left open.  Am | F | C | G | Dm | F | Esus4 | E
Part "Flute",    25, -17,  0.25, gSTune
Part "Flute",    29, -17,  0.25, "F5:1.5 G5:.5 A5:1 F5 | C5:1.5 D5:.5 C5:1 A4 | B4:4 | r |"
Part "Bowed",    25, -20, -0.1,  "A3:2 E3 | F3:1 A3 C4 A3 | G3:2 C4 | B3:1 A3 G3 B3 | A3:2 D4 | A3:2 F3 | A3:4 | G#3 |"
Part "Harp",     25, -15, -0.35, gSRipple
Part "Harp",     29, -15, -0.35, "D3:.5 F3 A3 D4 F4:1 D4 | F2:.5 C3 A3 C4 F4:1 C4 | E2:.5 B2 E3 A3 B3:1 E4 | E2:.5 B2 E3 G#3 B3:2 |"
Part "Strings",  25, -27,  0.1,  "A2+E4:4 | F2+F4 | C3+E4 | G2+D4 | D3+F4 | F2+C4 | E2+B3 | E2+B3+E4 |"
Part "Celesta",  31, -16,  0.4,  "r:2 E5:1 A5 | G#5 E5 B4:2 |"
</CsInstruments>
</CsoundSynthesizer>
