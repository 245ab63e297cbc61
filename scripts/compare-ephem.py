#!/usr/bin/env python3
"""Compares fishin-almanac's sun and moon times with PyEphem over whole years.

For each year, place and day, the almanac's rise and set times (--hours, local standard
time under a TZ without daylight time) are set beside PyEphem's for the same local day:

- the sun by the USNO convention: upper limb on a horizon 34' down, no further refraction;
- the moon on a 50' horizon (upper limb, topocentric), the same horizon the almanac's
  moon search uses; against USNO's 34' the almanac's moon is about 1.5 minutes off.

An event that one side finds within a few minutes of midnight and the other on the
neighbouring day is counted apart, not compared. Prints the largest and mean difference
per year and event, and exits 1 when any difference passes the limit (0.5 minute).

    scripts/compare-ephem.py BUILD/fishin-almanac [YEAR ...]
"""
import datetime
import math
import os
import subprocess
import sys

import ephem

YEARS = [1900, 1950, 2026, 2099]
# Latitude DDMM, longitude DDDMM west, zone hours west, and the TZ that keeps standard time.
PLACES = [("3702", "8803", 6, "CST6"), ("3905", "8430", 5, "EST5")]
LIMIT_MINUTES = 0.5
NEAR_MIDNIGHT_MINUTES = 5.0
EVENTS = ["sunrise", "sunset", "moonrise", "moonset"]


def degrees_of(degmin):
    value = int(degmin)
    return value // 100 + (value % 100) / 60.0


def almanac_rows(binary, year, place):
    latitude, longitude, zone, tz = place
    days = 366 if year % 4 == 0 and (year % 100 != 0 or year % 400 == 0) else 365
    arguments = [binary, "--hours", "--year", str(year), latitude, longitude, str(zone), "1", "1",
                 str(days)]
    result = subprocess.run(arguments, env=dict(os.environ, TZ=tz), capture_output=True,
                            check=True, text=True)
    rows = {}
    for line in result.stdout.splitlines()[1:]:
        fields = line.split(",")
        rows[fields[0]] = [None if f == "--:--" else float(f) for f in fields[1:5]]
    return rows


def reference_day(observer, day, zone):
    """PyEphem's four events of one local standard-time day, as hours after its midnight."""
    start = datetime.datetime(day.year, day.month, day.day) + datetime.timedelta(hours=zone)
    end = start + datetime.timedelta(days=1)
    found = []
    for body, horizon in ((ephem.Sun(), "-0:34"), (ephem.Moon(), "-0:50")):
        observer.horizon = horizon
        for method in (observer.next_rising, observer.next_setting):
            observer.date = ephem.Date(start)
            try:
                when = method(body).datetime()
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                when = None
            found.append(None if when is None or when >= end
                         else (when - start).total_seconds() / 3600.0)
    return found


def compare_year(binary, year):
    stats = {e: [] for e in EVENTS}
    apart = 0
    for place in PLACES:
        latitude, longitude, zone, _ = place
        observer = ephem.Observer()
        observer.lat = str(degrees_of(latitude))
        observer.lon = str(-degrees_of(longitude))
        observer.elevation = 0
        observer.pressure = 0
        rows = almanac_rows(binary, year, place)
        for date_text, ours in rows.items():
            day = datetime.date.fromisoformat(date_text)
            theirs = reference_day(observer, day, zone)
            for name, a, b in zip(EVENTS, ours, theirs):
                if a is None and b is None:
                    continue
                if a is None or b is None:
                    hours = a if a is not None else b
                    if min(hours, 24 - hours) * 60 > NEAR_MIDNIGHT_MINUTES:
                        stats[name].append((math.inf, date_text))
                    else:
                        apart += 1
                    continue
                stats[name].append((abs(a - b) * 60, date_text))
    return stats, apart


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    binary = sys.argv[1]
    years = [int(y) for y in sys.argv[2:]] or YEARS
    failed = False
    print("year  event     compared  largest(min)  mean(min)  worst day")
    for year in years:
        stats, apart = compare_year(binary, year)
        for name in EVENTS:
            values = stats[name]
            largest, worst = max(values)
            mean = sum(v for v, _ in values) / len(values)
            mark = "" if largest <= LIMIT_MINUTES else "  FAIL"
            failed = failed or bool(mark)
            print(f"{year}  {name:<9} {len(values):8d}  {largest:12.3f}  {mean:9.3f}  {worst}{mark}")
        print(f"{year}  events a few minutes from midnight, on neighbouring days: {apart}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
