// The user profile "userpro.fil": the saved place, printer choice and special places, read at start and saved at the end.
#pragma once
#include <string>

namespace places {

constexpr const char* PROFILE_FILE_NAME = "userpro.fil";

// Makes the 21 special-place slots, reads the profile at path when there is one, checks
// what it read and sets the Selection's place (then derives it), the printer choice and
// the special places. A missing file gives region 0, area 0, town 0, printer 46, "LPT1"
// and no special places.
void readProfile(const char* path = PROFILE_FILE_NAME);

// Why writeProfile would not be able to save at path ("userpro.fil belongs to another
// user; not written"), empty when it would; changes nothing on disk.
std::string profileSaveProblem(const char* path = PROFILE_FILE_NAME);

// Removes the temporary files that runs killed while saving left beside the profile,
// never one of a run still going.
void removeProfileLeftovers(const char* path = PROFILE_FILE_NAME);

// Saves the Selection's place, the printer choice and the special places at path, whole
// or not at all (through a new file renamed over the old one; only where no new file can
// be made there is the old file rewritten in place). A symbolic link of the user's own at
// path is followed and stays. When the file is the one readProfile read and another copy
// of the program has saved it since, that copy's changes stay where this run made none
// (place, printer, port and special places each count as one). 0 on success, -1 when it
// could not be saved, with the reason in problem when it is given.
int writeProfile(const char* path = PROFILE_FILE_NAME, std::string* problem = nullptr);

// Back to the start of the program: no profile read yet.
void forgetProfileRead();

}  // namespace places
