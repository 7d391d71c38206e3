#!/usr/bin/env bash
# run-script-test.sh CADHOST SCRIPT EXPECTED STATUS [ARGS...]
# Runs cadhost on SCRIPT in a scratch copy of the host folder; checks the exit status and, when EXPECTED is
# not empty, that the transcript equals it. Paths of the scratch folder read as <host> in the transcript,
# the test modules' folder as <testmodules>.
set -u
cadhost=$1 script=$2 expected=$3 status=$4
shift 4
stage=$(dirname "$cadhost")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -a "$stage" "$scratch/stage"
export CADHOST_SCRATCH="$scratch"
actual="$scratch/transcript"
(cd "$(dirname "$script")" && "$scratch/stage/cadhost" "$@" "$(basename "$script")") >"$actual" 2>"$scratch/stderr"
got=$?
here=$(cd "$(dirname "$script")" && pwd)
sed -i -e "s#$scratch/stage#<host>#g" -e "s#$here#<here>#g" -e "s#${CADHOST_TEST_MODULES:-/nonexistent}#<testmodules>#g" "$actual"
ok=1
if [ "$got" != "$status" ]; then
    echo "exit status $got, expected $status"
    ok=0
fi
if [ -n "$expected" ] && ! diff -u "$expected" "$actual"; then
    ok=0
fi
if [ $ok = 0 ]; then
    echo "--- transcript:"; cat "$actual"
    echo "--- stderr:"; cat "$scratch/stderr"
    exit 1
fi
exit 0
