// The reference for picsift's first page: the least program that puts the same nine pictures on
// screen. It reads the folder as picsift does (its first nine pictures in picsift's order),
// decodes them at the size of a cell of picsift's first page through the same decoder, on a
// pool of as many threads as the machine has processors, starting at the top of main, and paints
// them in a 3 x 3 grid in a window of picsift's designed size. It exits at the first paint that
// shows all nine, as picsift does with SUITE_BENCH_EXIT=page-filled. No file list, no folder
// tree, no buttons, no fonts: what is left is the decode work and the least window.
//
//     first_page_ref [FOLDER]     (default: the current folder)
#include "PageMath.h"
#include "folders/FolderListing.h"
#include "pictures/Thumbnail.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

// picsift's designed client area, its top bar and file panel, and the first page's columns.
constexpr int kWindowWidth = 782;
constexpr int kWindowHeight = 549;
constexpr int kTopBarHeight = 30;
constexpr int kFilePanelWidth = 210;
constexpr int kColumns = 3;
constexpr int kCells = kColumns * kColumns;

class TGridWindow : public QWidget {
public:
    void SetPicture(int cell, const QImage& image)
    {
        FImages[cell] = image;
        update(CellRect(cell));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        int painted = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            const QImage& image = FImages[cell];
            if (image.isNull())
                continue;
            // Fitted into the cell, as large as it goes, kept in proportion.
            const QRect box = CellRect(cell);
            const QSize size = image.size().scaled(box.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRect(box.topLeft(), size), image);
            ++painted;
        }
        if (painted == FCount) {
            painter.end();
            _exit(0); // straight out: the figure is the time to here
        }
    }

public:
    int FCount = 0; // pictures to paint

private:
    QRect CellRect(int cell) const
    {
        const QRect r = ::CellRect(kWindowWidth - kFilePanelWidth, kWindowHeight - kTopBarHeight, kColumns, cell + 1);
        return r.translated(kFilePanelWidth, kTopBarHeight);
    }

    std::array<QImage, kCells> FImages;
};

} // namespace

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // The first nine pictures in the listing's (picsift's) order, the largest decoded first.
    std::vector<std::pair<qint64, int>> order;
    QStringList paths;
    for (const QString& name : ReadFolderListing(folder).Files) {
        if (paths.size() == kCells)
            break;
        if (GraphicKindForFile(name) == TGraphicKind::gkNone)
            continue;
        paths << QDir(folder).filePath(name);
        order.emplace_back(QFileInfo(paths.back()).size(), static_cast<int>(paths.size()) - 1);
    }
    if (paths.isEmpty()) {
        std::fprintf(stderr, "first_page_ref: no pictures in %s\n", qPrintable(folder));
        return 2;
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const QSize box = CellSize(kWindowWidth - kFilePanelWidth, kWindowHeight - kTopBarHeight, kColumns);
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    std::array<QFuture<TThumbnailResult>, kCells> decodes;
    for (const auto& [size, cell] : order)
        decodes[cell] = QtConcurrent::run(&pool, [path = paths[cell], box] { return TryLoadThumbnail(path, box); });

    QApplication app(argc, argv);
    TGridWindow window;
    window.FCount = static_cast<int>(paths.size());
    window.resize(kWindowWidth, kWindowHeight);
    std::array<QFutureWatcher<TThumbnailResult>, kCells> watchers;
    for (int cell = 0; cell < window.FCount; ++cell) {
        QObject::connect(&watchers[cell], &QFutureWatcherBase::finished, &window, [&, cell] {
            const TThumbnailResult result = decodes[cell].result();
            if (result.Failed()) {
                std::fprintf(stderr, "first_page_ref: %s does not decode\n", qPrintable(paths[cell]));
                _exit(1);
            }
            window.SetPicture(cell, result.Thumbnail.Image);
        });
        watchers[cell].setFuture(decodes[cell]);
    }
    window.show();
    return app.exec();
}
