// What the programs say about themselves: --version's text and the answer to --help or --version.
#pragma once
#include <cstdio>

namespace about {

// The version of the build, "1.0.0".
const char* programVersion();
// The commit the build was made from ("9d17e9f0c2ab", with " (modified)" after it when the
// tree had changes), or an empty text where the build could not tell.
const char* buildCommit();

// Writes the --version text of program ("fishin", "fishin-almanac"): its name and version,
// the commit where the build knows it, and the sources of the data built into it.
void writeVersion(std::FILE* out, const char* program);

// Writes text to out and gives the exit status of an answer to --help or --version: 0, or
// 1 with one line on err when the text could not be written (a full disk, a closed pipe).
int answer(std::FILE* out, std::FILE* err, const char* program, const char* text);
// The same for the --version text.
int answerVersion(std::FILE* out, std::FILE* err, const char* program);

}  // namespace about
