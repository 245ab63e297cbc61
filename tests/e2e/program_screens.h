// What the e2e tests look for on the program's tmux screen, the day it starts on, the walk to the HP LaserJet's port window, and a profile on Burkesville.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "harness/tmux_session.h"
#include "places/gazetteer.h"

namespace e2e {

// A town of the gazetteer as fishin-almanac's LATITUDE LONGITUDE ZONE.
inline std::string townPlace(int region, int area, int town) {
  return std::to_string(places::townLatitude(region, area, town)) + " " +
         std::to_string(places::townLongitude(region, area, town)) + " " +
         std::to_string(places::areaTimeZone(region, area));
}

// The first town of the gazetteer: the place the program starts on without a profile.
inline std::string firstTownPlace() { return townPlace(0, 0, 0); }

// fishin-almanac run in Central time on the arguments: the comma-separated fields of each
// line after the heading.
inline std::vector<std::vector<std::string>> almanacRows(const std::string& arguments) {
  const std::string command = "env TZ=CST6CDT " +
                              harness::shellQuote(harness::binaryPath("fishin-almanac")) + " " +
                              arguments;
  std::istringstream out(harness::runCommand(command));
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(out, line);  // the heading
  while (std::getline(out, line)) {
    std::vector<std::string> fields;
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

inline bool shows(const harness::TmuxServer& session, const std::string& text) {
  return session.screen().find(text) != std::string::npos;
}

inline bool menuShown(const harness::TmuxServer& session) {
  return shows(session, "Pick a location for predictions");
}

// The chart is drawn with block symbols in place of the text screen.
inline bool chartShown(const harness::TmuxServer& session) {
  return !shows(session, "Pick a location") && shows(session, "\u2580");
}

// A profile whose one special place, the place the program starts on, is Burkesville
// (36 47' N, 85 22' W, Central time): the profile names the special places of the first region.
inline std::string burkesvilleProfile() {
  std::string profile = "A ";
  profile += static_cast<char>('A' + places::areaCount(0));
  profile += " A  46 LPT1        LAT    LON  TimeZone \n........NAME........ ##,## ###,## ##\n"
             "Burkesville          36,47  85,22  6\n";
  return profile;
}

// The day of the command's first status line ("May 15, 1994"), with the command run in a
// fresh directory of an 80 x 25 tmux session and left by Escape; or what the screen showed
// instead.
inline std::string startDay(const std::string& command) {
  harness::TmuxSession session(command);
  const std::string lead = "\u25ba Predictions for Absher on ";
  std::string day;
  const bool shown = session.waitFor([&] {
    const std::string screen = session.screen();
    const size_t from = screen.find(lead);
    const size_t to = from == std::string::npos ? from : screen.find(" \u25c4", from);
    if (to == std::string::npos) return false;
    day = screen.substr(from + lead.size(), to - from - lead.size());
    return true;
  });
  if (!shown) return "no status line:\n" + session.screen();
  session.keys("Escape");
  session.waitForExit();
  return day;
}

// From the main menu: the chart, once it stands still. Call it under ASSERT_NO_FATAL_FAILURE.
inline void openChart(const harness::TmuxServer& session) {
  session.keys("C");
  ASSERT_TRUE(session.waitFor([&] { return chartShown(session); })) << session.screen();
  session.settledScreen();
}

// From the main menu: Escape ends the program with status 0. Call it under
// ASSERT_NO_FATAL_FAILURE.
inline void endFromMenu(const harness::TmuxServer& session) {
  session.keys("Escape");
  ASSERT_TRUE(session.waitForExit()) << session.screen();
  EXPECT_TRUE(shows(session, "PROGRAM ENDED 0")) << session.screen();
}

// From the chart: Escape back to the main menu, and Escape there ends the program with
// status 0. Call it under ASSERT_NO_FATAL_FAILURE.
inline void leaveChart(const harness::TmuxServer& session) {
  session.keys("Escape");
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  ASSERT_NO_FATAL_FAILURE(endFromMenu(session));
}

// From the main menu: "Assign a printer and output port", page 2, the HP LaserJet (item M),
// leaving the port window ("Connect to") open. Call it under ASSERT_NO_FATAL_FAILURE.
inline void openLaserJetPortWindow(const harness::TmuxServer& session) {
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  session.settledScreen();
  session.keys("F");
  ASSERT_TRUE(session.waitForScreen("AMT Office Printer")) << session.screen();
  session.keys("Right Right");
  ASSERT_TRUE(session.waitForScreen("HP LaserJet")) << session.screen();
  session.keys("m");
  ASSERT_TRUE(session.waitForScreen("Connect to")) << session.screen();
}

// After a print that failed: the retry is offered, a key other than P leaves the chart,
// and Escape on the menu ends the program as usual. Call it under ASSERT_NO_FATAL_FAILURE.
inline void leaveAfterAFailedPrint(const harness::TmuxServer& session) {
  ASSERT_TRUE(session.waitForScreen("Please correct and try again.", 8000)) << session.screen();
  session.keys("x");
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  ASSERT_NO_FATAL_FAILURE(endFromMenu(session));
}

}  // namespace e2e
