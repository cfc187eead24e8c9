#!/usr/bin/env bash
# Photographs a `tidebook-tools sim --report` page in headless Chromium, to look at the charts as
# a browser draws them. Chromium is for this check only: neither ./play nor ./test needs it.
# usage: scripts/report-shot.sh REPORT.html SHOT.png [WIDTH]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 REPORT.html SHOT.png [WIDTH]" >&2
  exit 2
fi
report="$(realpath "$1")" shot="$(realpath -m "$2")" width="${3:-1200}"
browser="$(command -v chromium || command -v chromium-browser || true)"
if [ -z "$browser" ]; then
  echo "Chromium is missing; install it with: sudo apt-get install -y chromium" >&2
  exit 1
fi
# Tall enough for every event graph; the page has no script, so the first paint is the page.
height="$(grep -c '<svg' "$report" | awk '{ print 800 + $1 * 160 }')"
"$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$(mktemp -d)" \
  --window-size="$width,$height" --screenshot="$shot" "file://$report" 2>/dev/null
echo "$shot"
