// The way back from the chart to the main menu after a Ctrl-Break.
#pragma once

namespace shell {

// Thrown by the chart's break hook (after it has closed graphics) and caught by the main
// menu's chart wrapper, which then carries on exactly as after a normal return. The hook
// is installed only while the chart runs, so the throw always lands inside the wrapper.
struct ChartBreak {};

}  // namespace shell
