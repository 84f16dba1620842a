#include "folders/FileListBox.h"
#include "rtl/FileNames.h"

#include "app/FileNameItems.h"
#include "rtl/FolderNames.h"
#include "rtl/ScopeExit.h"
#include "rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

using namespace rtl;

namespace {

const QString kAllFiles = QStringLiteral("*.*");

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

} // namespace

TFileListBox::TFileListBox(QWidget* parent)
    : QListWidget(parent)
    , FMask(kAllFiles)
{
    setObjectName(QStringLiteral("FileListBox"));
    setAccessibleName(tr("Files"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The selected line, not the current one: focus alone moves the current line to the top
    // without selecting it, and that is no change of the selection.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // A re-read clears and refills the lines; it raises its own single change at the end.
        if (!FReading)
            SelectionChanged();
    });
    FDirectory = AbsoluteFolderPath(CurrentFolder());
    ReadFiles(QString());
}

void TFileListBox::SetDirectory(const QString& directory)
{
    FDirectory = AbsoluteFolderPath(directory);
    ReadFiles(QString());
}

void TFileListBox::SetMask(const QString& mask)
{
    const QString text = mask.trimmed().isEmpty() ? kAllFiles : mask;
    if (text == FMask.Text())
        return;
    FMask = TFileMask(text);
    ReadFiles(QString());
}

void TFileListBox::Update()
{
    ReadFiles(FItemIndex >= 0 ? FNames[FItemIndex] : QString());
}

void TFileListBox::SetItemIndex(int index)
{
    if (index < -1 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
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
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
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
    QStringList names;
    if (folder.isEmpty())
        return names;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(EncodeFileName(folder).constData()));
    if (!dir)
        return names; // vanished or unreadable: nothing to list
    const int fd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        const char* raw = entry->d_name;
        if (raw[0] == '.')
            continue; // hidden, and "." and ".."
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue; // folders, devices, FIFOs, sockets
        const QString name = DecodeFileName(raw);
        if (!mask.Matches(name))
            continue;
        if (entry->d_type != DT_REG) {
            // A link counts by what it leads to; a file system without d_type needs the stat.
            struct stat st { };
            if (fstatat(fd, raw, &st, 0) != 0 || !S_ISREG(st.st_mode))
                continue;
        }
        names.push_back(name);
    }
    SortNamesIgnoringCase(names);
    return names;
}

void TFileListBox::ReadFiles(const QString& keepSelected)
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
        FNames = ReadFileNames(FDirectory, FMask);
        setUpdatesEnabled(false);
        clear();
        AddFileNameItems(this, FNames);
        if (!keepSelected.isEmpty()) {
            const qsizetype at = FNames.indexOf(keepSelected);
            if (at >= 0)
                setCurrentRow(static_cast<int>(at), QItemSelectionModel::ClearAndSelect);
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
    QListWidget::mouseDoubleClickEvent(event);
    // Only on a line: handlers read ItemIndex, and a double-click on the empty space below the
    // last line would hand them -1 (or a line that the click did not choose).
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        DblClick();
}

void TFileListBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && FItemIndex >= 0) {
        DblClick();
        return;
    }
    QListWidget::keyPressEvent(event);
}
