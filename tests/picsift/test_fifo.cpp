// A named pipe where a picture was listed: opening one to read would wait for a writer forever,
// so the page must refuse it as a file that cannot be loaded, and go on.
#include "ViewFixture.h"
#include "rtl/FileNames.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

using namespace rtl;

namespace {

TEST(ViewFormSpecialFiles, AFifoNamedLikeAPictureIsReportedAndThePageShows)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 40, 30, Qt::red);
    MakePicture(box, "x.jpg", 40, 30, Qt::green);
    MakePicture(box, "y.bmp", 20, 10, Qt::blue);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    ASSERT_EQ(v.hints().mid(0, 3), QStringList({"a.jpg", "x.jpg", "y.bmp"}));
    ASSERT_TRUE(v.dialogs.boxes.empty());

    // The folder changes under the catalogue: x.jpg is now a pipe with no writer.
    ASSERT_TRUE(QFile::remove(box.file("x.jpg")));
    ASSERT_EQ(::mkfifo(EncodeFileName(box.file("x.jpg")).constData(), 0600), 0);
    f.FileListBox1->SetItemIndex(0); // shows the first page again; returns: nothing waits on the pipe
    v.settle();

    EXPECT_EQ(v.hints().mid(0, 3), QStringList({"a.jpg", "", "y.bmp"}));
    ASSERT_EQ(v.dialogs.boxes.size(), 1u);
    EXPECT_EQ(v.dialogs.boxes[0].text, "Cannot load image : x.jpg");
    EXPECT_EQ(v.dialogs.boxes[0].caption, "Error");
    EXPECT_TRUE(f.Cell(2)->Picture().Empty());
    EXPECT_EQ(f.Cell(1)->Picture().Width(), 40);
    EXPECT_EQ(f.Cell(3)->Picture().Width(), 20);
}

} // namespace
