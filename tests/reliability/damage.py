#!/usr/bin/env python3
"""A damaged store: the game starts with the last good profile or a fresh one, says so, and never crashes.

A profile is played and saved, then its store file is cut to many lengths and overwritten with random bytes in
many places (and, in some cases, its good copy too), and the game is started on each damaged copy. The start must
succeed with no logged error and hold either exactly the saved profile (every stored value the same as after a
start on the undamaged copy) or a fresh one, and a fresh one only with a warning. The store's write-ahead log, left by a killed run, is damaged in the same ways: the profile is then the
saved one or an earlier whole save.
"""

import argparse
import json
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

SETUP = """tutorial done
pref PPKey_LoginRewardTimes 7
play for 4
save
play for 2
save
state
"""
KILLED = """save
save
save
state
wait 600
"""
CHECK = "state\n"
KEYS = ("saves", "coins", "diamonds", "level")


def profile(state):
    return {key: state.get(key) for key in KEYS}


def stored(data):
    """Every stored value of a closed store, by key."""
    with sqlite3.connect(f"file:{data / 'preferences.db'}?mode=ro", uri=True) as db:
        return dict(db.execute("SELECT key, value FROM preferences"))


def drive(tool, data, script, timeout=120):
    run = subprocess.run([tool, "drive", "--data-dir", str(data), str(script)], capture_output=True, text=True, errors="replace",
                         timeout=timeout)
    states = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    return run, states


def damages(size, chance, overwrites):
    """(name, function of the file's bytes) pairs."""
    cases = []
    for length in sorted({0, 1, 99, 100, 512, 4095, 4096, 4097, size // 2, max(size - 4096, 0), size - 1}):
        if length < size:
            cases.append((f"cut to {length}", lambda b, n=length: b[:n]))
    for k in range(overwrites):
        spots = [(chance.randrange(size), chance.randrange(1, 17)) for _ in range(chance.choice((1, 1, 2, 4)))]

        def overwrite(b, spots=spots, seed=chance.randrange(1 << 30)):
            noise = random.Random(seed)
            b = bytearray(b)
            for at, count in spots:
                for i in range(at, min(at + count, len(b))):
                    b[i] = noise.randrange(256)
            return bytes(b)

        cases.append((f"overwritten at {spots}", overwrite))
    return cases


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tool", help="duskline-dev")
    parser.add_argument("--overwrites", type=int, default=40, help="random overwrites of each file")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    chance = random.Random(args.seed)
    faults = []
    tried = fresh = kept = older = 0
    root = Path(tempfile.mkdtemp(prefix="duskline-damage-"))
    try:
        (root / "setup.drive").write_text(SETUP)
        (root / "killed.drive").write_text(KILLED)
        (root / "check.drive").write_text(CHECK)
        saved_folder = root / "saved"
        run, states = drive(args.tool, saved_folder, root / "setup.drive")
        if run.returncode != 0 or not states:
            print(f"the profile could not be set up:\n{run.stderr}", file=sys.stderr)
            return 1
        saved = profile(states[-1])
        # What a start on the undamaged profile leaves in the store: a start on a restored one must leave the same.
        intact = root / "intact"
        shutil.copytree(saved_folder, intact)
        run, states = drive(args.tool, intact, root / "check.drive")
        if run.returncode != 0:
            print(f"the undamaged profile does not start:\n{run.stderr}", file=sys.stderr)
            return 1
        intact_values = stored(intact)

        # A run killed after its saves leaves the write-ahead log beside the file.
        killed_folder = root / "killed"
        shutil.copytree(saved_folder, killed_folder)
        process = subprocess.Popen([args.tool, "drive", "--data-dir", str(killed_folder), str(root / "killed.drive")],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, errors="replace")
        last = None
        for line in process.stdout:
            if line.startswith("{"):
                last = profile(json.loads(line))
                break
        process.send_signal(signal.SIGKILL)
        process.wait()
        log = killed_folder / "preferences.db-wal"
        if last is None or not log.exists():
            print("the killed run left no write-ahead log", file=sys.stderr)
            return 1

        targets = [
            ("store", saved_folder, "preferences.db", []),
            ("store and its good copy", saved_folder, "preferences.db", ["preferences.good.db"]),
            ("log", killed_folder, "preferences.db-wal", []),
        ]
        for what, source, name, alongside in targets:
            size = (source / name).stat().st_size
            cases = damages(size, chance, args.overwrites if not alongside else args.overwrites // 4)
            for case, damage in cases:
                tried += 1
                data = root / "case"
                shutil.rmtree(data, ignore_errors=True)
                shutil.copytree(source, data)
                for file in [name] + alongside:
                    path = data / file
                    path.write_bytes(damage(path.read_bytes()))
                where = f"{what} {case}"
                try:
                    run, states = drive(args.tool, data, root / "check.drive")
                except subprocess.TimeoutExpired:
                    faults.append(f"{where}: the start hangs")
                    continue
                if run.returncode != 0 or not states:
                    faults.append(f"{where}: the start failed ({run.returncode}):\n{run.stderr}")
                    continue
                got = profile(states[-1])
                warned = "damaged" in run.stderr or "starts empty" in run.stderr
                expected = last if what == "log" else saved
                if got == expected and (what == "log" or stored(data) == intact_values):
                    kept += 1
                elif not got["saves"]:
                    fresh += 1
                    if not warned:
                        faults.append(f"{where}: a fresh profile without a warning")
                elif what == "log" and got["saves"] < expected["saves"]:
                    older += 1
                elif got == expected:
                    changed = sorted(k for k in set(intact_values) | set(stored(data))
                                     if intact_values.get(k) != stored(data).get(k))
                    faults.append(f"{where}: the saved profile with other values in {changed}")
                else:
                    faults.append(f"{where}: neither the saved profile {expected} nor a fresh one: {got}")
    finally:
        shutil.rmtree(root, ignore_errors=True)

    print(json.dumps({"cases": tried, "saved": kept, "olderSave": older, "fresh": fresh, "faults": len(faults)}))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
