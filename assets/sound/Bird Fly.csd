<CsoundSynthesizer>
<CsInstruments>
; Startled crows clatter up and fly off, in the three seconds that the bird takes to leave the screen.
#include "studio.inc"
#include "foley.inc"

; Wing beats, p6 a second at take-off, slowing and dulling with distance. p5: where the bird heads.
instr Wings
  iAt = 0
  while iAt < p3 do
    iFar = iAt / p3
    iLevel = p4 * (1 - 0.92 * iFar) * random:i(0.75, 1)
    schedule "Rush", iAt, 0.11, iLevel, p5 * iFar, 620, 210, 0.2                              ; air
    schedule "Rush", iAt + 0.008, 0.06, iLevel * 0.45, p5 * iFar, 3000 - 1600 * iFar, 1200, 0.1  ; feathers
    iAt += random:i(0.94, 1.06) / (p6 * (1 - 0.4 * iFar))
  od
endin

instr Caw
  kPitch = p6 * linseg:k(0.8, p3 * 0.2, 1, p3 * 0.4, 0.96, p3 * 0.4, 0.72) * randomi:k(0.95, 1.05, 250, 3)
  aThroat = (gbuzz(1, kPitch, 12, 1, 0.9, giCosine) + Hiss() * 0.2) * (0.6 + poscil:a(0.4, 72))
  aBeak = butterbp(aThroat, 1250, 400) + butterbp(aThroat, 1750, 450) + butterbp(aThroat, 2900, 600) * 0.3
  Place aBeak * linen:a(p4, 0.03, p3, 0.1), p5, 0.4
endin

Room 0.6, 4000
OneShot 3.2, -8, 6
schedule "Wings", 0, 2.8, 1, 0.8, 8.5
schedule "Wings", 0.3, 2.2, 0.35, -0.8, 10.5
schedule "Caw", 0.45, 0.3, 1.5, 0.2, 520
schedule "Caw", 0.95, 0.33, 1.1, 0.35, 500
schedule "Caw", 1.95, 0.36, 0.45, 0.7, 480
</CsInstruments>
</CsoundSynthesizer>
