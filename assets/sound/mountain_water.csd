<CsoundSynthesizer>
<CsInstruments>
; The river on the map: a stream running over stones, heard as the map opens and slowly left behind.
#include "studio.inc"
#include "foley.inc"

instr Stream
  aSpray = butterbp(Hiss(), 2400, 3200) * randomi:a(0.5, 1, 19, 3) * 0.3
  aEddies = butterbp(Hiss(), randomi:k(380, 1100, 11, 3), 220)
  Place butterlp(aSpray + aEddies, 7000) * linseg:a(0, 0.02, 1, p3 / 2, 1, p3 / 2, 0) * p4, p5, 0.3
endin

; Bubbles in gulps, thinning out as the stream fades.
instr Babble
  iAt = 0
  while iAt < p3 do
    iLevel = p4 * min(1, 2 * (1 - iAt / p3))
    Bubbles iAt, 0.2, 22, iLevel * random:i(0.5, 1), random:i(300, 600), 3800, random:i(-0.2, 0.45)
    iAt += random:i(0.05, 0.14)
  od
endin

Room 0.6, 5000
OneShot 10, -14, 3
schedule "Stream", 0, 10, 0.5, -0.4
schedule "Stream", 0, 10, 0.6, 0.7
schedule "Babble", 0, 9.5, 0.3
</CsInstruments>
</CsoundSynthesizer>
