<CsoundSynthesizer>
<CsInstruments>
; The ferry: three strokes of the oars, drawing away over the 6.5 seconds of the crossing.
#include "studio.inc"
#include "foley.inc"

instr Rowlock
  kRate expseg 35, p3 * 0.55, random:i(120, 150), p3 * 0.45, 50
  Place Creak(kRate, 310) * linen:a(p4, 0.08, p3, 0.15), p5, 0.3
endin

; One oar splashes in, pulls, knocks in its rowlock and drips on the way back.
instr Oar
  schedule "Rush", 0, 0.4, p4 * 0.4, p5, 2400, 1100, 0.05
  schedule "Bubble", 0.02, 0.2, p4 * 0.45, p5, random:i(170, 230)
  Bubbles 0, 0.25, 30, p4 * 0.3, 500, 3500, p5
  schedule "Rush", 0.1, 1.2, p4 * 0.35, p5, 330, 750, 0.35
  Bubbles 0.2, 0.8, 45, p4 * 0.25, 240, 1300, p5
  schedule "Rowlock", 0.25, 0.6, p4 * 0.8, p5
  schedule "Knock", 1.1, 0.16, p4 * 0.22, p5, random:i(150, 180)
  Bubbles 1.15, 0.75, 10, p4 * 0.5, 1000, 2600, p5
endin

instr Lake
  aLapping = butterbp(Hiss(), randomi:k(300, 650, 3, 3), 400) * randomi:a(0.2, 1, 2, 3)
  Place aLapping * linen:a(p4, 0.1, p3, 2.5), p5, 0.3
endin

Room 0.72, 3500
OneShot 6.5, -8, 7
schedule "Lake", 0, 6.5, 0.3, -0.7
schedule "Lake", 0, 6.5, 0.3, 0.7
schedule "Oar", 0, 0, 1, -0.4
schedule "Oar", 0.06, 0, 0.8, 0.4
schedule "Oar", 2.1, 0, 0.8, -0.45
schedule "Oar", 2.14, 0, 0.65, 0.2
schedule "Oar", 4.2, 0, 0.5, -0.5
schedule "Oar", 4.27, 0, 0.4, 0
</CsInstruments>
</CsoundSynthesizer>
