// Times the checked-folder list of one checked folder over a real tree on disk (the walk of
// every folder below it, then the sort), as the tree's CheckedFolderList reads it; prints each
// run's wall time and CPU time in seconds, the number of lines and the medians.
//   checked_walk_bench TREE [RUNS]
#include "CheckedFolders.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: checked_walk_bench TREE [RUNS]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString tree = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    std::vector<double> times;
    std::vector<double> cpus;
    qsizetype lines = 0;
    for (int i = 0; i < runs; ++i) {
        const double cpuBefore = CpuSeconds();
        QElapsedTimer t;
        t.start();
        lines = CheckedFolderLines({tree}).size();
        times.push_back(t.nsecsElapsed() / 1e9);
        cpus.push_back(CpuSeconds() - cpuBefore);
        std::printf("run %d: %.4f s, cpu %.4f s\n", i + 1, times.back(), cpus.back());
    }
    std::printf("lines: %lld\nmedian: %.4f s\ncpu median: %.4f s\n", static_cast<long long>(lines), Median(times),
        Median(cpus));
    return 0;
}
