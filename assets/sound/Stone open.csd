<CsoundSynthesizer>
<CsInstruments>
; A stone is dragged over stone and settles. Kept short, since a whole pile is moved one by one.
#include "studio.inc"
#include "foley.inc"

instr Grind
  aJudder = randomi:a(0.2, 1, 34, 3) * randomi:a(0.6, 1, 7, 3)
  aGrains = dust2:a(1, 1100) * 3 + Hiss() * 0.25
  kSpeed linseg 0.8, p3 * 0.4, 1.1, p3 * 0.6, 0.75
  aScrape = butterbp(aGrains, 310 * kSpeed, 120) * 2.4 + butterbp(aGrains, 680 * kSpeed, 260) * 1.6
  aScrape += butterbp(aGrains, 1450 * kSpeed, 700) * 0.8 + butterbp(aGrains, 3200, 2200) * 0.25
  aWeight = butterbp(Hiss(), 105, 90) * 6
  Place (aScrape + aWeight) * aJudder * linen:a(p4, 0.02, p3, 0.15), line:k(-0.25, p3, 0.25), 0.25
endin

Room 0.68, 3500
OneShot 1.7, -8, 4
schedule "Knock", 0, 0.12, 0.35, -0.2, 190
schedule "Grind", 0, 1.1, 1
schedule "Knock", 1.02, 0.3, 0.65, 0.2, 84
schedule "Knock", 1.14, 0.04, 0.1, 0.4, 1250    ; grit falls after it
schedule "Knock", 1.23, 0.03, 0.07, 0.1, 1700
schedule "Knock", 1.29, 0.03, 0.04, 0.5, 1450
</CsInstruments>
</CsoundSynthesizer>
