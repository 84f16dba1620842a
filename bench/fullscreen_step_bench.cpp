// Times stepping through a folder of photos in picsift's full-screen window (offscreen, fitted
// to a 1920 x 1080 screen): how long Page Down takes to show the next picture when the person
// looks at each picture for PAUSE milliseconds first (the window decodes the neighbours of the
// picture shown meanwhile). Prints each step and the median and maximum.
//   fullscreen_step_bench FOLDER [PAUSE_MS]
#include "DialogDouble.h"
#include "Full.h"
#include "Viewmain.h"
#include "app/Application.h"
#include "pictures/Image.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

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
    TFullForm full(&form);
    full.ScreenWidth = 1920;
    full.ScreenHeight = 1080;
    full.FileName = form.ImageInfo.FileName;
    full.CurrentIndex = 0;
    full.LastIndex = form.PicList.Total - 1;
    full.FitToScreen = true;
    full.CellNumber = 1;
    QElapsedTimer first;
    first.start();
    full.FormActivate();
    std::printf("first picture: %.3f s\n", first.nsecsElapsed() / 1e9);
    std::vector<double> steps;
    for (int i = 1; i <= full.LastIndex; ++i) {
        QTest::qWait(pause); // looking at the picture; the neighbours decode meanwhile
        QElapsedTimer t;
        t.start();
        full.StepImage(true);
        steps.push_back(t.nsecsElapsed() / 1e9);
        std::printf("step %2d (%s, %d x %d): %.3f s\n", i, qPrintable(full.FileName), full.ImageWidth, full.ImageHeight,
            steps.back());
    }
    if (steps.empty())
        return 0;
    std::vector<double> sorted = steps;
    std::sort(sorted.begin(), sorted.end());
    std::printf("median step: %.3f s, slowest: %.3f s, message boxes: %zu\n", sorted[sorted.size() / 2], sorted.back(),
        dialogs.boxes.size());
    return 0;
}
