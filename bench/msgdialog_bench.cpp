// msgdialog_bench: how long the message dialog takes to lay out and paint a long text. It builds
// the real TMsgDialog on the offscreen platform (its screen decides where the text wraps and
// when it scrolls), the way a showing builds it, and paints it once into a pixmap, as the first
// expose does.
//
//   msgdialog_bench [--benchmark_... flags]
//
// Texts: one word of letters without a blank ("word"), and a sentence repeated ("words"),
// of 64 KB, 256 KB and 10 MB (characters). A case the code of the day needs minutes for is best
// run alone, under `timeout`, with --benchmark_filter.

#include "MsgArray.h"
#include "MsgDialog.h"
#include "MsgLine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <memory>

namespace {

QString LongText(bool oneWord, qsizetype size)
{
    const QString piece = oneWord ? QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                  : QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    QString s;
    s.reserve(size + piece.size());
    while (s.size() < size)
        s += piece;
    s.truncate(size);
    return s;
}

void BM_BuildAndPaint(benchmark::State& state, bool oneWord)
{
    const qsizetype size = state.range(0);
    TMsgLine message = ParseMsgLine(QStringLiteral("LONG||x||Long||OK||N||WARNING||"));
    message.Text = LongText(oneWord, size);
    TMsgDialogContent content;
    content.Title = QStringLiteral("Long");
    content.Kind = kiWarning;
    content.CheckCaption = QStringLiteral("Do not ask me again");
    content.Buttons.push_back({biOk, QStringLiteral("OK"), QStringLiteral("OK"), 1});
    qsizetype shown = 0;
    for (auto _ : state) {
        TMsgDialog dialog(0);
        dialog.Build(message, content);
        const QPixmap painted = dialog.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        shown = dialog.findChild<QLabel*>(QStringLiteral("lblMessage"))->text().size();
    }
    state.counters["chars_shown"] = double(shown);
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}

// The text alone, cut (or, with the second argument 1, whole) and laid out at the width the dialog gives it on this
// screen.
void BM_LayoutText(benchmark::State& state, bool oneWord)
{
    const QString text = LongText(oneWord, state.range(0));
    const QFont font = QApplication::font();
    const QSize avg = AverageCharSize(font);
    const int width = MaxMsgDialogWidth(QGuiApplication::primaryScreen()->availableGeometry().width())
        - 2 * MsgDialogMetrics(avg.width(), avg.height()).HM;
    qsizetype lines = 0;
    const bool whole = state.range(1) != 0;
    for (auto _ : state) {
        const TMsgTextLayout layout = LayoutMessageText(whole ? text : MsgTextShown(text), font, width);
        lines = layout.Lines.size();
    }
    state.counters["lines"] = double(lines);
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

constexpr int64_t kSizes[] = {64 * 1024, 256 * 1024, 10 * 1024 * 1024};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int64_t size : kSizes)
        b->Arg(size);
    b->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

void CutAndWhole(benchmark::internal::Benchmark* b)
{
    for (int whole : {0, 1})
        for (int64_t size : kSizes)
            b->Args({size, whole});
    b->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

// Painting the dialog again (what scrolling through the text costs), once it is built.
void BM_Repaint(benchmark::State& state, bool oneWord)
{
    TMsgLine message = ParseMsgLine(QStringLiteral("LONG||x||Long||OK||N||WARNING||"));
    message.Text = LongText(oneWord, state.range(0));
    TMsgDialogContent content;
    content.Title = QStringLiteral("Long");
    content.Kind = kiWarning;
    content.Buttons.push_back({biOk, QStringLiteral("OK"), QStringLiteral("OK"), 1});
    TMsgDialog dialog(0);
    dialog.Build(message, content);
    for (auto _ : state) {
        const QPixmap painted = dialog.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}

BENCHMARK_CAPTURE(BM_BuildAndPaint, word, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_BuildAndPaint, words, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Repaint, word, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Repaint, words, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_LayoutText, word, true)->Apply(CutAndWhole);
BENCHMARK_CAPTURE(BM_LayoutText, words, false)->Apply(CutAndWhole);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
