// The profile file through the platform's files: the user's own links followed, bounded reads, whole saves.
#include "places/profile_file.h"

#include "platform/pc/file_reading.h"
#include "platform/pc/safe_file.h"

namespace places {

// Trailing blanks after the last line are what the profile's reader ignores (a last line
// without its newline), so the blank-padded in-place form suits it.
constexpr pc::InPlaceForm PROFILE_IN_PLACE = pc::InPlaceForm::BLANK_PADDED;
// A link that is not followed (someone else's, or a chain that does not end) is refused as
// a link.
constexpr pc::FileWriteOutcome UNFOLLOWED_LINK{pc::FileWriteResult::LINK};

bool profileTarget(const char* path, std::string& target) { return pc::followOwnLinks(path, target); }

bool readProfileFile(const char* path, std::string& text) {
  std::string target;
  return profileTarget(path, target) && pc::readFileStart(target, PROFILE_READ_LIMIT, text);
}

std::string profileFileSaveProblem(const char* path) {
  std::string target;
  return pc::fileWriteMessage(profileTarget(path, target)
                                  ? pc::fileCanBeReplaced(target, PROFILE_IN_PLACE)
                                  : UNFOLLOWED_LINK,
                              path);
}

int saveProfileFile(const char* path, const std::string& text, std::string* problem) {
  std::string target;
  const pc::FileWriteOutcome outcome = profileTarget(path, target)
                                           ? pc::replaceFile(target, text, PROFILE_IN_PLACE)
                                           : UNFOLLOWED_LINK;
  if (problem) *problem = pc::fileWriteMessage(outcome, path);
  return outcome.written() ? 0 : -1;
}

}  // namespace places
