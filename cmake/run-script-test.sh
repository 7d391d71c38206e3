#!/usr/bin/env bash
# run-script-test.sh CADHOST SCRIPT EXPECTED STATUS [ARGS...] [--errors ERRORS] [--check-with COMMAND...]
# Runs cadhost on SCRIPT in a scratch copy of the host folder; checks the exit status and, when EXPECTED is
# not empty, that the transcript equals it, and, when ERRORS is given, that standard error equals that. Paths of the scratch folder read as <host> in the transcript,
# the test modules' folder as <testmodules>. cadhost runs in the script's folder, or in the scratch host
# folder when CADHOST_TEST_IN_HOST_FOLDER is set; a check command runs there afterwards with the
# transcript's path as its last argument.
set -u
cadhost=$1 script=$2 expected=$3 status=$4
shift 4
args=() check=() errors=
while [ $# -gt 0 ]; do
    if [ "$1" = --check-with ]; then shift; check=("$@"); break; fi
    if [ "$1" = --errors ]; then errors=$2; shift 2; continue; fi
    args+=("$1"); shift
done
stage=$(dirname "$cadhost")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -a "$stage" "$scratch/stage"
# A fresh host folder: whatever earlier runs left in the result folder is not this test's.
rm -rf "$scratch/stage/Rumo/Result" && mkdir -p "$scratch/stage/Rumo/Result"
export CADHOST_SCRATCH="$scratch"
actual="$scratch/transcript"
here=$(cd "$(dirname "$script")" && pwd)
if [ -n "${CADHOST_TEST_IN_HOST_FOLDER:-}" ]; then
    (cd "$scratch/stage" && "$scratch/stage/cadhost" "${args[@]}" "$here/$(basename "$script")") >"$actual" 2>"$scratch/stderr"
else
    (cd "$here" && "$scratch/stage/cadhost" "${args[@]}" "$(basename "$script")") >"$actual" 2>"$scratch/stderr"
fi
got=$?
ok=1
if [ ${#check[@]} -gt 0 ] && ! (cd "$scratch/stage" && "${check[@]}" "$actual"); then
    echo "check failed: ${check[*]}"
    ok=0
fi
sed -i -e "s#$scratch/stage#<host>#g" -e "s#$here#<here>#g" -e "s#${CADHOST_TEST_MODULES:-/nonexistent}#<testmodules>#g" \
    "$actual" "$scratch/stderr"
if [ "$got" != "$status" ]; then
    echo "exit status $got, expected $status"
    ok=0
fi
if [ -n "$expected" ] && ! diff -u "$expected" "$actual"; then
    ok=0
fi
if [ -n "$errors" ] && ! diff -u "$errors" "$scratch/stderr"; then
    ok=0
fi
if [ $ok = 0 ]; then
    echo "--- transcript:"; cat "$actual"
    echo "--- stderr:"; cat "$scratch/stderr"
    exit 1
fi
exit 0
