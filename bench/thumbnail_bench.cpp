// Decoding a page of thumbnails from a folder of JPEG photos: one thread against a thread
// pool, for the cell sizes of a 25-, 9- and 1-picture page, and full-size decoding for
// comparison. Usage: thumbnail_bench FOLDER [benchmark options]
#include "pictures/JpegCodec.h"
#include "pictures/Thumbnail.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>

namespace {

QStringList gFiles;

// Marks the run as failed at the first file whose thumbnail did not decode, so a timing is never
// reported for a page that was only partly decoded.
void CheckAll(benchmark::State& state, const QList<TThumbnailResult>& results)
{
    for (const TThumbnailResult& r : results)
        if (r.Failed()) {
            state.SkipWithError("a file did not decode");
            return;
        }
}

// Each iteration decodes every file of gFiles in name order on the calling thread and keeps all
// results in a list, so holding the page's thumbnails is part of the cost.
void PageOneThread(benchmark::State& state, QSize box)
{
    for (auto _ : state) {
        QList<TThumbnailResult> results;
        for (const QString& f : gFiles)
            results << TryLoadThumbnail(f, box);
        CheckAll(state, results);
        benchmark::DoNotOptimize(results);
    }
    state.counters["files"] = double(gFiles.size());
}

// The pool is private to the run, sized by the benchmark's argument (2, 4 or 8 from main).
void PagePool(benchmark::State& state, QSize box)
{
    QThreadPool pool;
    pool.setMaxThreadCount(int(state.range(0)));
    for (auto _ : state) {
        // blockingMapped waits until every file is decoded and returns the results in the order of
        // gFiles, the same order the one-thread run produces.
        const QList<TThumbnailResult> results
            = QtConcurrent::blockingMapped(&pool, gFiles, [box](const QString& f) { return TryLoadThumbnail(f, box); });
        CheckAll(state, results);
        benchmark::DoNotOptimize(results);
    }
    state.counters["files"] = double(gFiles.size());
}

void FullSizeOneThread(benchmark::State& state)
{
    for (auto _ : state) {
        int64_t pixels = 0;
        for (const QString& f : gFiles) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            // The byte size of each decoded image is summed only so the decode cannot be optimised
            // away.
            pixels += JpegDecode(file.readAll()).sizeInBytes(); // dropped at once: memory stays low
        }
        benchmark::DoNotOptimize(pixels);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Initialize takes its own --benchmark_ flags out of argv and argc first, so argv[1] is the
    // folder whatever flags surround it.
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [benchmark options]\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Sorted by name, so every benchmark decodes the same files in the same order.
    for (const QString& name : dir.entryList({"*.jpg", "*.jpeg", "*.JPG"}, QDir::Files, QDir::Name))
        gFiles << dir.filePath(name);
    if (gFiles.isEmpty()) {
        std::fprintf(stderr, "no JPEG files in %s\n", argv[1]);
        return 2;
    }
    const struct {
        const char* name;
        QSize box;
    } pages[] = {{"25", QSize(107, 97)}, {"9", QSize(183, 165)}, {"1", QSize(572, 519)}};
    for (const auto& page : pages) {
        const QSize box = page.box;
        benchmark::RegisterBenchmark((std::string("page") + page.name + "/one_thread").c_str(),
            [box](benchmark::State& s) { PageOneThread(s, box); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(
            (std::string("page") + page.name + "/pool").c_str(), [box](benchmark::State& s) { PagePool(s, box); })
            ->Arg(2)
            ->Arg(4)
            ->Arg(8)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // A single iteration: one full-size pass over the whole folder.
    benchmark::RegisterBenchmark("full_size/one_thread", FullSizeOneThread)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
