#!/usr/bin/env python3
"""Checks fishin-almanac's iCalendar feed with a real iCalendar parser (Debian python3-icalendar).

For a month at a place it writes the feed twice (with two alarms), parses both and checks: the
calendar's version and its events; every event's UID is unique, names its day, and is the same
in both files (a calendar importing the file again updates instead of duplicating); start and
end are UTC times, the start before the end, and equal the --periods start and end in local
time; one event per major period and per minor period stronger than 50; each event's display
alarm is the --alarm minutes before it.

    scripts/check-calendar-feed.py BUILD/fishin-almanac
"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

PLACE = ["3702", "8803", "6"]
TZ = "CST6"  # standard time all year: local time is UTC - 6 hours
ZONE_HOURS = 6
MONTH = "5"
MINOR_STRENGTH = 50


def run(binary, arguments):
    return subprocess.run([binary] + arguments, env=dict(os.environ, TZ=TZ), capture_output=True,
                          check=True, text=True).stdout


def feed(binary, scratch, alarm):
    path = os.path.join(scratch, f"feed-{alarm}.ics")
    run(binary, ["--ics", path, "--alarm", str(alarm)] + PLACE + [MONTH])
    with open(path, "rb") as f:
        data = f.read()
    for line in data.split(b"\r\n")[:-1]:
        assert len(line) <= 75, f"a line of {len(line)} bytes: {line!r}"
    assert data.endswith(b"END:VCALENDAR\r\n"), "the file does not end its calendar"
    return icalendar.Calendar.from_ical(data)


def expected_periods(binary):
    """(local start, local end) of each period the feed should hold, from --periods."""
    days = run(binary, ["--periods"] + PLACE + [MONTH, "1", "31"]).splitlines()[1:]
    wanted = []
    for line in days:
        date, kind, start, event, end, strength = line.split(",")
        if kind == "major" or (kind == "minor" and int(strength) > MINOR_STRENGTH):
            day = datetime.datetime.strptime(date, "%Y-%m-%d")

            def at(clock, day=day):
                hours, minutes = clock.split(":")
                return day + datetime.timedelta(hours=int(hours), minutes=int(minutes))

            # The event is on the day; its period may begin the day before or end the next.
            first, middle, last = at(start), at(event), at(end)
            if first > middle:
                first -= datetime.timedelta(days=1)
            if last < middle:
                last += datetime.timedelta(days=1)
            wanted.append((first, last))
    return wanted


def events_of(calendar):
    return [c for c in calendar.walk() if c.name == "VEVENT"]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    binary = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        first, second = feed(binary, scratch, 20), feed(binary, scratch, 45)
    if str(first.get("VERSION")) != "2.0" or not first.get("PRODID"):
        failures.append("the calendar lacks VERSION 2.0 or PRODID")
    events, again = events_of(first), events_of(second)
    uids = [str(e.get("UID")) for e in events]
    if len(set(uids)) != len(uids):
        failures.append("two events share a UID")
    if uids != [str(e.get("UID")) for e in again]:
        failures.append("the UIDs differ between two writes of the same days")
    local = []
    for event, alarm in [(e, 20) for e in events] + [(e, 45) for e in again]:
        uid = str(event.get("UID"))
        start, end = event.decoded("DTSTART"), event.decoded("DTEND")
        if start.utcoffset() != datetime.timedelta(0) or end.utcoffset() != datetime.timedelta(0):
            failures.append(f"{uid}: the times are not UTC")
        if not start < end:
            failures.append(f"{uid}: it does not start before it ends")
        if not event.get("DTSTAMP") or not event.get("SUMMARY"):
            failures.append(f"{uid}: no DTSTAMP or SUMMARY")
        if not uid.startswith("199405") or not uid.endswith("@fishin-almanac"):
            failures.append(f"{uid}: the UID does not name the day")
        alarms = [c for c in event.subcomponents if c.name == "VALARM"]
        if len(alarms) != 1 or str(alarms[0].get("ACTION")) != "DISPLAY" or \
                alarms[0].decoded("TRIGGER") != -datetime.timedelta(minutes=alarm):
            failures.append(f"{uid}: not one display alarm {alarm} minutes before")
        if alarm == 20:
            shift = datetime.timedelta(hours=ZONE_HOURS)
            local.append((start.replace(tzinfo=None) - shift, end.replace(tzinfo=None) - shift))
    wanted = expected_periods(binary)
    if local != wanted:
        failures.append(f"the events are not the --periods ones: {len(local)} events, "
                        f"{len(wanted)} periods; first difference "
                        f"{next((p for p in zip(local, wanted) if p[0] != p[1]), None)}")
    for failure in failures:
        print(failure)
    print(f"{len(events)} events checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
