// The way out of the chart after a Ctrl-Break: the exception its break hook throws.
#pragma once

namespace chart {

// Thrown by the chart's break hook (after it has closed graphics) and caught by whoever
// runs the chart, the main menu's chart wrapper, which then carries on exactly as after a
// normal return. The hook is installed only while the chart runs, so the throw always
// lands inside the wrapper.
struct ChartBreak {};

}  // namespace chart
