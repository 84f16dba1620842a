#!/usr/bin/python3
"""picsift's main window on a 1920 x 1080 screen, made as large as the screen (what maximising
does to it; this desktop has no window manager to ask) and back to its designed size: the cells
are laid out on the larger image panel by the same rules, and the designed layout comes back.

    tests/e2e/picsift_maximised.py --picsift PATH [--artifacts DIR] [--window-shot PNG]

--window-shot saves the picture of the large window there (the README's screenshot).
"""

import atexit
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from a11y import check, main, wait_until  # noqa: E402

SCREEN = (1920, 1080)
PICTURES = [("beach.jpg", "gold-skyblue"), ("forest.jpg", "darkgreen-palegreen"), ("harbour.jpg", "steelblue-white"),
            ("lavender.jpg", "purple-white"), ("meadow.jpg", "green-yellow"), ("night.jpg", "navy-black"),
            ("rose.jpg", "crimson-pink"), ("sunrise.jpg", "orange-white"), ("tide.jpg", "teal-white")]
GAP = 6


def resize(desktop, win, width, height):
    wid = desktop._x_window_of(win)
    desktop.xdotool("windowmove", "--sync", wid, 0, 0)
    desktop.xdotool("windowsize", "--sync", wid, width, height)


def test(desktop, args):
    folder = Path(tempfile.mkdtemp(prefix="picsift-max-"))
    atexit.register(shutil.rmtree, folder, True)
    for name, gradient in PICTURES:
        # Larger than a cell of the large window, so its copy is decoded again for it.
        subprocess.run(["convert", "-size", "1600x1200", f"gradient:{gradient}", str(folder / name)], check=True,
                       timeout=60)
    app = desktop.launch([args.picsift], cwd=folder)
    win = app.window("Lumenfind", timeout=20)
    wait_until(lambda: win.find("Total Image Files", "text").text.strip() == "9", 15, "nine files listed")
    cells = win.find_each([(f"Picture {n}", None) for n in range(1, 10)])
    wait_until(lambda: cells[8].description == "tide.jpg", 15, "the ninth picture")
    panel = win.find("Files", "list")  # the file list runs down the left, below the other controls

    resize(desktop, win, *SCREEN)
    wait_until(lambda: win.extents.width == SCREEN[0] and win.extents.height == SCREEN[1], 10,
               "the window to fill the screen")
    w = win.extents
    # Three cells a row across the image panel right of the 210-pixel file panel, below the
    # 30-pixel top bar; the last one ends a gap from the panel's far corner.
    width, height = (w.width - 210 - 4 * GAP) / 3, (w.height - 30 - 4 * GAP) / 3
    last = wait_until(lambda: (lambda r: r if abs(r.width - width) <= 1 else None)(cells[8].extents), 10,
                      "the cells laid out on the larger panel")
    check(abs(last.height - height) <= 1, f"cell 9 is {last.height} high, expected {height:.1f}")
    check(abs(w.x + w.width - GAP - (last.x + last.width)) <= 1, f"cell 9 ends at {last.x + last.width}")
    check(abs(w.y + w.height - GAP - (last.y + last.height)) <= 1, f"cell 9 ends at {last.y + last.height}")
    files = panel.extents
    check(files.y + files.height >= w.y + w.height - 3, f"the file list ends at {files.y + files.height}")
    if args.window_shot:
        time.sleep(1.5)  # for the picture only: the sharper copies follow once the size settles
        desktop.save_screenshot(args.window_shot, w)
    shot = desktop.save_screenshot(args.artifacts / "picsift-maximised.png", w)
    print(f"window: {shot}")

    resize(desktop, win, 782, 549)
    wait_until(lambda: (cells[0].extents.width, cells[0].extents.height) == (183, 165), 10,
               "the designed cells of 183 x 165 again")
    c9, w = cells[8].extents, win.extents
    check((c9.x - w.x - 210, c9.y - w.y - 30) == (384, 348), f"cell 9 at {c9.x - w.x - 210},{c9.y - w.y - 30}")
    check(app.running(), "picsift ended")


if __name__ == "__main__":
    sys.exit(main(test, programs=["picsift"], options=["window-shot"], size=SCREEN))
