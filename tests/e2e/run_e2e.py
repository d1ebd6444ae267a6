#!/usr/bin/python3
"""End to end: the built editor in an X server of its own, driven from outside.

    tests/e2e/run_e2e.py [--build-dir DIR] [--flow NAME]... [--keep]

Takes from the build folder (default $BUILD_DIR, else ./build) the executable
brv2000-editor with its Graphics folder, tools/write-sample-data and
tests/e2e/e2e-data; builds nothing. Each flow gets a program folder of its
own (the executable, Graphics and a fresh small sample Data folder) and an
Xvfb of its own, and is driven with xdotool: pointer moves, clicks and keys
at the pixel positions of the windows' layouts. Screenshots go to
<build>/e2e-screenshots/. Prints one line per flow and a summary line; the
exit status is 1 when a flow failed.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import flows  # noqa: E402
from program import Build  # noqa: E402
from xsession import PROCESSES, Failure, XServer  # noqa: E402


def run_flow(name, flow, build, work, screenshots):
    folder = os.path.join(work, name)
    x = XServer(os.path.join(work, f"{name}-xvfb.log"))
    try:
        return flow(flows.Context(build, x, folder, screenshots))
    finally:
        PROCESSES.stop_all()  # the program, if a failure left it running, and the X server
        x.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.environ.get("BUILD_DIR", "build"))
    parser.add_argument("--flow", action="append", choices=[n for n, _ in flows.FLOWS],
                        help="run only this flow (may be given more than once)")
    parser.add_argument("--keep", action="store_true",
                        help="keep the program folders (they are kept anyway when a flow fails)")
    args = parser.parse_args()

    build = Build(args.build_dir)
    chosen = [(n, f) for n, f in flows.FLOWS if not args.flow or n in args.flow]
    missing = build.missing()
    for tool in ("Xvfb", "xdotool", "xwd"):
        if shutil.which(tool) is None:
            missing.append(tool)
    if missing:
        for name, _ in chosen:
            print(f"FAIL {name}: not run: missing {', '.join(missing)}")
        print(f"e2e: 0 passed, {len(chosen)} failed, of {len(chosen)} flows")
        return 1

    for name, _ in chosen:
        for picture in flows.PICTURES.get(name, ()):
            try:
                os.remove(os.path.join(build.screenshots, picture))
            except FileNotFoundError:
                pass
    work = tempfile.mkdtemp(prefix="brv-e2e-")
    failed = 0
    try:
        for name, flow in chosen:
            started = time.monotonic()
            try:
                note = run_flow(name, flow, build, work, build.screenshots)
                print(f"PASS {name}: {note} ({time.monotonic() - started:.1f} s)", flush=True)
            except Failure as failure:
                failed += 1
                print(f"FAIL {name}: {failure}", flush=True)
            except Exception:  # the suite's own fault: say where
                failed += 1
                print(f"FAIL {name}: the suite itself failed:\n{traceback.format_exc()}", flush=True)
    finally:
        PROCESSES.stop_all()
        if failed or args.keep:
            print(f"e2e: program folders and logs kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    print(f"e2e: {len(chosen) - failed} passed, {failed} failed, of {len(chosen)} flows; "
          f"screenshots in {build.screenshots}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
