#!/usr/bin/env python3
"""Checks that each folder includes only what stands under it, and that no game includes another."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = ["engine", "localization", "widgets", "shell", "games"]
OUTSIDE = re.compile(r"SDL|cairo|pango|librsvg|sqlite|theora")


def may_include(source, target):
    """Both are paths below the root, as tuples."""
    if source[0] == "platform":
        return target[0] in ("platform", "engine")
    if target[0] not in LAYERS or LAYERS.index(target[0]) > LAYERS.index(source[0]):
        return False
    if target[0] != "games" or target[1] == "frame":
        return True
    # Within a category: a game's own folder, what the category shares, and the category's list of its games.
    return source[1] == target[1] and (len(source) == 3 or len(target) == 3 or source[2] == target[2])


def faults():
    for folder in LAYERS + ["platform"]:
        for file in sorted((ROOT / folder).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            source = file.relative_to(ROOT)
            for bracket, name in re.findall(r'^#include ([<"])(.+)[>"]', file.read_text(), re.M):
                if bracket == '"':
                    allowed = may_include(source.parts, tuple(name.split("/")))
                else:
                    allowed = folder == "platform" or not OUTSIDE.match(name)
                if not allowed:
                    yield f"{source} may not include {name}"


sys.exit("\n".join(faults()) or None)
