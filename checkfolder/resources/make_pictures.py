#!/usr/bin/env python3
"""Writes the tree's state pictures TV_STATUS1..5 and its pencil cursor TV_PENCIL as XPM files.

Run from this folder after changing a picture; the XPM files are committed and compiled into the
checkfolder library as Qt resources. The pictures are drawn pixel by pixel so that they look the
same on every machine: a 16 x 16 picture with an 11-pixel square frame in dark grey (#808080)
around a white box, empty (1 and 2), with a black tick (3), with a filled dark grey square
inside (4: partly checked, "some of what is inside"; a grey tick read as a disabled box), or
filled with a light grey and white checkerboard (5). The pencil is a 32 x 32 monochrome cursor
slanting down to the right with its tip at (19, 25).
"""

import math

FRAME = "#808080"
WHITE = "#FFFFFF"
BLACK = "#000000"
LIGHT = "#C0C0C0"

# The tick inside the 9 x 9 white area of the box, as the classic check box draws it.
TICK = [
    ".........",
    ".......#.",
    "......##.",
    ".#...###.",
    ".##.###..",
    ".#####...",
    "..###....",
    "...#.....",
    ".........",
]


def state_picture(kind):
    size, left, top, frame = 16, 2, 2, 11
    px = [[None] * size for _ in range(size)]
    for y in range(top, top + frame):
        for x in range(left, left + frame):
            edge = y in (top, top + frame - 1) or x in (left, left + frame - 1)
            px[y][x] = FRAME if edge else WHITE
    for y in range(9):
        for x in range(9):
            X, Y = left + 1 + x, top + 1 + y
            if kind == "tick" and TICK[y][x] == "#":
                px[Y][X] = BLACK
            elif kind == "square" and 2 <= x <= 6 and 2 <= y <= 6:
                px[Y][X] = FRAME
            elif kind == "checker":
                px[Y][X] = LIGHT if (x + y) % 2 == 0 else WHITE
    return px


def pencil():
    size, tip = 32, (19, 25)
    back = (-1 / math.sqrt(2), -1 / math.sqrt(2))  # from the tip up to the end
    across = (1 / math.sqrt(2), -1 / math.sqrt(2))
    length, cone, half = 21.0, 6.0, 2.9
    px = [[None] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx, dy = x - tip[0], y - tip[1]
            a = dx * back[0] + dy * back[1]
            c = dx * across[0] + dy * across[1]
            if a < -0.3 or a > length:
                continue
            w = half * min(max(a, 0.0) / cone, 1.0)
            if abs(c) > w + 0.5:
                continue
            outline = abs(c) > w - 0.7 or a > length - 1.0 or a < 2.0
            band = length - 5.0 < a < length - 3.6  # the ring before the eraser
            graphite = a < cone * 0.45
            px[y][x] = BLACK if (outline or band or graphite) else WHITE
    px[tip[1]][tip[0]] = BLACK  # the hot spot is always ink
    return px


def write_xpm(name, px, hotspot=None):
    colours = sorted({c for row in px for c in row if c})
    keys = "abcdefghij"
    code = {None: " "}
    for i, c in enumerate(colours):
        code[c] = keys[i]
    h, w = len(px), len(px[0])
    head = f"{w} {h} {len(colours) + 1} 1" + (f" {hotspot[0]} {hotspot[1]}" if hotspot else "")
    lines = [f'"{head}"', '"  c None"'] + [f'"{code[c]} c {c}"' for c in colours]
    lines += ['"' + "".join(code[c] for c in row) + '"' for row in px]
    with open(name + ".xpm", "w") as f:
        f.write(f"/* XPM */\n/* made by make_pictures.py */\nstatic const char *{name}[] = {{\n")
        f.write(",\n".join(lines))
        f.write("\n};\n")


if __name__ == "__main__":
    for n, kind in enumerate(["empty", "empty", "tick", "square", "checker"], start=1):
        write_xpm(f"TV_STATUS{n}", state_picture(kind))
    write_xpm("TV_PENCIL", pencil(), (19, 25))
