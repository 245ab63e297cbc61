// The progress signal that the rise and set search gives while it iterates.
#pragma once

namespace astro {

using SearchProgressCallback = void (*)();

// Sets the function called twice per iteration of the search (nullptr: no signal).
void setSearchProgressCallback(SearchProgressCallback callback);

// Calls the function set above, if any.
void signalSearchProgress();

}  // namespace astro
