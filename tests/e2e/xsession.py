"""An X server of our own (Xvfb) and what a user does in it (xdotool).

Every process started here is put in a process group of its own and is
ended by its PID (its group with it) when it is stopped, when the suite
ends, and when the suite itself is ended by a signal. Every wait is bounded.
"""

import atexit
import os
import select
import signal
import socket
import struct
import subprocess
import time

import picture


class Failure(Exception):
    """A flow's check failed; the text says what the user would have seen."""


def wait_until(what, predicate, timeout, interval=0.05):
    """predicate()'s first true value, polled until timeout seconds pass."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"{what} (waited {timeout:g} s)")
        time.sleep(interval)


class Processes:
    """The processes the suite started, each ended by its PID."""

    def __init__(self):
        self.running = []

    def start(self, argv, **kwargs):
        process = subprocess.Popen(argv, start_new_session=True, **kwargs)
        self.running.append(process)
        return process

    def stop(self, process, grace=3.0):
        if process in self.running:
            self.running.remove(process)
        for sig in (signal.SIGTERM, signal.SIGKILL):
            if process.poll() is not None:
                break
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                break
            try:
                process.wait(timeout=grace)
            except subprocess.TimeoutExpired:
                continue
        # Whatever the process left in its group goes too.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        if process.poll() is None:
            process.wait(timeout=grace)

    def stop_all(self):
        for process in reversed(list(self.running)):
            self.stop(process)


PROCESSES = Processes()
atexit.register(PROCESSES.stop_all)


def _end_on_signal(signum, _frame):
    PROCESSES.stop_all()
    raise SystemExit(128 + signum)


for _sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    signal.signal(_sig, _end_on_signal)


class XServer:
    """Xvfb on the first free display, found with -displayfd."""

    def __init__(self, log_path, size="1280x1024x24"):
        read_end, write_end = os.pipe()
        self.log = open(log_path, "wb")
        self.process = PROCESSES.start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL,
            stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write_end)
        text = b""
        deadline = time.monotonic() + 15
        try:
            while not text.endswith(b"\n"):
                left = deadline - time.monotonic()
                ready = select.select([read_end], [], [], max(0.0, left))[0]
                if not ready:
                    raise Failure("Xvfb did not report its display (waited 15 s)")
                part = os.read(read_end, 64)
                if not part:
                    raise Failure(f"Xvfb ended at start-up; see {log_path}")
                text += part
        except Failure:
            self.stop()
            raise
        finally:
            os.close(read_end)
        self.display = int(text.strip())
        self.env = dict(os.environ, DISPLAY=f":{self.display}")
        self.env.pop("XAUTHORITY", None)

    def stop(self):
        PROCESSES.stop(self.process)
        self.log.close()

    # --- xdotool -------------------------------------------------------

    def xdotool(self, *args, timeout=10):
        """Runs xdotool; its exit status and output (searches exit 1 on no match)."""
        try:
            done = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                  capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(map(str, args))} did not return")
        self.last_error = done.stderr.decode(errors="replace").strip()
        return done.returncode, done.stdout.decode(errors="replace")

    def act(self, *args, timeout=10):
        """An xdotool action, which must succeed."""
        code, _ = self.xdotool(*args, timeout=timeout)
        if code != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))} failed: {self.last_error}")

    def windows(self, pid=None, name=None):
        """The visible (mapped) windows of a process or with a name."""
        args = ["search", "--all", "--onlyvisible"]
        if pid is not None:
            args += ["--pid", pid]
        if name is not None:
            args += ["--name", name]
        _, out = self.xdotool(*args)
        return [int(w) for w in out.split()]

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen, or None if it went."""
        code, out = self.xdotool("getwindowgeometry", "--shell", window)
        if code != 0:
            return None
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        try:
            return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        except KeyError:
            return None

    def pointer(self):
        _, out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values.get("X", -1)), int(values.get("Y", -1))

    def move(self, x, y):
        # Not "mousemove --sync": it waits for ever when the pointer is there already.
        self.act("mousemove", x, y)
        wait_until(f"the pointer did not reach {x}, {y}", lambda: self.pointer() == (x, y), 5)

    def click(self, x, y, button=1):
        self.move(x, y)
        time.sleep(0.05)
        self.act("click", button)

    def press(self, x, y, button=1):
        self.move(x, y)
        self.act("mousedown", button)

    def release(self, x, y, button=1):
        self.move(x, y)
        self.act("mouseup", button)

    def key(self, *keys):
        self.act("key", "--delay", 40, *keys)

    def type(self, text):
        self.act("type", "--delay", 40, text, timeout=30)

    def focus(self, window):
        self.act("windowfocus", "--sync", window)

    # --- pictures ------------------------------------------------------

    def screenshot(self, window):
        try:
            done = subprocess.run(["xwd", "-silent", "-nobdrs", "-id", str(window)], env=self.env,
                                  capture_output=True, timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("xwd did not return")
        if done.returncode != 0:
            raise Failure(f"xwd could not read window {window}: "
                          f"{done.stderr.decode(errors='replace').strip()}")
        return picture.from_xwd(done.stdout)

    # --- closing a window as a window manager's close box does ---------

    def close_window(self, window):
        """Sends WM_DELETE_WINDOW, what a window manager's close box sends.

        The xdotool of Debian 12 has no command for it, so this speaks the
        X protocol itself: InternAtom twice, then SendEvent of a
        ClientMessage to the window.
        """
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.settimeout(10)
            try:
                s.connect(f"/tmp/.X11-unix/X{self.display}")
            except OSError:  # a server that could not make the socket file listens on this name alone
                s.connect(f"\0/tmp/.X11-unix/X{self.display}")
            s.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
            head = _receive(s, 8)
            if head[0] != 1:
                raise Failure("the X server refused the suite's connection")
            _receive(s, struct.unpack("<H", head[6:8])[0] * 4)
            protocols = _intern_atom(s, b"WM_PROTOCOLS")
            delete = _intern_atom(s, b"WM_DELETE_WINDOW")
            event = struct.pack("<BBHII5I", 33, 32, 0, window, protocols, delete, 0, 0, 0, 0)
            s.sendall(struct.pack("<BBHII", 25, 0, 11, window, 0) + event)
            # GetInputFocus: its reply says that the server has had the event.
            s.sendall(struct.pack("<BxH", 43, 1))
            while _receive(s, 32)[0] != 1:
                pass


def _receive(s, count):
    data = b""
    while len(data) < count:
        part = s.recv(count - len(data))
        if not part:
            raise Failure("the X server closed the suite's connection")
        data += part
    return data


def _intern_atom(s, name):
    padded = name + b"\0" * (-len(name) % 4)
    s.sendall(struct.pack("<BBHHxx", 16, 0, 2 + len(padded) // 4, len(name)) + padded)
    while True:
        reply = _receive(s, 32)
        if reply[0] == 1:
            return struct.unpack("<I", reply[8:12])[0]
        if reply[0] == 0:
            raise Failure(f"InternAtom {name.decode()} failed")
