// The tree and a linked file list in one window (CheckFolderAndFiles): a click on a folder shows
// its files, checking one file makes the folder partly checked, and the selection file carries
// the file; loading it marks the folder again.
#include "CheckFolderAndFiles.h"
#include "CheckStates.h"
#include "DialogDouble.h"
#include "FileRec.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "ShellSandbox.h"
#include "VelCheckFiles12.h"
#include "VelCheckFolder12.h"
#include "WaitFor.h"

#include <QLabel>
#include <QStatusTipEvent>
#include <QTest>

#include <memory>

namespace {

// Fixture that builds a sandbox disk where P holds a sub-folder and two text files, opens the
// combined form on it, and keeps the form's tree and P's node; dialogs answers each file dialog
// with a queued name.
class LinkedDemo : public ShellSandbox {
protected:
    void SetUp() override
    {
        ShellSandbox::SetUp();
        // Two files in P, so checking one of them leaves P partly checked rather than checked.
        box.mkdir("disk/P/Sub");
        box.write("disk/P/a.txt", "a");
        box.write("disk/P/b.txt", "b");
        form = std::make_unique<TCheckFolderAndFilesForm>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        tree = form->CheckFolder;
        // P has to be loaded before Node looks it up, and the assertion below stops the test if it
        // is not.
        tree->ExpandToPath(disk, false);
        P = Node(disk + "/P");
        ASSERT_TRUE(P);
        P->MakeVisible();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The form goes first, while the sandbox it read from still exists.
        form.reset();
        ShellSandbox::TearDown();
    }
    TTreeNode* Node(const QString& path) const
    {
        // Searches by path from the first root node and returns the item at the index found.
        return tree->Items().Item(tree->FindNodeIndex(tree->Items().GetFirstNode(), path));
    }
    void ClickAt(const QPoint& p)
    {
        QTest::mouseMove(tree->viewport(), p);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, p);
    }
    QStringList Names() const
    {
        QStringList out;
        // Reads the list as it stands now, so the waits below can poll it until the background
        // read fills it.
        for (const auto& rec : form->CheckFiles->FileList())
            out << rec->Name();
        return out;
    }

    DialogDouble dialogs;
    std::unique_ptr<TCheckFolderAndFilesForm> form;
    TVelCheckFolder* tree = nullptr;
    TTreeNode* P = nullptr;
};

TEST_F(LinkedDemo, AClickShowsTheFolderAndAFileCheckTravelsThroughTheSelectionFile)
{
    ASSERT_EQ(form->CheckFiles->CheckFolder(), tree);
    EXPECT_TRUE(tree->ReadOnly()); // captions are folder names: nothing here renames them
    ClickAt(P->DisplayRect(true).center());
    ASSERT_EQ(tree->Selected(), P);
    // The click's read finishes on another thread, so the test polls for up to ten seconds before
    // it looks at the files.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form->CheckFiles->FilesReady() && form->CheckFiles->ThreadDone(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Names().contains("a.txt") && Names().contains("b.txt"); }));

    form->CheckFiles->ToggleFileCheck(form->CheckFiles->IndexOfName("a.txt"));
    EXPECT_EQ(P->StateIndex(), csPartlyChecked) << "one file of two checked";

    // Saving writes one line per checked file in local 8-bit encoding with CRLF endings, so only
    // a.txt appears.
    const QString file = box.path() + "/linked.vsl";
    dialogs.queueFileName(file);
    form->mnuSaveCheckes->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(dialogs.fileRequests[0].Filter, "VelCheckExplorer-Selection (*.vsl)");
    EXPECT_TRUE(dialogs.fileRequests[0].OverwritePrompt);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), (disk + "/P/a.txt\r\n").toLocal8Bit());

    // Clearing every check first shows that the partly checked state below comes from the loaded
    // file alone.
    tree->ResetChecks();
    ASSERT_EQ(P->StateIndex(), csUnchecked);
    dialogs.queueFileName(file);
    form->mnuLoadCheckesFromDisk->trigger();
    EXPECT_EQ(P->StateIndex(), csPartlyChecked) << "the file's folder is partly checked again";
}

TEST_F(LinkedDemo, ThePathStaysWhileThePointerPassesOverTheMenusAndALoadSaysWhatWasKept)
{
    ClickAt(P->DisplayRect(true).center());
    ASSERT_EQ(tree->Selected(), P);
    // The status path is shown with one leading blank.
    const QString shown = " " + disk + "/P";
    ASSERT_EQ(form->StatusPath->text(), shown);
    // What a menu item under the pointer sends: its status tip, here empty.
    QStatusTipEvent tip(QString {});
    QCoreApplication::sendEvent(form->mnuSaveCheckes->parent(), &tip);
    QCoreApplication::sendEvent(form.get(), &tip);
    EXPECT_EQ(form->StatusPath->text(), shown);
    EXPECT_TRUE(form->StatusPath->isVisible());

    // Two lines: a folder that does not exist and P/Sub, which does, so exactly one entry cannot
    // be restored.
    const QString file = box.write("kept.vsl", (disk + "/gone/*.*\r\n" + disk + "/P/Sub/*.*\r\n").toUtf8());
    dialogs.queueFileName(file);
    form->mnuLoadCheckesFromDisk->trigger();
    EXPECT_EQ(form->StatusResult->text(), " 1 not restored ");
}

} // namespace
