<CsoundSynthesizer>
<CsInstruments>
; Every touch of a search, hit or miss: a felt hammer on a wooden bar, two octaves under "correct".
#include "studio.inc"

instr Tap
  iPitch = 293.66
  aBar = poscil(Struck(0.002, p3), iPitch) + poscil(Struck(0.002, p3 * 0.5), iPitch * 2) * 0.35
  aBar += poscil(Struck(0.001, 0.06), iPitch * 3.98) * 0.2
  aFelt = butterbp(Hiss(), 900, 900) * Struck(0.001, 0.035)
  Place aBar + aFelt, 0, 0.1
endin

Room 0.5, 3000
OneShot 0.28, -11
schedule "Tap", 0, 0.26
</CsInstruments>
</CsoundSynthesizer>
