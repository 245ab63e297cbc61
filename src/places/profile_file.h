// The profile file on disk: where it is kept, reading it, checking it can be saved, saving it safely.
#pragma once
#include <cstddef>
#include <string>

namespace places {

// The most of a profile that is read; the format never needs more than a few hundred
// bytes, so the rest of a larger file is left unread, like any other odd content.
constexpr size_t PROFILE_READ_LIMIT = 64 * 1024;

// Where the profile named path is kept: path itself, or, when path is a symbolic link
// owned by the user running the program, the file it points at (through further links of
// that user). A link of anyone else's is never followed, whatever the system's own rules:
// false then, and for a chain of links that does not end.
bool profileTarget(const char* path, std::string& target);

// The first PROFILE_READ_LIMIT bytes of the regular file the profile is kept in; false
// when there is none (missing, not a regular file, or behind someone else's link).
bool readProfileFile(const char* path, std::string& text);

// Why a profile could not later be saved at path, as the user is told ("userpro.fil is a
// link to another file; not written"); empty when it can: it is kept in a regular file of
// the user's own with no other name, or in none yet, behind no one else's link, and either
// a new file can be made beside it or it can be rewritten in place. Nothing on disk
// changes: no file is opened for writing, and the scratch file made to try the directory
// is removed at once.
std::string profileFileSaveProblem(const char* path);

// Saves text where the profile is kept (following the user's own link, which stays): a
// new file beside it renamed over it, so that it holds either its old contents or the
// whole new text. When no file can be made beside it, the existing file is rewritten in
// place, in a form that reads as the old or the new profile at every moment (the new text
// padded with blanks over the old length, then cut). 0 on success, -1 when anything failed,
// with the reason in problem when it is given (empty on success).
int saveProfileFile(const char* path, const std::string& text, std::string* problem = nullptr);

}  // namespace places
