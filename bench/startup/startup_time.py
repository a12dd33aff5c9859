#!/usr/bin/python3
"""Compares how long programs take to show their window with a bare Qt window.

usage: startup_time.py [--runs N] [--goal RATIO] [--launcher COMMAND] BARE PROGRAM...

On the X display in DISPLAY (a private Xvfb without a window manager), starts
each program and the bare window in turn, bare first, round after round, and
times each run from the spawn until the X server maps the run's top-level
window, and until the program first draws into it. Each window is then closed
with WM_DELETE_WINDOW, as a window manager does, and the next run waits until
it has gone. Prints, for each program, the median milliseconds of the program
and of the bare window in the same rounds, and their ratio, to the mapped
window and to its first picture; then the median resident memory of each, read
once the window has settled after its first picture, and its ratio to the
bare window's, and where the program's memory beyond the bare window's lies:
in its own file, in Qt's libraries, in the other libraries, in the heap and
anonymous memory, in fonts, or in other files (/proc/<pid>/smaps). A ratio
above its goal is starred. With --launcher (wine, for
the Windows build), every program and the bare window are started through it.
"""
import argparse
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, error, protocol
from Xlib.ext import damage

START_TIMEOUT_S = 20.0
CLOSE_TIMEOUT_S = 10.0
# A WM_DELETE_WINDOW sent the moment a window maps is now and then not handled
# on a busy machine; a window manager's user would ask again.
ASK_AGAIN_S = 0.5
# What a program makes once its window is up (the memo's text box) is made by
# then; its memory is read after it.
SETTLE_S = 0.3


def resident_kib(pid):
    """The process's resident memory in KiB, from /proc."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise SystemExit(f"no VmRSS for process {pid}")


# Where resident memory lies, by the file a mapping shows, in the order printed.
KINDS = ("own file", "Qt", "libraries", "heap, anon", "fonts", "other files")
FONT_SUFFIXES = (".ttf", ".otf", ".ttc", ".pfb", ".pcf", ".pcf.gz")


def kind_of(mapped, program):
    """The kind of a mapping of program, by the path it maps ('' for none)."""
    name = os.path.basename(mapped)
    if not mapped or mapped.startswith("["):
        return "heap, anon"
    if os.path.basename(program).lower() == name.lower():
        return "own file"
    if name.lower().endswith(FONT_SUFFIXES):
        return "fonts"
    if name.startswith(("libQt6", "Qt6")) or "/qt6/plugins/" in mapped:
        return "Qt"
    if ".so" in name or name.lower().endswith(".dll"):
        return "libraries"
    return "other files"


def resident_by_kind(pid, program):
    """The process's resident memory in KiB by kind (KINDS), from /proc/<pid>/smaps."""
    kinds = dict.fromkeys(KINDS, 0)
    kind = "heap, anon"
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split(maxsplit=5)
            if fields and fields[0].endswith(":"):
                if fields[0] == "Rss:":
                    kinds[kind] += int(fields[1])
            elif len(fields) >= 5:
                # A mapping's first line: range, permissions, offset, device, inode, path.
                kind = kind_of(fields[5].strip() if len(fields) > 5 else "", program)
    return kinds


class Screen:
    """The display's root, watched for the top-level windows that appear and go."""

    def __init__(self):
        self.dpy = display.Display()
        self.root = self.dpy.screen().root
        # Mapping and destroying a child of the root are reported to a client
        # that selects SubstructureNotify on the root: no polling, so a run ends
        # on the event itself.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        # A window's first picture is the first change to its contents, which
        # the DAMAGE extension reports. Qt creates its windows without a
        # background, so mapping one changes nothing and the first damage is
        # the program's own first drawing.
        if not self.dpy.has_extension(damage.extname):
            raise SystemExit("the X server has no DAMAGE extension")
        self.dpy.damage_query_version()
        self.damage_notify = self.dpy.extension_event.DamageNotify
        self.dpy.set_error_handler(self.on_error)
        self.wm_pid = self.dpy.intern_atom("_NET_WM_PID")
        self.wm_protocols = self.dpy.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.dpy.intern_atom("WM_DELETE_WINDOW")
        self.dpy.sync()

    @staticmethod
    def on_error(err, request):
        # An InputOnly window (Qt makes some that it never maps) has no
        # contents to watch, and a window may be gone before it is watched.
        if isinstance(err, (error.BadMatch, error.BadWindow, error.BadDrawable)):
            return
        print(f"X error: {err}", file=sys.stderr)

    def next_event(self, deadline):
        """The next event, or None once the deadline has passed."""
        while not self.dpy.pending_events():
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.dpy.fileno()], [], [], min(left, 0.05))
        return self.dpy.next_event()

    def drain(self):
        while self.dpy.pending_events():
            self.dpy.next_event()

    def watch_contents(self, window):
        """Asks for the first change to the contents of window. No round trip:
        the run's clock is going."""
        window.damage_create(damage.DamageReportNonEmpty)
        self.dpy.flush()

    def pid_of(self, window):
        try:
            prop = window.get_full_property(self.wm_pid, Xatom.CARDINAL)
        except error.XError:
            return None
        return prop.value[0] if prop is not None and len(prop.value) else None

    def ask_to_close(self, window):
        message = protocol.event.ClientMessage(
            window=window, client_type=self.wm_protocols, data=(32, [self.wm_delete, X.CurrentTime, 0, 0, 0]))
        try:
            window.send_event(message, event_mask=X.NoEventMask)
            self.dpy.flush()
        except error.XError:
            pass  # already gone


def child_environment(launcher):
    env = dict(os.environ)
    env.pop("WAYLAND_DISPLAY", None)
    if launcher:
        # A Windows program draws through Wine with Qt's own windows platform.
        env.pop("QT_QPA_PLATFORM", None)
    else:
        # scripts/bench runs the other benchmarks offscreen; these runs need the display.
        env["QT_QPA_PLATFORM"] = "xcb"
    return env


def time_one(screen, path, env, launcher):
    """Milliseconds from the spawn of path until its top-level window is
    mapped, and until the program first draws into it; and its resident
    memory in KiB once settled, whole and by kind."""
    screen.drain()
    with tempfile.TemporaryFile() as errors:
        start = time.perf_counter()
        process = subprocess.Popen(launcher + [path], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=errors, env=env)
        window = None
        painted_at = None
        deadline = time.monotonic() + START_TIMEOUT_S
        while painted_at is None:
            # Looks at the process every tenth of a second, so that one that
            # ends before showing anything is reported at once.
            event = screen.next_event(min(deadline, time.monotonic() + 0.1))
            ended = process.poll() is not None
            if ended or time.monotonic() >= deadline:
                process.kill()
                process.wait()
                errors.seek(0)
                sys.stderr.write(errors.read().decode("utf-8", "replace"))
                raise SystemExit(f"{path}: ended with status {process.returncode} before its window was shown"
                                 if ended else f"{path}: no window shown within {START_TIMEOUT_S} s")
            if event is None:
                continue
            if event.type == X.CreateNotify and not event.override:
                # Every new top-level window, before the program can draw in it.
                screen.watch_contents(event.window)
            elif event.type == X.MapNotify and not event.override and window is None:
                mapped_at = time.perf_counter()
                # Another client's window (none is expected on a private display) does not count.
                if screen.pid_of(event.window) in (process.pid, None):
                    window = event.window
            elif event.type == screen.damage_notify and window is not None and event.drawable.id == window.id:
                painted_at = time.perf_counter()
        time.sleep(SETTLE_S)
        resident = resident_kib(process.pid), resident_by_kind(process.pid, path)
        close(screen, process, window)
        if process.returncode not in (0, -9):
            errors.seek(0)
            sys.stderr.write(errors.read().decode("utf-8", "replace"))
            raise SystemExit(f"{path}: exited with status {process.returncode}")
    return (mapped_at - start) * 1000.0, (painted_at - start) * 1000.0, resident


def close(screen, process, window):
    """Closes the window as a window manager does, and waits until the process
    and its window are gone, so that the next run starts on an idle server. A
    program that will not close is killed: its time is already taken."""
    deadline = time.monotonic() + CLOSE_TIMEOUT_S
    while process.poll() is None and time.monotonic() < deadline:
        screen.ask_to_close(window)
        try:
            process.wait(ASK_AGAIN_S)
        except subprocess.TimeoutExpired:
            pass
    if process.poll() is None:
        print(f"warning: {process.args[0]} ignored WM_DELETE_WINDOW for {CLOSE_TIMEOUT_S} s; killed",
              file=sys.stderr)
        process.kill()
        process.wait()
    # The server destroys a client's windows once it sees the connection end.
    deadline = time.monotonic() + CLOSE_TIMEOUT_S
    while True:
        event = screen.next_event(deadline)
        if event is None or (event.type == X.DestroyNotify and event.window.id == window.id):
            return


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=20, help="timed runs of each program and as many of the bare window")
    parser.add_argument("--goal", type=float, default=1.15, help="ratio to the bare window that the programs keep within")
    parser.add_argument("--memory-goal", type=float, default=1.05,
                        help="ratio to the bare window's resident memory that the programs keep within")
    parser.add_argument("--launcher", default="", help="command that starts each program, such as wine")
    parser.add_argument("bare")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args(argv[1:])

    screen = Screen()
    launcher = args.launcher.split()
    env = child_environment(launcher)
    # One untimed round first: the files come into the page cache and the font
    # cache is read once, for every program alike.
    for path in [args.bare] + args.programs:
        time_one(screen, path, env, launcher)
    # For each program: its (mapped, picture) times and the bare window's.
    times = {path: ([], []) for path in args.programs}
    # Bare and program alternate, and every round passes over all programs, so
    # that a build running beside the measurement weighs on all of them alike.
    for _ in range(args.runs):
        for path in args.programs:
            own, bare = times[path]
            bare.append(time_one(screen, args.bare, env, launcher))
            own.append(time_one(screen, path, env, launcher))

    print(f"start-up in ms, median of {args.runs} runs each, alternating with the bare window")
    print(f"{'':<10} {'to the mapped window':^26}   {'to its first picture':^26}")
    print(f"{'program':<10} " + "   ".join([f"{'program':>8} {'bare':>8} {'ratio':>8}"] * 2))
    for path in args.programs:
        own, bare = times[path]
        cells = []
        for which in (0, 1):
            own_ms = statistics.median(t[which] for t in own)
            bare_ms = statistics.median(t[which] for t in bare)
            ratio = own_ms / bare_ms
            star = "*" if ratio > args.goal else " "
            cells.append(f"{own_ms:>8.1f} {bare_ms:>8.1f} {ratio:>7.2f}{star}")
        print(f"{os.path.basename(path):<10} " + "   ".join(cells))
    print(f"* above {args.goal:.2f} times the bare window")
    print()
    print(f"resident memory in MiB once the window has settled, median of {args.runs} runs each")
    print(f"{'program':<10} {'program':>8} {'bare':>8} {'ratio':>8}")
    for path in args.programs:
        own, bare = times[path]
        own_mib = statistics.median(t[2][0] for t in own) / 1024
        bare_mib = statistics.median(t[2][0] for t in bare) / 1024
        ratio = own_mib / bare_mib
        star = "*" if ratio > args.memory_goal else " "
        print(f"{os.path.basename(path):<10} {own_mib:>8.1f} {bare_mib:>8.1f} {ratio:>7.3f}{star}")
    print(f"* above {args.memory_goal:.2f} times the bare window")
    print()
    print("where the program's resident memory beyond the bare window's lies, in KiB, medians of each")
    print(f"{'program':<10} " + " ".join(f"{kind:>11}" for kind in KINDS))
    for path in args.programs:
        own, bare = times[path]
        cells = [statistics.median(t[2][1][kind] for t in own) - statistics.median(t[2][1][kind] for t in bare)
                 for kind in KINDS]
        print(f"{os.path.basename(path):<10} " + " ".join(f"{cell:>+11.0f}" for cell in cells))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
