"""End-to-end harness: the real programs on a private X server, read and driven through the
accessibility bus (AT-SPI), the way a screen reader or a person sees them.

A `Desktop` starts its own Xvfb, session bus and accessibility bus, so tests never touch the
user's desktop and can run side by side. Programs started with `Desktop.launch` get Qt's
accessibility bridge switched on; tests then find controls by accessible name and role, read
their text, value and states, press them through their AT-SPI action or click them with the
real pointer (xdotool) at their screen extents, and read pixels from screenshots. A search
does not go through the rows of lists, tables and trees it passes (ask the view itself for its
rows), so it costs the same beside a list of a million lines as beside an empty one.

Every wait is bounded and fails with a message that says what was awaited; `main` takes a
screenshot and dumps the accessible tree of each program when a test fails.

It uses libatspi through GObject introspection (Debian's python3-gi and gir1.2-atspi-2.0), so
it runs with Debian's /usr/bin/python3, not a python3 of pyenv or a virtualenv.
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
from dataclasses import dataclass
from pathlib import Path

# AT-SPI connects to the session bus it finds in the environment the first time it is used,
# so it is imported only once the desktop has its own bus (Desktop.start).
Atspi = None


class E2EError(AssertionError):
    """A check of an end-to-end test failed."""


def check(condition, message):
    if not condition:
        raise E2EError(message)


def wait_until(predicate, timeout, what, interval=0.05):
    """Polls predicate until it returns a true value, which is returned; after timeout seconds
    raises E2EError naming what was awaited. Errors from the accessibility bus count as
    "not yet": objects come and go while windows open and close."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = predicate()
            if result:
                return result
        except E2EError:
            raise
        except Exception as e:  # GLib.Error from a vanished object, mostly
            last_error = e
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise E2EError(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(interval)


def _libc():
    return ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # Children end with the test process even when it is killed (a CTest timeout), so no
    # X server or bus is left behind.
    PR_SET_PDEATHSIG = 1
    _libc().prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def center(self):
        return (self.x + self.width // 2, self.y + self.height // 2)

    def contains(self, other):
        return (other.x >= self.x and other.y >= self.y and other.x + other.width <= self.x + self.width
                and other.y + other.height <= self.y + self.height)


class Screenshot:
    """The whole screen as RGB pixels."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def from_ppm(cls, data):
        # Binary PPM (P6) with maxval 255, as ImageMagick writes it.
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos) + 1
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
        check(magic == b"P6" and maxval == 255, f"unexpected screenshot format {magic!r}/{maxval}")
        pos += 1
        rgb = data[pos:pos + width * height * 3]
        check(len(rgb) == width * height * 3, "truncated screenshot")
        return cls(width, height, rgb)

    def pixels(self, rect):
        """The (r, g, b) pixels inside rect, row by row; rect must lie on the screen."""
        check(Rect(0, 0, self.width, self.height).contains(rect) and rect.width > 0 and rect.height > 0,
              f"{rect} is not a non-empty part of the {self.width}x{self.height} screen")
        for y in range(rect.y, rect.y + rect.height):
            row = self.rgb[(y * self.width + rect.x) * 3:(y * self.width + rect.x + rect.width) * 3]
            for i in range(0, len(row), 3):
                yield (row[i], row[i + 1], row[i + 2])

    def count(self, rect, predicate):
        return sum(1 for p in self.pixels(rect) if predicate(p))

    def is_all(self, rect, color):
        return all(p == color for p in self.pixels(rect))


WHITE = (255, 255, 255)

# Roles of item views: their children are rows or cells, as many as the view has lines.
ITEM_VIEW_ROLES = frozenset({"list", "list box", "table", "tree", "tree table"})

# A failure report lists at most this many rows of an item view.
DUMPED_ROWS = 200


class Control:
    """One object on the accessibility bus: a window, a control, a cell."""

    def __init__(self, acc):
        self.acc = acc

    def __repr__(self):
        try:
            return f"<{self.role} {self.name!r}>"
        except Exception:
            return "<vanished accessible>"

    @property
    def name(self):
        return self.acc.get_name() or ""

    @property
    def role(self):
        return self.acc.get_role_name()

    @property
    def description(self):
        """Qt reports a widget's tooltip here when it has no accessible description."""
        return self.acc.get_description() or ""

    @property
    def text(self):
        """The text of an edit box or label (its Text interface), else its name."""
        t = self.acc.get_text_iface()
        if t is None:
            return self.name
        return t.get_text(0, t.get_character_count()) or ""

    @property
    def value(self):
        v = self.acc.get_value_iface()
        check(v is not None, f"{self} has no value")
        return v.get_current_value()

    def _has(self, state):
        return self.acc.get_state_set().contains(state)

    @property
    def enabled(self):
        return self._has(Atspi.StateType.ENABLED)

    @property
    def showing(self):
        """On screen: visible itself and inside visible parents."""
        return self._has(Atspi.StateType.SHOWING) and self._has(Atspi.StateType.VISIBLE)

    @property
    def checked(self):
        return self._has(Atspi.StateType.CHECKED)

    @property
    def checkable(self):
        return self._has(Atspi.StateType.CHECKABLE)

    @property
    def indeterminate(self):
        """A check box that is partly checked (mixed)."""
        return self._has(Atspi.StateType.INDETERMINATE)

    @property
    def focused(self):
        return self._has(Atspi.StateType.FOCUSED)

    @property
    def extents(self):
        """Place and size on the screen, in screen pixels."""
        e = self.acc.get_extents(Atspi.CoordType.SCREEN)
        return Rect(e.x, e.y, e.width, e.height)

    # The number of objects children() has handed out, all controls together: what a search
    # cost in round trips to the program.
    children_read = 0

    def children(self):
        kids = [self.acc.get_child_at_index(i) for i in range(self.acc.get_child_count())]
        Control.children_read += len(kids)
        return [Control(k) for k in kids if k is not None]  # None: gone since it was counted

    def descendants(self, into_views=False):
        """Every object below this one, depth first, in the program's child order. The rows and
        cells of an item view (a list, table or tree) below this one are left out unless
        into_views: a view can hold hundreds of thousands of them, and a screen reader does not
        read them all either. The rows of this object itself are always searched: ask the view."""
        try:
            kids = self.children()
        except Exception:
            return  # vanished meanwhile
        for kid in kids:
            yield kid
            try:
                skip = not into_views and kid.role in ITEM_VIEW_ROLES
            except Exception:
                continue  # vanished meanwhile
            if not skip:
                yield from kid.descendants(into_views)

    def find_all(self, name=None, role=None, showing=None, into_views=False):
        found = []
        for c in self.descendants(into_views):
            try:
                if name is not None and c.name != name:
                    continue
                if role is not None and c.role != role:
                    continue
                if showing is not None and c.showing != showing:
                    continue
            except Exception:
                continue
            found.append(c)
        return found

    def find(self, name, role=None, timeout=5, showing=None, into_views=False):
        """The one descendant with this accessible name (and role, and showing state); waits for
        it to appear. Rows of item views below this one are searched only with into_views."""

        def one():
            matches = self.find_all(name, role, showing, into_views)
            check(len(matches) <= 1, f"{len(matches)} controls named {name!r} in {self}")
            return matches[0] if matches else None

        return wait_until(one, timeout, f"a {role or 'control'} named {name!r} in {self}")

    def find_each(self, wants, timeout=5, into_views=False):
        """For each (name, role) in wants (role None for any), the one descendant that matches,
        in the order of wants; one walk of the tree instead of one per control."""

        def all_found():
            found = {want: [] for want in wants}
            for c in self.descendants(into_views):
                try:
                    name, role = c.name, c.role
                except Exception:
                    continue
                for want in ((name, role), (name, None)):
                    if want in found:
                        found[want].append(c)
            for (name, role), matches in found.items():
                check(len(matches) <= 1, f"{len(matches)} controls named {name!r} in {self}")
            missing = [want for want, matches in found.items() if not matches]
            return None if missing else [found[want][0] for want in wants]

        return wait_until(all_found, timeout, f"the controls {[n for n, _ in wants]} in {self}")

    def actions(self):
        a = self.acc.get_action_iface()
        if a is None:
            return []
        return [a.get_action_name(i) for i in range(a.get_n_actions())]

    def press(self):
        """Presses the control through its AT-SPI action (what a screen reader does)."""
        names = self.actions()
        for wanted in ("Press", "press", "Toggle", "toggle", "click", "Click"):
            if wanted in names:
                check(self.acc.get_action_iface().do_action(names.index(wanted)), f"{self} refused {wanted}")
                return
        raise E2EError(f"{self} has no press action (it has {names})")

    def wait(self, predicate, what, timeout=5):
        return wait_until(lambda: predicate(self), timeout, f"{self} to be {what}")

    def dump(self, depth=0, out=None):
        """The subtree as indented text, for failure reports; an item view's first DUMPED_ROWS
        rows only."""
        lines = out if out is not None else []
        try:
            states = [s for s, on in (("enabled", self.enabled), ("showing", self.showing),
                                      ("checked", self.checked)) if on]
            text = ""
            if self.acc.get_text_iface() is not None:
                text = f" text={self.text!r}"
            lines.append(f"{'  ' * depth}{self.role} {self.name!r} desc={self.description!r} "
                         f"{self.extents}{text} {' '.join(states)}")
            count = self.acc.get_child_count()
            shown = min(count, DUMPED_ROWS) if self.role in ITEM_VIEW_ROLES else count
            for i in range(shown):
                kid = self.acc.get_child_at_index(i)
                if kid is not None:
                    Control(kid).dump(depth + 1, lines)
            if shown < count:
                lines.append(f"{'  ' * (depth + 1)}... and {count - shown} more")
        except Exception as e:
            lines.append(f"{'  ' * depth}<unreadable: {e}>")
        return lines


class App:
    """A program started on the desktop, and its accessible root."""

    def __init__(self, desktop, process, name):
        self.desktop, self.process, self.name = desktop, process, name
        self._root = None

    @property
    def root(self):
        if self._root is None:
            def registered():
                check(self.process.poll() is None, f"{self.name} ended with code {self.process.returncode}")
                d = Atspi.get_desktop(0)
                for i in range(d.get_child_count()):
                    app = d.get_child_at_index(i)
                    if app is not None and app.get_process_id() == self.process.pid:
                        return app
                return None

            self._root = Control(wait_until(registered, 15, f"{self.name} on the accessibility bus"))
        return self._root

    def windows(self):
        """The program's shown top-level windows (main window, dialogs)."""
        shown = []
        for w in self.root.children():
            try:
                if w.showing:
                    shown.append(w)
            except Exception:
                pass  # closed meanwhile
        return shown

    def window(self, name, timeout=10):
        """The shown top-level window with this accessible name (a dialog's title)."""

        def shown():
            matches = [w for w in self.windows() if w.name == name]
            return matches[0] if matches else None

        return wait_until(shown, timeout, f"a window named {name!r} of {self.name}")

    def expect_no_window(self, names, seconds):
        """Fails if a window with this name (or any of these names) is shown within seconds."""
        names = {names} if isinstance(names, str) else set(names)
        deadline = time.monotonic() + seconds
        while True:
            shown = names.intersection(w.name for w in self.windows())
            check(not shown, f"unexpected window {sorted(shown)} of {self.name}")
            if time.monotonic() >= deadline:
                return
            time.sleep(0.05)

    def wait_closed(self, window, timeout=10):
        def gone():
            try:
                return not window.showing
            except Exception:
                return True  # the window's object is gone with it

        wait_until(gone, timeout, f"{window} to close")

    def running(self):
        return self.process.poll() is None


class Desktop:
    """A private X server with a session bus and an accessibility bus."""

    def __init__(self, artifacts, size=(1280, 1024)):
        self.artifacts = Path(artifacts)
        self.artifacts.mkdir(parents=True, exist_ok=True)
        self.size = size
        self.apps = []
        self._procs = []  # started by us, ended in reverse order
        self._logs = []
        self._log_names = set()
        self._runtime = None
        self.env = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def _spawn(self, argv, env, name, **kwargs):
        # A log per name, fresh for each desktop; a second program of the same name adds to it.
        mode = "ab" if name in self._log_names else "wb"
        self._log_names.add(name)
        log = open(self.artifacts / f"{name}.log", mode)
        self._logs.append(log)
        p = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stderr=log, preexec_fn=_die_with_parent,
                             start_new_session=True, **kwargs)
        self._procs.append(p)
        return p

    def start(self):
        global Atspi
        # The bus launcher's daemons outlive it for a moment; as their subreaper we collect them
        # instead of leaving zombies to an init that may not reap.
        PR_SET_CHILD_SUBREAPER = 36
        _libc().prctl(PR_SET_CHILD_SUBREAPER, 1)
        for tool in ("Xvfb", "dbus-daemon", "xdotool", "import", "convert"):
            check(shutil.which(tool), f"{tool} is not installed")
        env = dict(os.environ)
        for var in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(var, None)
        # A runtime folder of our own: the accessibility bus puts its socket there, keyed only
        # by display number, and Qt wants one that is private.
        self._runtime = tempfile.mkdtemp(prefix="e2e-runtime-")
        os.chmod(self._runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = self._runtime

        # X server on the first free display, which it reports itself.
        r, w = os.pipe()
        xvfb = self._spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
                            "-nolisten", "tcp", "-noreset"], env, "xvfb", pass_fds=(w,), stdout=subprocess.DEVNULL)
        os.close(w)
        number = self._read_line(r, 15, "Xvfb to report its display", xvfb)
        env["DISPLAY"] = f":{number}"

        # A session bus of our own; the accessibility bus is found through it.
        r, w = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={w}"], env,
                    "dbus-session", pass_fds=(w,), stdout=subprocess.DEVNULL)
        os.close(w)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(r, 15, "the session bus address", self._procs[-1])

        launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                         if os.path.exists(p)), None)
        check(launcher, "at-spi-bus-launcher is not installed (package at-spi2-core)")
        self._spawn([launcher, "--launch-immediately"], env, "at-spi-bus", stdout=subprocess.DEVNULL)

        def a11y_bus():
            out = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                  "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env, capture_output=True,
                                 text=True, timeout=5)
            return out.returncode == 0 and out.stdout.strip()

        wait_until(a11y_bus, 15, "the accessibility bus")

        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        self.env = env

        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["XDG_RUNTIME_DIR"] = env["XDG_RUNTIME_DIR"]
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi_module
        Atspi = atspi_module
        Atspi.init()
        # A call to a busy program fails after 5 s instead of D-Bus's 25 s, so waits stay bounded.
        Atspi.set_timeout(5000, 15000)
        # Read every property from the program itself: a cached state can lag behind.
        Atspi.get_desktop(0).set_cache_mask(Atspi.Cache.NONE)

    def _read_line(self, fd, timeout, what, proc):
        data = b""
        deadline = time.monotonic() + timeout
        try:
            while not data.endswith(b"\n"):
                left = deadline - time.monotonic()
                check(proc.poll() is None, f"{what}: the process ended with code {proc.returncode}")
                check(left > 0, f"timed out after {timeout} s waiting for {what}")
                ready, _, _ = select.select([fd], [], [], min(left, 0.2))
                if ready:
                    chunk = os.read(fd, 4096)
                    check(chunk, f"{what}: the process closed its pipe")
                    data += chunk
        finally:
            os.close(fd)
        return data.decode().strip()

    def launch(self, argv, cwd=None, name=None, env=None):
        """Starts a program on this desktop; its output goes to <artifacts>/<name>.log. env holds
        changes to the desktop's environment for this program: a value of None removes the
        variable."""
        name = name or Path(argv[0]).name
        program_env = dict(self.env)
        for key, value in (env or {}).items():
            if value is None:
                program_env.pop(key, None)
            else:
                program_env[key] = value
        p = self._spawn([str(a) for a in argv], program_env, name, cwd=cwd, stdout=subprocess.DEVNULL)
        app = App(self, p, name)
        self.apps.append(app)
        return app

    def stop(self):
        for p in reversed(self._procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)  # its own group: bus daemons it started go too
                except ProcessLookupError:
                    pass
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait(timeout=5)
            else:
                try:
                    os.killpg(p.pid, signal.SIGTERM)  # what it left running in its group
                except (ProcessLookupError, PermissionError):
                    pass
        self._procs.clear()
        self._reap_orphans()
        for log in self._logs:
            log.close()
        self._logs.clear()
        if self._runtime:
            shutil.rmtree(self._runtime, ignore_errors=True)

    def _reap_orphans(self, timeout=5):
        deadline = time.monotonic() + timeout
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return  # none left
            if pid == 0:
                if time.monotonic() >= deadline:
                    return
                time.sleep(0.05)

    # Input through the X server, as a person gives it.

    def xdotool(self, *args):
        """Any xdotool command on this desktop (pointer moves, typing)."""
        self._xdotool(*args)

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=10,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def click(self, control):
        """A left click with the real pointer at the centre of the control's screen extents."""
        r = control.extents
        check(control.showing and r.width > 0 and r.height > 0, f"{control} is not on screen to be clicked")
        x, y = r.center
        # --sync waits for the pointer to move, and would wait for ever where it already is.
        if self.pointer() != (x, y):
            self._xdotool("mousemove", "--sync", x, y)
        self._xdotool("click", "1")

    def pointer(self):
        """The pointer's screen position."""
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env, capture_output=True, text=True,
                             timeout=10).stdout
        vals = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(vals.get("X", -1)), int(vals.get("Y", -1))

    def key(self, *keys):
        """Keys to the window that has the keyboard focus (xdotool names: Return, space, Tab)."""
        self._xdotool("key", "--delay", "50", *keys)

    def focus(self, window):
        """Gives a window the keyboard focus. There is no window manager to do that on a click;
        the window's X window is the one at its place on the screen."""
        self._xdotool("windowfocus", "--sync", self._x_window_of(window))
        time.sleep(0.1)

    def _x_window_of(self, window):
        """The X window at the place of an accessible top-level window."""
        r = window.extents
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=self.env, capture_output=True,
                             text=True, timeout=10).stdout.split()
        for wid in out:
            geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=self.env, capture_output=True,
                                 text=True, timeout=10).stdout
            vals = dict(line.split("=", 1) for line in geo.split() if "=" in line)
            if (int(vals.get("X", -1)), int(vals.get("Y", -1)), int(vals.get("WIDTH", -1)),
                    int(vals.get("HEIGHT", -1))) == (r.x, r.y, r.width, r.height):
                return int(wid)
        raise E2EError(f"no X window at the place of {window} ({r})")

    def close(self, window):
        """Asks a window to close, as a window manager's close box does (WM_DELETE_WINDOW)."""
        from Xlib import X, display, protocol

        wid = self._x_window_of(window)
        d = display.Display(self.env["DISPLAY"])
        try:
            w = d.create_resource_object("window", wid)
            protocols = d.intern_atom("WM_PROTOCOLS")
            delete = d.intern_atom("WM_DELETE_WINDOW")
            ev = protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            w.send_event(ev, event_mask=X.NoEventMask)
            d.flush()
        finally:
            d.close()

    def pointer(self):
        """The pointer's position on the screen."""
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env, capture_output=True, text=True,
                             timeout=10).stdout
        vals = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(vals["X"]), int(vals["Y"])

    # Pictures of the screen.

    def screenshot(self):
        out = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, timeout=30)
        check(out.returncode == 0, f"screenshot failed: {out.stderr.decode(errors='replace')}")
        return Screenshot.from_ppm(out.stdout)

    def save_screenshot(self, path, rect=None):
        """Saves the screen, or the part of it in rect (a window's extents), as a PNG file."""
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        argv = ["import", "-window", "root"]
        if rect is not None:
            argv += ["-crop", f"{rect.width}x{rect.height}+{rect.x}+{rect.y}", "+repage"]
        subprocess.run(argv + [str(path)], env=self.env, check=True, timeout=30)
        return path


SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "WARNING: ThreadSanitizer")


def main(test, programs=(), options=(), size=(1280, 1024)):
    """Runs test(desktop, args) on a fresh desktop and returns the exit code: 0 when it passes.

    Command line: --artifacts DIR, --NAME PATH for each name in programs (required), --NAME VALUE
    for each name in options. The programs' output goes to DIR/<program>.log; a sanitizer report
    there fails the test. On failure a screenshot and the accessible tree of each program are
    saved to DIR, and the end of each program's log is printed. size is the screen's, in pixels."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--artifacts", default=None)
    for p in programs:
        parser.add_argument(f"--{p}", required=True)
    for o in options:
        parser.add_argument(f"--{o}", default=None)
    args = parser.parse_args()
    args.artifacts = Path(args.artifacts or tempfile.mkdtemp(prefix="e2e-")).resolve()
    for p in programs:
        setattr(args, p, str(Path(getattr(args, p)).resolve()))
    name = Path(sys.argv[0]).stem
    for stale in [*args.artifacts.glob(f"{name}-failure.png"), *args.artifacts.glob(f"{name}-*-tree.txt")]:
        stale.unlink()
    desktop = Desktop(args.artifacts, size)
    failure = None
    try:
        desktop.start()
        test(desktop, args)
    except BaseException as e:
        failure = e
        print(f"FAIL: {e}", file=sys.stderr)
        if not isinstance(e, E2EError):
            traceback.print_exc()
        _save_failure_state(desktop, args.artifacts, name)
    finally:
        desktop.stop()

    for app in desktop.apps:
        log = args.artifacts / f"{app.name}.log"
        text = log.read_text(errors="replace") if log.exists() else ""
        if failure is not None:
            tail = "\n".join(text.splitlines()[-20:])
            print(f"--- end of {log}:\n{tail}", file=sys.stderr)
        elif any(mark in text for mark in SANITIZER_MARKS):
            failure = E2EError(f"sanitizer report in {log}")
            print(f"FAIL: {failure}\n{text}", file=sys.stderr)
    if failure is not None:
        print(f"artifacts: {args.artifacts}", file=sys.stderr)
        return 1
    print(f"{name}: passed")
    return 0


def _save_failure_state(desktop, artifacts, name):
    if not desktop.env:
        return  # the desktop never came up
    try:
        shot = desktop.save_screenshot(artifacts / f"{name}-failure.png")
        print(f"screen at failure: {shot}", file=sys.stderr)
    except Exception as e:
        print(f"(no screenshot: {e})", file=sys.stderr)
    for app in desktop.apps:
        try:
            tree = artifacts / f"{name}-{app.name}-tree.txt"
            tree.write_text("\n".join(app.root.dump()) + "\n")
            print(f"accessible tree of {app.name}: {tree}", file=sys.stderr)
        except Exception as e:
            print(f"(no accessible tree of {app.name}: {e})", file=sys.stderr)
