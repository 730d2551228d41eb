<CsoundSynthesizer>
<CsInstruments>
; Every successful tap: two soft chimes, A rising to D. Both notes belong to the key of all three
; pieces, and lie over the low D of "incorrect", which sounds with them on a find.
#include "studio.inc"

instr Chime
  aTine = poscil(Struck(0.002, p3), p6) + poscil(Struck(0.002, p3 * 0.4), p6 * 2) * 0.2
  aTine += poscil(Struck(0.001, 0.05), p6 * 4.1) * 0.12
  Place aTine * p4, p5, 0.15
endin

Room 0.55, 5000
OneShot 0.45, -10
schedule "Chime", 0, 0.25, 0.8, -0.1, 880
schedule "Chime", 0.055, 0.39, 1, 0.1, 1174.66
</CsInstruments>
</CsoundSynthesizer>
