<CsoundSynthesizer>
<CsInstruments>
; The horse in the stable yard: a whinny, then a snort.
#include "studio.inc"
#include "foley.inc"
#include "horse.inc"

Room 0.55, 4500
OneShot 2.4, -8, 7
schedule "Whinny", 0, 1.55, 1, -0.1, 1
schedule "Snort", 1.62, 0.55, 0.9, -0.1
</CsInstruments>
</CsoundSynthesizer>
