<CsoundSynthesizer>
<CsInstruments>
; The title: the Count's waltz, in D minor. A music box plays it in the empty house, then the house joins in.
#include "studio.inc"
#include "band.inc"
#include "notation.inc"

Room 0.86, 5000
Tempo 80, 3
Loop Bars(40), -17

; The theme's two halves, and the harp under the second, which comes twice.
gSQuestion = "A4:1 D5 F5 | E5:1.5 D5:.5 C#5:1 | D5 F5 A5 | Bb5:2 G5:1 | A5:1.5 G5:.5 F5:1 | G5 E5 D5 | C#5:1.5 D5:.5 E5:1 | A4:3 |"
gSAnswer = "A4:1 D5 F5 | E5:1.5 D5:.5 C#5:1 | D5 F#5 A5 | D6:2 Bb5:1 | Bb5:1.5 G5:.5 Eb5:1 | F5 A5 D5 | E5:1.5 D5:.5 C#5:1 | D5:3 |"
gSAnswerHarp = "D3:1 A3+F4 D4 | C#3 A3+E4 A3 | C3 A3+F#4 D4 | Bb2 G3+D4 G4 | G2 Bb3+Eb4 G4 | A2 A3+F4 D4 | A2 G3+E4 A3 | D3 A3+F4 D4 |"

; Bars 1-4, the bell tolls.  Dm | Bb/D | Gm/D | A
Part "Bell",      1,  -9, -0.3, "D4:6 | D4 |"
Part "Organ",     1, -23,  0,   "D2+D3:9 | A2:3 |"
Part "Choir",     1, -20,  0.2, "A3+F4:3 | Bb3+F4 | Bb3+G4 | A3+C#4+E4 |"
Part "Harp",      1, -16, -0.4, "r:1 A3 F4 | r Bb3 F4 | r Bb3 G4 | A2 E3 C#4 |"

; Bars 5-12, the music box.  Dm | A/C# | Dm | Gm | Dm/F | Gm6 | A | A7
Part "Celesta",   5,  -8,  0.2, gSQuestion
Part "Harp",      5, -16, -0.4, "D3:1 A3+F4 D4 | C#3 A3+E4 A3 | D3 A3+F4 D4 | G2 Bb3+G4 D4 |"
Part "Harp",      9, -16, -0.4, "F2:1 A3+F4 D4 | G2 Bb3+E4 D4 | A2 A3+E4 C#4 | A2 G3+E4 C#4 |"
Part "Strings",   5, -24,  0,   "F3+A3:3 | E3+A3 | F3+A3 | G3+Bb3 | A3+D4 | G3+Bb3 | E3+A3 | E3+G3 |"

; Bars 13-20, a cello answers.  Dm | A/C# | D7/C | Gm/Bb | Eb/G | Dm/A | A7 | Dm
Part "Celesta",  13,  -8,  0.2, gSAnswer
Part "Bowed",    13, -17, -0.2, "F3:2 A3:1 | A3 G3 E3 | F#3:2 A3:1 | G3 Bb3 D4 | Eb4:2 Bb3:1 | A3:2 F3:1 | G3:2 A3:1 | F3:3 |"
Part "Harp",     13, -17, -0.4, gSAnswerHarp
Part "Strings",  13, -22,  0.2, "D2:3 | C#2 | C2 | Bb1 | G2 | A2:6 | D2:3 |"

; Bars 21-28, a violin remembers better days.  Gm | C | F | Bb | Gm6 | Dm/F | E7 | A
Part "Bowed",    21, -14,  0.2, "Bb4:1.5 C5:.5 D5:1 | E5:2 C5:1 | A4:1.5 Bb4:.5 C5:1 | D5:2 F5:1 |"
Part "Bowed",    25, -13,  0.2, "G5:1.5 F5:.5 E5:1 | F5 E5 D5 | B4 D5 E5 | C#5:2 r:1 |"
Part "Choir",    21, -21, -0.2, "D4+G4:3 | E4+G4 | C4+F4 | D4+F4 | D4+Bb4 | D4+A4 | D4+G#4 | E4+A4 |"
Part "Strings",  21, -21,  0,   "G2:3 | C3 | F2 | Bb2 | G2 | F2 | E2 | A2 |"
Part "Harp",     21, -17, -0.4, "G2:.5 D3 G3 Bb3 D4:1 | C3:.5 G3 C4 E4 G4:1 | F2:.5 C3 F3 A3 C4:1 | Bb2:.5 F3 Bb3 D4 F4:1 |"
Part "Harp",     25, -17, -0.4, "G2:.5 D3 Bb3 D4 E4:1 | F2:.5 D3 A3 D4 F4:1 | E2:.5 B2 G#3 B3 D4:1 | A2:.5 E3 A3 C#4 E4 G4 |"
Part "Drum",     28, -20,  0,   "r:1 A2 A2:.5 A2 |"

; Bars 29-36, the whole house, on the chords of bar 13.
Part "Bowed",    29, -13,  0.2, gSAnswer
Part "Celesta",  29, -14,  0.5, "D6:1 A5 D6 | r A5 E6 | F#6 D6 C6 | Bb5 D6 G6 | r Eb6 Bb5 | D6:2 F6:1 | r A5 E6 | F6 D6 A5 |"
Part "Organ",    29, -21,  0,   "D2:3 | C#2 | C2 | Bb1 | G2 | A2:6 | D2:3 |"
Part "Organ",    29, -28, -0.3, "F3+A3:3 | E3+A3 | F#3+A3 | G3+Bb3 | G3+Bb3 | F3+A3 | E3+G3 | F3+A3 |"
Part "Choir",    29, -20, -0.2, "D4+F4:3 | C#4+E4 | D4+F#4 | D4+G4 | Eb4+G4 | D4+F4 | C#4+E4 | D4+F4 |"
Part "Harp",     29, -18, -0.4, gSAnswerHarp
Part "Drum",     29, -14,  0,   "D2:15 | A2:3 | A2 | D2 |"

; Bars 37-40, the music box runs down and leads back to the bell.  Bb | Gm | Asus4 | A
Part "Celesta",  37, -11,  0.2, "Bb4:1 D5 F5 | G5:2 D5:1 | E5:2 D5:1 | C#5:3 |"
Part "Strings",  37, -23,  0,   "Bb2+F3+D4:3 | G2+G3+Bb3 | A2+E3+D4 | A2+E3+C#4 |"
</CsInstruments>
</CsoundSynthesizer>
