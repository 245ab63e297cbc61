// Reading a user's file: the user's own symbolic links followed and no one else's, never waiting, at most a limit.
#pragma once
#include <cstddef>
#include <string>

namespace pc {

// Where the file named path is kept: path itself, or, when path is a symbolic link owned by
// the user running the program, the file it points at (through further links of that
// user). A link of anyone else's is never followed, whatever the system's own rules: false
// then, and for a chain of links that does not end.
bool followOwnLinks(const std::string& path, std::string& target);

// The first limit bytes of the regular file at path, which is not followed if it is a
// link; false when there is none (missing, a link, or not a regular file). A FIFO or a
// device under the name is not waited on.
bool readFileStart(const std::string& path, size_t limit, std::string& text);

}  // namespace pc
