#!/usr/bin/env python3
"""The real game in a real window, on a virtual X display of its own.

Each check starts `duskline` on a profile prepared by the developers' tool (tutorial done, no panel over the menu),
works the window from outside as a player and a window manager would (xdotool: pointer, keys, size, focus; a close
request as the window manager's close button sends it), and reads what the game says on its standard output as it
says it. Nothing waits on a guess: each step waits for the line that shows the game has taken it, or for the next
frame (an F12 screenshot), within a time limit.

Checks: resize, minimise, focus, close, restart, silent.
"""

import argparse
import ctypes
import os
import re
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from pathlib import Path

SIZE = (360, 640)
# Where the menu's controls are at SIZE, in window pixels (their layout does not move with the content).
PLAY = (180, 538)
GEAR = (327, 33)
SIMPLIFIED = (95, 425)
OK = (180, 388)
SCREEN = (1080, 1920)  # the virtual display; the window sits in its middle, with room around it
PATIENCE = 1.0  # times every time limit: a build under the sanitizers runs many times slower

PROFILE = """tutorial done
pref PPKey_LoginRewardTimes 7
pref PPKey_HasChangeLanguage 1
pref PPKey_CurrentLanguage 10
wait 1
save
"""
SETTINGS_OPEN = r"UserData\.CurrentLanguage(\d+)"
BATTLE = r"initialize:Playing"


class Failed(Exception):
    pass


class Display:
    """A virtual X display; its number comes back from the server once it takes connections."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failed("the virtual display did not start")
        self.name = ":" + number

    def close(self):
        self.server.terminate()
        self.server.wait()


class Game:
    """One start of the real game; its output is collected line by line as it comes."""

    def __init__(self, binary, display, folder, env=None, size=SIZE):
        self.binary, self.display, self.folder, self.extra = binary, display, folder, env
        self.env = dict(os.environ, DISPLAY=display.name, **(env or {}))
        self.lines = []
        self.changed = threading.Condition()
        self.process = subprocess.Popen(
            [binary, "--data-dir", str(folder / "data"), "--size", f"{size[0]}x{size[1]}"], cwd=folder,
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        self.wait_for(r"\[I\] OnStart$")
        self.window = self.xdo("search", "--sync", "--onlyvisible", "--pid", str(self.process.pid),
                               "--name", "^Duskline$").split()[0]
        self.xdo("windowfocus", "--sync", self.window)

    def again(self):
        """The next start, on the same profile."""
        return Game(self.binary, self.display, self.folder, self.extra)

    def read(self):
        for line in self.process.stdout:
            with self.changed:
                self.lines.append(line.rstrip("\n"))
                self.changed.notify_all()
        with self.changed:
            self.changed.notify_all()

    def mark(self):
        with self.changed:
            return len(self.lines)

    def wait_for(self, pattern, since=0, limit=30.0, what=None):
        """The first line from `since` on that matches; fails after `limit` seconds (times PATIENCE) or when the game
        ends."""
        limit *= PATIENCE
        deadline = time.monotonic() + limit
        expression = re.compile(pattern)
        with self.changed:
            while True:
                for line in self.lines[since:]:
                    if found := expression.search(line):
                        return found
                since = len(self.lines)
                left = deadline - time.monotonic()
                if left <= 0 or (self.process.poll() is not None and not self.reader.is_alive()):
                    why = "ended" if self.process.poll() is not None else f"said nothing of it in {limit:.0f} s"
                    raise Failed(f"waiting for {what or pattern!r}: the game {why}\n" + self.tail())
                self.changed.wait(min(left, 0.5))

    def said(self, pattern, since=0):
        with self.changed:
            return [line for line in self.lines[since:] if re.search(pattern, line)]

    def tail(self, count=25):
        with self.changed:
            return "\n".join(self.lines[-count:])

    def xdo(self, *args):
        run = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=30 * PATIENCE)
        if run.returncode != 0:
            raise Failed(f"xdotool {' '.join(args)}: {run.stderr.strip()}")
        return run.stdout

    def tap(self, point, pattern, what):
        """Clicks at a point of the window and waits for the line that shows the control took it."""
        since = self.mark()
        self.xdo("mousemove", "--window", self.window, str(point[0]), str(point[1]), "click", "1")
        return self.wait_for(pattern, since, what=what)

    def tap_until(self, points, pattern, what, limit=15.0):
        """Clicks at the points in turn until the line comes: for controls that take clicks only once a panel has
        opened, and where a click before, or again after, does nothing."""
        deadline, since = time.monotonic() + limit * PATIENCE, self.mark()
        while True:
            for point in points:
                self.xdo("mousemove", "--window", self.window, str(point[0]), str(point[1]), "click", "1")
            try:
                return self.wait_for(pattern, since, limit=0.5, what=what)
            except Failed:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise

    def frame(self):
        """Waits for a frame drawn after this call: F12 writes a screenshot, and the game names its file."""
        since = self.mark()
        self.xdo("key", "--window", self.window, "F12")
        return self.folder / self.wait_for(r"screenshot: (\S+\.png)", since, what="a screenshot").group(1)

    def close(self):
        """Asks the window to close, as a window manager's close button does, and waits for the game to end."""
        send_close_request(self.display.name, int(self.window))
        return self.ended()

    def ended(self, limit=30):
        limit *= PATIENCE
        try:
            code = self.process.wait(limit)
        except subprocess.TimeoutExpired:
            raise Failed(f"the game did not end within {limit} s\n" + self.tail())
        self.reader.join(5)
        return code

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def send_close_request(display, window):
    """A WM_DELETE_WINDOW client message, the way a window manager asks a window to close."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x.XOpenDisplay(display.encode())
    if not connection:
        raise Failed(f"cannot open the display {display}")
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = window
    event.message.message_type = x.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x.XSync(connection, 0)
    x.XCloseDisplay(connection)


def png_pixels(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA PNG, the kind the game writes."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failed(f"{path.name} is no PNG")
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour != 6:
        raise Failed(f"{path.name} is not 8-bit RGBA")
    raw, stride, rows = zlib.decompress(b"".join(chunks)), width * 4, []
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def column_colours(rows, x):
    return {row[x * 4:x * 4 + 3] for row in rows}


# ---- The checks


def check_resize(game):
    """Made wider than 3:4, the window keeps the game's portrait area in its middle with bars beside it; the picture
    and the pointer follow the new size."""
    wide = (600, 640)
    game.xdo("windowsize", "--sync", game.window, str(wide[0]), str(wide[1]))
    shot = game.frame()
    width, height, rows = png_pixels(shot)
    if (width, height) != wide:
        raise Failed(f"after the resize to {wide[0]}x{wide[1]} the game drew {width}x{height}")
    bar = (wide[0] - wide[1] * 3 // 4) // 2
    for x in (0, bar - 1, wide[0] - bar, wide[0] - 1):
        if len(column_colours(rows, x)) != 1:
            raise Failed(f"column {x} should be an empty side bar, and holds the picture")
    if len(column_colours(rows, wide[0] // 2)) < 8:
        raise Failed("the middle of the window shows no picture")
    # The gear moved with the layout: at the old size's place there is nothing; at its new place it opens the settings.
    game.tap((bar + 442, 38), SETTINGS_OPEN, "the settings, opened by the gear at its new place")


def check_minimise(game):
    """Minimised (a window manager unmaps a minimised window), the game stands still until it is restored, as a phone
    game does in the background, and draws again after."""
    started = time.monotonic()
    game.tap(PLAY, BATTLE, "the battle")
    since = game.mark()
    game.xdo("windowunmap", "--sync", game.window)
    game.wait_for(r"the window is minimised", since, what="the game taking the minimising")
    away = 4.0
    time.sleep(away)  # the time the window stays minimised, the figure the check measures against
    since = game.mark()
    game.xdo("windowmap", "--sync", game.window)
    game.wait_for(r"the window is restored", since, what="the game taking the restoring")
    game.frame()
    if game.close() != 0:
        raise Failed("the game ended with an error\n" + game.tail())
    elapsed = time.monotonic() - started
    played = float(game.wait_for(r"Application ending after ([\d.]+) seconds").group(1))
    if played > elapsed - away + 0.5:
        raise Failed(f"the game ran {played:.1f} s of its {elapsed:.1f} s; {away:.0f} s of it minimised")


def check_focus(game):
    """Focus lost with the button held: the press ends without a click, and the pointer is not left stuck down."""
    since = game.mark()
    game.xdo("mousemove", "--window", game.window, str(PLAY[0]), str(PLAY[1]), "mousedown", "1")
    game.frame()
    root = game.xdo("search", "--maxdepth", "0", "--name", "").split()[0]
    game.xdo("windowfocus", "--sync", root)
    game.wait_for(r"the window lost the focus", since, what="the game taking the loss of focus")
    # The button comes up away from the window, which no longer holds the pointer and does not see it.
    game.xdo("mousemove", "5", "5", "mouseup", "1")
    game.frame()
    if game.said(BATTLE, since) or battle_asked(game):
        raise Failed("losing focus with the button held on Play started the battle")
    mark = game.mark()
    game.xdo("windowfocus", "--sync", game.window)
    game.wait_for(r"the window has the focus", mark, what="the game taking the focus back")
    game.tap(GEAR, SETTINGS_OPEN, "the settings, opened by the first tap after the focus came back")


def battle_asked(game):
    events = game.folder / "data" / "services.jsonl"
    return events.exists() and "vq_start_play" in events.read_text(errors="replace")


def check_close(game):
    """Closed in the middle of a battle, the game ends cleanly; the next start finds its profile whole."""
    game.tap(PLAY, BATTLE, "the battle")
    game.frame()
    code = game.close()
    if code != 0:
        raise Failed(f"closing the window mid-battle ended the game with {code}\n" + game.tail())
    stored = store_values(game.folder / "data")
    again = game.again()
    try:
        if said := again.said(r"preference store|good copy"):
            raise Failed("the next start did not find the profile whole:\n" + "\n".join(said))
        again.tap(GEAR, SETTINGS_OPEN, "the settings in the next start")
        if again.close() != 0 or (errors := again.said(r"\[E\]")):
            raise Failed("the next start ended badly\n" + again.tail())
    finally:
        again.kill()
    # What the closed game stored is all there, whatever the next start changed of it.
    lost = sorted(set(stored) - set(store_values(game.folder / "data")))
    if lost:
        raise Failed(f"the next start lost what the closed game had stored: {lost}")


def store_values(data):
    """Every value of the closed store, which must be whole."""
    with sqlite3.connect(f"file:{data / 'preferences.db'}?mode=ro", uri=True) as db:
        if (result := db.execute("PRAGMA integrity_check").fetchone()[0]) != "ok":
            raise Failed(f"the store left behind is damaged: {result}")
        return dict(db.execute("SELECT key, value FROM preferences"))


def check_restart(game):
    """A new language restarts the game: the same process executes itself again, after closing its store, and comes
    back in that language."""
    pid = game.process.pid
    if (language := game.tap(GEAR, SETTINGS_OPEN, "the settings").group(1)) != "10":
        raise Failed(f"the profile should be in English (10), and is in {language}")
    since = game.mark()
    # The settings open with a flourish, and the message box offering the restart then opens over them.
    game.tap_until((SIMPLIFIED, OK), r"Restarting the application", "the restart, from the message box's OK")
    game.wait_for(r"\[I\] assets: ", since, what="the game starting again")
    game.wait_for(r"\[I\] OnStart$", since, what="the menu of the restarted game")
    if game.process.poll() is not None or game.process.pid != pid:
        raise Failed("the game did not restart in its own process")
    # The window is the new process's own.
    game.window = game.xdo("search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", "^Duskline$").split()[0]
    game.xdo("windowfocus", "--sync", game.window)
    language = game.tap(GEAR, SETTINGS_OPEN, "the settings of the restarted game").group(1)
    if language != "40":
        raise Failed(f"the restarted game is in language {language}, not simplified Chinese (40)")
    if game.close() != 0:
        raise Failed("the restarted game ended with an error\n" + game.tail())


def check_silent(game):
    """With no sound device the game plays silently, says so in one line, and nothing else of it."""
    game.tap(PLAY, BATTLE, "the battle")
    game.frame()
    if game.close() != 0:
        raise Failed("the game ended with an error\n" + game.tail())
    said = game.said(r"(?i)sound|audio|openal|alsa|pulse")
    if said != ["[I] No sound device: playing silently"]:
        raise Failed("with no sound device the game said:\n" + "\n".join(said))


CHECKS = {
    "resize": check_resize,
    "minimise": check_minimise,
    "focus": check_focus,
    "close": check_close,
    "restart": check_restart,
    "silent": check_silent,
}
# The sound library's list of output drivers to try, given one it does not have: no device opens.
NO_SOUND = {"ALSOFT_DRIVERS": "no-such-driver"}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", help="the build folder, with duskline and duskline-dev")
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--patience", type=float, default=1.0, help="times every time limit")
    args = parser.parse_args()
    global PATIENCE
    PATIENCE = args.patience
    build = Path(args.build).resolve()
    binary, tool = build / "duskline", build / "duskline-dev"
    for program in ("Xvfb", "xdotool"):
        if not shutil.which(program):
            print(f"{program} is missing (scripts/setup.sh installs it)", file=sys.stderr)
            return 1
    with tempfile.TemporaryDirectory(prefix=f"duskline-window-{args.check}-") as scratch:
        folder = Path(scratch)
        prepared = subprocess.run([str(tool), "drive", "--data-dir", str(folder / "data"), "-"], input=PROFILE,
                                  capture_output=True, text=True, errors="replace", timeout=120 * PATIENCE)
        if prepared.returncode != 0:
            print(f"the profile could not be prepared:\n{prepared.stderr}", file=sys.stderr)
            return 1
        display = Display()
        game = None
        try:
            game = Game(str(binary), display, folder, NO_SOUND if args.check == "silent" else None)
            CHECKS[args.check](game)
            errors = game.said(r"\[E\]")
            if errors:
                raise Failed("the game logged errors:\n" + "\n".join(errors))
        except Failed as failure:
            print(f"{args.check}: {failure}", file=sys.stderr)
            return 1
        finally:
            if game:
                game.kill()
            display.close()
    print(f"{args.check}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
