// The EXIF orientation and the ICC profile of a photo: the orientation read from hand-built
// EXIF blocks in both byte orders and from broken ones, the eight turns checked by where the
// stored corners land, a Display P3 colour shown as its sRGB equivalent, and all of it through
// the full decode, the thumbnail and a re-encoded save.
#include "PhotoFixtures.h"
#include "PictureTestUtil.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/JPEGImage.h"
#include "pictures/JpegCodec.h"
#include "pictures/PhotoMetadata.h"
#include "pictures/Thumbnail.h"

#include <gtest/gtest.h>

#include <QColorSpace>

namespace {

struct OrientationCase {
    const char* name;
    QByteArray app1;
    TExifOrientation expected;
};

TEST(PhotoMetadata, ReadsTheOrientationOrUprightWhenTheBlockIsBroken)
{
    std::vector<OrientationCase> cases;
    for (int value = 1; value <= 8; ++value) {
        cases.push_back({"little endian", ExifOrientationBlock(value, true), TExifOrientation(value)});
        cases.push_back({"big endian", ExifOrientationBlock(value, false), TExifOrientation(value)});
    }
    const QByteArray good = ExifOrientationBlock(6, true);
    QByteArray longType = good;
    longType[6 + 8 + 2 + 2] = 4; // LONG instead of SHORT
    QByteArray farDirectory = good;
    farDirectory[6 + 4] = char(0xF0); // the first directory beyond the block
    QByteArray hugeCount = good;
    hugeCount[6 + 8] = char(0xFF);
    hugeCount[6 + 8 + 1] = char(0xFF);
    hugeCount.truncate(6 + 8 + 2 + 12 * 0 + 6); // the count promises 65535 entries, half of one is there
    QByteArray secondEntry = ExifOrientationBlock(8, false, /*leadingTag=*/0x010F);
    cases.insert(cases.end(),
        {
            {"value 0", ExifOrientationBlock(0, true), TExifOrientation::Upright},
            {"value 9", ExifOrientationBlock(9, false), TExifOrientation::Upright},
            {"long type", longType, TExifOrientation::Upright},
            {"directory outside", farDirectory, TExifOrientation::Upright},
            {"count beyond the block", hugeCount, TExifOrientation::Upright},
            {"cut in the entry", good.left(6 + 8 + 2 + 9), TExifOrientation::Upright},
            {"no Exif signature", good.mid(6), TExifOrientation::Upright},
            {"XMP instead", QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34), TExifOrientation::Upright},
            {"bad byte order", QByteArray("Exif\0\0XX*\0\x08\0\0\0", 14), TExifOrientation::Upright},
            {"empty", QByteArray(), TExifOrientation::Upright},
            {"after another tag", secondEntry, TExifOrientation::Rotate270},
        });
    for (const auto& c : cases)
        EXPECT_EQ(int(ExifOrientation(c.app1)), int(c.expected)) << c.name << " " << c.app1.toHex().constData();
}

TEST(PhotoMetadata, EachOrientationShowsTheStoredCornersWhereTheTagSays)
{
    // Stored 3 x 2. Where the stored top-left and top-right pixels show, upright.
    struct Case {
        int value;
        QPoint topLeft, topRight;
    };
    const int w = 3, h = 2;
    const Case cases[] = {
        {1, {0, 0}, {w - 1, 0}}, {2, {w - 1, 0}, {0, 0}}, {3, {w - 1, h - 1}, {0, h - 1}},
        {4, {0, h - 1}, {w - 1, h - 1}}, {5, {0, 0}, {0, w - 1}}, // stored rows become columns from the left
        {6, {h - 1, 0}, {h - 1, w - 1}}, // turned a quarter clockwise
        {7, {h - 1, w - 1}, {h - 1, 0}}, {8, {0, w - 1}, {0, 0}}, // turned a quarter counter-clockwise
    };
    QImage stored(w, h, QImage::Format_RGB32);
    stored.fill(Qt::white);
    stored.setPixel(0, 0, qRgb(255, 0, 0));
    stored.setPixel(w - 1, 0, qRgb(0, 0, 255));
    for (const Case& c : cases) {
        const auto orientation = TExifOrientation(c.value);
        const QImage shown = ApplyOrientation(stored, orientation);
        EXPECT_EQ(shown.size(), OrientedSize(stored.size(), orientation)) << c.value;
        EXPECT_EQ(shown.size(), c.value >= 5 ? QSize(h, w) : QSize(w, h)) << c.value;
        EXPECT_EQ(shown.pixel(c.topLeft), qRgb(255, 0, 0)) << c.value;
        EXPECT_EQ(shown.pixel(c.topRight), qRgb(0, 0, 255)) << c.value;
    }
}

TEST(PhotoMetadata, ConvertsAWideGamutColourToSRgbAndPassesOverWhatItCannotRead)
{
    // sRGB's pure red is (234, 51, 35) in Display P3.
    QImage p3(4, 4, QImage::Format_RGB32);
    p3.fill(qRgb(234, 51, 35));
    const QByteArray profile = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    ASSERT_FALSE(profile.isEmpty());
    const QColor shown = ConvertToSRgb(p3, profile).pixelColor(1, 1);
    EXPECT_NEAR(shown.red(), 255, 3);
    EXPECT_NEAR(shown.green(), 0, 3);
    EXPECT_NEAR(shown.blue(), 0, 3);

    QByteArray corrupt = profile;
    corrupt.replace(128, 4, "\xFF\xFF\xFF\xFF"); // a tag table larger than the profile
    const QByteArray unusable[] = {QByteArray(), QByteArray("not a profile"), corrupt, profile.left(100)};
    for (const QByteArray& bytes : unusable)
        EXPECT_EQ(ConvertToSRgb(p3, bytes).pixel(1, 1), qRgb(234, 51, 35)) << bytes.size();

    QImage gray(2, 2, QImage::Format_Grayscale8);
    gray.fill(100);
    EXPECT_EQ(ConvertToSRgb(gray, profile).pixelColor(0, 0).red(), 100);
}

// Stored 64 x 32 in four quarters of their own colour, so any turn or mirror shows.
QByteArray QuartersJpeg()
{
    QImage image(64, 32, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 32, 16, QColor(220, 30, 30));
    p.fillRect(32, 0, 32, 16, QColor(30, 200, 30));
    p.fillRect(0, 16, 32, 16, QColor(30, 30, 220));
    p.fillRect(32, 16, 32, 16, QColor(240, 240, 240));
    p.end();
    return JpegEncode(image, 95, false);
}

TEST(PhotoMetadata, EveryPathShowsThePhotoUprightAndTheDetailsKeepTheStoredSize)
{
    const QByteArray plain = QuartersJpeg();
    const QImage stored = JpegDecode(plain);
    Sandbox box;
    for (int value = 1; value <= 8; ++value) {
        SCOPED_TRACE(value);
        const auto orientation = TExifOrientation(value);
        const QImage upright = ApplyOrientation(stored, orientation);
        const QByteArray photo = JpegWithMetadata(plain, ExifOrientationBlock(value, value % 2), {});

        TJpegHeader header;
        const QImage full = JpegDecode(photo, {}, &header);
        EXPECT_EQ(QSize(header.Width, header.Height), QSize(64, 32)); // the file's own size
        EXPECT_LT(MeanDifference(full, upright), 1.0);

        TJPEGImage picture;
        picture.LoadFromData(photo);
        EXPECT_EQ(QSize(picture.Width(), picture.Height()), upright.size());
        EXPECT_EQ(picture.Facts().Transposed, value >= 5);
        EXPECT_LT(MeanDifference(picture.ToImage(), upright), 1.0);

        // The thumbnail covers a box of the upright picture's shape at the smallest scale.
        const QString file = box.write(QStringLiteral("p%1.jpg").arg(value), photo);
        const QSize cell = upright.size() / 4;
        const TThumbnail thumb = LoadThumbnail(file, cell);
        EXPECT_EQ(QSize(thumb.Facts.Width, thumb.Facts.Height), upright.size());
        EXPECT_EQ(thumb.Image.size(), cell);
        EXPECT_LT(
            MeanDifference(thumb.Image, upright.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 12.0);

        // Re-encoded pixels are written upright and carry no orientation of their own.
        const QByteArray saved = JpegEncode(picture.ToImage(), 90, false);
        const TJpegHeader savedHeader = JpegReadHeader(saved);
        EXPECT_EQ(int(savedHeader.Orientation), 1);
        EXPECT_EQ(QSize(savedHeader.Width, savedHeader.Height), upright.size());
    }
}

TEST(PhotoMetadata, AProfileTaggedPhotoShowsInSRgbAndABrokenBlockIsPassedOver)
{
    QImage p3(32, 32, QImage::Format_RGB32);
    p3.fill(qRgb(234, 51, 35)); // sRGB's pure red in Display P3
    const QByteArray plain = JpegEncode(p3, 100, false);
    const QByteArray tagged = JpegWithMetadata(plain, {}, QColorSpace(QColorSpace::DisplayP3).iccProfile());
    Sandbox box;
    const QString file = box.write(QStringLiteral("p3.jpg"), tagged);
    for (const QImage& shown : {JpegDecode(tagged), LoadThumbnail(file, QSize(8, 8)).Image}) {
        const QColor c = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        EXPECT_NEAR(c.red(), 255, 3);
        EXPECT_NEAR(c.green(), 0, 3);
        EXPECT_NEAR(c.blue(), 0, 3);
    }

    // An EXIF directory pointing outside its block, a profile that is not one: shown as stored.
    QByteArray outside = ExifOrientationBlock(6, true);
    outside[6 + 4] = char(0x7F);
    const QByteArray broken = JpegWithMetadata(plain, outside, QByteArray(300, 'x'));
    TJpegHeader header;
    const QImage shown = JpegDecode(broken, {}, &header);
    EXPECT_EQ(int(header.Orientation), 1);
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown.pixelColor(16, 16).red(), JpegDecode(plain).pixelColor(16, 16).red());
}

} // namespace
