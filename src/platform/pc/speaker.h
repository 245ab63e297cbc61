// The PC speaker: a tone of a frequency and a duration.
#pragma once

namespace pc {

// Sounds the tone through the presenter (a terminal bell, or nothing) and lasts its duration.
void tone(int frequency, int durationMs);

// Tones sounded since the start (for tests).
int toneCount();

}  // namespace pc
