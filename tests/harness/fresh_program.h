// Test harness: every module of the program back at its start, as if the process had just begun.
#pragma once

namespace harness {

// Resets the state each module keeps between calls: the PC (screens, keys, mouse, clock,
// printer ports, presenter, requests), the text toolkit, the places, the printer choice
// and print, the Selection and main program, the chart and the astronomy records. The
// clock is the system clock again and the zone is read from TZ.
void startFreshProgram();

}  // namespace harness
