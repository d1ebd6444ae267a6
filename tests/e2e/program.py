"""The program as a user has it: its executable and Graphics folder copied
from the build into a folder of their own with a fresh sample Data folder,
started in the suite's X server, and its data files watched from outside.
"""

import os
import shutil
import subprocess
import time

from xsession import PROCESSES, Failure, wait_until

DATA_FILES = ("Country.bin", "Division.bin", "FedCups.bin", "Cups.bin",
              "Shields.bin", "Playoffs.bin", "Clubs.bin", "Players.bin")
WRITTEN_FILES = tuple(f for f in DATA_FILES if f != "Country.bin")

TITLE = "Data Editor"


class Build:
    """What the suite takes from a build folder; it builds nothing itself."""

    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self.program = os.path.join(self.folder, "brv2000-editor")
        self.graphics = os.path.join(self.folder, "Graphics")
        self.e2e_data = os.path.join(self.folder, "tests", "e2e", "e2e-data")
        self.write_sample_data = os.path.join(self.folder, "tools", "write-sample-data")
        self.hold = os.path.join(self.folder, "tests", "e2e", "e2e-hold.so")
        self.screenshots = os.path.join(self.folder, "e2e-screenshots")

    def missing(self):
        needed = (self.program, self.graphics, self.e2e_data, self.write_sample_data, self.hold)
        return [p for p in needed if not os.path.exists(p)]


class FileState:
    """The eight data files as they are on disk: bytes and identity."""

    def __init__(self, data_folder):
        self.names = sorted(os.listdir(data_folder))
        self.files = {}
        for name in DATA_FILES:
            path = os.path.join(data_folder, name)
            if os.path.lexists(path):
                info = os.lstat(path)
                content = open(path, "rb").read() if os.path.isfile(path) else None
                self.files[name] = (content, info.st_ino, info.st_mtime_ns)

    def content(self, name):
        return self.files[name][0]

    def identity(self, name):
        return self.files[name][1:]


class Program:
    def __init__(self, build, x, folder):
        self.build = build
        self.x = x
        self.folder = folder
        self.data = os.path.join(folder, "Data")
        self.original = os.path.join(folder, "original-Data")
        self.process = None
        os.makedirs(folder)
        shutil.copy2(build.program, folder)
        shutil.copytree(build.graphics, os.path.join(folder, "Graphics"))
        run([build.write_sample_data, "small", self.data])
        shutil.copytree(self.data, self.original)

    def start(self, env=None, log="program"):
        """Starts the program; env adds to its environment, log names its output files."""
        runtime = os.path.join(self.folder, "run")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(self.x.env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime, **(env or {}))
        self.log = log
        self.stdout = open(os.path.join(self.folder, log + ".out"), "wb")
        self.stderr = open(os.path.join(self.folder, log + ".err"), "wb")
        self.process = PROCESSES.start([os.path.join(self.folder, "brv2000-editor")], env=env,
                                       cwd=self.folder, stdin=subprocess.DEVNULL,
                                       stdout=self.stdout, stderr=self.stderr)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def windows(self):
        return self.x.windows(pid=self.process.pid) if self.running() else []

    def main_window(self, timeout=30):
        def found():
            if not self.running():
                raise Failure(f"the program ended before its main window showed "
                              f"(exit {self.process.returncode}){self.last_words()}")
            named = self.x.windows(pid=self.process.pid, name=f"^{TITLE}$")
            return named[0] if named else None
        return wait_until(f'no window titled "{TITLE}" appeared', found, timeout)

    def wait_for_end(self, what, timeout=15):
        wait_until(what, lambda: not self.running(), timeout)
        return self.process.returncode

    def last_words(self):
        """The end of the program's error output, for a failure's reason."""
        try:
            with open(os.path.join(self.folder, getattr(self, "log", "program") + ".err"), "rb") as f:
                lines = f.read().decode(errors="replace").strip().splitlines()
        except OSError:
            return ""
        lines = [line for line in lines if line.strip()][-3:]
        return ("; it said: " + " | ".join(lines)) if lines else ""

    def files(self):
        return FileState(self.data)

    def wait_for_save(self, before, timeout=30):
        """Waits until a save has replaced every writable file; the state after."""
        def pending(now):
            return [n for n in WRITTEN_FILES if n in before.files and n in now.files
                    and now.identity(n) == before.identity(n)]
        try:
            wait_until("", lambda: not pending(self.files()), timeout)
        except Failure:
            raise Failure("the save did not rewrite " + ", ".join(pending(self.files()))
                          + f" (waited {timeout} s){self.last_words()}")
        time.sleep(0.5)  # the save window's pause, then it hides
        return self.files()

    def expected(self, name, edits):
        """The folder the data layer writes for the same edits of the original files."""
        folder = os.path.join(self.folder, "expected-" + name)
        run([self.build.e2e_data, "edit", self.original, folder, *edits])
        return folder

    def differences(self, expected_folder, limit=6):
        """The fields in which the program's files differ from a folder's, for a reason."""
        done = subprocess.run([self.build.e2e_data, "diff", expected_folder, self.data],
                              capture_output=True, timeout=60)
        lines = done.stdout.decode(errors="replace").splitlines()
        if done.returncode == 2 or done.returncode == 3:
            return done.stderr.decode(errors="replace").strip()
        more = f"; and {len(lines) - limit} more" if len(lines) > limit else ""
        return "; ".join(lines[:limit]) + more


def run(argv):
    done = subprocess.run(argv, capture_output=True, timeout=120)
    if done.returncode != 0:
        raise Failure(f"{os.path.basename(argv[0])} failed: "
                      f"{done.stderr.decode(errors='replace').strip()}")
    return done.stdout
