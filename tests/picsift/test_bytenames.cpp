// Pictures whose names are not UTF-8 (a Latin-1 camera card, a broken archive): every list
// shows them, and every action reaches the file by its bytes.

#include "PrintQtValues.h"
#include "ViewFixture.h"
#include "app/FileNameModel.h"
#include "rtl/FileNames.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace rtl;

namespace {

// Moves a picture made under a plain name to a name of raw bytes.
QString Rename(const QString& made, const QByteArray& rawName)
{
    const QByteArray target = EncodeFileName(ExtractFilePath(made)) + rawName;
    if (std::rename(EncodeFileName(made).constData(), target.constData()) != 0)
        throw std::runtime_error("rename failed");
    return DecodeFileName(target);
}

QByteArray Bytes(const QString& path)
{
    std::ifstream in(EncodeFileName(path).toStdString(), std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST(ByteNames, PicturesWithLatin1AndBrokenNamesLoadEverywhere)
{
    Sandbox box;
    const QString latin1 = Rename(MakePicture(box, "a.jpg", 40, 30), "caf\xe9.jpg");
    const QString broken = Rename(MakePicture(box, "b.bmp", 20, 10), "bad\xff\xfename.bmp");
    const QString target = box.mkdir("copies");
    ViewFixture v(box);
    TViewForm& f = *v.form;

    // Folder mode: both listed, both shown, no message.
    ASSERT_EQ(f.FileListBox1->Count(), 2);
    EXPECT_TRUE(f.FileListBox1->Items().contains(ExtractFileName(latin1)));
    EXPECT_EQ(f.FileListBox1->model()->index(0, 0).data().toString() + "|"
            + f.FileListBox1->model()->index(1, 0).data().toString(),
        QString::fromUtf8("bad\xef\xbf\xbd\xef\xbf\xbdname.bmp|caf\xef\xbf\xbd.jpg"));
    EXPECT_TRUE(v.dialogs.boxes.empty()) << v.dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(f.Cell(1)->Picture().Width(), 20);
    EXPECT_EQ(f.Cell(2)->Picture().Width(), 40);

    const QByteArray picture = Bytes(latin1);
    ASSERT_FALSE(picture.isEmpty());

    // Details and Copy to reach the file by its bytes.
    f.AllImageClick(f.Cell(2));
    f.pumPicture->hide();
    f.mniDetailsClick();
    EXPECT_TRUE(v.dialogs.boxes.empty()) << v.dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(f.ImageInfo.Width, 40);
    v.dialogs.queueFileName(target + "/copy.jpg");
    f.mniCopytoClick();
    EXPECT_TRUE(v.dialogs.boxes.empty()) << v.dialogs.boxes[0].text.toStdString();
    EXPECT_TRUE(PathIsFile(target + "/copy.jpg"));
    // The name proposed is the file's own, by its bytes; chosen as it is, in its own folder, it
    // is the picture itself: refused, and the picture is as it was.
    EXPECT_EQ(EncodeFileName(v.dialogs.fileRequests.back().FileName), QByteArray("caf\xe9.jpg"));
    v.dialogs.onFileDialog([&](TFileDialogRequest& r) {
        r.FileName = IncludeTrailingPathDelimiter(box.path()) + r.FileName;
        return true;
    });
    f.mniCopytoClick();
    ASSERT_EQ(v.dialogs.boxes.size(), 1u);
    EXPECT_EQ(v.dialogs.boxes[0].text, DisplayFileName(latin1) + " not saved.\nThe target is the source file itself.");
    EXPECT_EQ(Bytes(latin1), picture);
    v.dialogs.boxes.clear();

    // Search mode: found lines show U+FFFD, and the pictures still load from them.
    f.btnSearchClick();
    f.pnlSearch->edtSearch->setText("caf");
    f.btnFSearchClick(f.pnlSearch->btnFSearch);
    WaitForSearch(f);
    ASSERT_EQ(f.pnlSearch->lbxFileSearch->model()->rowCount(), 1);
    EXPECT_EQ(FileNameOfIndex(f.pnlSearch->lbxFileSearch->model()->index(0, 0)), latin1);
    EXPECT_TRUE(
        f.pnlSearch->lbxFileSearch->model()->index(0, 0).data().toString().contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(v.dialogs.boxes.empty()) << v.dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(f.Cell(1)->Picture().Width(), 40);
}

} // namespace
