<CsoundSynthesizer>
<CsInstruments>
; The latch lifts, a heavy door groans round on its hinge and bumps against the wall.
#include "studio.inc"
#include "foley.inc"

; The jerks come singly at first, run together into a squeal, and part again as the door slows.
instr Hinge
  kRate expseg 16, 0.25, 45, 0.2, 130, 0.3, 210, 0.03, 330, 0.35, 410, 0.04, 240, 0.25, 120, 0.3, 19
  aForce linseg 0, 0.03, 1, 0.8, 0.8, 0.5, 0.8, 0.3, 0.9, 0.09, 0
  Place Creak(kRate, 390) * aForce * p4, line:k(-0.2, p3, 0.3), 0.3
endin

Room 0.72, 4000
OneShot 2.7, -8, 5
schedule "Knock", 0, 0.07, 0.4, -0.2, 1150      ; latch
schedule "Knock", 0.09, 0.12, 0.5, -0.2, 760
schedule "Knock", 0.1, 0.25, 0.45, -0.2, 130
schedule "Hinge", 0.2, 1.72, 1
schedule "Rush", 0.3, 1.7, 0.1, 0, 160, 300, 0.5  ; the draught
schedule "Knock", 1.92, 0.5, 0.7, 0.3, 78
</CsInstruments>
</CsoundSynthesizer>
