#!/usr/bin/env python3
"""Many battles in one process: what the game holds must level off.

Each pass starts Main Street from the menu, lets the bot fight for a while, leaves through the pause panel (with
an enemy in the field: between a wave and its boss the pause is not taken) and prints the state back in the menu. The live scene objects and the resident memory at every pass from --from on must
stay within --tolerance of their value at that pass. Prints the curve as JSON lines.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = """tutorial done
pref PPKey_LoginRewardTimes 7
repeat {count}
play until state == Playing within 30
play until enemies > 0 within 30
play for {fight}
play until enemies > 0 within 60
tap Pause
tap Quit
wait 1
expect state == Ready
state
end
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tool", help="duskline-dev")
    parser.add_argument("--count", type=int, default=45, help="battles")
    # The menu builds some lists only when the bot first opens them with coins to spend (the weapon list grows by
    # five cards in the twenty-second battle): the stretch starts after that.
    parser.add_argument("--from", dest="start", type=int, default=30, help="first battle of the level stretch")
    parser.add_argument("--fight", type=float, default=8, help="seconds the bot fights in each battle")
    parser.add_argument("--tolerance", type=float, default=0.05)
    parser.add_argument("--show", default="1,10,20,30,50,100,200", help="battles whose figures are printed")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="duskline-battles-") as folder:
        script = Path(folder) / "battles.drive"
        script.write_text(SCRIPT.format(count=args.count, fight=args.fight))
        run = subprocess.run([args.tool, "drive", str(script)], capture_output=True, text=True)
    states = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if run.returncode != 0:
        print(run.stderr, file=sys.stderr)
        print(f"the drive stopped after {len(states)} battles", file=sys.stderr)
        return 1

    show = {int(n) for n in args.show.split(",")}
    for n, state in enumerate(states, 1):
        if n in show or n == len(states):
            print(json.dumps({"battle": n, "objects": state["objects"], "rssMb": state["rssMb"]}))

    faults = []
    base = states[args.start - 1]
    for key in ("objects", "rssMb"):
        worst = max(states[args.start - 1:], key=lambda s: abs(s[key] - base[key]))
        drift = abs(worst[key] - base[key]) / base[key]
        if drift > args.tolerance:
            faults.append(f"{key} moved {drift:.1%} from battle {args.start} ({base[key]}) to {worst[key]}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
