// TViewForm's search panel: names beginning with a text, of one picture type, in the current
// folder and below. The walk runs on a worker and posts each folder's finds to the window, which
// answers as usual meanwhile; Cancel and closing the window stop the walk at its next folder.
// The folders themselves are read on a further worker of the walk's, so one that hangs in the
// kernel (a network mount gone silent) is passed over after a few seconds, or as soon as the
// search is stopped. Once the walk ends, its finds become the found list, which is the catalogue
// in search mode. The panel's controls are made and answered on the window thread.
#include "Viewmain.h"

#include "Fonts.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/FileNameItems.h"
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
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace {

// A folder that has not answered by then is on a file system that stopped answering: waiting
// longer rarely helps, and the rest of the tree is still worth searching.
constexpr std::chrono::seconds kFolderReadTimeout {3};

} // namespace

void TViewForm::BuildSearchPanel()
{
    // Over the file panel, below the drive box.
    const int panelWidth = pnlFile->width();
    pnlSearch = new QFrame(pnlFile);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    pnlSearch->setFrameShape(QFrame::Box);
    pnlSearch->setGeometry(0, 22, panelWidth, pnlFile->height());
    pnlSearch->setAutoFillBackground(true);
    pnlSearch->hide();

    auto* caption = new QLabel(QStringLiteral("Names beginning with"), pnlSearch);
    caption->setObjectName(QStringLiteral("lblSearchFor"));
    caption->setFont(ArialFont(11));
    caption->setGeometry(6, 4, 170, 16);
    btnSClose = new QPushButton(QStringLiteral("X"), pnlSearch);
    btnSClose->setObjectName(QStringLiteral("btnSClose"));
    btnSClose->setAccessibleName(QStringLiteral("Close search"));
    btnSClose->setToolTip(QStringLiteral("Close search"));
    QFont bold = ArialFont(12, true);
    btnSClose->setFont(bold);
    btnSClose->setGeometry(panelWidth - 26, 2, 22, 20);
    edtSearch = new QLineEdit(pnlSearch);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setAccessibleName(QStringLiteral("Names beginning with"));
    edtSearch->setGeometry(6, 22, panelWidth - 14, 22);
    caption->setBuddy(edtSearch);
    rdgExt = new TRadioGroup(pnlSearch);
    rdgExt->setObjectName(QStringLiteral("rdgExt"));
    rdgExt->setTitle(QStringLiteral(" File Type"));
    rdgExt->setAccessibleName(QStringLiteral("Search file type"));
    rdgExt->setFont(ArialFont());
    rdgExt->setGeometry(6, 48, 104, 89);
    rdgExt->SetItems(
        {QStringLiteral("All Graphics"), QStringLiteral("Jpeg"), QStringLiteral("Bitmap"), QStringLiteral("Icon")});
    rdgExt->SetItemIndex(0);
    btnFSearch = new QPushButton(QStringLiteral("Search"), pnlSearch);
    btnFSearch->setObjectName(QStringLiteral("btnFSearch"));
    btnFSearch->setAccessibleName(QStringLiteral("Search"));
    btnFSearch->setGeometry(118, 58, 82, 26);
    btnFSearch->setDefault(true);
    btnFCancel = new QPushButton(QStringLiteral("Cancel"), pnlSearch);
    btnFCancel->setObjectName(QStringLiteral("btnFCancel"));
    btnFCancel->setAccessibleName(QStringLiteral("Cancel search"));
    btnFCancel->setGeometry(118, 92, 82, 26);
    lblFound = new QLabel(QStringLiteral("Found : "), pnlSearch);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    lblFound->setFont(ArialFont(12, true));
    lblFound->setGeometry(8, 142, 190, 18);
    lblFound->hide();
    lbxFileSearch = new QListWidget(pnlSearch);
    lbxFileSearch->setObjectName(QStringLiteral("lbxFileSearch"));
    lbxFileSearch->setAccessibleName(QStringLiteral("Found files"));
    lbxFileSearch->setFont(ArialFont(11));
    lbxFileSearch->setUniformItemSizes(true);
    lbxFileSearch->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbxFileSearch->setGeometry(4, 162, panelWidth - 8, 300);

    connect(btnFSearch, &QPushButton::clicked, this, [this] { btnFSearchClick(btnFSearch); });
    connect(btnFCancel, &QPushButton::clicked, this, [this] { btnFCancelClick(btnFCancel); });
    connect(btnSClose, &QPushButton::clicked, this, [this] { btnSCloseClick(btnSClose); });
    connect(edtSearch, &QLineEdit::returnPressed, this, [this] {
        if (btnFSearch->isEnabled())
            btnFSearchClick(btnFSearch);
    });
    rdgExt->OnClick = [this](QObject* sender) { rdgExtClick(sender); };
    connect(btnSearch, &QToolButton::clicked, this, [this] { btnSearchClick(btnSearch); });
}

void TViewForm::SetFoundLines(const QStringList& lines)
{
    // Lines of the found list: 14 pixels high, and the list scrolls sideways over 600 pixels.
    lbxFileSearch->setUpdatesEnabled(false);
    lbxFileSearch->clear();
    AddFileNameItems(lbxFileSearch, lines);
    for (int i = 0; i < lbxFileSearch->count(); ++i)
        lbxFileSearch->item(i)->setSizeHint(QSize(600, 14));
    lbxFileSearch->setUpdatesEnabled(true);
    FCatalogue.SetFoundLines(lines);
}

void TViewForm::btnSearchClick(QObject*)
{
    SetFoundLines({});
    lblFound->hide();
    lblFound->clear();
    edtSearch->clear();
    rdgExt->SetItemIndex(rdgType->ItemIndex());
    pnlSearch->show();
    pnlSearch->raise();
    edtSearch->setFocus();
    SetSearchMode(true);
    // The found list is the catalogue from now on; it is empty until the first search, so the
    // page shows what it holds: nothing.
    LoadDirectory(btnSearch);
}

void TViewForm::rdgExtClick(QObject*)
{
    static const char* const exts[] = {".*", ".jpg", ".bmp", ".ico"};
    const int index = std::clamp(rdgExt->ItemIndex(), 0, 3);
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
    lblFound->hide();
    lblFound->clear();
    SearchInfo.Cancelled = false;
    SearchInfo.NameMask = Trim(edtSearch->text());
    // A dot after the last separator is an extension (a dot at the end counts).
    const int lastSep = SearchInfo.NameMask.lastIndexOf(u'/');
    if (SearchInfo.NameMask.indexOf(u'.', lastSep + 1) >= 0) {
        ShowInformation(QStringLiteral("No file extensions please."));
        SearchEnded();
        return;
    }
    SearchInfo.NameMask += u'*';
    rdgExtClick(rdgExt);
    SetFoundLines({});
    if (InSearch)
        LoadDirectory(btnFSearch); // the emptied list is the catalogue while the walk runs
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
        lblFound->setText(QStringLiteral("Found : ") + QString::number(found.size()));
        lblFound->show();
    }
    LoadDirectory(btnFSearch);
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
    LoadDirectory(btnSClose);
}
