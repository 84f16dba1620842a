/*
 * Implements the folder list. BuildItems rebuilds every line from FDirectory: first the chain from
 * the root, one level per folder, then the current folder's sub-folders one level deeper.
 * IndentDelegate draws each line shifted by its level. After construction, only SetDirectory
 * changes FDirectory: it changes the process's working folder, rebuilds the lines, moves the
 * linked file list and then notifies. Double-click and Return reach it through OpenLine, using the
 * path stored in a line's PathRole.
 */
#include "folders/DirectoryListBox.h"
#include "rtl/FileNames.h"

#include "folders/FileListBox.h"
#include "folders/FolderListing.h"
#include "rtl/FolderNames.h"
#include "rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace rtl;

namespace {

constexpr int kIndentStep = 10;

// Draws each line shifted right by its level, so the chain reads as a staircase.
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted(option);
        // Only the drawing rectangle is narrowed; for example, a level-3 line is drawn 30 pixels
        // in from the row's left edge.
        shifted.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += indent(index);
        return size;
    }

private:
    static int indent(const QModelIndex& index)
    {
        // A line without LevelRole data reads as level 0 and is not shifted.
        return index.data(TDirectoryListBox::LevelRole).toInt() * kIndentStep;
    }
};

QIcon folderIcon(const QWidget* widget, bool open)
{
    const QIcon fallback = widget->style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    return QIcon::fromTheme(open ? QStringLiteral("folder-open") : QStringLiteral("folder"), fallback);
}

} // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("DirectoryListBox"));
    setAccessibleName(tr("Folders"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new IndentDelegate(this));
    // If the current folder cannot be determined, FDirectory stays empty and BuildItems produces
    // no lines.
    FDirectory = AbsoluteFolderPath(CurrentFolder());
    BuildItems();
}

void TDirectoryListBox::SetDirectory(const QString& directory)
{
    const QString path = AbsoluteFolderPath(directory);
    if (path.isEmpty())
        throw EInOutError(tr("No folder given"));
    // chdir runs before anything is stored, so a failure throws with the lines and the file list
    // untouched; errno is copied at once because later calls may overwrite it.
    if (::chdir(EncodeFileName(path).constData()) != 0) {
        const int error = errno;
        throw EInOutError(tr("Cannot open the folder %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
    FDirectory = path;
    BuildItems();
    if (FFileList)
        FFileList->SetDirectory(FDirectory);
    // Notification comes last, so handlers see the new lines and an updated file list.
    emit DirectoryChanged(FDirectory);
    if (FOnChange)
        FOnChange(this);
}

void TDirectoryListBox::Update()
{
    BuildItems();
}

QString TDirectoryListBox::ItemPath(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(PathRole).toString() : QString();
}

TFileListBox* TDirectoryListBox::FileList() const
{
    return FFileList;
}

void TDirectoryListBox::SetFileList(TFileListBox* fileList)
{
    FFileList = fileList;
    // An empty folder is not passed on, so the file list keeps what it shows.
    if (FFileList && !FDirectory.isEmpty())
        FFileList->SetDirectory(FDirectory);
}

QStringList TDirectoryListBox::ReadSubFolders(const QString& folder)
{
    // Unreadable or vanished: no sub-folders, no error.
    return ReadFolderListing(folder).Folders;
}

void TDirectoryListBox::BuildItems()
{
    // Signals stay blocked while the lines are cleared and refilled, so selection signals do not
    // fire for intermediate states; both exits restore the earlier blocking state rather than
    // simply unblocking.
    const bool wasBlocked = blockSignals(true);
    clear();
    FCurrentIndex = -1;
    if (FDirectory.isEmpty()) {
        blockSignals(wasBlocked);
        return;
    }

    // The chain: "/" and then every folder name on the way down.
    const QIcon openIcon = folderIcon(this, true);
    QStringList chain {QStringLiteral("/")};
    chain += FDirectory.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (int level = 0; level < chain.size(); ++level) {
        // For "/usr/share" the chain is "/", "usr", "share", with paths "/", "/usr", "/usr/share"
        // at levels 0, 1, 2; IncludeTrailingPathDelimiter avoids a doubled slash after the root.
        path = level == 0 ? QStringLiteral("/") : IncludeTrailingPathDelimiter(path) + chain[level];
        auto* it = new QListWidgetItem(openIcon, DisplayFileName(chain[level]), this);
        it->setData(PathRole, path);
        it->setData(LevelRole, level);
        it->setToolTip(path);
    }
    // The current folder is the last chain line, which is row 2 for "/usr/share".
    FCurrentIndex = count() - 1;

    const QIcon closedIcon = folderIcon(this, false);
    // Sub-folders sit one level below the current folder, whose level is chain.size() - 1.
    const int subLevel = static_cast<int>(chain.size());
    for (const QString& name : ReadSubFolders(FDirectory)) {
        auto* it = new QListWidgetItem(closedIcon, DisplayFileName(name), this);
        it->setData(PathRole, IncludeTrailingPathDelimiter(FDirectory) + name);
        it->setData(LevelRole, subLevel);
    }
    setCurrentRow(FCurrentIndex, QItemSelectionModel::ClearAndSelect);
    blockSignals(wasBlocked);
    scrollToItem(item(FCurrentIndex));
}

void TDirectoryListBox::OpenLine(int index)
{
    const QString path = ItemPath(index);
    // Bad rows give an empty path and are ignored; opening the current folder's own line still
    // calls SetDirectory, which reads the folder again.
    if (!path.isEmpty())
        SetDirectory(path);
}

void TDirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, while the old lines still exist, because SetDirectory rebuilds
    // them.
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The line under the pointer, which the first click of the two has made current too.
    if (QListWidgetItem* it = itemAt(event->position().toPoint()))
        OpenLine(row(it));
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    // Return and keypad Enter open the current line and are not passed to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenLine(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}
