#!/usr/bin/env bash
# regress.sh TARGET DIR... — runs a fuzz target once over every file of the folders (its corpus and the
# inputs that once made it fail), without fuzzing: any failure among them fails the run.
set -euo pipefail
target=$1
shift
files=()
for dir in "$@"; do
    [ -d "$dir" ] || continue
    while IFS= read -r -d '' file; do files+=("$file"); done < <(find "$dir" -type f ! -name '.*' -print0 | sort -z)
done
[ ${#files[@]} -gt 0 ] || { echo "no inputs for $(basename "$target")"; exit 1; }
exec "$target" -rss_limit_mb=4096 -timeout=60 "${files[@]}"
