// The first page's decodes that picsift starts before its application object exists, run as the
// program runs them: with no application object at all, and while one is being built. Nothing
// on that path may reach a painter, a font or an image plugin, which need the application object
// and race with its construction; such a call either crashes the process or makes Qt warn from
// a decoding thread, and such a warning fails the test. Also run under ThreadSanitizer.
//
// Its own main: the shared one would build the application object first.
#include "FlatJpeg.h"
#include "PageSchedule.h"
#include "PhotoFixtures.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "Viewmain.h"
#include "app/Application.h"

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <QDir>

#include <sys/resource.h>

#include <thread>

namespace {

QMutex gWarningsLock;
QStringList gWarnings;
std::thread::id gMainThread;

// What Qt says from the decoding threads; the main thread's own start-up talk is not theirs.
void RecordWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg || std::this_thread::get_id() == gMainThread)
        return;
    QMutexLocker lock(&gWarningsLock);
    gWarnings << text;
}

QStringList Warnings()
{
    QMutexLocker lock(&gWarningsLock);
    return gWarnings;
}

// Every kind of file the first page can hold. JPEG files are made here with libjpeg (plain,
// grey, progressive, turned by EXIF, with a colour profile); bitmaps and icons come from the
// public test files, one of each bit depth and header form.
struct FirstPageFolder {
    Sandbox box;
    QStringList jpegs;
    QStringList others;

    FirstPageFolder()
    {
        const auto jpeg = [&](const QString& name, TFlatJpeg f) {
            WriteFlatJpeg(box.file(name), f);
            jpegs << box.file(name);
        };
        jpeg("plain.jpg", {640, 480});
        jpeg("grey.jpeg", {320, 240, QColor(90, 90, 90), true});
        jpeg("progressive.jpg", {800, 600, QColor(10, 200, 30), false, true});
        jpeg("turned.jpg", {600, 400});
        QFile turned(box.file("turned.jpg"));
        const QByteArray plain = turned.open(QIODevice::ReadOnly) ? turned.readAll() : QByteArray();
        turned.close();
        box.write("turned.jpg",
            JpegWithMetadata(plain, ExifOrientationBlock(6, true), QColorSpace(QColorSpace::AdobeRgb).iccProfile()));
        box.write("mirrored.JPG", JpegWithMetadata(plain, ExifOrientationBlock(7, false), {}));
        jpegs << box.file("mirrored.JPG");

        for (const char* relative : {"bmp/good/pal1.bmp", "bmp/good/pal4.bmp", "bmp/good/pal8.bmp",
                 "bmp/good/pal8os2.bmp", "bmp/good/rgb16-565.bmp", "bmp/good/rgb24.bmp", "bmp/good/rgb32.bmp",
                 "ico/irs-png-32bpp-alpha.ico", "ico/pil-hopper.ico"}) {
            const QString source = TestDataDir() + u'/' + QString::fromLatin1(relative);
            const QString target = box.file(QString::fromLatin1(relative).section(u'/', -1));
            if (QFile::copy(source, target))
                others << target;
        }
    }

    QStringList all() const { return jpegs + others; }
};

const QSize kBox(160, 120);

// Waits for every decode of paths and checks each gave a display copy of the box's size or
// the picture's own.
void ExpectDecoded(TEarlyDecodes& early, const QStringList& paths)
{
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        QFuture<TThumbnailResult> decode = early.Take(path, kBox);
        ASSERT_TRUE(decode.isValid());
        decode.waitForFinished();
        const TThumbnailResult result = decode.result();
        ASSERT_FALSE(result.Failed());
        EXPECT_FALSE(result.Thumbnail.Image.isNull());
        EXPECT_LE(result.Thumbnail.Image.width(), std::max(kBox.width() * 2, result.Thumbnail.Facts.Width));
    }
}

// The threads of this process whose nice value differs from the calling thread's, as "tid:nice".
QStringList ThreadsAtAnotherPriority()
{
    const int own = getpriority(PRIO_PROCESS, 0); // the calling thread's, on Linux
    QStringList other;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        // After the name in parentheses: state is the third field, nice the nineteenth.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 16 && fields[16].toInt() != own)
            other << tid + u':' + QString::fromLatin1(fields[16]);
    }
    return other;
}

// The first page's decodes are what the user waits for: none may run below the priority of the
// thread that shows the page. A thread's priority once lowered cannot be raised again without
// privileges, so a pool thread lowered for a decode is still lowered once it is idle.
TEST(EarlyDecodes, RunAtThePriorityOfTheThreadThatStartsThem)
{
    FirstPageFolder folder;
    ASSERT_EQ(ThreadsAtAnotherPriority(), QStringList());
    TEarlyDecodes early;
    early.Start(folder.jpegs, kBox);
    ExpectDecoded(early, folder.jpegs);
    EXPECT_EQ(ThreadsAtAnotherPriority(), QStringList());
}

TEST(EarlyDecodes, WithNoApplicationObjectOnlyJpegFilesDecodeAndNothingReachesTheToolkit)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    SKIP_WITHOUT_TESTDATA();
    FirstPageFolder folder;
    ASSERT_EQ(folder.others.size(), 9);

    TEarlyDecodes early;
    early.Start(folder.all(), kBox);
    // Whatever started runs to its end before anything is judged.
    QList<QFuture<TThumbnailResult>> started;
    for (const QString& path : folder.others)
        if (QFuture<TThumbnailResult> decode = early.Take(path, kBox); decode.isValid())
            started << decode;
    for (QFuture<TThumbnailResult>& decode : started)
        decode.waitForFinished();
    ExpectDecoded(early, folder.jpegs);
    EXPECT_EQ(Warnings(), QStringList());
    // Bitmaps and icons wait for the application object.
    EXPECT_EQ(started.size(), 0);
    EXPECT_EQ(early.Waiting(), folder.others.size());

    // The program's own entry reads the folder and starts the same way.
    const auto first = TViewForm::StartFirstPageDecodes(folder.box.path(), 1);
    first->Batch()->Cancel();
    EXPECT_GT(first->Waiting(), 0);
    EXPECT_GT(first->Count(), 0);
    EXPECT_EQ(Warnings(), QStringList());
}

TEST(EarlyDecodes, RunWhileTheApplicationObjectIsBuiltThenTheRestFollow)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    SKIP_WITHOUT_TESTDATA();
    FirstPageFolder folder;
    TEarlyDecodes early;
    early.Start(folder.all(), kBox);
    // The decodes run on while the application object is built, as in the program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "early_decodes";
    char* argv[] = {name, nullptr};
    TApplication app(argc, argv);
    early.StartWaiting();
    EXPECT_EQ(early.Waiting(), 0);
    EXPECT_EQ(early.Count(), folder.all().size());
    ExpectDecoded(early, folder.all());
    EXPECT_EQ(Warnings(), QStringList());
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    gMainThread = std::this_thread::get_id();
    qInstallMessageHandler(RecordWarnings);
    return RUN_ALL_TESTS();
}
