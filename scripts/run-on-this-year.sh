#!/usr/bin/env bash
# Starts PROGRAM (run.sh: fishin) on this year's predictions: with "--year YYYY", the year
# of today's date, or of the date FISHIN_TODAY gives where it names a real day from 1900
# to 2099 (as the program itself reads it), unless the arguments hold a --year of their
# own. Every argument is passed on as given.
#   scripts/run-on-this-year.sh PROGRAM [ARGUMENT...]
set -euo pipefail
if (($# < 1)); then
  echo "usage: $0 PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
program="$1"
shift
for argument in "$@"; do
  if [ "$argument" = "--year" ]; then exec "$program" "$@"; fi
done
today="$(date +%F)"
given="${FISHIN_TODAY:-}"
# Noon, so that a zone whose clocks skip midnight still has the day.
if [[ "$given" =~ ^(19|20)[0-9]{2}-[0-9]{2}-[0-9]{2}$ ]] &&
   [ "$(date -d "$given 12:00" +%F 2>/dev/null)" = "$given" ]; then
  today="$given"
fi
year="${today%%-*}"
if ((10#$year >= 1900 && 10#$year <= 2099)); then
  exec "$program" --year "$year" "$@"
fi
exec "$program" "$@"
