// The checkable file list on a large folder (the corpus's flat/, 100,000 files):
// - first screen: from ReadFolder (read at once) until the list is handed to the view; the
//   median, and the process's first read alone;
// - all details: until the worker has filled in the last record;
// - `ls -l` on the same warm folder, side by side (ratio = details / ls -l);
// - sorting the records by name, size and date (SortFileRecs, as a column click does);
// - the request itself (it frees the records of the read before);
// - a repaint of the view while the worker is still filling details (never waits for it).
// Medians of several rounds; every line a script reads starts with "bench_files:".
//
// Run: build/bench/bench_files [FOLDER] [ROUNDS]

#include "CheckStates.h"
#include "FileRec.h"
#include "VelCheckFiles12.h"
#include "shell/ShellFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double LsMilliseconds(const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    QProcess ls;
    ls.setStandardOutputFile(QProcess::nullDevice());
    ls.start(QStringLiteral("ls"), {QStringLiteral("-l"), folder});
    ls.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_files FOLDER [ROUNDS]   (FOLDER: the corpus's flat/)\n");
        return 2;
    }
    const QString folder = args[1];
    const int rounds = args.size() > 2 ? args[2].toInt() : 7;

    TIdListPtr id = SHGetDesktopFolder()->ParseDisplayName(folder);
    if (!id) {
        std::fprintf(stderr, "bench_files: cannot locate %s\n", qPrintable(folder));
        return 2;
    }
    TVelCheckFiles list;
    list.SetLoading(true);
    list.resize(600, 400);
    list.show();

    QElapsedTimer clock;
    double shownAt = -1;
    list.SetOnReadFilesReady([&](int) { shownAt = clock.nsecsElapsed() / 1e6; });

    std::vector<double> firstScreen, details, lsTimes, paints, requests;
    std::size_t count = 0;
    LsMilliseconds(folder); // warm the cache
    for (int r = 0; r < rounds; ++r) {
        shownAt = -1;
        clock.start();
        list.ReadFolder(id.get(), folder, true, csUnchecked);
        requests.push_back(clock.nsecsElapsed() / 1e6);
        bool painted = false;
        while (!list.ThreadDone()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (shownAt >= 0 && !painted) {
                // Paging while the details come in: scroll to the middle and paint now.
                QElapsedTimer paint;
                paint.start();
                list.scrollTo(list.model()->index(static_cast<int>(list.FileList().size() / 2), 0));
                list.viewport()->repaint();
                paints.push_back(paint.nsecsElapsed() / 1e6);
                painted = true;
            }
            QThread::usleep(200);
        }
        details.push_back(clock.nsecsElapsed() / 1e6);
        firstScreen.push_back(shownAt);
        lsTimes.push_back(LsMilliseconds(folder));
        count = list.FileList().size();
    }

    TFileRecList recs = list.FileList();
    std::vector<double> sorts[3];
    for (int r = 0; r < rounds; ++r)
        for (int column = 0; column < 3; ++column) {
            QElapsedTimer sort;
            sort.start();
            SortFileRecs(recs, column, r % 2 == 0);
            sorts[column].push_back(sort.nsecsElapsed() / 1e6);
        }

    const double ratio = Median(details) / Median(lsTimes);
    std::printf("bench_files: folder %s, %zu entries, %d rounds (medians)\n", qPrintable(folder), count, rounds);
    std::printf("bench_files: request returns (frees the last read) %8.1f ms\n", Median(requests));
    std::printf("bench_files: first screen shown      %8.1f ms\n", Median(firstScreen));
    // The process's first read pays for fresh memory (on a virtual machine a page's first touch
    // can cost ten microseconds and more); later reads reuse what the earlier ones freed.
    std::printf("bench_files: first read's first screen %6.1f ms\n", firstScreen.empty() ? 0.0 : firstScreen.front());
    std::printf("bench_files: all details             %8.1f ms\n", Median(details));
    std::printf("bench_files: ls -l                   %8.1f ms\n", Median(lsTimes));
    std::printf("bench_files: details / ls -l ratio   %8.2f\n", ratio);
    std::printf("bench_files: paint while filling     %8.1f ms\n", Median(paints));
    std::printf("bench_files: sort by name            %8.1f ms\n", Median(sorts[0]));
    std::printf("bench_files: sort by size            %8.1f ms\n", Median(sorts[1]));
    std::printf("bench_files: sort by date            %8.1f ms\n", Median(sorts[2]));
    return 0;
}
