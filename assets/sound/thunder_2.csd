<CsoundSynthesizer>
<CsInstruments>
; The storm over the map: peals near and far, rolling over wind and thin rain. It loops.
#include "studio.inc"

; p6: how bright the peal starts, in Hz. Near ones tear; far ones only rumble.
instr Peal
  kCutoff expseg p6, p3 * 0.2, 200 + p6 * 0.15, p3 * 0.8, 130
  aRoll = randomi:a(0.25, 1, 2.7, 3) * randomi:a(0.4, 1, 13, 3)
  aAir = tone(Hiss() + dust2:a(7, expon:k(260, p3, 8)), 170)
  aSwell transeg 0, 90 / p6, 0, 1, p3 - 90 / p6, -2.5, 0
  Place tanh(butterlp(aAir, kCutoff) * aRoll * 9) * aSwell * p4, line:k(p5, p3, -p5 * 0.5), 0.5
endin

; Fades in and out over 4 seconds at equal power, so its end and its start add up to an even bed.
instr Weather
  aWind = butterbp(Hiss(), randomi:k(220, 520, 0.3, 3), 160) * randomi:a(0.4, 1, 0.4, 3)
  aRain = butterbp(Hiss() * 0.3 + dust2:a(1, 400), 3200, 3000) * 0.08
  aRumble = butterlp(Hiss(), 120) * randomi:a(0.5, 1.2, 1.1, 3)
  Place (aWind + aRain + aRumble) * sin(linen:a($M_PI_2, 4, p3, 4)) * p4, p5, 0.2
endin

; A peal and its answer from the hills opposite.
instr Thunder
  schedule "Peal", 0, p3, p4, p5, p6
  schedule "Peal", random:i(0.5, 1.1), p3, p4 * 0.7, -p5, p6 * 0.4
endin

Room 0.85, 1500
Loop 30, -10, 4
schedule "Weather", 0, 34, 0.4, -0.8
schedule "Weather", 0, 34, 0.4, 0.8
schedule "Thunder", 0.1, 5, 0.5, 0.5, 500
schedule "Thunder", 3, 8, 1, -0.4, 2400
schedule "Thunder", 10, 7, 0.55, 0.6, 450
schedule "Thunder", 15, 8, 0.9, 0.3, 1500
schedule "Thunder", 21, 7, 0.7, -0.6, 700
schedule "Thunder", 26, 6, 0.35, 0.2, 300
</CsInstruments>
</CsoundSynthesizer>
