// The floor for the start-up benchmarks: the least a Qt Widgets program does to put a window
// on screen. Shows an empty QWidget of picsift's designed size and exits at its first paint, as
// the programs do with SUITE_BENCH_EXIT=first-paint.
#include <QApplication>
#include <QWidget>

#include <unistd.h>

namespace {

class TFloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { _exit(0); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TFloorWindow window;
    window.resize(782, 549);
    window.show();
    return app.exec();
}
