<CsoundSynthesizer>
<CsInstruments>
; A hint lights up: a harp sweeps upward from left to right and breaks into glitter.
; Only D, E, G and A, which sit well over any of the three pieces.
#include "studio.inc"
#include "foley.inc"
#include "band.inc"
#include "notation.inc"

Room 0.8, 8000
OneShot 2.4, -8
Tempo 960, 4
schedule "Harp", 0, 1, 0.4, -0.5, Pitch("D4")
Part "Harp", 1, -7, -0.3, "r A4 D5 E5 | G5 A5"
Part "Celesta", 2, -8, 0.1, "r A5 D6 E6 | A6:2 D6+D7"
Part "Celesta", 4, -18, 0.5, "r:1 A6:2 E7:3 D7 A6"
schedule "Rush", 0, 1.3, 0.05, 0, 2500, 7000, 0.35
</CsInstruments>
</CsoundSynthesizer>
