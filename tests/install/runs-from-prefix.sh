#!/usr/bin/env bash
# Installs the game into a scratch prefix away from the source tree, starts it there in a virtual display for a few
# seconds, and reads its log: the main menu must start from the installed assets, with no error.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
test -x "$scratch/prefix/bin/duskline"
test -f "$scratch/prefix/share/duskline/assets/settings.json"
# The source tree's assets are out of reach: the game can only have read the installed ones.
cd "$scratch"
log="$scratch/data/duskline.log"
# The game runs until its menu has started (a sanitizer build on a busy machine takes far longer than a release one)
# and a little after, then is stopped; stopping by itself before that is a failure.
xvfb-run -a "$scratch/prefix/bin/duskline" --data-dir "$scratch/data" --size 360x640 >"$scratch/out.txt" 2>&1 &
game=$!
for _ in $(seq 1 600); do
  grep -qs "\[I\] OnStart$" "$log" && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
sleep 2
if ! kill -0 "$game" 2>/dev/null; then
  wait "$game" && status=0 || status=$?
  echo "the installed game stopped by itself (status $status)"
  cat "$scratch/out.txt"
  exit 1
fi
kill "$game"
wait "$game" || true
pkill -f "$scratch/prefix/bin/duskline" || true
if grep -q "\[E\]" "$log"; then
  echo "the installed game logged errors:"
  grep "\[E\]" "$log" | head -20
  exit 1
fi
grep -q "\[I\] OnStart$" "$log" || {
  echo "the installed game never showed its menu"
  tail -20 "$log"
  exit 1
}
grep -q "assets: $scratch/prefix/share/duskline/assets" "$log" || {
  echo "the log does not say the installed assets were read"
  exit 1
}
echo "installed game ran from $scratch/prefix"
