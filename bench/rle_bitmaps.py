#!/usr/bin/env python3
"""Writes run-length bitmaps of hostile and ordinary shapes into FOLDER, for picture_probe and
page_bench (see README.md, "Run-length bitmaps"):

  tall/tallNN.bmp  25 copies of 1 x 12,000,000 pixels in 188 KB: one pixel drawn, then moves up
  big10k.bmp       10,000 x 10,000 pixels in 228 bytes: one pixel drawn, then moves up
  stripes.bmp      4,000 x 3,000 pixels in runs of 40, every row drawn

  bench/rle_bitmaps.py FOLDER
"""
import os
import struct
import sys


def rle8(width, height, stream):
    """An 8-bit BI_RLE8 bitmap, 40-byte header, palette black and white."""
    off = 14 + 40 + 8
    head = bytearray(off)
    head[0:2] = b"BM"
    struct.pack_into("<I", head, 2, off + len(stream))
    struct.pack_into("<I", head, 10, off)
    struct.pack_into("<IiiHHIIiiII", head, 14, 40, width, height, 1, 8, 1, len(stream), 0, 0, 2, 0)
    head[58:61] = b"\xff\xff\xff"
    return bytes(head) + stream


def move_up(rows):
    out = bytearray()
    while rows > 0:
        out += bytes([0, 2, 0, min(rows, 255)])
        rows -= 255
    return bytes(out)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(os.path.join(folder, "tall"), exist_ok=True)
    tall = rle8(1, 12000000, b"\x01\x01" + move_up(12000000 - 1) + b"\x00\x01")
    for i in range(25):
        with open(os.path.join(folder, "tall", "tall%02d.bmp" % i), "wb") as f:
            f.write(tall)
    with open(os.path.join(folder, "big10k.bmp"), "wb") as f:
        f.write(rle8(10000, 10000, b"\x01\x01" + move_up(10000 - 1) + b"\x00\x00\x00\x01"))
    rows = [b"".join(bytes([40, (i + y) % 2]) for i in range(100)) for y in range(3000)]
    with open(os.path.join(folder, "stripes.bmp"), "wb") as f:
        f.write(rle8(4000, 3000, b"\x00\x00".join(rows) + b"\x00\x01"))


if __name__ == "__main__":
    main()
