<CsoundSynthesizer>
<CsInstruments>
; Rooms and puzzles: "Under the Hill", in G minor. Plucked strings creep along over a heartbeat.
#include "studio.inc"
#include "band.inc"
#include "notation.inc"

Room 0.84, 4200
Tempo 96, 4
Loop Bars(40), -18

gSTheme = "G3:1.5 A3:.5 Bb3:1 D4 | C#4:1 D4:3 | G3:1.5 Bb3:.5 Eb4:1 G4 | F#4:1 G4:3 | G4:1.5 F4:.5 Eb4:1 C4 | Eb4:2 C4:1 Ab3 | A3:1.5 Bb3:.5 A3:1 D4 | F#3:3 r:1 |"

; Eight bars of footsteps from iBar on.  Gm | Gm | Eb | Eb | Cm | Ab | D | D7
opcode Footsteps, 0, i
  iBar xin
  Part "Pizzicato", iBar,     -12, -0.35, "G2:1 D3:.5 G3 r D3 Eb3 D3 | G2:1 D3:.5 G3 r Bb3 A3 G3 |"
  Part "Pizzicato", iBar + 2, -12, -0.35, "Eb2:1 Bb2:.5 Eb3 r Bb2 C3 Bb2 | Eb2:1 Bb2:.5 Eb3 r G3 F3 Eb3 |"
  Part "Pizzicato", iBar + 4, -12, -0.35, "C3:1 G3:.5 C4 r G3 Ab3 G3 | Ab2:1 Eb3:.5 Ab3 r Eb3 C3 Eb3 |"
  Part "Pizzicato", iBar + 6, -12, -0.35, "D2:1 A2:.5 D3 r D3 Eb3 D3 | D2:1 A2:.5 D3 r C3 A2 F#2 |"
  Part "Strings",   iBar,     -23,  0.1,  "G2+D3:8 | Eb2+Bb2 | C2+G2:4 | Ab2+Eb3 | D2+A2:7.5 r:.5 |"
  Part "Drum",      iBar,     -18,  0,    "G2:.5 G2:7.5 | Eb2:.5 Eb2:7.5 | C2:.5 C2:7.5 | D2:.5 D2:7.5 |"
endop

; Bars 1-8, something glints in the dark.
Footsteps 1
Part "Celesta",   1, -12,  0.4, "r:2 D5:1 G5 | Bb5:1.5 A5:.5 G5:2 | r:2 Eb5:1 G5 | Bb5:1.5 A5:.5 Bb5:2 | r:1 C6 G5 Eb5 | Ab5:2 Eb5 | F#5:1.5 G5:.5 A5:2 | D5:4 |"
Part "Strings",   1, -28,  0.3, "Bb3+D4:8 | Bb3+Eb4 | C4+Eb4 | A3+D4:4 | A3+C4 |"

; Bars 9-16, the cello's theme, leaning on the wrong note before the right one.
Footsteps 9
Part "Bowed",     9, -14,  0.2, gSTheme
Part "Strings",   9, -30,  0.3, "G4+Bb4:8 | Bb4+Eb5 | C5+Eb5 | A4+D5:4 | A4+C5 |"
Part "Celesta",  10, -17,  0.5, "r:2 Bb5:.5 G5 D5:1 | r:4 | r:2 Eb6:.5 Bb5 G5:1 | r:12 | r:2 A5:.5 C6 D6:1 |"

; Bars 17-24, down the stair: the bass sinks by semitones as a violin climbs.
; Gm | D/F# | Bb/F | C/E | Cm/Eb | Gm/D | A7/C# | D
Part "Bowed",    17, -15,  0.2, "Bb4:3 G4:1 | A4:2 D5 | D5:3 Bb4:1 | C5:2 E5 | Eb5:1.5 F5:.5 G5:2 | Bb5:2 G5:1 D5 | E5:2 G5 | F#5:3 r:1 |"
Part "Choir",    17, -22, -0.2, "D4+G4:4 | D4+F#4 | D4+F4 | C4+G4:8 | Bb3+G4:4 | A3+G4 | A3+F#4 |"
Part "Organ",    17, -23,  0,   "G2:4 | F#2 | F2 | E2 | Eb2 | D2 | C#2 | D2 |"
Part "Harp",     17, -18, -0.4, "G3:.5 Bb3 D4 Bb3 G4 D4 Bb3 D4 | F#3 A3 D4 A3 F#4 D4 A3 D4 | F3 Bb3 D4 Bb3 F4 D4 Bb3 D4 | E3 G3 C4 G3 E4 C4 G3 C4 |"
Part "Harp",     21, -17, -0.4, "Eb3:.5 G3 C4 G3 Eb4 C4 G3 C4 | D3 G3 Bb3 G3 D4 Bb3 G3 Bb3 | C#3 G3 A3 G3 E4 A3 G3 A3 | D3 F#3 A3 D4 F#4:2 |"

; Bars 25-32, the footsteps stop. Somewhere below, the Count's waltz.  Cm | G/B | Cm | Fm | Cm/Eb | Ab | Dsus4 | D
Part "Bell",     25, -13,  0.3, "C4:16 | C4 |"
Part "Celesta",  25, -10,  0.3, "G4:1 C5 Eb5:2 | D5:1.5 C5:.5 B4:2 | C5:1 Eb5 G5:2 | Ab5:3 F5:1 | G5:1.5 F5:.5 Eb5:2 | Eb5:1 C5 Ab4:2 | A4:2 G4 | F#4:4 |"
Part "Organ",    25, -28, -0.2, "C3+G3+Eb4:4 | B2+G3+D4 | C3+G3+Eb4 | F2+Ab3+C4 | Eb2+G3+C4 | Ab2+Eb3+C4 | D2+A3+D4:8 |"
Part "Drum",     31, -19,  0,   "D2:.5 D2:3.5 | D2:.5 D2:1.5 D2:.5 D2:1.5 |"

; Bars 33-40, the theme again, with a flute moving where it rests.
Footsteps 33
Part "Bowed",    33, -15,  0.2, gSTheme
Part "Flute",    33, -19, -0.1, "D5:4 | r:1 Bb4 D5 G5 | G5:2 Eb5 | r:1 Bb4 Eb5 G5 | Eb5:2 G5 | Ab5:3 Eb5:1 | F#5:2 D5 | C5 A4:1 r |"
Part "Choir",    33, -26, -0.3, "G4+Bb4:8 | Bb4+Eb5 | G4+C5:4 | Ab4+C5 | F#4+A4:7 r:1 |"
</CsInstruments>
</CsoundSynthesizer>
