#!/bin/sh
# Screenshots of every road layout from above and of every theme from behind the runner, under Xvfb, into
# the folder given (default /tmp/road-screens): build first (build/release/road_preview).
set -e
out=${1:-/tmp/road-screens}
mkdir -p "$out"
here=$(cd "$(dirname "$0")/.." && pwd)
script=$(mktemp)
for layout in 0 1 2 3 4; do
  printf 'preview %s %s top\nwait 0.3\nscreenshot %s/layout%s_top.png\n' "$layout" "$layout" "$out" "$layout" >> "$script"
done
for theme in 0 1 2 3 4 5 6 7 8; do
  layout=$((theme % 5))
  printf 'preview %s %s start\nrun\nwait 3\nscreenshot %s/theme%s_run.png\n' "$layout" "$theme" "$out" "$theme" >> "$script"
  printf 'preview %s %s battle\nwait 0.5\nscreenshot %s/theme%s_battle.png\n' "$layout" "$theme" "$out" "$theme" >> "$script"
done
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a "$here/build/release/road_preview" --assets "$here/assets" --script "$script" >/dev/null
rm -f "$script"
echo "screenshots in $out"
