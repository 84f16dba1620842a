#pragma once
// TFileNameModel: a list model over file names (or paths), one row per name, for list views
// that show the lines of a folder or of a search. A row shows its name as DisplayFileName gives
// it (bytes that are not UTF-8 as U+FFFD) and keeps the name itself (FileNameRole), so a line
// can always be turned back into the file it came from. The model holds the caller's list as a
// shared copy: setting a million names costs one reset, not one item per name, and nothing is
// made for a row until a view asks for it. Window thread only.

#include <QAbstractListModel>
#include <QSize>
#include <QStringList>

class TFileNameModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The role under which a row gives the name it was made from.
    static constexpr int FileNameRole = Qt::UserRole + 0x46;

    explicit TFileNameModel(QObject* parent = nullptr);

    // Replaces every row (one model reset).
    void SetNames(const QStringList& names);
    const QStringList& Names() const { return FNames; }
    // Every row's size hint; an invalid size (the default) leaves the view its own.
    void SetRowSizeHint(QSize size) { FRowSizeHint = size; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList FNames;
    QSize FRowSizeHint;
};

// The name a row of a list view stands for: its FileNameRole, or its text when it has none.
QString FileNameOfIndex(const QModelIndex& index);
