// The file-name search, through the real window's search panel.
#include "ViewFixture.h"

#include "HungFolder.h"
#include "PrintQtValues.h"
#include "folders/DirectoryListBox.h"
#include "folders/FileListBox.h"
#include "rtl/FileNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

#include <chrono>

using namespace rtl;

using namespace std::chrono_literals;

namespace {

QStringList found(const TViewForm& f)
{
    QStringList lines;
    for (int i = 0; i < f.pnlSearch->lbxFileSearch->model()->rowCount(); ++i)
        lines << f.pnlSearch->lbxFileSearch->model()->index(i, 0).data().toString();
    return lines;
}

void search(TViewForm& f, const QString& text, int extItem)
{
    f.pnlSearch->edtSearch->setText(text);
    f.pnlSearch->rdgExt->SetItemIndex(extItem);
    f.btnFSearchClick(f.pnlSearch->btnFSearch);
    WaitForSearch(f);
}

class Search : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakePicture(box, "Cat1.JPG", 8, 8);
        MakePicture(box, "cat2.jpeg", 8, 8);
        MakePicture(box, "dog.jpg", 8, 8);
        box.write("catalog.txt", "text");
        MakePicture(box, "x/cats.bmp", 8, 8);
        MakePicture(box, "x/y/cat.ico", 16, 16);
        MakePicture(box, ".cathidden.jpg", 8, 8);
        MakePicture(box, ".hiddenfolder/cat3.jpg", 8, 8);
        v = std::make_unique<ViewFixture>(box);
        v->form->btnSearchClick();
    }
    QString root() const { return IncludeTrailingPathDelimiter(box.path()); }

    Sandbox box;
    std::unique_ptr<ViewFixture> v;
};

TEST_F(Search, NamesBeginningWithTheTextInTheWholeTreeDepthFirst)
{
    TViewForm& f = *v->form;
    search(f, "  cat ", 0);
    const QStringList lines = found(f);
    ASSERT_EQ(lines.size(), 4);
    // The folder's own matches in the file system's order, then its sub-folders'.
    EXPECT_EQ(
        QSet<QString>(lines.begin(), lines.begin() + 2), QSet<QString>({root() + "Cat1.JPG", root() + "cat2.jpeg"}));
    EXPECT_EQ(lines[2], root() + "x/cats.bmp");
    EXPECT_EQ(lines[3], root() + "x/y/cat.ico");
    EXPECT_EQ(f.pnlSearch->lblFound->text(), "Found : 4");
    EXPECT_TRUE(f.pnlSearch->lblFound->isVisibleTo(&f));
    EXPECT_EQ(f.SearchInfo.NameMask, "cat*");
    EXPECT_EQ(f.SearchInfo.Ext, ".*");
    EXPECT_EQ(f.SearchInfo.StartDir, root());
    // The found list is the catalogue now.
    EXPECT_EQ(f.PicList.Total, 4);
    EXPECT_EQ(f.edtImageCount->text(), "4");
    EXPECT_EQ(f.Cell(3)->Hint(), root() + "x/cats.bmp");
    EXPECT_TRUE(f.pnlSearch->btnFSearch->isEnabled());
    EXPECT_FALSE(f.pnlSearch->btnFCancel->isEnabled());

    search(f, "cat", 1); // "Jpeg" takes .jpg only
    EXPECT_EQ(found(f), QStringList({root() + "Cat1.JPG"}));
    EXPECT_EQ(f.pnlSearch->lblFound->text(), "Found : 1");

    search(f, "", 3); // everything of a type
    EXPECT_EQ(found(f), QStringList({root() + "x/y/cat.ico"}));

    search(f, "", 1); // hidden files are found; hidden folders are not entered
    EXPECT_TRUE(found(f).contains(root() + ".cathidden.jpg"));
    EXPECT_FALSE(found(f).contains(root() + ".hiddenfolder/cat3.jpg"));
    EXPECT_TRUE(v->dialogs.boxes.empty());
}

TEST_F(Search, FindsWhatTheFolderListWouldShow)
{
    TViewForm& f = *v->form;
    ASSERT_EQ(::mkfifo(EncodeFileName(box.file("catfifo.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", box.file("catnull.jpg")));
    ASSERT_TRUE(QFile::link(box.file("missing.jpg"), box.file("catgone.jpg")));
    ASSERT_TRUE(QFile::link(box.file("Cat1.JPG"), box.file("catlink.jpg")));
    box.write("catdir.jpg/readme.txt", "a folder named like a picture");
    search(f, "cat", 0);
    const QStringList lines = found(f);
    ASSERT_EQ(lines.size(), 5) << lines.join(' ').toStdString();
    // In the start folder the same files as the folder list, in the file system's order.
    f.FileListBox1->Update();
    QSet<QString> listed;
    for (const QString& name : f.FileListBox1->Items())
        if (name.startsWith("cat", Qt::CaseInsensitive))
            listed << root() + name;
    EXPECT_EQ(listed, QSet<QString>({root() + "Cat1.JPG", root() + "cat2.jpeg", root() + "catlink.jpg"}));
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.begin() + 3), listed);
    EXPECT_EQ(lines.mid(3), QStringList({root() + "x/cats.bmp", root() + "x/y/cat.ico"}));
    EXPECT_EQ(f.pnlSearch->lblFound->text(), "Found : 5");
    // The page shows all five, and none of them gives a message box.
    EXPECT_TRUE(v->dialogs.boxes.empty());
    v->settle();
    EXPECT_EQ(f.Cell(5)->Hint(), root() + "x/y/cat.ico");
}

TEST_F(Search, StartsWhereTheFolderListStandsWhateverTheProcessesFolder)
{
    TViewForm& f = *v->form;
    Sandbox elsewhere;
    MakePicture(elsewhere, "cat-elsewhere.jpg", 8, 8);
    QDir::setCurrent(elsewhere.path());
    search(f, "cat", 0);
    EXPECT_EQ(f.SearchInfo.StartDir, root());
    EXPECT_EQ(found(f).size(), 4);
    EXPECT_FALSE(found(f).contains(IncludeTrailingPathDelimiter(elsewhere.path()) + "cat-elsewhere.jpg"));
}

TEST_F(Search, ClosingThePanelStopsTheWalkAndLeavesSearchOffered)
{
    TViewForm& f = *v->form;
    // The walk waits in x/ until the panel is closed.
    HungFolder hung(EncodeFileName(root() + "x/"), 600s);
    f.pnlSearch->edtSearch->setText("cat");
    f.btnFSearchClick(f.pnlSearch->btnFSearch);
    WaitFor([&] { return hung.Entered() == 1; });
    ASSERT_EQ(hung.Entered(), 1);
    EXPECT_TRUE(f.Searching());
    EXPECT_FALSE(f.pnlSearch->btnFSearch->isEnabled());
    EXPECT_TRUE(f.pnlSearch->btnFCancel->isEnabled());
    f.btnSCloseClick();
    EXPECT_FALSE(f.Searching());
    EXPECT_TRUE(f.pnlSearch->btnFSearch->isEnabled());
    EXPECT_FALSE(f.pnlSearch->btnFCancel->isEnabled());
    v->settle();
    EXPECT_FALSE(f.InSearch);
    EXPECT_EQ(f.Cell(1)->Hint(), "Cat1.JPG");
    EXPECT_TRUE(v->dialogs.boxes.empty());
}

TEST_F(Search, AFolderThatHangsHoldsNeitherTheWindowNorTheSearch)
{
    TViewForm& f = *v->form;
    const QByteArray x = EncodeFileName(root() + "x/");
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &f, [&ticks] { ++ticks; });
    ticker.start(10);
    {
        // Slow but answering: the window answers meanwhile, and its pictures are found.
        HungFolder slow(x, 5s, 300ms);
        search(f, "cat", 0);
        EXPECT_EQ(found(f).size(), 4);
        EXPECT_GE(ticks, 10);
    }
    {
        // No answer: passed over after the timeout with all below it; the rest is the result.
        HungFolder hung(x, 1s); // the timeout of every folder
        ticks = 0;
        search(f, "cat", 0);
        const QStringList lines = found(f);
        EXPECT_EQ(
            QSet<QString>(lines.begin(), lines.end()), QSet<QString>({root() + "Cat1.JPG", root() + "cat2.jpeg"}));
        EXPECT_EQ(f.pnlSearch->lblFound->text(), "Found : 2");
        EXPECT_EQ(f.PicList.Total, 2);
        EXPECT_GE(ticks, 10);
        EXPECT_TRUE(f.pnlSearch->btnFSearch->isEnabled());
        EXPECT_FALSE(f.pnlSearch->btnFCancel->isEnabled());
    }
    const auto started = std::chrono::steady_clock::now();
    {
        // Cancel while it hangs ends the search there, long before the folder's timeout.
        HungFolder hung(x, 600s);
        QTimer::singleShot(100ms, &f, [&f] { f.pnlSearch->btnFCancel->click(); });
        search(f, "cat", 0);
        EXPECT_EQ(found(f), QStringList({"Search cancelled"}));
        EXPECT_EQ(hung.Entered(), 1);
    }
    {
        // So does closing the window.
        HungFolder hung(x, 600s);
        QTimer::singleShot(100ms, &f, [&f] { f.close(); });
        search(f, "cat", 0);
        EXPECT_EQ(hung.Entered(), 1);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 300s);
    EXPECT_TRUE(v->dialogs.boxes.empty());
    CloseGoodbye();
}

TEST_F(Search, ExtensionsAreRefusedAndNothingFoundSaysSo)
{
    TViewForm& f = *v->form;
    search(f, "cat", 0);
    const QStringList before = found(f);
    for (const char* text : {"cat.jpg", "cat.", "x/cat.jpg"}) {
        search(f, text, 0);
        EXPECT_EQ(found(f), before) << text;
    }
    ASSERT_EQ(v->dialogs.boxes.size(), 3u);
    EXPECT_EQ(v->dialogs.boxes[0].text, "No file extensions please.");
    EXPECT_EQ(v->dialogs.boxes[0].caption, "Information");

    search(f, "zebra", 0);
    EXPECT_EQ(found(f), QStringList({"No matches found"}));
    EXPECT_FALSE(f.pnlSearch->lblFound->isVisibleTo(&f));
    EXPECT_EQ(f.PicList.Total, 1);
    EXPECT_EQ(f.Cell(1)->Hint(), "");
    EXPECT_EQ(v->dialogs.boxes.size(), 3u); // the message line is refused silently
}

TEST_F(Search, CancelDuringTheWalkLeavesOnlyTheMessage)
{
    TViewForm& f = *v->form;
    for (int i = 0; i < 50; ++i)
        MakePicture(box, QString("deep/d%1/cat%1.jpg").arg(i), 4, 4);
    // Pressed as soon as the start folder's matches have come back, while the walk goes on.
    const auto cancelOnFirstFinds
        = QObject::connect(&f, &TViewForm::SearchProgress, &f, [&f] { f.pnlSearch->btnFCancel->click(); });
    search(f, "cat", 0);
    QObject::disconnect(cancelOnFirstFinds);
    EXPECT_EQ(found(f), QStringList({"Search cancelled"}));
    EXPECT_EQ(f.PicList.Total, 1);
    EXPECT_EQ(f.Cell(1)->Hint(), "");
    EXPECT_TRUE(v->dialogs.boxes.empty());
    EXPECT_TRUE(f.pnlSearch->btnFSearch->isEnabled());
    EXPECT_FALSE(f.pnlSearch->btnFCancel->isEnabled());

    // Cancelled before anything matched: nothing found.
    QTimer::singleShot(0, &f, [&f] { f.pnlSearch->btnFCancel->click(); });
    search(f, "d4", 0);
    EXPECT_EQ(found(f), QStringList({"No matches found"}));
}

TEST_F(Search, OpeningShowsTheEmptyFoundListAndClosingReturnsToTheFolder)
{
    TViewForm& f = *v->form;
    // Opening: the found list is the catalogue, and it is empty until the first search.
    EXPECT_TRUE(f.InSearch);
    EXPECT_EQ(f.PicList.Total, 0);
    EXPECT_EQ(f.edtImageCount->text(), "0");
    EXPECT_EQ(f.edtCount->text(), "0"); // not the folder's 3: "Last" never beyond "Total"
    f.MoveClick(f.btnDown); // nothing to page through: a beep, no error
    f.MoveClick(f.btnLast);
    f.MoveClick(f.btnFirst);
    EXPECT_TRUE(v->dialogs.boxes.empty());

    search(f, "cat", 0);
    f.btnSCloseClick();
    v->settle();
    EXPECT_FALSE(f.InSearch);
    EXPECT_FALSE(f.pnlSearch->isVisibleTo(&f));
    EXPECT_EQ(f.PicList.Total, 3); // Cat1.JPG, cat2.jpeg, dog.jpg (catalog.txt is not listed)
    EXPECT_EQ(f.edtImageCount->text(), QString::number(f.FileListBox1->Count()));
    EXPECT_EQ(f.Cell(1)->Hint(), "Cat1.JPG");
    EXPECT_EQ(found(f).size(), 4); // the found list keeps its lines

    // Opening again empties it and takes the file type of the main group.
    v->setType(2);
    f.btnSearchClick();
    EXPECT_EQ(f.pnlSearch->lbxFileSearch->model()->rowCount(), 0);
    EXPECT_EQ(f.pnlSearch->rdgExt->ItemIndex(), 2);
    EXPECT_EQ(f.pnlSearch->edtSearch->text(), "");
}

TEST_F(Search, TheCatalogueFollowsTheFoundListTheFileListAndTheMode)
{
    TViewForm& f = *v->form;
    const TCatalogue& c = f.Catalogue();
    EXPECT_EQ(c.Mode(), TCatalogueMode::cmSearch);
    EXPECT_EQ(c.Count(), 0);

    search(f, "cat", 0);
    ASSERT_EQ(c.Count(), 4);
    EXPECT_EQ(c.Lines(), found(f));
    EXPECT_EQ(c.Path(2), root() + "x/cats.bmp");
    search(f, "zebra", 0);
    EXPECT_EQ(c.Lines(), QStringList {"No matches found"});

    f.btnSCloseClick();
    EXPECT_EQ(c.Mode(), TCatalogueMode::cmFolder);
    EXPECT_EQ(c.Lines(), f.FileListBox1->Items());
    EXPECT_EQ(c.Path(0), root() + "Cat1.JPG");

    // The file list re-read by anyone: a new file, another folder.
    MakePicture(box, "eel.jpg", 8, 8);
    f.FileListBox1->Update();
    EXPECT_EQ(c.Count(), 4);
    EXPECT_EQ(c.Line(3), "eel.jpg");
    f.DirectoryListBox1->SetDirectory(box.file("x"));
    v->settle();
    EXPECT_EQ(c.Lines(), QStringList {"cats.bmp"});
    EXPECT_EQ(c.Path(0), root() + "x/cats.bmp");
    EXPECT_EQ(f.Cell(1)->Hint(), "cats.bmp");
}

TEST_F(Search, ClosingTheWindowStopsTheWalk)
{
    TViewForm& f = *v->form;
    for (int i = 0; i < 30; ++i)
        MakePicture(box, QString("deep/d%1/cat%1.jpg").arg(i), 4, 4);
    // Closed once the first finds are back: the walk is over when the close returns, and
    // nothing of it reaches the found list afterwards.
    std::optional<bool> searchingAfterClose;
    QObject::connect(&f, &TViewForm::SearchProgress, &f, [&] {
        if (searchingAfterClose)
            return;
        f.close();
        searchingAfterClose = f.Searching();
    });
    search(f, "cat", 0);
    EXPECT_EQ(searchingAfterClose, std::optional<bool>(false));
    EXPECT_EQ(f.pnlSearch->lbxFileSearch->model()->rowCount(), 0);
    CloseGoodbye();
}

} // namespace
