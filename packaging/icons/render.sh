#!/bin/sh
# Renders the icon's PNG set for the hicolor theme from tavrin.svg; the set is
# kept in the repository, so run this again only after changing the drawing.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" tavrin.svg -o "hicolor/${size}x${size}/tavrin.png"
done
