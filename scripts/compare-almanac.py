#!/usr/bin/env python3
"""Compares two fishin-almanac builds over every day of 1994 at five places under four TZ settings.

The clock-time table must be the same bytes; --hours and --curve values may differ by at most
1e-9; the --chart pictures of the 1st, 11th and 21st of every month must be the same bytes.
Used to check that a change to the arithmetic of the astronomy or to the chart's computation
leaves the results alone:

    scripts/compare-almanac.py OLD_BINARY NEW_BINARY
"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# Latitude DDMM, longitude DDDMM west, zone: the corners and the middle of the state's towns.
PLACES = [("3702", "8803", "6"), ("3803", "8430", "5"), ("3645", "8611", "6"),
          ("3905", "8430", "5"), ("3658", "8905", "6")]
ZONES = ["EST5EDT", "CST6CDT", "CST6", "EST5"]
TOLERANCE = 1e-9
DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
CHART_DAYS = [1, 11, 21]


def run(binary, zone, arguments):
    environment = dict(os.environ, TZ=zone)
    result = subprocess.run([binary] + arguments, env=environment, capture_output=True, check=True)
    return result.stdout.decode("ascii")


def numbers(text):
    """Every field of a text that reads as a number, and the other fields as they are."""
    fields = []
    for line in text.splitlines():
        for field in line.replace(",", " ").split():
            try:
                fields.append(float(field))
            except ValueError:
                fields.append(field)
    return fields


def largest_difference(old, new):
    """The largest difference of two number lists, or None when their shapes differ."""
    a, b = numbers(old), numbers(new)
    if len(a) != len(b):
        return None
    largest = 0.0
    for x, y in zip(a, b):
        if isinstance(x, float) and isinstance(y, float):
            largest = max(largest, abs(x - y))
        elif x != y:
            return None
    return largest


def compare_numbers(what, old, new, failures):
    difference = largest_difference(old, new)
    if difference is None or difference > TOLERANCE:
        failures.append(f"{what}: largest difference {difference}")
    return difference or 0.0


def compare_place(old_binary, new_binary, zone, place):
    failures = []
    table = list(place) + ["1", "1", "365"]
    name = f"TZ={zone} {' '.join(place)}"
    if run(old_binary, zone, table) != run(new_binary, zone, table):
        failures.append(f"{name}: the table differs")
    hours = compare_numbers(f"{name} --hours", run(old_binary, zone, ["--hours"] + table),
                            run(new_binary, zone, ["--hours"] + table), failures)
    curve = 0.0
    for month, days in enumerate(DAYS_IN_MONTH, start=1):
        for day in range(1, days + 1):
            arguments = ["--curve"] + list(place) + [str(month), str(day)]
            curve = max(curve, compare_numbers(f"{name} --curve {month} {day}",
                                               run(old_binary, zone, arguments),
                                               run(new_binary, zone, arguments), failures))
    with tempfile.TemporaryDirectory() as scratch:
        for month in range(1, 13):
            for day in CHART_DAYS:
                pictures = []
                for binary, file in ((old_binary, "old.png"), (new_binary, "new.png")):
                    path = os.path.join(scratch, file)
                    run(binary, zone, ["--chart", path] + list(place) + [str(month), str(day)])
                    with open(path, "rb") as picture:
                        pictures.append(picture.read())
                if pictures[0] != pictures[1]:
                    failures.append(f"{name} --chart {month} {day}: the pictures differ")
    return failures, hours, curve


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    old_binary, new_binary = sys.argv[1], sys.argv[2]
    jobs = [(zone, place) for zone in ZONES for place in PLACES]
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        results = list(pool.map(lambda job: compare_place(old_binary, new_binary, *job), jobs))
    failures = [failure for result in results for failure in result[0]]
    for failure in failures:
        print(failure)
    failed = sum(1 for result in results if result[0])
    print(f"--hours largest difference {max(r[1] for r in results):.3g}, "
          f"--curve largest difference {max(r[2] for r in results):.3g}")
    print(f"{len(jobs) - failed} passed, {failed} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
