// The folder or picture named on picsift's command line, opened in the real window offscreen.
#include "FileAccessGuard.h"
#include "ViewFixture.h"

#include "PrintQtValues.h"
#include "folders/DirectoryListBox.h"
#include "folders/FileListBox.h"
#include "rtl/FileNames.h"

#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace rtl;

namespace {

// The window starts in the sandbox, which holds one picture; "pics" holds twelve.
struct OpenPathFixture {
    // Writes all thirteen pictures before the view is built, so the window's first listing of the
    // sandbox already finds them.
    OpenPathFixture()
    {
        MakePicture(box, "start.jpg", 8, 8);
        // The number is padded to two digits, so i = 7 gives "pics/f07.jpg", and name order
        // matches number order from f00 to f11.
        for (int i = 0; i < 12; ++i)
            MakePicture(box, QString("pics/f%1.jpg").arg(i, 2, 10, QChar('0')), 8, 8);
        view = std::make_unique<ViewFixture>(box);
    }
    TViewForm& form() const { return *view->form; }

    Sandbox box;
    std::unique_ptr<ViewFixture> view;
};

TEST(OpenPath, FolderOpensAsIfChosenInTheFolderList)
{
    // "ABS" marks the absolute path, swapped in when the path is passed; the other forms are
    // relative and resolve against the current folder, which starts at the sandbox.
    for (const QString& given : {QString("ABS"), QString("pics"), QString("pics/"), QString("./pics/../pics")}) {
        SCOPED_TRACE(given.toStdString());
        // A fresh fixture for each form, since opening a folder also changes the process's current
        // folder.
        OpenPathFixture o;
        TViewForm& f = o.form();
        const QString pics = o.box.file("pics");
        EXPECT_TRUE(f.OpenPath(given == "ABS" ? pics : given));
        WaitForPage(f);
        EXPECT_EQ(f.DirectoryListBox1->Directory(), pics);
        EXPECT_EQ(QDir::currentPath(), pics);
        EXPECT_EQ(f.FileListBox1->Directory(), pics);
        EXPECT_EQ(f.edtImageCount->text(), "12");
        EXPECT_EQ(f.PicList.Directory, pics);
        EXPECT_EQ(o.view->hints().first(), "f00.jpg");
        // The page holds nine cells, so after f00 to f08 the next page starts at index 9; opening
        // a folder selects no line.
        EXPECT_EQ(f.PicList.Next, 9);
        EXPECT_EQ(f.FileListBox1->ItemIndex(), -1);
        EXPECT_TRUE(o.view->dialogs.boxes.empty());
    }
}

TEST(OpenPath, PictureOpensItsFolderWithItsLineSelectedAndThePageStartingThere)
{
    OpenPathFixture o;
    TViewForm& f = o.form();
    const QString pics = o.box.file("pics");
    // The page starts at the picture's own line: f07 to f11 fill five cells, so Next reaches Total
    // (12) and only the way back is enabled.
    EXPECT_TRUE(f.OpenPath(pics + "/f07.jpg"));
    WaitForPage(f);
    EXPECT_EQ(f.DirectoryListBox1->Directory(), pics);
    EXPECT_EQ(f.FileListBox1->ItemIndex(), 7);
    EXPECT_EQ(o.view->hints().mid(0, 5), QStringList({"f07.jpg", "f08.jpg", "f09.jpg", "f10.jpg", "f11.jpg"}));
    EXPECT_EQ(f.PicList.Total, 12);
    EXPECT_EQ(f.PicList.Next, 12);
    EXPECT_EQ(f.edtCount->text(), "12");
    EXPECT_FALSE(f.btnDown->isEnabled());
    EXPECT_TRUE(f.btnUp->isEnabled());
    EXPECT_TRUE(o.view->dialogs.boxes.empty());

    // A link opens among its own neighbours, and an upper-case extension is a picture too.
    MakePicture(o.box, "other/Z.JPEG", 8, 8);
    // A symbolic link on this platform: its folder is the link's own ("other"), not its target's
    // "pics".
    ASSERT_TRUE(QFile::link(pics + "/f03.jpg", o.box.file("other/a-link.jpg")));
    EXPECT_TRUE(f.OpenPath(o.box.file("other/Z.JPEG")));
    WaitForPage(f);
    EXPECT_EQ(f.DirectoryListBox1->Directory(), o.box.file("other"));
    EXPECT_EQ(o.view->hints().first(), "Z.JPEG");
    EXPECT_TRUE(f.OpenPath(o.box.file("other/a-link.jpg")));
    WaitForPage(f);
    EXPECT_EQ(f.DirectoryListBox1->Directory(), o.box.file("other"));
    // "a-link.jpg" comes before "Z.JPEG", although 'Z' precedes 'a' in byte order.
    EXPECT_EQ(f.FileListBox1->ItemIndex(), 0);
    EXPECT_EQ(o.view->hints().first(), "a-link.jpg");
    EXPECT_TRUE(o.view->dialogs.boxes.empty());
}

TEST(OpenPath, RefusedPathGivesAnErrorBoxAndTheCurrentFolderStays)
{
    // Each row names a path in the sandbox and the expected end of the error text.
    const struct {
        const char* name;
        const char* why; // the end of the box's text
        bool unreadable; // made unreadable; the row is skipped where root still reads it
    } rows[] = {
        {"missing", ": No such file or directory", false},
        {"pics/f00.jpg/below", ": Not a directory", false},
        {"notes.txt", ": it is neither a folder nor a picture (JPEG, bitmap or icon).", false},
        {"fifo.jpg", ": it is neither a folder nor a picture (JPEG, bitmap or icon).", false},
        {"locked", ": Permission denied", true},
        {"locked.jpg", ": Permission denied", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        OpenPathFixture o;
        TViewForm& f = o.form();
        o.box.write("notes.txt", "text");
        // A named pipe with a picture's extension, mode 0600: the extension alone does not make it
        // a picture.
        ASSERT_EQ(::mkfifo(EncodeFileName(o.box.file("fifo.jpg")).constData(), 0600), 0);
        // Both locked entries get mode 0 just below, which takes every permission away from the
        // owner too.
        MakePicture(o.box, "locked/in.jpg", 8, 8);
        MakePicture(o.box, "locked.jpg", 8, 8);
        ::chmod(EncodeFileName(o.box.file("locked")).constData(), 0);
        ::chmod(EncodeFileName(o.box.file("locked.jpg")).constData(), 0);
        const QStringList hintsBefore = o.view->hints();
        {
            FileAccessGuard guard;
            if (r.unreadable) {
                const int fd = ::open(EncodeFileName(o.box.file(r.name)).constData(), O_RDONLY | O_NONBLOCK);
                // An open that succeeds means file modes are not enforced for this process; the
                // folder's mode goes back to 0700 before skipping, since the files inside a folder
                // with mode 0 cannot be removed.
                if (fd >= 0) {
                    ::close(fd);
                    ::chmod(EncodeFileName(o.box.file("locked")).constData(), 0700);
                    GTEST_SKIP() << "this process reads files whatever their mode";
                }
            }
            EXPECT_FALSE(f.OpenPath(o.box.file(r.name)));
        }
        ::chmod(EncodeFileName(o.box.file("locked")).constData(), 0700);
        ASSERT_EQ(o.view->dialogs.boxes.size(), 1u);
        const auto& shown = o.view->dialogs.boxes.front();
        EXPECT_EQ(shown.caption, "Error");
        EXPECT_EQ(shown.kind, TMsgDlgType::mtError);
        // For "missing" the text is Cannot open "<sandbox>/missing": No such file or directory.
        EXPECT_EQ(shown.text, "Cannot open \"" + o.box.file(r.name) + "\"" + r.why);
        // A refused path changes nothing: the folder list, the current folder and the cells' hints
        // stay as they were.
        EXPECT_EQ(f.DirectoryListBox1->Directory(), o.box.path());
        EXPECT_EQ(QDir::currentPath(), o.box.path());
        EXPECT_EQ(o.view->hints(), hintsBefore);
    }
}

} // namespace
