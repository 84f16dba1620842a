#include "folders/FileListBox.h"
#include "rtl/FileNames.h"

#include "app/FileNameModel.h"
#include "folders/FolderListing.h"
#include "rtl/FolderNames.h"
#include "rtl/ScopeExit.h"
#include "rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace rtl;

namespace {

const QString kAllFiles = QStringLiteral("*.*");

} // namespace

TFileListBox::TFileListBox(QWidget* parent)
    : QListView(parent)
    , FMask(kAllFiles)
    , FModel(new TFileNameModel(this))
{
    setObjectName(QStringLiteral("FileListBox"));
    setAccessibleName(tr("Files"));
    setModel(FModel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The selected line, not the current one: focus alone moves the current line to the top
    // without selecting it, and that is no change of the selection.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // A re-read replaces the lines; it raises its own single change at the end.
        if (!FReading)
            SelectionChanged();
    });
    FDirectory = AbsoluteFolderPath(CurrentFolder());
    ReadFiles(QString(), false);
}

void TFileListBox::SetDirectory(const QString& directory)
{
    FDirectory = AbsoluteFolderPath(directory);
    ReadFiles(QString(), false);
}

void TFileListBox::SetMask(const QString& mask)
{
    const QString text = mask.trimmed().isEmpty() ? kAllFiles : mask;
    if (text == FMask.Text())
        return;
    FMask = TFileMask(text);
    ReadFiles(QString(), false);
}

void TFileListBox::Update()
{
    ReadFiles(FItemIndex >= 0 ? FNames[FItemIndex] : QString(), true);
}

void TFileListBox::SetItemIndex(int index)
{
    if (index < -1 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    if (index < 0) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        selectionModel()->setCurrentIndex(FModel->index(index), QItemSelectionModel::ClearAndSelect);
    }
}

QString TFileListBox::FileName() const
{
    if (FItemIndex < 0)
        return QString();
    return IncludeTrailingPathDelimiter(FDirectory) + FNames[FItemIndex];
}

int TFileListBox::SelectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void TFileListBox::SelectionChanged()
{
    const int now = SelectedRow();
    if (now == FItemIndex)
        return;
    FItemIndex = now;
    Change();
}

QStringList TFileListBox::ReadFileNames(const QString& folder, const TFileMask& mask)
{
    return MatchingFiles(ReadFolderListing(folder), mask);
}

void TFileListBox::ReadFiles(const QString& keepSelected, bool fresh)
{
    {
        // Whatever the reading ends with, the box paints again, its index is the row it shows
        // and selection changes are the user's again.
        FReading = true;
        const TScopeExit reading([this] {
            FItemIndex = SelectedRow();
            setUpdatesEnabled(true);
            FReading = false;
        });
        if (fresh)
            ReadFolderListing(FDirectory, true); // shared with the next requests of this turn
        FNames = ReadFileNames(FDirectory, FMask);
        setUpdatesEnabled(false);
        FModel->SetNames(FNames);
        if (!keepSelected.isEmpty()) {
            const qsizetype at = FNames.indexOf(keepSelected);
            if (at >= 0)
                selectionModel()->setCurrentIndex(
                    FModel->index(static_cast<int>(at)), QItemSelectionModel::ClearAndSelect);
        }
    }
    Change();
}

void TFileListBox::Change()
{
    if (FOnChange)
        FOnChange(this);
}

void TFileListBox::DblClick()
{
    if (FOnDblClick)
        FOnDblClick(this);
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    // Only on a line: handlers read ItemIndex, and a double-click on the empty space below the
    // last line would hand them -1 (or a line that the click did not choose).
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        DblClick();
}

void TFileListBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && FItemIndex >= 0) {
        DblClick();
        return;
    }
    QListView::keyPressEvent(event);
}
