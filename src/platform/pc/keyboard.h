// The BIOS keyboard of our PC: a queue of keys (a character, or 0 and a scan code) and Ctrl-Break.
#pragma once
#include <cstddef>
#include <cstdint>

namespace pc {

// The queue holds at most this many keys; past it the oldest are dropped, so that a paste
// or a key held down never grows it without end.
constexpr size_t KEY_QUEUE_LIMIT = 256;

// Queues one key: character 0 makes it an extended key with the given scan code.
void pushKey(uint8_t character, uint8_t scanCode = 0);

// True when a key byte is waiting (polls the presenter when none is queued, without waiting).
bool keyWaiting();

// The next key byte, waiting for it if need be. An extended key gives 0 first, then its
// scan code on the next call.
int readKeyByte();
// Both look at the termination request before any key: a waiting one ends the program
// (see termination.h) however many keys are queued.

// Drops every queued key.
void flushKeys();

// The Ctrl-Break hook. The presenter raises a break request (Ctrl-C, Ctrl-Break, SIGINT);
// the next pump runs the installed handler, or ignores the request when none is installed.
using BreakHandler = void (*)();
void setBreakHandler(BreakHandler handler);
void clearBreakHandler();
BreakHandler breakHandler();
void requestBreak();
// Used by the pump: true once per request, and clears it.
bool takeBreakRequest();

}  // namespace pc
