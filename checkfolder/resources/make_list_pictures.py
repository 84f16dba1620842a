#!/usr/bin/env python3
"""Writes the file list's state pictures LV_STATUS1..4 and its pencil cursor LV_PENCIL as XPM files.

Run from this folder after changing a picture; the XPM files are committed and compiled into the
checkfolder library as Qt resources. 16 x 16 pictures on a white background (columns and rows
count from 0 at the top left): a dark grey (#808080) frame over columns 3..13 and rows 2..12,
white inside (1), with a black tick (2), with a light grey tick (3); the locked box (4) is one
row shorter (rows 3..12) and filled with a light grey (#C0C0C0) and white chequer, light grey
where column + row is odd. The pencil is the tree's (make_pictures.py), tip at (19, 25).
"""

from make_pictures import pencil, write_xpm

FRAME = "#808080"
WHITE = "#FFFFFF"
BLACK = "#000000"
LIGHT = "#C0C0C0"

# (row, first column, last column) of the tick's runs.
TICK = [(4, 11, 11), (5, 10, 11), (6, 5, 5), (6, 9, 11), (7, 5, 6), (7, 8, 10), (8, 5, 9), (9, 6, 8), (10, 7, 7)]


def state_picture(n):
    px = [[WHITE] * 16 for _ in range(16)]
    top = 3 if n == 4 else 2
    for y in range(top, 13):
        for x in range(3, 14):
            if y in (top, 12) or x in (3, 13):
                px[y][x] = FRAME
            elif n == 4 and (x + y) % 2 == 1:
                px[y][x] = LIGHT
    if n in (2, 3):
        for y, a, b in TICK:
            for x in range(a, b + 1):
                px[y][x] = BLACK if n == 2 else LIGHT
    return px


if __name__ == "__main__":
    for n in range(1, 5):
        write_xpm(f"LV_STATUS{n}", state_picture(n))
    write_xpm("LV_PENCIL", pencil(), (19, 25))
