// Key scripts for the headless PC: plain and extended keys joined with +, then queued in order.
#pragma once
#include <cstdint>
#include <vector>

#include "harness/headless_pc.h"
#include "platform/pc/key_codes.h"

namespace key_script {

// One key: a plain character, or (plain 0) the extended key with the scan code.
struct Key {
  uint8_t plain;
  uint8_t scan;
};
using Keys = std::vector<Key>;

// One plain key per byte of the text.
inline Keys typed(const char* text) {
  Keys keys;
  for (const char* p = text; *p; ++p) keys.push_back({static_cast<uint8_t>(*p), 0});
  return keys;
}

inline Keys ext(int scan) { return {{0, static_cast<uint8_t>(scan)}}; }

inline Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline const Keys ENTER{{pc::KEY_ENTER, 0}};
inline const Keys ESC{{pc::KEY_ESCAPE, 0}};
inline const Keys UP = ext(pc::SCAN_UP);
inline const Keys DOWN = ext(pc::SCAN_DOWN);
inline const Keys LEFT = ext(pc::SCAN_LEFT);
inline const Keys RIGHT = ext(pc::SCAN_RIGHT);

// Queues the keys on the PC's input script.
inline void send(harness::HeadlessPc& pc, const Keys& keys) {
  for (const Key& k : keys) {
    if (k.plain) pc.input().key(k.plain);
    else pc.input().extendedKey(k.scan);
  }
}

}  // namespace key_script
