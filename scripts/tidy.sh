#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the sources of a configured build and fails on any warning.
#   scripts/tidy.sh [-j JOBS] [-p BUILD_DIR] [FILE...]
# With no files it checks every source and test the build compiles. A full pass parses each file's headers anew:
# expect about half a minute of processor time a file.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=2
build=build/release
while getopts "j:p:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    p) build=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if ! command -v clang-tidy >/dev/null; then
  echo "no clang-tidy: scripts/setup.sh installs it" >&2
  exit 2
fi
if [[ ! -f $build/compile_commands.json ]]; then
  echo "no $build/compile_commands.json: configure first (cmake --preset release)" >&2
  exit 2
fi
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(python3 -c '
import json, os, sys
root = os.getcwd() + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root + "src/") or path.startswith(root + "tests/"):
        print(path[len(root):])
' "$build/compile_commands.json" | sort -u)
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A warning leaves clang-tidy's exit status 0; a file it could not parse, or a crash, does not.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
  'log="$3/$(echo "$2" | tr / _)"; clang-tidy -p "$1" --quiet "$2" > "$log.log" 2>&1 || echo "$2" > "$log.failed"' \
  _ "$build" {} "$out"
# Each header's warnings come once for every file that includes it: print each warning once.
cat "$out"/*.log | grep -E '^[^ ].*: (warning|error): ' | sed "s#^$PWD/##" | sort -u > "$out/all.txt" || true
failed=$(cat "$out"/*.failed 2>/dev/null || true)
if [[ -s $out/all.txt || -n $failed ]]; then
  cat "$out/all.txt"
  for file in $failed; do
    tail -n 20 "$out/$(echo "$file" | tr / _).log"
    echo "clang-tidy: could not check $file"
  done
  echo "clang-tidy: $(wc -l < "$out/all.txt") warnings in ${#files[@]} files"
  exit 1
fi
echo "clang-tidy: clean, ${#files[@]} files"
