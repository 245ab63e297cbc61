// The progress signal that the rise and set search gives while it iterates.
#pragma once

namespace astro {

// Called twice per iteration of the search with the iteration's count (1..5), so that a
// screen can show that work goes on. The search keeps no signal of its own: whoever runs
// it passes one, or nullptr for none.
using SearchProgress = void (*)(int iteration);

}  // namespace astro
