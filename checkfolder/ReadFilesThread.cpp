#include "ReadFilesThread.h"
#include "rtl/FileNames.h"

#include "CheckStates.h"
#include "EntryPipeline.h"
#include "ExtensionFilter.h"
#include "FileDetails.h"
#include "ReadFilesTarget.h"
#include "app/Screen.h"
#include "shell/ShellConstants.h"
#include "shell/ShellNamespace.h"
#include "shell/Volumes.h"

#include <QHash>
#include <QMetaObject>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {
std::atomic<int> liveWorkers {0};
std::function<void(TReadFilesThread*)> executeHook;
} // namespace

TReadFilesThread::TReadFilesThread(TReadFilesTarget* target, TReadRequest request)
    : FTarget(target)
    , FRequest(std::move(request))
    , FFilter(FRequest.fileMask)
    , FPrefix(IncludeTrailingPathDelimiter(FRequest.folderPath))
{
    liveWorkers.fetch_add(1);
    FExecuteHook = executeHook;
    start();
}

TReadFilesThread::~TReadFilesThread()
{
    wait();
    // Records never handed to the list (a failure before ShowFiles) are still ours.
    if (!FShown)
        for (TFileRec* rec : FRecs)
            delete rec;
    for (TFileRec* rec : FRequest.garbage)
        delete rec;
    liveWorkers.fetch_sub(1);
}

int TReadFilesThread::LiveCount()
{
    return liveWorkers.load();
}

void TReadFilesThread::SetExecuteHook(std::function<void(TReadFilesThread*)> hook)
{
    executeHook = std::move(hook);
}

void TReadFilesThread::run()
{
    try {
        Execute();
    } catch (...) {
        // A failure ends this read; what was handed to the list stays shown.
    }
    DoTerminate();
}

void TReadFilesThread::OnWindowThread(const std::function<void()>& function)
{
    QMetaObject::invokeMethod(FTarget->WindowObject(), function, Qt::BlockingQueuedConnection);
}

void TReadFilesThread::FreeGarbage()
{
    for (TFileRec* rec : FRequest.garbage)
        delete rec;
    FRequest.garbage.clear();
    FSpentKeys.clear();
}

void TReadFilesThread::ShowFiles(TFileRecList& list)
{
    OnWindowThread([&] { FTarget->ShowFiles(list); });
    FShown = true;
}

void TReadFilesThread::Execute()
{
    if (FExecuteHook)
        FExecuteHook(this);
    if (!Terminated())
        OnWindowThread([this] { FTarget->ShowCursor(crHourGlass); });

    std::unique_ptr<TShellFolder> folder;
    if (FRequest.folderId)
        folder = SHGetDesktopFolder()->BindToObject(FRequest.folderId.get());
    QString longest;
    if (folder)
        longest = EnumerateFolder(folder.get(), FRecs);
    int n = -1;
    if (!Terminated())
        OnWindowThread([&] { n = FTarget->FirstScreenCount(longest); });

    // Details, in display order; the list is shown once a first screen has them. Sizes and dates
    // come from one fstatat per entry relative to the open folder (no path walk per file), and a
    // plain file's icon, which depends on its name's type only, once per file-name suffix.
    const int dirFd
        = folder ? ::open(EncodeFileName(folder->Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    QHash<QString, int> iconOfSuffix;
    std::int64_t largestKB = 0; // the Size column is made wide enough for it
    const std::uint32_t wanted = SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_LINK;
    for (std::size_t i = 0; folder && i < FRecs.size(); ++i) {
        TFileRec* rec = FRecs[i];
        const PCItemIdList item = rec->ItemId.get();
        const std::uint32_t attributes = folder->GetAttributesOf(item, wanted);
        const bool link = (attributes & SFGAO_LINK) != 0;
        int icon = -1;
        if (!(attributes & SFGAO_FILESYSTEM) || link || (attributes & SFGAO_FOLDER)) {
            const TIdListPtr absolute = AbsoluteItemIdList(FRequest.folderId.get(), item);
            icon = SmallIconIndexOf(absolute.get());
        } else {
            // A plain file: the icon of its type, from its name alone.
            const qsizetype dot = rec->Name.indexOf(u'.');
            if (dot > 0) {
                const QString suffix = rec->Name.mid(dot).toLower();
                const auto cached = iconOfSuffix.constFind(suffix);
                if (cached != iconOfSuffix.constEnd()) {
                    icon = *cached;
                } else {
                    icon = folder->GetIconOf(item, false).value_or(-1);
                    iconOfSuffix.insert(suffix, icon);
                }
            } else {
                icon = folder->GetIconOf(item, false).value_or(-1);
            }
        }
        std::int64_t sizeKB = 0;
        TDateTime date = 0.0;
        const std::optional<TShellItem> own = ReadItem(item);
        struct stat st { };
        if (dirFd >= 0 && own && own->kind == TShellItemKind::Entry
            && (::fstatat(dirFd, own->data.constData(), &st, 0) == 0
                || ::fstatat(dirFd, own->data.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)) {
            // What the find data says: a folder has no size, a link reports what it points at.
            sizeKB = S_ISDIR(st.st_mode) ? 0 : SizeToKB(static_cast<std::int64_t>(st.st_size));
            date = LocalDateOfSeconds(st.st_mtim.tv_sec);
        } else if (const std::optional<TFindData> data = folder->GetFindData(item)) {
            sizeKB = SizeToKB(data->size);
            date = LocalDateOf(data->lastWriteTime);
        }
        if (link)
            rec->IsLink.store(true, std::memory_order_release);
        rec->IconIndex.store(icon, std::memory_order_release);
        rec->SizeKB.store(sizeKB, std::memory_order_release);
        largestKB = std::max(largestKB, sizeKB);
        rec->Date.store(date, std::memory_order_release);
        if (rec->IsFolder.load(std::memory_order_relaxed) && sizeKB > 0)
            rec->IsFolder.store(false, std::memory_order_release);
        if (n >= 0 && i == static_cast<std::size_t>(n)) {
            ShowFiles(FRecs);
            OnWindowThread([&] { FTarget->FitSizeColumn(largestKB); });
            OnWindowThread([this] { FTarget->ShowCursor(crDefault); });
            FreeGarbage();
        }
        if (Terminated())
            break;
    }
    if (dirFd >= 0)
        ::close(dirFd);
    if (Terminated())
        return;
    // Stopped before the list was shown: the records would be freed at once by the request that
    // stopped this read, so they are freed here (the destructor) and never handed over.
    if (!FShown)
        ShowFiles(FRecs);
    FreeGarbage();
    OnWindowThread([&] {
        FTarget->ReadCompleted(FRequest.folderPath);
        FTarget->FitSizeColumn(largestKB);
    });
    FCompleted = true;
}

void TReadFilesThread::DoTerminate()
{
    OnWindowThread([this] { FTarget->ShowCursor(crDefault); });
    FDone.store(true, std::memory_order_release);
}

std::unique_ptr<TFileRec> TReadFilesThread::MakeRecord(const TShellFolder& folder, TIdListPtr item) const
{
    const PCItemIdList id = item.get();
    QString name;
    if (std::optional<QString> entryName = ReadEntryName(id)) {
        name = std::move(*entryName);
    } else {
        name = ItemDisplayName(folder, id, SHGDN_NORMAL);
        if (!name.contains(u'.')) {
            // A display name without its extension: take it from the parsing name.
            const QString parsing = ItemDisplayName(folder, id, SHGDN_FORPARSING);
            name += ExtensionOf(parsing.mid(parsing.lastIndexOf(u'/') + 1));
        }
    }
    if (!FFilter.Passes(name))
        return nullptr;
    bool isFolder = false;
    bool system = false;
    // A checked or excluded folder's entries start as it is; a partly checked one's as each was
    // remembered; any other folder's unchecked.
    const int folderState = FRequest.folderState;
    const bool lookUp = folderState == csPartlyChecked;
    int state = folderState == csChecked || folderState == csExcluded ? folderState : csUnchecked;
    if (FRequest.showFolder || lookUp) {
        const QString full = FPrefix + name;
        if (FRequest.showFolder) {
            struct stat st { };
            if (::stat(EncodeFileName(full).constData(), &st) != 0) {
                // Not found under that name: taken as a system folder.
                isFolder = true;
                system = true;
            } else if (S_ISDIR(st.st_mode)) {
                isFolder = true;
                system = IsPseudoMountPoint(full);
            }
        }
        if (lookUp && !system)
            state = FRequest.checkedFiles.contains(full) ? csChecked : csUnchecked;
    }
    auto rec = std::make_unique<TFileRec>();
    rec->ItemId = std::move(item);
    rec->IsFolder.store(isFolder, std::memory_order_relaxed);
    rec->State = system ? csExcluded : state;
    rec->SortKey = NameSortKey(name);
    rec->Name = std::move(name);
    return rec;
}

QString TReadFilesThread::EnumerateFolder(const TShellFolder* folder, TFileRecList& list)
{
    std::uint32_t flags = SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN;
    if (FRequest.showFolder)
        flags |= SHCONTF_FOLDERS;
    const bool ascending = !FRequest.sortAscending || FRequest.sortAscending();
    TEntryPipeline pipeline([&](TIdListPtr item) { return MakeRecord(*folder, std::move(item)); },
        TSortKeyLess(0, ascending), [this] { return Terminated(); });
    const std::unique_ptr<TEnumIdList> enumerator = folder->EnumObjects(flags);
    if (!pipeline.Run([&](TShellItemView& view) { return enumerator && enumerator->NextView(view); }, list))
        return {}; // stopped: the records go unsorted and are freed with the worker
    // Freeing the blocks' keys waits until the first screen is shown.
    FSpentKeys = pipeline.TakeSpentKeys();
    const QString longest = pipeline.Longest();
    if (FRequest.viewList)
        OnWindowThread([&] { FTarget->SetListColumnWidth(longest, 26); });
    return longest;
}
