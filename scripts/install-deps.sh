#!/usr/bin/env bash
# Installs the Debian packages that are missing: "run" for building and running fishin,
# "test" (the default) for that and everything the tests, benchmarks and fuzz runs use.
set -euo pipefail
set_name="${1:-test}"
packages=(build-essential cmake pkg-config libncurses-dev libpng-dev libcups2-dev tzdata)
case "$set_name" in
  run) ;;
  test)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev ncurses-term procps util-linux
               libnova-dev tmux python3 python3-ephem python3-icalendar clang libclang-rt-14-dev
               cups-daemon cups-client libsixel-bin faketime dpkg-dev lintian man-db xvfb kitty
               libgl1-mesa-dri fonts-dejavu-core imagemagick tesseract-ocr tesseract-ocr-eng
               libfuse3-dev fuse3)
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
