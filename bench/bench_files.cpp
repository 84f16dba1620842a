// The checkable file list on a large folder, against the C library reading the same folder, turns
// interleaved in one process:
// - REF: a bare readdir loop over the names; REF+stat: the same with one fstatat per entry;
// - first screen: from ReadFolder (read at once) until the list is handed to the view;
// - all details: until the worker has filled in the last icon, size and date;
// - the first read of a fresh process: a child process (this program with --fresh) reads once,
//   turn about with a child that runs REF once;
// - memory: resident bytes per entry after the first read, beyond the names' own bytes, and the
//   peak after re-reading the folder against the peak of one read;
// - while the details are being filled in: repaints of the view scrolled to places all over the
//   list, and a new request for the folder (it stops the running read and frees its records);
// - sorting the records by name, size and date (SortFileRecs, as a column click does).
// Medians of the rounds; every line a script reads starts with "bench_files:".
//
// Run: build/bench/bench_files FOLDER [ROUNDS]      (bench/files_bench.sh makes a folder)

#include "CheckStates.h"
#include "FileRec.h"
#include "VelCheckFiles12.h"
#include "rtl/Allocator.h"
#include "shell/ShellFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double Max(const std::vector<double>& v)
{
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

double Ms(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

struct TRef {
    double ms = 0;
    std::size_t names = 0;
    std::size_t nameBytes = 0;
};

// The floor: the names of the folder as readdir gives them, and nothing else.
TRef BareReaddir(const QByteArray& folder, bool withStat)
{
    QElapsedTimer clock;
    clock.start();
    TRef ref;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return ref;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        ++ref.names;
        ref.nameBytes += std::strlen(e->d_name);
        if (withStat) {
            struct stat st { };
            ::fstatat(fd, e->d_name, &st, 0);
        }
    }
    ::closedir(dir);
    ref.ms = Ms(clock);
    return ref;
}

double ResidentMB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// What the program holds on the heap (in use, not what the allocator keeps free).
double HeapMB()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

// What the allocator holds free, which the system does not get back until it is trimmed.
double AllocatorFreeMB()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.fordblks) / 1e6;
}

double PeakMB()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3;
}

// One read, start to end; the first screen's time comes through the list's event.
struct TRead {
    double firstScreen = -1;
    double details = 0;
    double request = 0;
    std::vector<double> paints; // repaints while the details were filled in
};

TRead ReadOnce(TVelCheckFiles& list, PCItemIdList id, const QString& folder, bool paintWhileFilling)
{
    TRead read;
    QElapsedTimer clock;
    clock.start();
    list.SetOnReadFilesReady([&](int) { read.firstScreen = Ms(clock); });
    // Paging while the details come in: somewhere else in the list each time, painted now.
    QTimer pager;
    int place = 1;
    QObject::connect(&pager, &QTimer::timeout, &list, [&] {
        if (read.firstScreen < 0)
            return;
        const int rows = static_cast<int>(list.FileList().size());
        QElapsedTimer paint;
        paint.start();
        list.scrollTo(list.model()->index(static_cast<int>((place * 7919LL) % std::max(rows, 1)), 0));
        list.viewport()->repaint();
        read.paints.push_back(Ms(paint));
        ++place;
    });
    list.ReadFolder(id, folder, true, csUnchecked);
    read.request = Ms(clock);
    if (paintWhileFilling)
        pager.start(1);
    // As a program's event loop: asleep until the worker posts something (a queued signal).
    while (!list.ThreadDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    read.details = Ms(clock);
    list.SetOnReadFilesReady(nullptr);
    return read;
}

int Fresh(const QString& folder)
{
    TIdListPtr id = SHGetDesktopFolder()->ParseDisplayName(folder);
    if (!id)
        return 2;
    TVelCheckFiles list;
    list.SetLoading(true);
    list.resize(600, 400);
    list.show();
    QCoreApplication::processEvents();
    const TRead read = ReadOnce(list, id.get(), folder, false);
    std::printf("fresh %.3f %.3f\n", read.firstScreen, read.details);
    return 0;
}

int FreshRef(const QString& folder)
{
    const TRef ref = BareReaddir(QFile::encodeName(folder), false);
    std::printf("fresh %.3f 0\n", ref.ms);
    return 0;
}

double RunChild(const QString& program, const QStringList& args)
{
    QProcess child;
    child.start(program, args);
    child.waitForFinished(-1);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    return parts.size() >= 2 && parts[0] == "fresh" ? parts[1].toDouble() : -1;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    rtl::TuneAllocator(); // as the programs' TApplication does
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--fresh")
        return Fresh(args[2]);
    if (args.size() == 3 && args[1] == "--fresh-ref")
        return FreshRef(args[2]);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_files FOLDER [ROUNDS]\n");
        return 2;
    }
    const QString folder = args[1];
    const QByteArray nativeFolder = QFile::encodeName(folder);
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
    QCoreApplication::processEvents();

    // The first read of this process, with the memory it leaves.
    BareReaddir(nativeFolder, true); // the folder in the page cache
    const TRef names = BareReaddir(nativeFolder, false);
    const double residentBefore = ResidentMB();
    const double heapBefore = HeapMB();
    const TRead first = ReadOnce(list, id.get(), folder, false);
    QCoreApplication::processEvents();
    const std::size_t count = list.FileList().size();
    const double residentAfter = ResidentMB();
    const double heapAfter = HeapMB();
    const double peakOne = PeakMB();
    // The view's first paint of the new rows (it lays out every row once).
    QElapsedTimer firstPaint;
    firstPaint.start();
    list.viewport()->repaint();
    const double firstPaintMs = Ms(firstPaint);

    std::vector<double> firstScreen, details, requests, refs, refStats, paints;
    for (int r = 0; r < rounds; ++r) {
        refs.push_back(BareReaddir(nativeFolder, false).ms);
        const TRead read = ReadOnce(list, id.get(), folder, r == 0);
        firstScreen.push_back(read.firstScreen);
        details.push_back(read.details);
        requests.push_back(read.request);
        paints.insert(paints.end(), read.paints.begin(), read.paints.end());
        refStats.push_back(BareReaddir(nativeFolder, true).ms);
    }
    const double peakAll = PeakMB();
    const double residentEnd = ResidentMB();

    // A new request while the details of the read before are being filled in.
    std::vector<double> interrupts;
    for (int r = 0; r < std::min(rounds, 3); ++r) {
        bool shown = false;
        list.SetOnReadFilesReady([&](int) { shown = true; });
        list.ReadFolder(id.get(), folder, true, csUnchecked);
        while (!shown)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        list.SetOnReadFilesReady(nullptr);
        if (list.ThreadDone())
            continue; // the details were done already: nothing to interrupt
        QElapsedTimer clock;
        clock.start();
        list.ReadFolder(id.get(), folder, true, csUnchecked);
        interrupts.push_back(Ms(clock));
        while (!list.ThreadDone())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // The first read of a fresh process, turn about with a fresh process running REF.
    std::vector<double> fresh, freshRef;
    for (int r = 0; r < std::min(rounds, 5); ++r) {
        fresh.push_back(RunChild(app.applicationFilePath(), {QStringLiteral("--fresh"), folder}));
        freshRef.push_back(RunChild(app.applicationFilePath(), {QStringLiteral("--fresh-ref"), folder}));
    }

    std::vector<double> sorts[3];
    {
        TFileRecList recs = list.FileList();
        for (int r = 0; r < rounds; ++r)
            for (int column = 0; column < 3; ++column) {
                QElapsedTimer sort;
                sort.start();
                SortFileRecs(recs, column, r % 2 == 0);
                sorts[column].push_back(Ms(sort));
            }
    }

    // Leaving the folder for a folder of three files, then for an empty one (nothing shown), and
    // what stays resident each time; then the first screen of the large folder on coming back.
    QTemporaryDir small, empty;
    for (int i = 0; i < 3; ++i) {
        QFile file(small.filePath(QStringLiteral("f%1.txt").arg(i)));
        file.open(QIODevice::WriteOnly);
    }
    const double residentShown = ResidentMB();
    const TIdListPtr smallId = SHGetDesktopFolder()->ParseDisplayName(small.path());
    ReadOnce(list, smallId.get(), small.path(), false);
    QCoreApplication::processEvents();
    const double residentSmall = ResidentMB();
    const double heapSmall = HeapMB();
    const double freeSmall = AllocatorFreeMB();
    const TRead back = ReadOnce(list, id.get(), folder, false);
    const TIdListPtr emptyId = SHGetDesktopFolder()->ParseDisplayName(empty.path());
    ReadOnce(list, emptyId.get(), empty.path(), false);
    QCoreApplication::processEvents();
    const double residentEmpty = ResidentMB();
    const TRead backAgain = ReadOnce(list, id.get(), folder, false);

    double load[3] = {0, 0, 0};
    ::getloadavg(load, 3);
    const double ref = Median(refs);
    const double refStat = Median(refStats);
    const double perEntry = count
        ? ((residentAfter - residentBefore) * 1e6 - static_cast<double>(names.nameBytes)) / static_cast<double>(count)
        : 0.0;
    std::printf("bench_files: folder %s, %zu entries (%zu names, %zu bytes of names), %d rounds (medians)\n",
        qPrintable(folder), count, names.names, names.nameBytes, rounds);
    std::printf("bench_files: load average            %8.2f %.2f %.2f\n", load[0], load[1], load[2]);
    std::printf("bench_files: REF bare readdir        %8.1f ms\n", ref);
    std::printf("bench_files: REF + fstatat           %8.1f ms\n", refStat);
    // The time last on these two lines: bench/report.sh reads it from there.
    std::printf("bench_files: first screen / REF      %8.2f\n", Median(firstScreen) / ref);
    std::printf("bench_files: first screen shown      %8.1f ms\n", Median(firstScreen));
    std::printf("bench_files: all details / REF+stat  %8.2f\n", Median(details) / refStat);
    std::printf("bench_files: all details             %8.1f ms\n", Median(details));
    std::printf("bench_files: fresh process: first screen %6.1f ms, its REF %.1f ms: ratio %.2f (warm REF %.2f)\n",
        Median(fresh), Median(freshRef), Median(fresh) / Median(freshRef), Median(fresh) / ref);
    std::printf("bench_files: this process's first read: first screen %.1f ms, all details %.1f ms\n",
        first.firstScreen, first.details);
    std::printf("bench_files: request returns         %8.1f ms\n", Median(requests));
    std::printf("bench_files: memory after one read   %8.1f MB resident, %.1f bytes per entry beyond the names\n",
        residentAfter - residentBefore, perEntry);
    std::printf("bench_files: heap in use after one read %5.1f MB, %.1f bytes per entry beyond the names\n",
        heapAfter - heapBefore,
        count ? ((heapAfter - heapBefore) * 1e6 - static_cast<double>(names.nameBytes)) / static_cast<double>(count)
              : 0.0);
    std::printf(
        "bench_files: peak after one read     %8.1f MB; after %d more reads %.1f MB (x%.2f), resident %.1f MB\n",
        peakOne, rounds, peakAll, peakAll / peakOne, residentEnd);
    std::printf("bench_files: resident before the first read %.1f MB, with the folder shown %.1f MB\n", residentBefore,
        residentShown);
    std::printf("bench_files: left for 3 files: resident %.1f MB (heap in use %.1f MB, allocator free %.1f MB); "
                "left for an empty folder: %.1f MB\n",
        residentSmall, heapSmall, freeSmall, residentEmpty);
    std::printf("bench_files: first screen on coming back %.1f ms and %.1f ms (median of the rounds %.1f ms)\n",
        back.firstScreen, backAgain.firstScreen, Median(firstScreen));
    std::printf("bench_files: first paint of the rows %8.1f ms\n", firstPaintMs);
    // The first repaint after the list is shown lays out every row once (the view's own work).
    const double firstRepaint = paints.empty() ? 0.0 : paints.front();
    const std::vector<double> laterPaints(paints.begin() + (paints.empty() ? 0 : 1), paints.end());
    std::printf("bench_files: first repaint when shown %7.1f ms (the view lays out its rows)\n", firstRepaint);
    std::printf("bench_files: repaint while filling   %8.1f ms median, %.1f ms max (%zu repaints)\n",
        Median(laterPaints), Max(laterPaints), laterPaints.size());
    std::printf(
        "bench_files: new request while filling %6.1f ms median, %.1f ms max\n", Median(interrupts), Max(interrupts));
    std::printf("bench_files: sort by name            %8.1f ms\n", Median(sorts[0]));
    std::printf("bench_files: sort by size            %8.1f ms\n", Median(sorts[1]));
    std::printf("bench_files: sort by date            %8.1f ms\n", Median(sorts[2]));
    return 0;
}
