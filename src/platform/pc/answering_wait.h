// Waits that keep the program answering: the input pump runs while a descriptor or a time is waited for.
#pragma once

namespace pc {

// Waits until the descriptor is ready for the poll events (POLLIN, POLLOUT), at most
// timeoutMs; with fd -1 it only waits out the time. Meanwhile the input pump runs every
// few milliseconds, so that a termination request ends the program and a break runs the
// break hook (which may leave by an exception). True when the descriptor is ready or
// reports an error or a hang-up, which the caller's next call on it finds; false when the
// time is up.
bool waitForDescriptor(int fd, short events, int timeoutMs);

}  // namespace pc
