<CsoundSynthesizer>
<CsInstruments>
; Three sweeps over boards, one for each 0.6 second swing of the broom.
#include "studio.inc"
#include "foley.inc"

; Bristles catch and spring free, brightest in mid-stroke. p5: 1 sweeps to the right, -1 to the left.
instr Sweep
  aBristles = Hiss() * randomi:a(0.4, 1, 160, 3) + dust2:a(1.6, 900)
  kSpeed linseg 0.6, p3 * 0.4, 1, p3 * 0.6, 0.7
  aBrush = butterbp(aBristles, 3300 * kSpeed, 2800) + butterbp(aBristles, 800, 700) * 0.6
  aPress linseg 0, 0.01, 0.3, p3 * 0.3, 1, p3 * 0.35, 0.45, p3 * 0.35 - 0.01, 0
  Place butterlp(aBrush, 7000) * aPress * p4, line:k(-0.4, p3, 0.4) * p5, 0.2
endin

Room 0.55, 4000
OneShot 2, -8, 4
schedule "Sweep", 0, 0.38, 1, 1
schedule "Sweep", 0.38, 0.18, 0.22, -1
schedule "Sweep", 0.6, 0.4, 0.85, 1
schedule "Sweep", 0.99, 0.18, 0.2, -1
schedule "Sweep", 1.2, 0.5, 1, 1
schedule "Knock", 0.24, 0.06, 0.1, 0.3, 620     ; rubbish skitters away
schedule "Knock", 0.87, 0.05, 0.08, 0.5, 840
schedule "Knock", 1.55, 0.07, 0.08, 0.6, 510
</CsInstruments>
</CsoundSynthesizer>
