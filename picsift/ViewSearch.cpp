// TViewForm's search panel: names beginning with a text, of one picture type, in the current
// folder and below. The walk runs on a worker and posts each folder's finds to the window, which
// answers as usual meanwhile; Cancel and closing the window stop the walk at its next folder.
// The folders themselves are read on a further worker of the walk's, so one that hangs in the
// kernel (a network mount gone silent) is passed over after a few seconds, or as soon as the
// search is stopped. Once the walk ends, its finds become the found list, which is the catalogue
// in search mode. The panel's controls are made and answered on the window thread.
#include "Viewmain.h"

#include "SearchPanel.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/RadioGroup.h"
#include "app/Screen.h"
#include "folders/DirectoryListBox.h"
#include "folders/FileMask.h"
#include "folders/FileSearch.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

using namespace rtl;

namespace {

// A folder that has not answered by then is on a file system that stopped answering: waiting
// longer rarely helps, and the rest of the tree is still worth searching.
constexpr std::chrono::seconds kFolderReadTimeout {3};

} // namespace

void TViewForm::BuildSearchPanel()
{
    pnlSearch = new TSearchPanel(pnlFile);
    connect(pnlSearch, &TSearchPanel::searchClicked, this, [this] { btnFSearchClick(pnlSearch->btnFSearch); });
    connect(pnlSearch, &TSearchPanel::cancelClicked, this, [this] { btnFCancelClick(pnlSearch->btnFCancel); });
    connect(pnlSearch, &TSearchPanel::closeClicked, this, [this] { btnSCloseClick(pnlSearch->btnSClose); });
    pnlSearch->rdgExt->OnClick = [this](QObject* sender) { rdgExtClick(sender); };
    connect(btnSearch, &QToolButton::clicked, this, [this] { btnSearchClick(btnSearch); });
}

void TViewForm::SetFoundLines(const QStringList& lines)
{
    pnlSearch->ShowLines(lines);
    FCatalogue.SetFoundLines(lines);
}

void TViewForm::btnSearchClick(QObject*)
{
    SetFoundLines({});
    pnlSearch->lblFound->hide();
    pnlSearch->lblFound->clear();
    pnlSearch->edtSearch->clear();
    pnlSearch->rdgExt->SetItemIndex(rdgType->ItemIndex());
    pnlSearch->show();
    pnlSearch->raise();
    pnlSearch->edtSearch->setFocus();
    SetSearchMode(true);
    // The found list is the catalogue from now on; it is empty until the first search, so the
    // page shows what it holds: nothing.
    LoadDirectory(btnSearch);
}

void TViewForm::rdgExtClick(QObject*)
{
    static const char* const exts[] = {".*", ".jpg", ".bmp", ".ico"};
    const int index = std::clamp(pnlSearch->rdgExt->ItemIndex(), 0, 3);
    SearchInfo.Ext = QString::fromLatin1(exts[index]);
}

// A search under way: the worker's walk and what tells it to stop. Shared by the window and
// the worker; the window waits for the walk before it goes.
struct TNameSearch {
    std::atomic<bool> Stop {false};
    QFuture<void> Walk;
    QStringList Found; // window thread: the finds posted so far
    std::optional<THourGlass> Busy; // window thread
};

bool TViewForm::Searching() const
{
    return FSearch != nullptr;
}

void TViewForm::btnFSearchClick(QObject*)
{
    if (FSearch)
        return;
    pnlSearch->lblFound->hide();
    pnlSearch->lblFound->clear();
    SearchInfo.Cancelled = false;
    SearchInfo.NameMask = Trim(pnlSearch->edtSearch->text());
    // A dot after the last separator is an extension (a dot at the end counts).
    const int lastSep = SearchInfo.NameMask.lastIndexOf(u'/');
    if (SearchInfo.NameMask.indexOf(u'.', lastSep + 1) >= 0) {
        ShowInformation(QStringLiteral("No file extensions please."));
        SearchEnded();
        return;
    }
    SearchInfo.NameMask += u'*';
    rdgExtClick(pnlSearch->rdgExt);
    SetFoundLines({});
    if (InSearch)
        LoadDirectory(pnlSearch->btnFSearch); // the emptied list is the catalogue while the walk runs
    // Where the folder list stands (and the search with it), not wherever the process is.
    SearchInfo.StartDir = IncludeTrailingPathDelimiter(DirectoryListBox1->Directory());
    StartSearch(SearchInfo.StartDir, SearchInfo.NameMask);
    UpdateActions();
}

void TViewForm::StartSearch(const QString& startFolder, const QString& nameMask)
{
    auto search = std::make_shared<TNameSearch>();
    search->Busy.emplace();
    FSearch = search;
    // The worker holds values only, and reaches the window only through posted calls, which
    // the window's end drops; the window waits for the walk before it goes.
    search->Walk = QtConcurrent::run([this, search, startFolder, mask = TFileMask(nameMask), ext = SearchInfo.Ext] {
        QStringList lines;
        TFileSearch walk;
        walk.OnEntry = [&](const QString& folder, const TWalkEntry& entry) {
            // What the folder list would show: regular files and links to them. A FIFO, a
            // device, a dangling link or a folder named like a picture is no picture to page
            // through.
            if (!entry.IsFile || !mask.Matches(entry.Name))
                return;
            const QString entryExt = ExtractFileExt(entry.Name).toLower();
            const bool take = ext == u".*" ? IsImageExt(entryExt) : entryExt == ext;
            if (take)
                lines << folder + entry.Name;
        };
        walk.OnFolderDone = [&](const QString&) {
            if (!lines.isEmpty())
                QMetaObject::invokeMethod(
                    this, [this, search, finds = std::exchange(lines, {})] { SearchFound(search, finds); },
                    Qt::QueuedConnection);
            return !search->Stop.load();
        };
        walk.ReadFoldersOnWorker(kFolderReadTimeout, [&search] { return !search->Stop.load(); });
        walk.Walk(startFolder);
        QMetaObject::invokeMethod(
            this,
            [this, search, finds = std::move(lines)] {
                SearchFound(search, finds);
                if (search == FSearch)
                    SearchWalked();
            },
            Qt::QueuedConnection);
    });
}

void TViewForm::SearchFound(const std::shared_ptr<TNameSearch>& search, const QStringList& lines)
{
    if (search != FSearch || lines.isEmpty())
        return;
    search->Found += lines;
    emit SearchProgress(static_cast<int>(search->Found.size()));
}

void TViewForm::SearchWalked()
{
    const QStringList found = std::move(FSearch->Found);
    FSearch.reset(); // the walk has ended, stopped or not: its finds so far are the result
    UpdateActions();
    if (FClosing)
        return;
    if (found.isEmpty()) {
        SetFoundLines({QString::fromUtf16(kNoMatchesFound)});
    } else if (SearchInfo.Cancelled) {
        SetFoundLines({QString::fromUtf16(kSearchCancelled)});
    } else {
        SetFoundLines(found);
        pnlSearch->lblFound->setText(QStringLiteral("Found : ") + QString::number(found.size()));
        pnlSearch->lblFound->show();
    }
    LoadDirectory(pnlSearch->btnFSearch);
    SearchEnded();
}

void TViewForm::SearchEnded()
{
    if (auto then = std::exchange(FAfterSearch, nullptr))
        then();
}

void TViewForm::StopSearch()
{
    if (!FSearch)
        return;
    FSearch->Stop = true;
    FSearch->Walk.waitForFinished(); // the folder being read is given up at once
    FSearch.reset();
    FAfterSearch = nullptr;
}

void TViewForm::btnFCancelClick(QObject*)
{
    SearchInfo.Cancelled = true;
    if (FSearch)
        FSearch->Stop = true; // its finds so far come back, and the walk's end
    UpdateActions();
}

void TViewForm::btnSCloseClick(QObject*)
{
    // A search still walking would fill a found list nobody sees again: reopening the panel
    // empties it.
    StopSearch();
    SetSearchMode(false);
    SearchInfo.Cancelled = false;
    UpdateActions();
    pnlSearch->hide();
    LoadDirectory(pnlSearch->btnSClose);
}
