<CsoundSynthesizer>
<CsInstruments>
; The horse statue is whole again: a ghostly horse cries out and gallops off down the gallery.
#include "studio.inc"
#include "foley.inc"
#include "horse.inc"

; Three hooves to a stride, each with its iron shoe, fading to the right.
instr Gallop
  iHoofTime[] fillarray 0, 0.095, 0.2
  iHoofPitch[] fillarray 430, 520, 340
  iHoofWeight[] fillarray 0.7, 0.55, 1
  iStep = 0
  while iStep < 21 do
    iHoof = iStep % 3
    iAt = int(iStep / 3) * 0.44 + iHoofTime[iHoof]
    iLevel = 0.75 * iHoofWeight[iHoof] / (1 + (iAt / 1.7) ^ 4)
    iPan = iAt / 2.4 - 0.5
    schedule "Knock", iAt, 0.1, iLevel, iPan, iHoofPitch[iHoof] * random:i(0.93, 1.07)
    schedule "Knock", iAt, 0.16, iLevel * 0.6, iPan, 105
    schedule "Knock", iAt + 0.014, 0.04, iLevel * 0.25, iPan, random:i(1200, 1500)
    iStep += 1
  od
endin

Room 0.8, 4500
OneShot 3.8, -8, 7
schedule "Gallop", 0, 0
schedule "Whinny", 0.2, 1.5, 0.9, -0.2, 0.86
</CsInstruments>
</CsoundSynthesizer>
