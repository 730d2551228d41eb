<CsoundSynthesizer>
<CsInstruments>
; The last shot: the string twangs, the arrow whistles through the tomb, strikes and quivers.
; All of it dies away within the three seconds before the story ends.
#include "studio.inc"
#include "foley.inc"

instr Bowstring
  kPitch expseg 175, 0.05, 118, p3, 108
  aString gbuzz 1, kPitch, 30, 1, expon:k(0.9, p3, 0.3), giCosine
  Place aString * Struck(0.001, p3) * p4, p5, 0.3
endin

instr Flight
  kPitch expon 2700, p3, 1100
  aWhistle = butterbp(Hiss(), kPitch, 130) * (0.7 + poscil:a(0.3, 27))
  Place aWhistle * linseg:a(0, 0.1, 1, p3 - 0.15, 0.45, 0.05, 0) * p4, line:k(-0.2, p3, 0.2), 0.3
endin

instr Quiver
  Place Creak(line:k(34, p3, 24), 230) * Struck(0.005, p3 * 1.6) * p4, p5, 0.35
endin

Room 0.82, 3800
OneShot 3, -8, 9
schedule "Knock", 0, 0.07, 0.5, -0.2, 420
schedule "Bowstring", 0, 1.1, 1.8, -0.2
schedule "Rush", 0.02, 0.8, 0.4, 0, 3000, 700, 0.15
schedule "Flight", 0.05, 1.15, 3.5
schedule "Knock", 1.2, 0.12, 0.5, 0.2, 260
schedule "Knock", 1.2, 0.7, 0.8, 0.2, 73
schedule "Quiver", 1.22, 0.9, 2, 0.2
</CsInstruments>
</CsoundSynthesizer>
