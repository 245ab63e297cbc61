// The progress signal of the rise and set search: one optional callback.
#include "astro/search_progress.h"

namespace astro {
namespace {

SearchProgressCallback& progressCallback() {
  static SearchProgressCallback callback = nullptr;
  return callback;
}

}  // namespace

void setSearchProgressCallback(SearchProgressCallback callback) { progressCallback() = callback; }

void signalSearchProgress() {
  if (SearchProgressCallback callback = progressCallback()) callback();
}

}  // namespace astro
