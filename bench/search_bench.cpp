// Times picsift's file-name search in the real main window (offscreen) over a folder tree:
// the search panel's "Search" with a name prefix and "All Graphics", repeated; prints each
// run's wall time and CPU time (all threads of the process) in seconds, and the medians of
// both and of their ratio.
//   search_bench TREE PREFIX [RUNS]
#include "DialogDouble.h"
#include "SearchPanel.h"
#include "Viewmain.h"
#include "app/Application.h"
#include "app/FileNameModel.h"
#include "app/RadioGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: search_bench TREE PREFIX [RUNS]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "search_bench: cannot enter %s\n", argv[1]);
        return 1;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    DialogDouble dialogs; // no message box may stop the clock
    TViewForm form;
    form.btnSearchClick();
    form.pnlSearch->edtSearch->setText(QString::fromLocal8Bit(argv[2]));
    form.pnlSearch->rdgExt->SetItemIndex(0);
    std::vector<double> times;
    std::vector<double> cpus;
    std::vector<double> ratios;
    int found = 0;
    for (int i = 0; i < runs; ++i) {
        const double cpuBefore = CpuSeconds();
        QElapsedTimer t;
        t.start();
        form.btnFSearchClick(form.pnlSearch->btnFSearch); // the walk runs on a worker: until it has ended
        while (form.Searching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        times.push_back(t.nsecsElapsed() / 1e9);
        cpus.push_back(CpuSeconds() - cpuBefore);
        ratios.push_back(cpus.back() / times.back());
        found = form.pnlSearch->FoundLines->rowCount();
        std::printf("run %d: %.4f s, cpu %.4f s\n", i + 1, times.back(), cpus.back());
    }
    std::printf("lines in the found list: %d\nmedian: %.4f s\ncpu median: %.4f s\ncpu/wall median: %.2f\n", found,
        Median(times), Median(cpus), Median(ratios));
    return 0;
}
