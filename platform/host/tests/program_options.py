#!/usr/bin/env python3
"""cadhost's command line: what each wrong argument list is told on standard error, and the status.

A usage error (an option it does not know, or one without its argument) names what is wrong and shows the
usage, with status 2; a host folder it cannot use is named in one line, with status 1.

    program_options.py CADHOST
"""
import os
import subprocess
import sys
import tempfile

CADHOST = os.path.abspath(sys.argv[1])
USAGE = "usage: cadhost "


def main():
    failed = 0
    with tempfile.TemporaryDirectory(prefix="cadhost-options-") as folder:
        plain = os.path.join(folder, "plain")
        with open(plain, "w") as f:
            f.write("not a folder\n")
        empty = os.path.join(folder, "empty.scr")
        open(empty, "w").close()
        # arguments, the first line of standard error, whether the usage follows, status
        cases = [
            (["--host-folder", "/nonexistent"],
             "cadhost: cannot use the host folder /nonexistent: No such file or directory", False, 1),
            (["--host-folder", plain, empty], "cadhost: cannot use the host folder %s: it is not a folder" % plain,
             False, 1),
            (["--host-folder", plain + "/x"], "cadhost: cannot use the host folder %s/x: Not a directory" % plain,
             False, 1),
            (["--host-folder", "/nonexistent\x1b[2J"],
             "cadhost: cannot use the host folder /nonexistent\\x1B[2J: No such file or directory", False, 1),
            (["--support"], "cadhost: --support needs a folder", True, 2),
            (["--no-load", "--support"], "cadhost: --support needs a folder", True, 2),
            (["--host-folder"], "cadhost: --host-folder needs a folder", True, 2),
            (["--unknown"], "cadhost: unknown option --unknown", True, 2),
            (["--unknown\x1b[2J\t"], "cadhost: unknown option --unknown\\x1B[2J\\t", True, 2),
            (["--ui=x\x1b[2J"], "cadhost: unknown user interface \"x\\x1B[2J\"", False, 2),
            (["--host-folder", folder, "--support", folder, empty], "", False, 0),
        ]
        for arguments, first, usage, status in cases:
            done = subprocess.run([CADHOST, *arguments], stdin=subprocess.DEVNULL, capture_output=True,
                                  cwd=folder, timeout=60)
            lines = done.stderr.decode(errors="replace").split("\n")
            problems = []
            if lines[0] != first:
                problems.append("standard error begins %r, expected %r" % (lines[0], first))
            if usage != (len(lines) > 1 and lines[1].startswith(USAGE)):
                problems.append("the usage %s" % ("does not follow" if usage else "follows"))
            if not usage and len(lines) > 2:
                problems.append("standard error runs on: %r" % lines[1:])
            if done.returncode != status:
                problems.append("status %d, expected %d" % (done.returncode, status))
            print("%-60r %s" % (arguments, "ok" if not problems else "FAILED"))
            for problem in problems:
                print("    " + problem)
            failed += bool(problems)
        print("%d passed, %d failed" % (len(cases) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
