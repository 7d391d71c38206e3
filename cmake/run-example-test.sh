#!/usr/bin/env bash
# run-example-test.sh CADHOST EXAMPLES NAME EXPECTED [--check-with COMMAND...]
# Runs an example as the README writes it, twice: in a scratch folder laid out like the checkout (build/stage
# a copy of CADHOST's host folder, examples a copy of EXAMPLES), from that folder, `build/stage/cadhost
# examples/NAME.scr`. Both runs must end with status 0 and give the same transcript, which must equal
# EXPECTED when that is not empty; paths of the scratch folder read as <host> (the host folder) and <here>
# (the folder cadhost runs in) in the transcript. A check command runs in the host folder after each run,
# with the path of that run's transcript as its last argument.
set -u
cadhost=$1 examples=$2 name=$3 expected=$4
shift 4
check=()
if [ "${1:-}" = --check-with ]; then shift; check=("$@"); fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/build"
cp -a "$(dirname "$cadhost")" "$scratch/build/stage"
# A fresh host folder: whatever earlier runs left in the result folder is not this test's.
rm -rf "$scratch/build/stage/Rumo/Result" && mkdir -p "$scratch/build/stage/Rumo/Result"
cp -a "$examples" "$scratch/examples"
ok=1
for run in 1 2; do
    transcript="$scratch/transcript$run" errors="$scratch/stderr$run"
    (cd "$scratch" && build/stage/cadhost "examples/$name.scr") >"$transcript" 2>"$errors"
    status=$?
    if [ ${#check[@]} -gt 0 ] && ! (cd "$scratch/build/stage" && "${check[@]}" "$transcript"); then
        echo "run $run: check failed: ${check[*]}"
        ok=0
    fi
    sed -i -e "s#$scratch/build/stage#<host>#g" -e "s#$scratch#<here>#g" "$transcript" "$errors"
    if [ "$status" != 0 ]; then
        echo "run $run: exit status $status, expected 0"
        ok=0
    fi
done
if ! diff -u --label "first run" --label "second run" "$scratch/transcript1" "$scratch/transcript2"; then
    ok=0
fi
if [ -n "$expected" ] && ! diff -u "$expected" "$scratch/transcript1"; then
    ok=0
fi
if [ $ok = 0 ]; then
    for run in 1 2; do
        echo "--- transcript of run $run:"; cat "$scratch/transcript$run"
        echo "--- stderr of run $run:"; cat "$scratch/stderr$run"
    done
    exit 1
fi
exit 0
