// The profile file on disk: reading it whole, checking it can be saved, saving it safely.
#pragma once
#include <string>

namespace places {

// The whole file into text; false when it cannot be opened (for instance when missing).
bool readProfileFile(const char* path, std::string& text);

// Whether a profile can later be saved at path: the file can be opened for writing (it is
// created when missing) and a new file can be made beside it. Nothing is truncated, and a
// file this check created is removed again, so the disk is as it was.
bool profileFileCanBeSaved(const char* path);

// Writes text to a new file beside path and renames it over path, so that path holds
// either its old contents or the whole new text, never a part. 0 on success, -1 when
// anything failed (path is then left as it was).
int saveProfileFile(const char* path, const std::string& text);

}  // namespace places
