#!/usr/bin/env python3
"""Kills the game at random moments and checks every next start.

The game plays by the bot and saves between short stretches of play (`save` prints "saving N", then "saved N" once
the flush completed). Each run is killed with SIGKILL at a random moment, start-up included, and the next start
prints the profile's save count first: it must be no older than the last save reported completed, no newer than the
last one begun, and the store must open without being found damaged.

With --full-disk every run may write files of at most a few hundred kilobytes, as on a disk that fills up: once the
store's log reaches the limit its writes fail. A failed save is reported as such (the run then stops on the logged
error) and never counts; a last run with room again must go on from the last completed save.
"""

import argparse
import json
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

FIRST = """tutorial done
pref PPKey_LoginRewardTimes 7
"""
# The last start, with room on the disk: it must go on from the last completed save.
LAST = """state
play for 0.4
save
"""
LOOP = """state
repeat 100000
play for 0.4
save
end
"""
STORE_FAILED = "could not write the preference store"


class Run:
    """One start of the game, its output read as it comes."""

    def __init__(self, tool, data, script, seed, file_limit):
        def limit():
            if file_limit:
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # a write past the limit fails instead of killing
                resource.setrlimit(resource.RLIMIT_FSIZE, (file_limit, file_limit))

        self.process = subprocess.Popen(
            [tool, "drive", "--data-dir", str(data), "--seed", str(seed), str(script)],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace", preexec_fn=limit)
        self.first_state = None
        self.saving = None
        self.saved = None
        self.err = ""
        self.reader = threading.Thread(target=self.read)
        self.reader.start()
        self.err_reader = threading.Thread(target=self.read_err)
        self.err_reader.start()

    def read(self):
        for line in self.process.stdout:
            line = line.strip()
            if line.startswith("{") and self.first_state is None:
                self.first_state = json.loads(line)
            elif line.startswith("saving "):
                self.saving = int(line.split()[1])
            elif line.startswith("saved "):
                self.saved = int(line.split()[1])

    def read_err(self):
        self.err = self.process.stderr.read()

    def end(self, after):
        try:
            self.process.wait(timeout=after)
        except subprocess.TimeoutExpired:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()
        self.reader.join()
        self.err_reader.join()
        return self.process.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tool", help="duskline-dev")
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--longest", type=float, default=4.0, help="latest kill, in seconds after the start")
    parser.add_argument("--full-disk", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    chance = random.Random(args.seed)
    folder = Path(tempfile.mkdtemp(prefix="duskline-kills-"))
    data = folder / "data"
    first, loop, final = folder / "first.drive", folder / "loop.drive", folder / "last.drive"
    first.write_text(FIRST + LOOP)
    loop.write_text(LOOP)
    final.write_text(LAST)
    file_limit = 320 * 1024 if args.full_disk else 0

    faults = []
    saved = 0       # the last save reported complete, over every run so far
    begun = 0       # the last save begun
    kills = checked = failed_saves = 0
    try:
        for n in range(args.kills + 1):
            last = n == args.kills
            script = final if last else first if n == 0 else loop
            run = Run(args.tool, data, script, args.seed + n, 0 if last else file_limit)
            rc = run.end(60 if last else chance.uniform(0.0, args.longest))
            where = f"start {n + 1}"
            if run.first_state is not None:
                count = run.first_state.get("saves")
                checked += 1
                if count is None or not saved <= count <= begun:
                    faults.append(f"{where}: the profile holds save {count}; the last completed was {saved}, "
                                  f"the last begun {begun}")
            if "damaged" in run.err:
                faults.append(f"{where}: the store was found damaged:\n{run.err}")
            held = run.first_state.get("saves") if run.first_state else None
            if last and (rc != 0 or held is None or run.saved != held + 1):
                faults.append(f"{where}: with room again the game did not go on from save {held} "
                              f"(exit {rc}, saved {run.saved}):\n{run.err}")
            if run.saving is not None:
                begun = max(begun, run.saving)
            if run.saved is not None:
                saved = max(saved, run.saved)
            if last:
                continue
            if rc == -signal.SIGKILL:
                kills += 1
            elif args.full_disk and rc == 1 and STORE_FAILED in run.err:
                failed_saves += 1
            else:
                faults.append(f"{where}: ended by itself ({rc}) before the kill:\n{run.err}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    mode = "full disk" if args.full_disk else "normal"
    print(json.dumps({"mode": mode, "starts": args.kills + 1, "kills": kills, "checked": checked,
                      "failedSaves": failed_saves, "lastSave": saved}))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
