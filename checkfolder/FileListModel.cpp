/*
 * Serves the file list's three columns (name, size, date) straight from the records TVelCheckFiles
 * holds. It keeps nothing of its own beyond the row count, the titles and a cache of link icons.
 * The list drives it: SetCount resets all rows when a read is handed over, RowsChanged repaints a
 * range, and StateChanged reports one check. Cell values come from the records' atomic fields, so
 * whatever the worker has filled in shows on the next repaint.
 */
#include "FileListModel.h"

#include "VelCheckFiles12.h"
#include "rtl/FileNames.h"
#include "shell/ShellConstants.h"
#include "shell/ShellImageList.h"

#include <QPainter>
#include <QPixmap>

using namespace rtl;

TFileListModel::TFileListModel(TVelCheckFiles* list)
    : QAbstractTableModel(list)
    , FList(list)
{
}

int TFileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FCount;
}

int TFileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TFileListModel::data(const QModelIndex& index, int role) const
{
    // While a read is under way the records are the worker's: the view gets no answer.
    if (!FList->FilesReady() || !index.isValid())
        return {};
    const TFileRec* rec = FList->RecordAtRow(index.row());
    if (!rec)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (column == 0)
            return DisplayFileName(rec->Name());
        if (column == 1) {
            // Sizes come from SizeToKB: 0 bytes shows 0 KB, 1 byte 1 KB, and 1024 bytes 2 KB. A
            // new record's -1 means not read yet and shows empty.
            const std::int64_t kb = rec->SizeKB.load(std::memory_order_acquire);
            return kb >= 0 ? QString::number(kb) + QStringLiteral(" KB") : QString();
        }
        if (column == 2) {
            // Empty until the worker has read the date (not "29.12 1899   00:00").
            const TDateTime date = rec->Date.load(std::memory_order_acquire);
            return date >= 0.0 ? FormatDateTime(QStringLiteral("dd.mm yyyy   hh:nn"), date) : QString();
        }
        return {};
    case Qt::TextAlignmentRole:
        return column == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::DecorationRole:
        if (column == 0) {
            const int icon = rec->IconIndex.load(std::memory_order_acquire);
            if (icon >= 0)
                return IconOf(icon, rec->IsLink.load(std::memory_order_acquire));
        }
        return {};
    case Qt::UserRole: // the state picture the delegate paints
        // The accessible cells read this as the check state; the other columns answer -1.
        return column == 0 ? rec->State : -1;
    default: return {};
    }
}

QVariant TFileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= FTitles.size())
        return {};
    if (role == Qt::DisplayRole)
        return FTitles.at(section);
    if (role == Qt::TextAlignmentRole)
        return section == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

void TFileListModel::SetCount(int count)
{
    // A reset rather than row inserts: every index the views hold is dropped, and the
    // accessibility interface deletes its cells on modelReset.
    beginResetModel();
    FCount = count;
    endResetModel();
}

void TFileListModel::RowsChanged(int first, int last)
{
    if (FCount == 0 || first > last)
        return;
    // Clamped to the rows there are: with FCount 4, a range of -5..10 becomes 0..3.
    first = std::max(first, 0);
    last = std::min(last, FCount - 1);
    emit dataChanged(index(first, 0), index(last, 2));
}

void TFileListModel::StateChanged(int row)
{
    if (row >= 0 && row < FCount)
        emit dataChanged(index(row, 0), index(row, 0), {Qt::UserRole});
}

void TFileListModel::SetColumnTitles(const QStringList& titles)
{
    FTitles = titles;
    // All three sections are reported whatever the number of titles; headerData answers nothing
    // past the list's end.
    emit headerDataChanged(Qt::Horizontal, 0, 2);
}

QIcon TFileListModel::IconOf(int index, bool link) const
{
    QIcon icon = SystemImageList().Icon(index);
    if (!link)
        return icon;
    // The link emblem over the icon, as the shell's overlay image 2.
    auto found = FLinkIcons.constFind(index);
    if (found != FLinkIcons.constEnd())
        return *found;
    const int size = TSystemImageList::kIconSize;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    {
        // The painter's scope closes it before the pixmap is turned into an icon.
        QPainter painter(&pixmap);
        icon.paint(&painter, 0, 0, size, size);
        SystemImageList().OverlayIcon(SHELL_OVERLAY_LINK).paint(&painter, 0, 0, size, size);
    }
    QIcon withLink(pixmap);
    FLinkIcons.insert(index, withLink);
    return withLink;
}
