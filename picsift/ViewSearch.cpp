// TViewForm's search panel: names beginning with a text, of one picture type, in the current
// folder and below. The walk is driven from the window thread and lets events in once per
// folder, so Cancel and closing the window stop it; the folders themselves are read on a worker,
// so one that hangs in the kernel (a network mount gone silent) holds the window no longer than
// it takes to answer its events, and is passed over after a few seconds. Its result becomes the
// found list, which is the catalogue in search mode. Window thread only.
#include "Viewmain.h"

#include "Fonts.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/FileNameItems.h"
#include "app/RadioGroup.h"
#include "app/Screen.h"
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
    btnFCancel->setEnabled(false);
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

void TViewForm::btnFSearchClick(QObject*)
{
    if (FSearching)
        return;
    lblFound->hide();
    lblFound->clear();
    SearchInfo.Cancelled = false;
    SearchInfo.NameMask = Trim(edtSearch->text());
    // A dot after the last separator is an extension (a dot at the end counts).
    const int lastSep = SearchInfo.NameMask.lastIndexOf(u'/');
    if (SearchInfo.NameMask.indexOf(u'.', lastSep + 1) >= 0) {
        ShowInformation(QStringLiteral("No file extensions please."));
        return;
    }
    SearchInfo.NameMask += u'*';
    rdgExtClick(rdgExt);
    SetFoundLines({});
    if (InSearch)
        LoadDirectory(btnFSearch); // the emptied list is the catalogue while the walk runs
    btnFSearch->setEnabled(false);
    btnFCancel->setEnabled(true);
    SearchInfo.StartDir = IncludeTrailingPathDelimiter(CurrentFolder());
    TApplication::ProcessMessages();

    QStringList found;
    FSearching = true;
    try {
        SearchFiles(SearchInfo.StartDir, SearchInfo.NameMask, found);
    } catch (...) {
        FSearching = false;
        btnFCancel->setEnabled(false);
        throw;
    }
    FSearching = false;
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
    btnFSearch->setEnabled(true);
    btnFCancel->setEnabled(false);
}

bool TViewForm::SearchFiles(const QString& startFolder, const QString& nameMask, QStringList& lines)
{
    btnFSearch->setEnabled(false);
    THourGlass hourglass;
    const TFileMask mask(nameMask);
    const QString ext = SearchInfo.Ext;
    TFileSearch walk;
    walk.OnEntry = [&](const QString& folder, const TWalkEntry& entry) {
        // What the folder list would show: regular files and links to them. A FIFO, a device,
        // a dangling link or a folder named like a picture is no picture to page through.
        if (!entry.IsFile || !mask.Matches(entry.Name))
            return;
        const QString entryExt = ExtractFileExt(entry.Name).toLower();
        const bool take = ext == u".*" ? IsImageExt(entryExt) : entryExt == ext;
        if (take)
            lines << folder + entry.Name;
    };
    walk.OnFolderDone = [this](const QString&) {
        TApplication::ProcessMessages();
        return !SearchInfo.Cancelled && !FClosing;
    };
    walk.ReadFoldersOnWorker(kFolderReadTimeout, [this] {
        TApplication::ProcessMessages();
        return !SearchInfo.Cancelled && !FClosing;
    });
    const bool complete = walk.Walk(startFolder);
    if (complete)
        btnFSearch->setEnabled(true);
    return complete;
}

void TViewForm::btnFCancelClick(QObject*)
{
    SearchInfo.Cancelled = true;
    btnFSearch->setEnabled(true);
    btnFCancel->setEnabled(false);
}

void TViewForm::btnSCloseClick(QObject*)
{
    SetSearchMode(false);
    SearchInfo.Cancelled = false;
    btnFSearch->setEnabled(true);
    btnFCancel->setEnabled(false);
    pnlSearch->hide();
    LoadDirectory(btnSClose);
}
