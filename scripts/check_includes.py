#!/usr/bin/env python3
"""Checks the include rules of the sources (docs/architecture.md):

- the engine never includes the game (nor the tools or the application);
- a game header includes from its own folder or an earlier one in the order below, and forward-declares the rest;
- a library's headers appear only in the engine folder that wraps it (GLM and fmt anywhere), and in the tests of
  that folder.

Prints each include that breaks a rule and exits 1; exits 0 when there is none.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GAME_ORDER = ["core", "data", "characters", "weapons", "ai", "battle", "hud", "meta", "services"]

# Header patterns of each library, and the folders (under src/ and tests/) where they may appear.
LIBRARIES = [
    ("SDL2", r"SDL2?/SDL\.h|SDL\.h|SDL_(?!image)\w*\.h", ["engine/platform"]),
    ("SDL2_image", r"(SDL2/)?SDL_image\.h", ["engine/platform"]),
    ("OpenGL ES", r"GLES\d?/|EGL/", ["engine/render"]),
    ("FreeType", r"ft2build\.h|freetype/", ["engine/ui/text"]),
    ("Bullet", r"btBulletDynamicsCommon\.h|BulletCollision/|BulletDynamics/|LinearMath/", ["engine/physics"]),
    ("Recast/Detour", r"Recast\w*\.h|Detour\w*\.h", ["engine/navigation"]),
    ("OpenAL", r"AL/", ["engine/audio"]),
    ("SQLite", r"sqlite3\.h", ["engine/platform"]),
    ("libcurl", r"curl/", ["engine/platform"]),
    ("nlohmann-json", r"nlohmann/", ["engine/base/Json.cpp"]),
    ("spdlog", r"spdlog/", ["engine/base/Log.cpp"]),
    ("CLI11", r"CLI/", ["app", "dev"]),
]

# Known places that break a rule, each with the reason it stands for now.
EXCEPTIONS = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def sources():
    for top in ("src", "tests"):
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for name in sorted(files):
                if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, ROOT).replace(os.sep, "/")


def owner(rel):
    """The path below src/ or tests/: what the file belongs to."""
    return rel.split("/", 1)[1]


def main():
    faults = []
    for rel in sources():
        below = owner(rel)
        in_src = rel.startswith("src/")
        with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quote, target = m.groups()
                where = f"{rel}:{number}: {target}"
                if quote == '"':
                    if in_src and below.startswith("engine/") and re.match(r"(game|dev|app)/", target):
                        faults.append(f"{where}: the engine includes the game")
                    if in_src and below.startswith("game/") and rel.endswith(".h") and target.startswith("game/"):
                        mine = below.split("/")[1] if below.count("/") > 1 else None
                        theirs = target.split("/")[1] if target.count("/") > 1 else None
                        if mine in GAME_ORDER and (theirs not in GAME_ORDER or
                                                   GAME_ORDER.index(theirs) > GAME_ORDER.index(mine)):
                            faults.append(f"{where}: a game/{mine} header includes from a later folder; declare it")
                    continue
                for library, pattern, allowed in LIBRARIES:
                    if (rel, library) in EXCEPTIONS:
                        continue
                    if re.match(pattern, target) and not any(below == a or below.startswith(a + "/")
                                                             for a in allowed):
                        faults.append(f"{where}: {library} belongs in {' or '.join(allowed)}")
    for fault in faults:
        print(fault)
    print(f"includes: {len(faults)} faults" if faults else "includes: as the rules say")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
