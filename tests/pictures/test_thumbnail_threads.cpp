// Thumbnails decoded on a thread pool are the same as decoded one after another: the decoder
// shares no state between calls (run under ThreadSanitizer by the threaded test mode).
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Thumbnail.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace {

TEST(ThumbnailThreads, APoolGivesWhatOneThreadGives)
{
    SKIP_WITHOUT_TESTDATA();
    QStringList paths;
    for (const char* folder : {"/jpeg/good", "/jpeg/progressive", "/jpeg/corrupt", "/bmp/good", "/ico"}) {
        QDirIterator it(TestDataDir() + folder, QDir::Files);
        while (it.hasNext())
            paths << it.next();
    }
    paths.sort();
    ASSERT_FALSE(paths.isEmpty());
    const QSize box(107, 97);

    QList<TThumbnailResult> sequential;
    for (const QString& p : paths)
        sequential << TryLoadThumbnail(p, box);
    QThreadPool pool;
    pool.setMaxThreadCount(8);
    const QList<TThumbnailResult> parallel
        = QtConcurrent::blockingMapped(&pool, paths, [box](const QString& p) { return TryLoadThumbnail(p, box); });

    ASSERT_EQ(parallel.size(), sequential.size());
    for (int i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        ASSERT_EQ(parallel[i].Failed(), sequential[i].Failed());
        EXPECT_EQ(parallel[i].Thumbnail.Image, sequential[i].Thumbnail.Image);
        EXPECT_EQ(parallel[i].Thumbnail.Facts.Width, sequential[i].Thumbnail.Facts.Width);
    }
}

} // namespace
