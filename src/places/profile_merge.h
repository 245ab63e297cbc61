// Two copies of the program on one profile: at the save, the other copy's changes kept where this run made none.
#pragma once
#include "places/profile_format.h"

namespace places {

// The profile this run saves when the file changed while it ran. Four fields count, each
// whole: the place (its three indices), the printer model, the port and the special places.
// A field the file still holds as this run read it (readAtStart) is this run's own (ownNow);
// one the file now holds otherwise (fileNow) is the other copy's, unless this run changed it
// too (ownNow differs from ownAtStart, what this run made of the file it read), where the
// last to save wins.
ProfileContents mergeProfiles(const ProfileContents& readAtStart, const ProfileContents& ownAtStart,
                              const ProfileContents& ownNow, const ProfileContents& fileNow);

}  // namespace places
