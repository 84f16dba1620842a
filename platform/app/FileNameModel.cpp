/*
 * Rows read FNames directly, so a name is converted for display only when a view asks for that
 * row; FileNameRole always returns the stored bytes.
 */
#include "app/FileNameModel.h"

#include "rtl/FileNames.h"

using namespace rtl;

TFileNameModel::TFileNameModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void TFileNameModel::SetNames(const QStringList& names)
{
    beginResetModel();
    FNames = names;
    endResetModel();
}

int TFileNameModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FNames.size());
}

QVariant TFileNameModel::data(const QModelIndex& index, int role) const
{
    // Rows past the end of the list give an invalid QVariant rather than indexing out of range.
    if (!index.isValid() || index.row() >= FNames.size())
        return QVariant();
    const QString& name = FNames[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    // EditRole matches DisplayRole, so an editor opened on a line starts from its shown text, not
    // the file's bytes.
    case Qt::EditRole: return HasEscapedBytes(name) ? DisplayFileName(name) : name;
    case FileNameRole: return name;
    case Qt::SizeHintRole: return FRowSizeHint.isValid() ? QVariant(FRowSizeHint) : QVariant();
    default: return QVariant();
    }
}

Qt::ItemFlags TFileNameModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // As a list widget's items, so a screen reader hears the lines as it did.
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

QString FileNameOfIndex(const QModelIndex& index)
{
    const QVariant name = index.data(TFileNameModel::FileNameRole);
    // An index of another model without FileNameRole falls back to its shown text, which for an
    // escaped name is not the file's bytes.
    return name.isValid() ? name.toString() : index.data(Qt::DisplayRole).toString();
}
