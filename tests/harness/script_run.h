// Test helper: runs a screen on the scripted keys and tells whether it ended or ran out of script.
#pragma once
#include "harness/headless_presenter.h"

namespace harness {

// Calls screen(); true when it returns, false when it waits for input the script lacks.
template <class Screen>
bool endsWithinScript(Screen&& screen) {
  try {
    screen();
    return true;
  } catch (const harness::ScriptExhausted&) {
    return false;
  }
}

}  // namespace harness
