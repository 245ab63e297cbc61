// Running the chart from the main menu: the text screen kept, a Ctrl-Break caught, the screen put back.
#pragma once

namespace shell {

using ChartRun = void (*)();

// Saves the text screen, runs the chart, and, after it returned or broke off with
// ChartBreak, waits 500 ms and puts the text screen back. The break hook is cleared
// afterwards, so a Ctrl-Break outside the chart is ignored.
void runChartFromMenu(ChartRun chart);

}  // namespace shell
