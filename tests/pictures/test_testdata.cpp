// Every public test file (MANIFEST.tsv) through the picture classes and the thumbnail decoder:
// good files load with the facts the MANIFEST records, broken ones raise the picture's own
// error, and nothing crashes.
#include "Manifest.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Graphics.h"
#include "pictures/JpegCodec.h"
#include "pictures/Picture.h"
#include "pictures/Thumbnail.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdlib>

namespace {

using Row = TManifestRow;

// Forwards to ManifestRowsIn. Callers pass folder names, and in one case an alternation such as
// "jpeg/(good|progressive)".
std::vector<Row> RowsIn(const QString& folderPattern)
{
    return ManifestRowsIn(folderPattern);
}

// Invalid means a refusal through EInvalidGraphic. OtherFailure covers any other std::exception
// and is the default, so a result stays OtherFailure unless one of the other two paths sets it.
enum class Outcome { Loaded, Invalid, OtherFailure };

struct LoadResult {
    Outcome outcome = Outcome::OtherFailure;
    TPictureFacts facts;
    QString message;
};

// Loads one file and sorts the result into the three outcomes. A load that succeeds but whose
// display image differs from the reported size still counts as Loaded, with a message the tests
// require to be empty.
LoadResult Load(const QString& path)
{
    LoadResult r;
    TPicture picture;
    try {
        picture.LoadFromFile(path);
        r.outcome = Outcome::Loaded;
        r.facts = picture.Facts();
        // The display image must match the reported width and height exactly. Any difference is
        // recorded as a message.
        if (picture.DisplayImage().size() != QSize(r.facts.Width, r.facts.Height))
            r.message = "pixels differ from the reported size";
    } catch (const EInvalidGraphic& e) {
        r.outcome = Outcome::Invalid;
        r.message = e.Message();
    } catch (const std::exception& e) {
        // The OtherFailure message comes from std::exception::what.
        r.message = QString::fromUtf8(e.what());
    }
    return r;
}

// The largest frame of an icon, from ImageMagick's "WxH/depth WxH/depth ..." list.
QSize LargestFrame(const QString& frames)
{
    // Frames are compared by area, and on a tie the earlier frame stays. For "16x16/32 32x32/32
    // 48x48/8" the result is 48 × 48.
    QSize best;
    for (const QString& frame : frames.split(' ', Qt::SkipEmptyParts)) {
        // section keeps the part before the first '/', for example "48x48" from "48x48/8", and
        // split gives width and height. A missing part reads as 0.
        const QStringList wh = frame.section('/', 0, 0).split('x');
        const QSize s(wh.value(0).toInt(), wh.value(1).toInt());
        if (s.width() * s.height() > best.width() * best.height())
            best = s;
    }
    return best;
}

// What "more than one scan" means in the header: a progressive frame, or a first scan that
// does not carry every component.
bool ExpectMultipleScans(const Row& r)
{
    // Example: a baseline file with 3 components whose scan list begins "1," has a first scan of
    // one component, so it counts as multiple scans.
    return r.f.value("jpg_progressive") == "yes"
        || r.f.value("jpg_scan_ncomps").section(',', 0, 0).toInt() < r.num("jpg_components");
}

TEST(TestData, ManifestIsReadable)
{
    SKIP_WITHOUT_TESTDATA();
    // Checks that the manifest is found and that each listed file exists on disk. The message
    // names the folder that was searched.
    ASSERT_FALSE(Manifest().empty()) << "no MANIFEST.tsv in " << TestDataDir().toStdString();
    for (const Row& r : Manifest())
        EXPECT_TRUE(QFile::exists(r.path)) << r.name().toStdString();
}

TEST(TestData, GoodBitmapsLoadWithTheirHeaderFacts)
{
    SKIP_WITHOUT_TESTDATA();
    const auto rows = RowsIn("bmp/good");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name().toStdString());
        const LoadResult result = Load(r.path);
        // ASSERT stops at the first bitmap that fails to load, since the checks on its facts would
        // mean nothing.
        ASSERT_EQ(result.outcome, Outcome::Loaded) << result.message.toStdString();
        EXPECT_TRUE(result.message.isEmpty()) << result.message.toStdString();
        EXPECT_EQ(result.facts.Kind, TGraphicKind::gkBitmap);
        EXPECT_EQ(result.facts.Width, r.num("bmp_width"));
        // The header height is negative for a top-down bitmap, and the picture reports its
        // magnitude.
        EXPECT_EQ(result.facts.Height, std::abs(r.num("bmp_height")));
        const int bits = r.num("bmp_bitcount");
        // A 16-bit bitmap must report 16 bits when its file name contains "565" and 15 otherwise.
        // Every other bit count must be reported as recorded.
        const int expectedBits = bits != 16 ? bits : r.name().contains("565") ? 16 : 15;
        EXPECT_EQ(BitsPerPixel(result.facts.PixelFormat), expectedBits);
        // Only 1-bit bitmaps are monochrome.
        EXPECT_EQ(result.facts.Monochrome, bits == 1);
    }
}

TEST(TestData, QuestionableBitmapsLoadWithTheirSizeOrAreRefused)
{
    SKIP_WITHOUT_TESTDATA();
    const auto rows = RowsIn("bmp/questionable");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name().toStdString());
        const LoadResult result = Load(r.path);
        // A questionable file may be refused, but only through EInvalidGraphic. If it loads, its
        // size must match the header.
        ASSERT_NE(result.outcome, Outcome::OtherFailure) << result.message.toStdString();
        if (result.outcome == Outcome::Loaded) {
            EXPECT_TRUE(result.message.isEmpty()) << result.message.toStdString();
            EXPECT_EQ(result.facts.Width, r.num("bmp_width"));
            EXPECT_EQ(result.facts.Height, std::abs(r.num("bmp_height")));
        }
    }
}

TEST(TestData, BadBitmapsAreRefusedAsInvalid)
{
    SKIP_WITHOUT_TESTDATA();
    const auto rows = RowsIn("bmp/bad");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        const LoadResult result = Load(r.path);
        // Every bad file must raise EInvalidGraphic. It must neither load nor fail with another
        // exception.
        EXPECT_EQ(result.outcome, Outcome::Invalid) << r.name().toStdString();
    }
}

TEST(TestData, JpegsLoadWhereLibjpegDecodesThem)
{
    SKIP_WITHOUT_TESTDATA();
    const auto rows = RowsIn("jpeg/(good|progressive)");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name().toStdString());
        const LoadResult result = Load(r.path);
        // djpeg_exit records how the reference decoder ended, and 1 marks files it could not
        // decode.
        if (r.num("djpeg_exit") == 1) {
            // Valid but unsupported here (12-bit, lossless): refused as an invalid picture.
            EXPECT_EQ(result.outcome, Outcome::Invalid) << result.message.toStdString();
            continue;
        }
        ASSERT_EQ(result.outcome, Outcome::Loaded) << result.message.toStdString();
        EXPECT_TRUE(result.message.isEmpty()) << result.message.toStdString();
        EXPECT_EQ(result.facts.Kind, TGraphicKind::gkJPEG);
        EXPECT_EQ(result.facts.Width, r.num("jpg_width"));
        EXPECT_EQ(result.facts.Height, r.num("jpg_height"));
        // MultipleScans must follow ExpectMultipleScans, and Grayscale must hold exactly for
        // one-component files.
        EXPECT_EQ(result.facts.MultipleScans, ExpectMultipleScans(r));
        EXPECT_EQ(result.facts.Grayscale, r.num("jpg_components") == 1);
    }
}

TEST(TestData, CorruptJpegsRaiseTheJpegErrorOrLoadAsLibjpegDoes)
{
    SKIP_WITHOUT_TESTDATA();
    const auto rows = RowsIn("jpeg/corrupt");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name().toStdString());
        const LoadResult result = Load(r.path);
        ASSERT_NE(result.outcome, Outcome::OtherFailure) << result.message.toStdString();
        // An exit code of 0 must load and 1 must be refused. Any other code allows either outcome,
        // though never OtherFailure, which is checked above.
        switch (r.num("djpeg_exit")) {
        case 0: // decodes cleanly
            EXPECT_EQ(result.outcome, Outcome::Loaded) << result.message.toStdString();
            break;
        case 1: // libjpeg stops with an error
            EXPECT_EQ(result.outcome, Outcome::Invalid);
            break;
        default: // warnings only: shown with what could be decoded, or refused by our limits
            break;
        }
        // Whatever the expected exit, a file that loads must match its reported size.
        if (result.outcome == Outcome::Loaded) {
            EXPECT_TRUE(result.message.isEmpty()) << result.message.toStdString();
        }
    }
}

TEST(TestData, IconsShowTheirLargestImage)
{
    SKIP_WITHOUT_TESTDATA();
    const auto rows = RowsIn("ico");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name().toStdString());
        const LoadResult result = Load(r.path);
        ASSERT_NE(result.outcome, Outcome::OtherFailure) << result.message.toStdString();
        // Files ImageMagick could not read, with a nonzero im_exit, need only avoid OtherFailure.
        if (r.num("im_exit") != 0)
            continue; // broken: refused, or whatever images of it decode
        ASSERT_EQ(result.outcome, Outcome::Loaded) << result.message.toStdString();
        // The picture must show the frame with the largest area listed in im_frames.
        EXPECT_EQ(QSize(result.facts.Width, result.facts.Height), LargestFrame(r.f.value("im_frames")));
        EXPECT_EQ(result.facts.Kind, TGraphicKind::gkIcon);
    }
}

TEST(TestData, ThumbnailsOnAThreadPoolAgreeWithFullLoads)
{
    SKIP_WITHOUT_TESTDATA();
    QStringList paths;
    // Every manifest file is included, even those expected to fail.
    for (const Row& r : Manifest())
        paths << r.path;
    const QSize box(107, 97); // a cell of a 25-picture page
    // blockingMapped keeps the input order, so thumbs[i] belongs to paths[i]. With no pool given,
    // the calls run on the global thread pool.
    const QList<TThumbnailResult> thumbs
        = QtConcurrent::blockingMapped(paths, [box](const QString& p) { return TryLoadThumbnail(p, box); });
    ASSERT_EQ(thumbs.size(), paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        const LoadResult full = Load(paths[i]);
        const TThumbnailResult& t = thumbs[i];
        // A failed thumbnail must match a failed full load, and its RaiseIfFailed must throw
        // EInvalidGraphic.
        if (t.Failed()) {
            // The same failure as a full load: the thumbnail reads no less than the header.
            EXPECT_NE(full.outcome, Outcome::Loaded);
            EXPECT_THROW(t.RaiseIfFailed(), EInvalidGraphic);
            continue;
        }
        // A progressive file broken after its first scans still gives a thumbnail.
        if (full.outcome != Outcome::Loaded)
            continue;
        // The thumbnail's facts must equal the full load's even though its image is smaller.
        EXPECT_EQ(t.Thumbnail.Facts.Width, full.facts.Width);
        EXPECT_EQ(t.Thumbnail.Facts.Height, full.facts.Height);
        EXPECT_EQ(t.Thumbnail.Facts.PixelFormat, full.facts.PixelFormat);
        EXPECT_EQ(t.Thumbnail.Facts.MultipleScans, full.facts.MultipleScans);
        // The display copy covers the cell, or is the whole picture when that is smaller.
        const QSize natural(full.facts.Width, full.facts.Height);
        const QSize copy = t.Thumbnail.Image.size();
        // If either side of the picture is smaller than the box, the copy keeps the natural size;
        // a 64 × 200 picture stays 64 × 200. Otherwise the copy is at least 107 × 97 and no larger
        // than the picture.
        if (natural.width() < box.width() || natural.height() < box.height()) {
            EXPECT_EQ(copy, natural);
        } else {
            EXPECT_GE(copy.width(), box.width());
            EXPECT_GE(copy.height(), box.height());
            EXPECT_LE(copy.width(), natural.width());
            EXPECT_LE(copy.height(), natural.height());
        }
    }
}

} // namespace
