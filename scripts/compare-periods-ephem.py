#!/usr/bin/env python3
"""Compares fishin-almanac's minor and major periods with PyEphem (Debian python3-ephem).

For three place-days, each minor period's event time (--periods, local standard time) is set
beside PyEphem's moonrise or moonset on the 50' horizon the almanac's moon uses (upper limb,
topocentric, no refraction), and each major period's beside the nearest midpoint of the moon's
runs above and below that horizon (the almanac's moon overhead and underfoot). Every
difference must be within two chart columns (12 minutes). Prints each period's difference.

    scripts/compare-periods-ephem.py BUILD/fishin-almanac
"""
import datetime
import json
import os
import subprocess
import sys

import ephem

# Latitude DDMM, longitude DDDMM west, zone, month, day, and the TZ that keeps standard time.
PLACE_DAYS = [("3702", "8803", 6, 1, 1, "CST6"), ("3803", "8430", 5, 5, 20, "EST5"),
              ("3645", "8611", 6, 9, 10, "CST6")]
LIMIT_MINUTES = 12.0


def degrees_of(degmin):
    value = int(degmin)
    return value // 100 + (value % 100) / 60.0


def periods(binary, place_day):
    latitude, longitude, zone, month, day, tz = place_day
    out = subprocess.run([binary, "--periods", "--json", latitude, longitude, str(zone), str(month),
                          str(day)], env=dict(os.environ, TZ=tz), capture_output=True, check=True,
                         text=True).stdout
    return json.loads(out)


def moon_events(place_day):
    """PyEphem's moonrises and moonsets from two days before to two days after, local standard
    time (naive datetimes), as (time, "rise" or "set")."""
    latitude, longitude, zone, month, day, _ = place_day
    observer = ephem.Observer()
    observer.lat = str(degrees_of(latitude))
    observer.lon = str(-degrees_of(longitude))
    observer.elevation = 0
    observer.pressure = 0
    observer.horizon = "-0:50"
    start = datetime.datetime(1994, month, day) - datetime.timedelta(days=2)
    end = start + datetime.timedelta(days=5)
    found = []
    for method, name in ((observer.next_rising, "rise"), (observer.next_setting, "set")):
        observer.date = ephem.Date(start + datetime.timedelta(hours=zone))
        while True:
            when = method(ephem.Moon()).datetime() - datetime.timedelta(hours=zone)
            if when >= end:
                break
            found.append((when, name))
            observer.date = ephem.Date(when + datetime.timedelta(hours=zone, minutes=1))
    return sorted(found)


def midpoints(events):
    """The midpoints of each run above the horizon (rise to set) and below it (set to rise)."""
    return [a[0] + (b[0] - a[0]) / 2 for a, b in zip(events, events[1:]) if a[1] != b[1]]


def local_time(place_day, clock):
    _, _, _, month, day, _ = place_day
    hours, minutes = clock.split(":")
    return datetime.datetime(1994, month, day, int(hours), int(minutes))


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    binary = sys.argv[1]
    failures = 0
    compared = {"minor": 0, "major": 0}
    for place_day in PLACE_DAYS:
        events = moon_events(place_day)
        middles = midpoints(events)
        for period in periods(binary, place_day):
            kind = period["kind"]
            if kind not in compared:
                continue
            ours = local_time(place_day, period["event"])
            candidates = [e[0] for e in events] if kind == "minor" else middles
            nearest = min(candidates, key=lambda t: abs((t - ours).total_seconds()))
            minutes = (ours - nearest).total_seconds() / 60.0
            compared[kind] += 1
            bad = abs(minutes) > LIMIT_MINUTES
            failures += bad
            print(f"{' '.join(map(str, place_day[:5]))} {kind} {period['event']}: "
                  f"PyEphem {nearest:%H:%M:%S}, {minutes:+.1f} min{'  TOO FAR' if bad else ''}")
    print(f"{compared['minor']} minor and {compared['major']} major periods compared, "
          f"{failures} beyond {LIMIT_MINUTES:g} minutes")
    if compared["minor"] < 6 or compared["major"] < 6:
        print("too few periods compared")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
