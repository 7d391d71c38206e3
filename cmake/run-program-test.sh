#!/usr/bin/env bash
# run-program-test.sh PROGRAM SCRIPT EXPECTED STATUS [ERRORS]
# Runs a dialog program headless on SCRIPT (as UI_SCRIPT names it, without a display), and checks its exit
# status, that its transcript equals EXPECTED, and, when given, that its standard error equals ERRORS.
# The script's folder reads as <here> in what it writes. SCRIPT "-": no script at all.
set -u
program=$1 script=$2 expected=$3 status=$4 errors=${5:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ "$script" = - ]; then
    here=$(dirname "$expected")
    env -u DISPLAY -u UI_SCRIPT "$program" >"$scratch/out" 2>"$scratch/err"
else
    here=$(cd "$(dirname "$script")" && pwd)
    (cd "$here" && env -u DISPLAY UI_SCRIPT="$(basename "$script")" "$program") >"$scratch/out" 2>"$scratch/err"
fi
got=$?
sed -i -e "s#$here#<here>#g" "$scratch/out" "$scratch/err"
ok=1
if [ "$got" != "$status" ]; then
    echo "exit status $got, expected $status"
    ok=0
fi
diff -u "$expected" "$scratch/out" || ok=0
if [ -n "$errors" ]; then diff -u "$errors" "$scratch/err" || ok=0; fi
if [ $ok = 0 ]; then
    echo "--- transcript:"; cat "$scratch/out"
    echo "--- stderr:"; cat "$scratch/err"
    exit 1
fi
exit 0
