// page_bench: how long picsift's main window takes to fill a page of 25 thumbnails, and how
// much memory the process needs for it. It drives the real TViewForm on the offscreen platform
// with the process's current folder set to the folder given, selects page size 25 (whose
// first load is reported apart, as "cold-ish": fresh thread pool, fresh allocator), then
// times LoadDirectory, the whole page filled, with Google Benchmark.
//
//   page_bench [--runs N] [--threads T] [--paint] FOLDER [--benchmark_... flags]
//
//   --runs N     timed loads after the first one (default 10; 0: only the first, for scripts
//                that time whole processes)
//   --threads T  size of the thread pool that decodes the page (default: one per core)
//   --paint      also time each load with the page painted (what the user waits for)
//
// Every line a script reads starts with "page_bench:". A message box (a file that fails to
// load) would mean the page is not what is being measured, so it ends the run with status 2.

#include "Viewmain.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/RadioGroup.h"
#include "pictures/Image.h"
#include "rtl/SysUtils.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThreadPool>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace rtl;

namespace {

// Answers every message box by recording it; the run then stops as failed.
class TRecordingDialogs final : public TDialogs {
public:
    int MessageBox(const QString& text, const QString& caption, TMsgDlgType, unsigned) override
    {
        Messages << caption + QStringLiteral(": ") + text;
        return mrOk;
    }
    int ExecModal(QDialog&) override { return mrCancel; }
    bool OpenFileName(TFileDialogRequest&) override { return false; }
    bool SaveFileName(TFileDialogRequest&) override { return false; }

    QStringList Messages;
};

TViewForm* Form = nullptr;
TRecordingDialogs* Boxes = nullptr;

// CPU time of every thread of the process so far: unlike wall time, it hardly moves with the
// load other programs put on the machine.
double ProcessCpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double PeakRssMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

// The page must hold a picture in each of its cells, or the run measured something else.
void CheckPage(int expectedCells)
{
    if (!Boxes->Messages.isEmpty()) {
        for (const QString& m : Boxes->Messages)
            std::fprintf(stderr, "page_bench: message box: %s\n", qPrintable(m));
        std::exit(2);
    }
    int filled = 0;
    for (int n = 1; n <= Form->PageSize; ++n) {
        TImage* cell = Form->Cell(n);
        if (cell->Picture().Empty())
            continue;
        ++filled;
        // Cell n shows line n - 1 of the catalogue, the first page.
        if (cell->Hint() != Form->Catalogue().Line(n - 1)) {
            std::fprintf(stderr, "page_bench: cell %d shows %s\n", n, qPrintable(cell->Hint()));
            std::exit(2);
        }
    }
    if (filled != expectedCells) {
        std::fprintf(stderr, "page_bench: %d of %d cells hold a picture\n", filled, expectedCells);
        std::exit(2);
    }
}

int ExpectedCells = 0;

// The page asked for, filled: its cells fill from the event loop as their decodes end.
void LoadWholePage()
{
    Form->LoadDirectory();
    while (Form->PageFilling())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_LoadDirectory(benchmark::State& state)
{
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state)
        LoadWholePage();
    state.counters["cpu_ms_all_threads"] = (ProcessCpuMilliseconds() - cpuBefore) / double(state.iterations());
    CheckPage(ExpectedCells);
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}

// The same, with the page painted: what the user waits for before seeing it.
void BM_LoadDirectoryPainted(benchmark::State& state)
{
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        LoadWholePage();
        Form->pnlImage->repaint();
    }
    state.counters["cpu_ms_all_threads"] = (ProcessCpuMilliseconds() - cpuBefore) / double(state.iterations());
    CheckPage(ExpectedCells);
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}

[[noreturn]] void Usage(const char* why)
{
    std::fprintf(stderr,
        "page_bench: %s\nusage: page_bench [--runs N] [--threads T] [--paint] FOLDER "
        "[--benchmark_... flags]\n",
        why);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    // Our own options first; what is left goes to Google Benchmark, then to Qt.
    int runs = 10;
    int threads = 0;
    bool paint = false;
    QString folder;
    std::vector<char*> rest {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--runs") == 0 && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (std::strcmp(a, "--threads") == 0 && i + 1 < argc)
            threads = std::atoi(argv[++i]);
        else if (std::strcmp(a, "--paint") == 0)
            paint = true;
        else if (std::strncmp(a, "--", 2) != 0 && folder.isEmpty())
            folder = QString::fromLocal8Bit(a);
        else
            rest.push_back(argv[i]);
    }
    if (folder.isEmpty())
        Usage("no folder given");
    if (runs < 0)
        Usage("--runs must be 0 or more");
    int restCount = int(rest.size());
    rest.push_back(nullptr);
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(restCount, rest.data());
    if (!QDir::setCurrent(folder))
        Usage("cannot enter the folder");
    if (threads > 0)
        QThreadPool::globalInstance()->setMaxThreadCount(threads);

    TRecordingDialogs boxes;
    SetDialogs(&boxes);
    Boxes = &boxes;

    // The window opens as the program opens it: page size 9, first page loaded.
    TViewForm form;
    Form = &form;
    form.show();
    TApplication::ProcessMessages();

    // Page size 25: its first load is the cold-ish run.
    QElapsedTimer timer;
    const double cpuBefore = ProcessCpuMilliseconds();
    timer.start();
    form.rdgCount->SetItemIndex(4);
    const double coldMs = double(timer.nsecsElapsed()) / 1e6;
    const double coldCpuMs = ProcessCpuMilliseconds() - cpuBefore;
    if (form.PageSize != 25)
        Usage("page size 25 was not selected");
    // The cells that must hold a picture: the page's catalogue lines with a picture extension.
    const QStringList lines = form.Catalogue().Lines();
    ExpectedCells = 0;
    for (int i = 0; i < std::min<int>(form.PageSize, int(lines.size())); ++i)
        if (TViewForm::IsImageExt(ExtractFileExt(lines[i]).toLower()))
            ++ExpectedCells;
    CheckPage(ExpectedCells);
    if (ExpectedCells == 0)
        Usage("the folder's first page shows no picture");

    std::printf("page_bench: folder %s, %d files, page of %d pictures, %d threads\n", qPrintable(QDir::currentPath()),
        form.PicList.Total, ExpectedCells, QThreadPool::globalInstance()->maxThreadCount());
    std::printf("page_bench: cold-ish page: %.1f ms\n", coldMs);
    std::printf("page_bench: cold-ish page cpu, all threads: %.1f ms\n", coldCpuMs);
    std::fflush(stdout);

    if (runs > 0) {
        benchmark::RegisterBenchmark("LoadDirectory/page25", BM_LoadDirectory)
            ->Iterations(1)
            ->Repetitions(runs)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        if (paint)
            benchmark::RegisterBenchmark("LoadDirectory/page25_painted", BM_LoadDirectoryPainted)
                ->Iterations(1)
                ->Repetitions(runs)
                ->ReportAggregatesOnly(true)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    std::printf("page_bench: peak memory: %.1f MB\n", PeakRssMegabytes());
    SetDialogs(nullptr);
    return 0;
}
