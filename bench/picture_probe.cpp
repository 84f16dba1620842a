// Loads each picture file named on the command line as the browser does (full size, and as a
// thumbnail for a 25-picture page, or for the box given) and prints one line per file: name,
// outcome, natural size, milliseconds. Meant to be run per file under /usr/bin/time to see time
// and memory.
//   picture_probe [--box WxH] FILE...      (--box 1920x1080: the copy a full-screen window shows)
#include "pictures/Picture.h"
#include "pictures/Thumbnail.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // Qt finds its image format plugins through it
    QSize box(107, 97);
    int first = 1;
    if (argc > 2 && QByteArray(argv[1]) == "--box") {
        const QList<QByteArray> wh = QByteArray(argv[2]).split('x');
        box = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        first = 3;
    }
    for (int i = first; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QElapsedTimer timer;
        timer.start();
        QString outcome = "loaded";
        QSize size;
        try {
            TPicture picture;
            picture.LoadFromFile(path);
            size = QSize(picture.Width(), picture.Height());
        } catch (const std::exception& e) {
            outcome = QString("refused: %1").arg(QString::fromUtf8(e.what()));
        }
        const qint64 fullMs = timer.restart();
        const TThumbnailResult thumb = TryLoadThumbnail(path, box);
        const qint64 thumbMs = timer.elapsed();
        std::printf("%s\t%s\t%dx%d\tfull %lld ms\tthumbnail %s %lld ms\n", argv[i], outcome.toUtf8().constData(),
            size.width(), size.height(), static_cast<long long>(fullMs), thumb.Failed() ? "refused" : "ok",
            static_cast<long long>(thumbMs));
    }
    return 0;
}
