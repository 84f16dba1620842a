// Folders whose names are not UTF-8: the tree shows them with U+FFFD, checks them, and a
// selection file stores and restores their bytes.
#include "PrintQtValues.h"
#include "TreeFixture.h"
#include "rtl/FileNames.h"

#include <QFile>

#include <sys/stat.h>

using namespace rtl;

namespace {

class ByteNames : public TreeFixture {
protected:
    static QByteArray ReadFile(const QString& path)
    {
        // A file that cannot be opened reads as a marker, so the byte comparison below fails
        // visibly instead of matching nothing.
        QFile f;
        return OpenRegularFile(f, path) ? f.readAll() : QByteArray("<unreadable>");
    }
};

TEST_F(ByteNames, AFolderNamedInLatin1IsShownCheckedSavedAndRestored)
{
    // These names hold bytes that are not valid UTF-8, so the folders are made with mkdir on raw
    // bytes rather than through QString.
    const QByteArray raw = EncodeFileName(disk) + "/Fotos \xe9t\xe9";
    ASSERT_EQ(::mkdir(raw.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((raw + "/inner\xff").constData(), 0755), 0);
    const QString folder = DecodeFileName(raw);
    MakeTree();

    TTreeNode* node = Open(folder);
    ASSERT_TRUE(node);
    const QModelIndex index = tree->Items().IndexOf(node);
    EXPECT_EQ(index.data(Qt::DisplayRole).toString(), QString::fromUtf8("Fotos \xef\xbf\xbdt\xef\xbf\xbd"));
    ASSERT_EQ(node->Count(), 1);
    tree->ToggleCheck(node);
    EXPECT_EQ(node->Item(0)->StateIndex(), csChecked);

    const QString file = box.path() + "/sel.vsl";
    tree->SaveChecksToDisk(file);
    // The saved line holds the path's raw bytes, not the U+FFFD text the tree displays.
    EXPECT_EQ(ReadFile(file), raw + "/inner\xff/*.*\r\n");

    // A fresh tree restores the check from those bytes alone: the folder comes back checked and
    // both it and its child are listed.
    MakeTree();
    tree->LoadChecksFromDisk(file);
    node = Node(folder);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->StateIndex(), csChecked);
    const QStringList expected {folder + "/*.*", DecodeFileName(raw + "/inner\xff/*.*")};
    EXPECT_EQ(tree->CheckedFolderList().Lines(), expected);
}

} // namespace
