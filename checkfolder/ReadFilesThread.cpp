#include "ReadFilesThread.h"
#include "FileNames.h"

#include "Screen.h"
#include "ShellConstants.h"
#include "VelCheckFiles12.h"
#include "Volumes.h"

#include <QFile>
#include <QMetaObject>

#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <unistd.h>

namespace {
std::atomic<int> liveWorkers {0};
std::function<void(TReadFilesThread*)> executeHook;

// The pieces of a mask as the filter walks them: "<mask>; " is cut at each ";", and the one
// character after every ";" (the blank of "*.txt; *.doc") is dropped with it.
QStringList MaskPieces(const QString& mask)
{
    QStringList pieces;
    QString rest = mask + QStringLiteral("; ");
    for (qsizetype p = rest.indexOf(u';'); p >= 0; p = rest.indexOf(u';')) {
        pieces.append(rest.left(p).toLower());
        rest.remove(0, p + 2);
    }
    return pieces;
}

QString ExtensionOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}
} // namespace

TReadFilesThread::TReadFilesThread(TVelCheckFiles* checkFiles, int folderState)
    : FCheckFiles(checkFiles)
    , FFolderState(folderState)
{
    liveWorkers.fetch_add(1);
    // Copies, so the worker reads nothing the window thread may change while it runs.
    FFolderId = CopyIdList(checkFiles->FFolderId.get());
    FFolderPath = checkFiles->FFolderPath;
    FFileMask = checkFiles->FFileMask;
    FShowFolder = checkFiles->FShowFolder;
    FViewList = checkFiles->FViewStyle == TViewStyle::vsList;
    FExecuteHook = executeHook;
    // The list's freed records: deleted on this thread after the first screen.
    FGarbage = std::move(checkFiles->FGarbage);
    checkFiles->FGarbage.clear();
    if (folderState == 3)
        for (const QString& path : checkFiles->FCheckedFiles.Lines())
            FCheckedFiles.insert(path.toCaseFolded());
    start();
}

TReadFilesThread::~TReadFilesThread()
{
    wait();
    // Records never handed to the list (a failure before ShowFiles) are still ours.
    if (!FShown)
        for (TFileRec* rec : FRecs)
            delete rec;
    for (TFileRec* rec : FGarbage)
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
    QMetaObject::invokeMethod(FCheckFiles, function, Qt::BlockingQueuedConnection);
}

void TReadFilesThread::FreeGarbage()
{
    for (TFileRec* rec : FGarbage)
        delete rec;
    FGarbage.clear();
    FSpentKeys.clear();
}

void TReadFilesThread::ShowFiles(TFileRecList& list)
{
    OnWindowThread([&] { FCheckFiles->ShowFiles(list); });
    FShown = true;
}

void TReadFilesThread::Execute()
{
    if (FExecuteHook)
        FExecuteHook(this);
    if (!Terminated())
        OnWindowThread([] { TVelCheckFiles::SetScreenCursor(crHourGlass); });

    std::unique_ptr<TShellFolder> folder;
    if (FFolderId)
        folder = SHGetDesktopFolder()->BindToObject(FFolderId.get());
    QString longest;
    if (folder)
        longest = EnumerateFolder(folder.get(), FRecs);
    int n = -1;
    if (!Terminated())
        OnWindowThread([&] { n = FCheckFiles->FirstScreenCount(longest); });

    // Details, in display order; the list is shown once a first screen has them. Sizes and dates
    // come from one fstatat per entry relative to the open folder (no path walk per file), and a
    // plain file's icon, which depends on its name's type only, once per file-name suffix.
    const int dirFd
        = folder ? ::open(EncodeFileName(folder->Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    QHash<QString, int> iconOfSuffix;
    const std::uint32_t wanted = SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_LINK;
    for (std::size_t i = 0; folder && i < FRecs.size(); ++i) {
        TFileRec* rec = FRecs[i];
        const PCItemIdList item = rec->ItemId.get();
        const std::uint32_t attributes = folder->GetAttributesOf(item, wanted);
        const bool link = (attributes & SFGAO_LINK) != 0;
        int icon = -1;
        if (!(attributes & SFGAO_FILESYSTEM) || link || (attributes & SFGAO_FOLDER)) {
            const TIdListPtr absolute = TVelCheckFiles::ConcatIdLists(FFolderId.get(), item);
            icon = TVelCheckFiles::GetSmallIconIndex(absolute.get());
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
            date = TVelCheckFiles::LocalDateOfSeconds(st.st_mtim.tv_sec);
        } else if (const std::optional<TFindData> data = folder->GetFindData(item)) {
            sizeKB = SizeToKB(data->size);
            date = TVelCheckFiles::LocalDate(data->lastWriteTime);
        }
        if (link)
            rec->IsLink.store(true, std::memory_order_release);
        rec->IconIndex.store(icon, std::memory_order_release);
        rec->SizeKB.store(sizeKB, std::memory_order_release);
        rec->Date.store(date, std::memory_order_release);
        if (rec->IsFolder.load(std::memory_order_relaxed) && sizeKB > 0)
            rec->IsFolder.store(false, std::memory_order_release);
        if (n >= 0 && i == static_cast<std::size_t>(n)) {
            ShowFiles(FRecs);
            OnWindowThread([] { TVelCheckFiles::SetScreenCursor(crDefault); });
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
    const QString path = FFolderPath;
    OnWindowThread([&] { FCheckFiles->FReadPath = path; });
    FCompleted = true;
}

void TReadFilesThread::DoTerminate()
{
    OnWindowThread([] { TVelCheckFiles::SetScreenCursor(crDefault); });
    FDone.store(true, std::memory_order_release);
}

QString TReadFilesThread::EnumerateFolder(const TShellFolder* folder, TFileRecList& list)
{
    int d = 1;
    bool lookUp = false;
    if (FFolderState == 2)
        d = 2;
    else if (FFolderState == 4)
        d = 4;
    else if (FFolderState == 3)
        lookUp = true;

    std::uint32_t flags = SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN;
    if (FShowFolder)
        flags |= SHCONTF_FOLDERS;
    const bool filter = FFileMask != QStringLiteral("*.*");
    const QStringList pieces = MaskPieces(FFileMask);
    const QString prefix = IncludeTrailingPathDelimiter(FFolderPath);

    // Reading the folder is sequential; the entries' names, filter and records are made on a
    // few helper threads, a block of entries at a time, while the reading goes on. Each block
    // keeps its entries in the folder's order and is written by one thread only.
    struct TBlock {
        // The entries as the folder gave them: their parts, and their data one after another.
        struct TEntry {
            std::uint32_t offset;
            std::uint16_t size;
            TShellItemKind kind;
            TEntryType type;
            TEntryType target;
        };
        std::vector<TEntry> entries;
        std::string bytes;
        std::vector<TSortKey> keys; // the block's records; in name order once it is done
        QString longest; // the block's first longest name
    };
    const TSortKeyLess less(0, TVelCheckFiles::SortAscending());
    auto process = [&](TBlock& block) {
        block.keys.reserve(block.entries.size());
        for (std::size_t i = 0; i < block.entries.size(); ++i) {
            if ((i & 255) == 0 && Terminated())
                return;
            const TBlock::TEntry& entry = block.entries[i];
            TIdListPtr own = MakeItemIdList(TShellItemView {
                entry.kind, entry.type, entry.target, QByteArrayView(block.bytes.data() + entry.offset, entry.size)});
            if (!own)
                continue;
            const PCItemIdList item = own.get();
            bool isFolder = false;
            bool system = false;
            QString name;
            if (std::optional<QString> entryName = ReadEntryName(item)) {
                name = std::move(*entryName);
            } else {
                name = TVelCheckFiles::GetItemName(*folder, item, SHGDN_NORMAL);
                if (!name.contains(u'.')) {
                    // A display name without its extension: take it from the parsing name.
                    const QString parsing = TVelCheckFiles::GetItemName(*folder, item, SHGDN_FORPARSING);
                    const QString part = parsing.mid(parsing.lastIndexOf(u'/') + 1);
                    name += ExtensionOf(part);
                }
            }
            if (filter) {
                // The extension filter: a piece matches where it occurs inside "*" + ext, so
                // "*.t" matches ".txt" and ".tmp"; an entry without extension never passes.
                const QString ext = ExtensionOf(name);
                bool excluded = true;
                const QString star = QStringLiteral("*") + ext;
                for (const QString& piece : pieces)
                    if (star.contains(piece)) {
                        excluded = false;
                        break;
                    }
                if (ext.isEmpty() || excluded)
                    continue;
            }
            int state = d;
            if (FShowFolder || lookUp) {
                const QString full = prefix + name;
                if (FShowFolder) {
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
                    state = FCheckedFiles.contains(full.toCaseFolded()) ? 2 : 1;
            }
            auto* rec = new TFileRec;
            // The block owns it from here, also if what follows fails; its key is taken below.
            block.keys.push_back({0, 0, false, rec});
            rec->ItemId = std::move(own);
            rec->IsFolder.store(isFolder, std::memory_order_relaxed);
            rec->State = system ? 4 : state;
            rec->SortKey = NameSortKey(name);
            rec->Name = std::move(name);
            block.keys.back() = SortKeyOf(*rec, 0);
            if (rec->Name.size() > block.longest.size())
                block.longest = rec->Name;
        }
        // The block in name order while its records are still in this thread's cache; the
        // blocks' runs are merged when all are made.
        std::sort(block.keys.begin(), block.keys.end(), less);
    };

    constexpr std::size_t kBlockSize = 4096;
    std::vector<std::unique_ptr<TBlock>> blocks; // guarded by the mutex while helpers run
    std::mutex mutex;
    std::condition_variable ready;
    std::size_t taken = 0; // blocks handed to a thread
    bool finished = false; // no more blocks will come
    std::exception_ptr failure;
    auto consume = [&] {
        for (;;) {
            TBlock* block = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ready.wait(lock, [&] { return taken < blocks.size() || finished; });
                if (taken == blocks.size())
                    return;
                block = blocks[taken++].get();
            }
            try {
                process(*block);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    const std::size_t helperCount = std::clamp<std::size_t>(static_cast<std::size_t>(UsableProcessorCount()), 1, 4) - 1;
    auto publish = [&](std::unique_ptr<TBlock> block) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back(std::move(block));
        }
        ready.notify_one();
        // Helpers only for a folder with more than one block of entries.
        if (helpers.empty() && blocks.size() == 1)
            for (std::size_t t = 0; t < helperCount; ++t)
                helpers.emplace_back(consume);
    };
    // The reading thread only copies what the folder gives into the block; the helpers make the
    // identifier lists, so the one sequential step does as little as it can.
    const auto newBlock = [] {
        auto block = std::make_unique<TBlock>();
        block->entries.reserve(kBlockSize);
        block->bytes.reserve(kBlockSize * 24);
        return block;
    };
    auto current = newBlock();
    try {
        if (const std::unique_ptr<TEnumIdList> enumerator = folder->EnumObjects(flags)) {
            TShellItemView view;
            while (enumerator->NextView(view)) {
                if (view.data.size() > 0xFFFF)
                    continue; // longer than any item can be
                current->entries.push_back({static_cast<std::uint32_t>(current->bytes.size()),
                    static_cast<std::uint16_t>(view.data.size()), view.kind, view.type, view.target});
                current->bytes.append(view.data.data(), static_cast<std::size_t>(view.data.size()));
                if (current->entries.size() == kBlockSize) {
                    if (Terminated())
                        break;
                    publish(std::move(current));
                    current = newBlock();
                }
            }
        }
    } catch (...) {
        // The helpers still have to be joined before this read gives up.
        failure = std::current_exception();
        current.reset();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (current && !current->entries.empty())
            blocks.push_back(std::move(current));
        finished = true;
    }
    ready.notify_all();
    consume(); // this thread takes its share of what is left
    for (std::thread& helper : helpers)
        helper.join();
    if (failure || Terminated()) {
        // Stopped or failed: the records go to the list unsorted and are freed with the worker.
        for (const std::unique_ptr<TBlock>& block : blocks)
            for (const TSortKey& key : block->keys)
                list.push_back(key.rec);
        if (failure)
            std::rethrow_exception(failure);
        return {};
    }
    QString longest;
    std::vector<std::span<const TSortKey>> runs;
    for (const std::unique_ptr<TBlock>& block : blocks) {
        runs.emplace_back(block->keys);
        if (block->longest.size() > longest.size())
            longest = block->longest;
    }
    MergeSortedRuns(runs, less, list);
    // Freeing the blocks' keys waits until the first screen is shown.
    for (const std::unique_ptr<TBlock>& block : blocks)
        FSpentKeys.push_back(std::move(block->keys));
    if (FViewList)
        OnWindowThread([&] { FCheckFiles->SetListColumnWidth(longest, 26); });
    return longest;
}
