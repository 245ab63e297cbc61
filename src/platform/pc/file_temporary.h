// Temporary files beside a file being replaced: one under an unguessable name, and removing those that ended runs left.
#pragma once
#include <string>

namespace pc {

// The directory of a path: all before its last "/", or "." when it has none.
std::string directoryOf(const std::string& path);

// Creates a new, empty file beside target named "<target>.<pid>.<six random letters>.tmp",
// open for writing and locked for as long as it stays open, so that no other run takes
// it for a leftover. The descriptor, with name receiving the file's name; -1 when no file
// can be made there (errno says why).
int createTemporaryBeside(const std::string& target, std::string& name);

// Removes the files of that form beside target that runs which have ended left behind
// (killed during a save): only regular files of the user running the program, whose
// process is gone and which no one holds locked. The temporary file of a run still
// going is never touched.
void removeLeftoverTemporaries(const std::string& target);

}  // namespace pc
