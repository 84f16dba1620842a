// Steps through a folder of photos in picsift's full-screen window (offscreen, fitted to a
// 1920 x 1080 screen), as a person does: looks at each picture for PAUSE milliseconds (the
// window decodes the neighbours meanwhile), then presses Page Down. Reports each step, the
// median and slowest step, and the memory: resident before the window opens (the main window
// with its first page), the peak while it is open, and resident after Escape once the window is
// gone, as the opener destroys it.
//   fullscreen_step_bench FOLDER [PAUSE_MS]
// Every line a script reads starts with "fullscreen_step_bench:".
#include "DialogDouble.h"
#include "Full.h"
#include "Viewmain.h"
#include "app/Application.h"
#include "pictures/Image.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// From here on VmHWM is the peak of what follows (Linux: writing 5 to clear_refs).
bool ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fullscreen_step_bench FOLDER [PAUSE_MS]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "fullscreen_step_bench: cannot enter %s\n", argv[1]);
        return 1;
    }
    const int pause = argc > 2 ? std::atoi(argv[2]) : 1000;
    DialogDouble dialogs;
    TViewForm form;
    form.PicList.Selected = 1;
    form.SelectImage();
    QTest::qWait(200); // the page's decoders are done and the window has settled
    const double before = StatusMb("VmRSS");
    const bool peakFromHere = ResetPeak();

    auto full = std::make_unique<TFullForm>(form.Catalogue(), form.CellPictures());
    full->ScreenWidth = 1920;
    full->ScreenHeight = 1080;
    full->FileName = form.ImageInfo.FileName;
    full->CurrentIndex = 0;
    full->LastIndex = form.PicList.Total - 1;
    full->FitToScreen = true;
    full->CellNumber = 1;
    QElapsedTimer first;
    first.start();
    full->FormActivate();
    std::printf("fullscreen_step_bench: first picture: %.1f ms\n", first.nsecsElapsed() / 1e6);
    std::vector<double> steps;
    for (int i = 1; i <= full->LastIndex; ++i) {
        QTest::qWait(pause); // looking at the picture; the neighbours decode meanwhile
        QElapsedTimer t;
        t.start();
        full->StepImage(true);
        steps.push_back(t.nsecsElapsed() / 1e6);
        std::printf("step %2d (%s, %d x %d): %.1f ms, resident %.0f MB\n", i, qPrintable(full->FileName),
            full->ImageWidth, full->ImageHeight, steps.back(), StatusMb("VmRSS"));
    }
    QTest::qWait(pause);
    const double peak = StatusMb("VmHWM");
    const double open = StatusMb("VmRSS");
    // Escape closes the window; the opener then destroys it.
    QTest::keyClick(full.get(), Qt::Key_Escape);
    full.reset();
    QTest::qWait(100);
    const double after = StatusMb("VmRSS");

    if (!steps.empty()) {
        std::vector<double> sorted = steps;
        std::sort(sorted.begin(), sorted.end());
        std::printf("fullscreen_step_bench: steps: %zu, median step: %.1f ms, slowest: %.1f ms, message boxes: %zu\n",
            steps.size(), sorted[sorted.size() / 2], sorted.back(), dialogs.boxes.size());
    }
    std::printf("fullscreen_step_bench: resident before: %.1f MB, peak while open: %.1f MB%s, resident at the end: "
                "%.1f MB, resident after Escape: %.1f MB (%+.1f MB)\n",
        before, peak, peakFromHere ? "" : " (of the whole process)", open, after, after - before);
    return 0;
}
