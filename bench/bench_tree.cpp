// The checkable folder tree: toggling a check on a folder with 10,000 loaded descendants (collapsed,
// and expanded in a shown window, where every row is on screen), and loading a folder of 5,000
// sub-folders (each with one sub-folder of its own, so every node asks whether it has some), and
// listing the checked folders below a checked folder with 10,100 folders on disk, and loading a
// selection file of 17,030 folder lines.
//
// Run: build/bench/bench_tree [--benchmark_filter=...]

#include "VelCheckFolder12.h"
#include "app/Application.h"
#include "rtl/StringList.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace rtl;

namespace {

constexpr int kBranches = 100; // 100 folders of 100 folders: 10,100 descendants
constexpr int kLarge = 5000;
constexpr int kSelParents = 130; // 130 folders of 131 folders: 17,030 lines
constexpr int kSelChildren = 131;

QString MakeFolders()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int i = 0; i < kBranches; ++i)
            for (int j = 0; j < kBranches; ++j)
                QDir().mkpath(dir.filePath(QStringLiteral("wide/b%1/f%2").arg(i).arg(j)));
        for (int i = 0; i < kLarge; ++i)
            QDir().mkpath(dir.filePath(QStringLiteral("large/folder%1/inner").arg(i)));
        for (int i = 0; i < kSelParents; ++i)
            for (int j = 0; j < kSelChildren; ++j)
                QDir().mkpath(dir.filePath(QStringLiteral("sel/p%1/c%2").arg(i).arg(j)));
        return true;
    }();
    (void)made;
    return dir.path();
}

TTreeNode* NodeOf(TVelCheckFolder& tree, const QString& path)
{
    return tree.Items().Item(tree.FindNodeIndex(tree.Items().GetFirstNode(), path));
}

// A tree with "wide" and all of its 10,100 descendants loaded.
std::unique_ptr<TVelCheckFolder> WideTree(bool expanded)
{
    const QString wide = MakeFolders() + "/wide";
    auto tree = std::make_unique<TVelCheckFolder>();
    tree->resize(400, 800);
    tree->HandleNeeded();
    tree->ExpandToPath(wide, false);
    TTreeNode* top = NodeOf(*tree, wide);
    for (int i = 0; top && i < top->Count(); ++i)
        tree->LoadChildren(top->Item(i), false);
    if (expanded && top) {
        tree->show();
        top->Expand(true);
        top->MakeVisible();
        TApplication::ProcessMessages();
    }
    return tree;
}

void Toggle(benchmark::State& state, bool expanded)
{
    auto tree = WideTree(expanded);
    TTreeNode* top = NodeOf(*tree, MakeFolders() + "/wide");
    if (!top || top->Count() != kBranches || top->Item(0)->Count() != kBranches) {
        state.SkipWithError("folders not loaded");
        return;
    }
    for (auto _ : state) {
        tree->ToggleCheck(top);
        if (expanded)
            TApplication::ProcessMessages(); // the one repaint belongs to the toggle
    }
    state.counters["nodes"] = tree->Items().Count();
}

void BM_ToggleCollapsedWith10000Descendants(benchmark::State& state)
{
    Toggle(state, false);
}
BENCHMARK(BM_ToggleCollapsedWith10000Descendants)->Unit(benchmark::kMillisecond);

void BM_ToggleExpandedWith10000Descendants(benchmark::State& state)
{
    Toggle(state, true);
}
BENCHMARK(BM_ToggleExpandedWith10000Descendants)->Unit(benchmark::kMillisecond);

// Finding a path that no node has walks every loaded node and compares its path.
void BM_FindMissingPathAmong10000Nodes(benchmark::State& state)
{
    auto tree = WideTree(false);
    const QString missing = MakeFolders() + "/wide/b99/none";
    for (auto _ : state)
        if (tree->FindNodeIndex(tree->Items().GetFirstNode(), missing) != -1)
            state.SkipWithError("found what is not there");
    state.counters["nodes"] = tree->Items().Count();
}
BENCHMARK(BM_FindMissingPathAmong10000Nodes)->Unit(benchmark::kMillisecond);

void Load(benchmark::State& state, bool shown)
{
    const QString large = MakeFolders() + "/large";
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = std::make_unique<TVelCheckFolder>();
        tree->HandleNeeded();
        tree->ExpandToPath(MakeFolders(), false);
        TTreeNode* node = NodeOf(*tree, large);
        if (shown) {
            tree->show();
            node->MakeVisible();
            node->Expand(false);
            TApplication::ProcessMessages();
        }
        state.ResumeTiming();
        tree->LoadChildren(node, false);
        if (shown)
            TApplication::ProcessMessages();
        state.PauseTiming();
        if (node->Count() != kLarge)
            state.SkipWithError("wrong count");
        tree.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLarge);
}

void BM_LoadFolderOf5000SubFolders(benchmark::State& state)
{
    Load(state, false);
}
BENCHMARK(BM_LoadFolderOf5000SubFolders)->Unit(benchmark::kMillisecond);

void BM_LoadFolderOf5000SubFoldersIntoAnExpandedRow(benchmark::State& state)
{
    Load(state, true);
}
BENCHMARK(BM_LoadFolderOf5000SubFoldersIntoAnExpandedRow)->Unit(benchmark::kMillisecond);

// The checked-folder list of a checked folder with 10,100 folders below it on disk (none of
// them loaded): a disk walk, then one sort.
void BM_CheckedFolderListOf10100Folders(benchmark::State& state)
{
    const QString wide = MakeFolders() + "/wide";
    auto tree = std::make_unique<TVelCheckFolder>();
    tree->HandleNeeded();
    tree->ExpandToPath(wide, false);
    TTreeNode* top = NodeOf(*tree, wide);
    if (!top) {
        state.SkipWithError("folder not found");
        return;
    }
    tree->ToggleCheck(top);
    int lines = 0;
    for (auto _ : state)
        lines = tree->CheckedFolderList().Count();
    if (lines != 1 + kBranches + kBranches * kBranches)
        state.SkipWithError("wrong count");
    state.counters["lines"] = lines;
}
BENCHMARK(BM_CheckedFolderListOf10100Folders)->Unit(benchmark::kMillisecond);

// Loading a selection of 17,030 folders (every folder two levels below "sel"), each line a
// leaf: the chain of each is loaded, then all are checked with one propagation. A fresh tree
// each time; the lines are in the order a save writes them.
void BM_LoadSelectionOf17030Lines(benchmark::State& state)
{
    const QString sel = MakeFolders() + "/sel";
    const QString file = MakeFolders() + "/sel.vsl";
    {
        TStringList lines;
        for (int i = 0; i < kSelParents; ++i)
            for (int j = 0; j < kSelChildren; ++j)
                lines.Add(TVelCheckFolder::SelectionLine(QStringLiteral("%1/p%2/c%3").arg(sel).arg(i).arg(j)));
        lines.SaveToFile(file);
    }
    int checked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = std::make_unique<TVelCheckFolder>();
        tree->HandleNeeded();
        state.ResumeTiming();
        tree->LoadChecksFromDisk(file);
        state.PauseTiming();
        checked = tree->CheckedFolderCount();
        if (!tree->UnrestoredLines().isEmpty())
            state.SkipWithError("lines not restored");
        tree.reset();
        state.ResumeTiming();
    }
    // Every leaf, every parent (all its children checked) and "sel" itself.
    if (checked != kSelParents * kSelChildren + kSelParents + 1)
        state.SkipWithError("wrong checks");
    state.counters["checked"] = checked;
}
BENCHMARK(BM_LoadSelectionOf17030Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
