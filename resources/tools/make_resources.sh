#!/bin/sh
# Regenerates the shipped pictures and sounds under resources/. Their output is
# committed, so a normal build never runs this.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
res=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$here" -B "$work" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work" >/dev/null
QT_QPA_PLATFORM=offscreen "$work/make_pictures" "$res/pictures"
python3 "$here/make_sounds.py" "$res/sounds"
