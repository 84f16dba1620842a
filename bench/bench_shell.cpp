// How fast the shell namespace reads a large folder: a folder of 5,000 sub-folders (each with one
// sub-folder of its own), enumerated as the folder tree does it (folders and hidden items, then
// the attributes it asks for per item) and as the file list's first pass does it; beside it the
// same work done with a QFileInfo per entry, the approach the enumeration avoids.
//
// Run: build/bench/bench_shell [--benchmark_filter=...]

#include "shell/ShellConstants.h"
#include "shell/ShellFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFolders = 5000;

const QString& LargeFolder()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int i = 0; i < kFolders; ++i)
            QDir().mkpath(dir.filePath(QStringLiteral("folder%1/inner").arg(i)));
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}

std::unique_ptr<TShellFolder> BindLarge()
{
    const auto desktop = SHGetDesktopFolder();
    const TIdListPtr list = desktop->ParseDisplayName(LargeFolder());
    return desktop->BindToObject(list.get());
}

void BM_EnumerateFolders(benchmark::State& state)
{
    const auto folder = BindLarge();
    for (auto _ : state) {
        int n = 0;
        const auto items = folder->EnumObjects(SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN);
        while (const TIdListPtr item = items->Next())
            ++n;
        if (n != kFolders)
            state.SkipWithError("wrong count");
    }
    state.SetItemsProcessed(state.iterations() * kFolders);
}
BENCHMARK(BM_EnumerateFolders)->Unit(benchmark::kMillisecond);

// The tree: names, attributes (file system, folder, link, share) and display names per item.
void BM_EnumerateWithAttributesAndNames(benchmark::State& state)
{
    const auto folder = BindLarge();
    for (auto _ : state) {
        const auto items = folder->EnumObjects(SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN);
        while (const TIdListPtr item = items->Next()) {
            benchmark::DoNotOptimize(folder->GetAttributesOf(item.get(), 0x760B0177u));
            benchmark::DoNotOptimize(folder->GetDisplayNameOf(item.get(), SHGDN_NORMAL));
        }
    }
    state.SetItemsProcessed(state.iterations() * kFolders);
}
BENCHMARK(BM_EnumerateWithAttributesAndNames)->Unit(benchmark::kMillisecond);

// The tree's full request, "has sub-folders" included: one opendir per item, stopped at the
// first sub-folder.
void BM_EnumerateWithHasSubFolders(benchmark::State& state)
{
    const auto folder = BindLarge();
    for (auto _ : state) {
        const auto items = folder->EnumObjects(SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN);
        while (const TIdListPtr item = items->Next())
            benchmark::DoNotOptimize(folder->GetAttributesOf(item.get(), 0xF60B0177u));
    }
    state.SetItemsProcessed(state.iterations() * kFolders);
}
BENCHMARK(BM_EnumerateWithHasSubFolders)->Unit(benchmark::kMillisecond);

// For comparison: a QFileInfo per entry, with a QDir listing per entry for "has sub-folders".
void BM_QFileInfoPerEntry(benchmark::State& state)
{
    for (auto _ : state) {
        const QFileInfoList entries
            = QDir(LargeFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo& e : entries) {
            benchmark::DoNotOptimize(e.isDir() && e.isSymLink());
            benchmark::DoNotOptimize(QDir(e.filePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        }
    }
    state.SetItemsProcessed(state.iterations() * kFolders);
}
BENCHMARK(BM_QFileInfoPerEntry)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
