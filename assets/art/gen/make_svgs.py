#!/usr/bin/env python3
"""Writes every SVG source of the game's pictures into ../svg (or the folder given). Run it after changing a
drawing and commit the sources it writes together with the change; the build renders the committed sources."""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from cast import LAWYERS, JUDGES, PERSONS  # noqa: E402
from people import portrait_svg  # noqa: E402
import scenes  # noqa: E402
import ui  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), "svg")


def write(name, xml):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(xml)


def main():
    for n, p in LAWYERS.items():
        write(f"people/lawyer{n}", portrait_svg(p, seed=n))
    for n, p in JUDGES.items():
        write(f"people/judge{n}", portrait_svg(p, seed=10 + n))
    for i, (code, p) in enumerate(PERSONS.items()):
        write(f"people/{code}", portrait_svg(p, seed=p.get("seed", 20 + i)))
    for name, xml in scenes.all_scenes():
        write(name, xml)
    for name, xml in ui.all_ui():
        write("ui/" + name, xml)


if __name__ == "__main__":
    main()
