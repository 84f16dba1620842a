#pragma once
// For the folder-list benchmark only (bench/README.md): with SUITE_BENCH_EXIT=folder-list the
// window times CreateFolderList from the start of its walk to the end of the first repaint of
// the window that shows the filled list, meanwhile measuring the longest stretch in which the
// window's thread answered no event (a posted event is always waiting for it, or due 2 ms after
// the last was answered, so the figure includes those 2 ms) and the longest repaint of the window. It prints one line,
// "folder-list: filled_ms=... walk_ms=... rows=... longest_wait_ms=... longest_paint_ms=...
// pings=... paints=...", and ends the process straight out. Unset, nothing is installed.

class TForm1;

void WatchForFolderListBench(TForm1& form);
