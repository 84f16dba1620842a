#pragma once
// TFileListModel: the virtual model behind TVelCheckFiles. It holds only a row count (set when a
// read is handed to the view) and answers each cell from the list's records: nothing while the
// list is not ready, nothing for a row beyond the records, and empty size and date cells while
// the worker has not filled them in.
//
// GUI thread only.

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QStringList>

class TVelCheckFiles;

class TFileListModel : public QAbstractTableModel {
public:
    explicit TFileListModel(TVelCheckFiles* list);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The view's item count: all rows are made anew (the view's items removed, then the count).
    void SetCount(int count);
    int Count() const { return FCount; }
    // Every row painted again (after a sort or a change of checks).
    void RowsChanged(int first, int last);
    // The check of one row changed: its name cell's state (Qt::UserRole), nothing else.
    void StateChanged(int row);
    void SetColumnTitles(const QStringList& titles);
    const QStringList& ColumnTitles() const { return FTitles; }

private:
    QIcon IconOf(int index, bool link) const;

    TVelCheckFiles* FList;
    int FCount = 0;
    QStringList FTitles;
    mutable QHash<int, QIcon> FLinkIcons; // icon index -> icon with the link emblem
};
