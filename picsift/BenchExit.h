#pragma once
// For the start-up benchmark only (bench/README.md): with SUITE_BENCH_EXIT=page-filled the
// process ends once every cell of the window's first page has been painted with its picture.
// (SUITE_BENCH_EXIT=first-paint is the application's own.) Unset, nothing changes.

class TViewForm;

void WatchForBenchExit(TViewForm& form);
