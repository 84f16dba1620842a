// The toolkit's file dialogs as the programs show them, driven through their widgets offscreen:
// what one request sets up, open or save, and what they hand back; they keep no settings of their
// own, and they tell file types by name, so a special file in the folder shown is never opened.
// Then the dialog components over the double.
#include "DialogDouble.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "app/FileDialogs.h"
#include "pictures/Graphics.h"
#include "rtl/FileNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace rtl;

namespace {

// Plays the user in the next modal file dialog: runs `act` on it once it is shown, then
// cancels it if it is still open.
void WhenShown(std::function<void(QFileDialog&)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start(20);
}

QStringList EntriesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

TEST(FileDialogs, TheRealSaveDialogAsksBeforeOverwritingAndAddsTheDefaultExtension)
{
    Sandbox box;
    TFileDialogRequest request;
    request.DefaultExt = ".jpg";
    request.Filter = GraphicFilter(TGraphicKind::gkJPEG);
    request.FileName = "holiday";
    request.InitialDir = box.path();
    request.OverwritePrompt = true;
    QStringList filters;
    QString suffix;
    WhenShown([&](QFileDialog& d) {
        filters = d.nameFilters();
        suffix = d.defaultSuffix();
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.windowTitle(), "Save As");
        EXPECT_EQ(d.accessibleName(), "Save As");
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(box.path()).canonicalPath());
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "holiday");
        name->selectAll();
        QTest::keyClicks(name, "trip");
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(Dialogs().SaveFileName(request));
    EXPECT_EQ(suffix, "jpg");
    EXPECT_EQ(filters,
        QStringList({"JPEG Image File (*.jpg *.jpeg)", "JPEG Image File (*.jpg)", "JPEG Image File (*.jpeg)"}));
    EXPECT_EQ(QFileInfo(request.FileName).dir().canonicalPath(), QDir(box.path()).canonicalPath());
    EXPECT_EQ(QFileInfo(request.FileName).fileName(), "trip.jpg");
    EXPECT_TRUE(QFileInfo(request.FileName).isAbsolute());

    // Cancelled: false, and the request's name is left alone.
    request.FileName = "kept";
    WhenShown([](QFileDialog&) {});
    EXPECT_FALSE(Dialogs().SaveFileName(request));
    EXPECT_EQ(request.FileName, "kept");
}

// Open and save are set up by the same request; only what the kind decides differs.
TEST(FileDialogs, OpenAndSaveShowWhatTheRequestAsks)
{
    Sandbox box;
    box.write("chosen.vsl", "x");
    struct Case {
        bool save;
        const char* title;
        bool prompt;
        const char* shownTitle;
    } cases[] = {
        {false, "", false, "Open"},
        {false, "Load selection", true, "Load selection"}, // an open dialog never asks
        {true, "Keep selection", false, "Keep selection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownTitle);
        TFileDialogRequest request;
        request.Title = c.title;
        request.InitialDir = box.path();
        request.Filter = "Selection (*.vsl);;All (*)";
        request.DefaultExt = "vsl";
        request.OverwritePrompt = c.prompt;
        bool seen = false;
        WhenShown([&](QFileDialog& d) {
            seen = true;
            EXPECT_EQ(d.objectName(), c.save ? "SaveDialog" : "OpenDialog");
            EXPECT_EQ(d.acceptMode(), c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            EXPECT_EQ(d.fileMode(), c.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(d.windowTitle(), c.shownTitle);
            EXPECT_EQ(d.accessibleName(), c.shownTitle);
            EXPECT_EQ(d.nameFilters(), QStringList({"Selection (*.vsl)", "All (*)"}));
            EXPECT_EQ(d.defaultSuffix(), "vsl");
            EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(box.path()).canonicalPath());
            auto* name = d.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, c.save ? "new" : "chosen.vsl");
            QTest::keyClick(name, Qt::Key_Return);
        });
        const bool accepted = c.save ? Dialogs().SaveFileName(request) : Dialogs().OpenFileName(request);
        EXPECT_TRUE(seen);
        ASSERT_TRUE(accepted);
        EXPECT_EQ(QFileInfo(request.FileName).dir().canonicalPath(), QDir(box.path()).canonicalPath());
        EXPECT_TRUE(QFileInfo(request.FileName).isAbsolute());
        EXPECT_EQ(QFileInfo(request.FileName).fileName(), c.save ? "new.vsl" : "chosen.vsl");
    }
}

// Types a name into the dialog (or keeps the one shown) and presses Enter.
void EnterName(QFileDialog& d, const QString& name = {})
{
    auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    if (!name.isEmpty()) {
        edit->selectAll();
        QTest::keyClicks(edit, name);
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

// Before a file is replaced the save dialog asks, of the file by its bytes: also when its name
// is not UTF-8, or is a link that leads nowhere. "No" keeps the dialog open for another name.
TEST(FileDialogs, TheSaveDialogAsksBeforeReplacingAnyExistingFile)
{
    Sandbox box;
    const QString raw = DecodeFileName(EncodeFileName(box.path()) + "/caf\xe9.jpg");
    box.write("plain.jpg", "x");
    {
        const int fd = ::open(EncodeFileName(raw).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    ASSERT_EQ(::symlink("nowhere.jpg", EncodeFileName(box.file("dangling.jpg")).constData()), 0);
    const struct {
        const char* typed; // empty: the proposed name as shown
        QString proposed;
        bool asks;
        QString chosen;
    } rows[] = {
        {"", ExtractFileName(raw), true, raw},
        {"", "caf\xc3\xa9.jpg", false, box.file("caf\xc3\xa9.jpg")}, // a UTF-8 name is itself
        {"plain.jpg", "x.jpg", true, box.file("plain.jpg")},
        {"dangling.jpg", "x.jpg", true, box.file("dangling.jpg")},
        {"new.jpg", "x.jpg", false, box.file("new.jpg")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(DisplayFileName(r.chosen).toStdString());
        DialogDouble dialogs; // the question goes to the dialog interface
        TFileDialogRequest request;
        request.InitialDir = box.path();
        request.FileName = r.proposed;
        request.DefaultExt = ".jpg";
        request.OverwritePrompt = true;
        QString shown;
        bool stayed = false;
        WhenShown([&](QFileDialog& d) {
            shown = d.findChild<QLineEdit*>("fileNameEdit")->text();
            if (r.asks) {
                dialogs.queueAnswer(mrNo);
                EnterName(d, QString::fromUtf8(r.typed));
                stayed = d.isVisible();
                dialogs.queueAnswer(mrYes);
            }
            EnterName(d, QString::fromUtf8(r.typed));
        });
        ASSERT_TRUE(ShowFileDialog(TFileDialogKind::Save, request));
        EXPECT_EQ(shown, DisplayFileName(r.proposed));
        EXPECT_EQ(EncodeFileName(request.FileName), EncodeFileName(r.chosen));
        if (r.asks) {
            EXPECT_TRUE(stayed);
            ASSERT_EQ(dialogs.boxes.size(), 2u);
            EXPECT_EQ(dialogs.boxes[0].text,
                DisplayFileName(ExtractFileName(r.chosen)) + " already exists.\nDo you want to replace it?");
            EXPECT_EQ(dialogs.boxes[0].caption, "Save As");
            EXPECT_EQ(dialogs.boxes[0].buttons, unsigned(mbYes | mbNo));
        } else {
            EXPECT_TRUE(dialogs.boxes.empty());
        }
    }

    // Without the prompt, nothing is asked.
    DialogDouble dialogs;
    TFileDialogRequest request;
    request.InitialDir = box.path();
    request.FileName = "plain.jpg";
    WhenShown([&](QFileDialog& d) { EnterName(d); });
    ASSERT_TRUE(ShowFileDialog(TFileDialogKind::Save, request));
    EXPECT_EQ(request.FileName, box.file("plain.jpg"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST(FileDialogs, ShowingAndClosingThemStoresNoSettings)
{
    Sandbox home;
    Sandbox start;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", EncodeFileName(home.path()));
    qputenv("XDG_CONFIG_HOME", EncodeFileName(home.file(".config")));

    TFileDialogRequest save;
    save.InitialDir = start.path();
    save.FileName = "picture.bmp";
    WhenShown([](QFileDialog&) {});
    EXPECT_FALSE(Dialogs().SaveFileName(save));

    TFileDialogRequest open;
    open.InitialDir = start.path();
    open.Filter = "Selection files (*.vsl)";
    WhenShown([](QFileDialog&) {});
    EXPECT_FALSE(Dialogs().OpenFileName(open));

    qputenv("HOME", savedHome);
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
    EXPECT_EQ(EntriesUnder(home.path()), QStringList());
}

TEST(FileDialogs, FileTypesComeFromNamesAndNoFileIsOpened)
{
    Sandbox box;
    // Names without an extension the type database knows: only their content could tell.
    for (const char* name : {"notes", "picture", "data.qqq"}) {
        QFile f(box.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name == QByteArray("picture") ? QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11)
                                              : QByteArray("plain words\n"));
    }
    QFile(box.file("photo.jpg")).open(QIODevice::WriteOnly);
    // Opened to read, a FIFO waits for a writer that never comes. The dialog leaves such files
    // out of its list; it must not open them on the way either.
    ASSERT_EQ(mkfifo(EncodeFileName(box.file("kmsg")).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(EncodeFileName(box.file("pipe.jpg")).constData(), 0600), 0);

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, EncodeFileName(box.path()).constData(), IN_OPEN | IN_ACCESS), 0);

    TFileDialogRequest save;
    save.InitialDir = box.path();
    bool listed = false;
    QString pictureType;
    WhenShown([&](QFileDialog& dialog) {
        // Typing the folder's path lists it in the completer as well.
        if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit"))
            QTest::keyClicks(name, box.path() + "/");
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // Every entry with its type, worked out with its icon from what the helper thread read.
        listed = QTest::qWaitFor(
            [&] {
                const QModelIndex folder = model->index(box.path());
                if (model->rowCount(folder) != 4)
                    return false;
                for (int row = 0; row < 4; ++row) {
                    const QModelIndex entry = model->index(row, 0, folder);
                    if (model->type(entry).isEmpty())
                        return false;
                }
                return true;
            },
            10000);
        pictureType = model->type(model->index(box.file("picture")));
    });
    EXPECT_FALSE(Dialogs().SaveFileName(save));
    EXPECT_TRUE(listed);
    // The name says nothing, and the content is not read.
    EXPECT_EQ(pictureType, QMimeDatabase().mimeTypeForName("application/octet-stream").comment());

    QStringList opened;
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    while ((n = read(watch, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0 && !(e->mask & IN_ISDIR))
                opened << QString::fromUtf8(e->name);
            p += sizeof(inotify_event) + e->len;
        }
    }
    close(watch);
    EXPECT_EQ(opened, QStringList());
}

TEST(FileDialogComponents, ExecuteHandsTheSettingsOverAndTakesTheChosenPath)
{
    DialogDouble dialogs;
    TSaveDialog dialog;
    dialog.DefaultExt = ".bmp";
    dialog.Filter = GraphicFilter(TGraphicKind::gkBitmap);
    dialog.FileName = "photo";
    dialog.OverwritePrompt = true;
    dialogs.queueFileName("/somewhere/photo.bmp");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/somewhere/photo.bmp");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(dialogs.fileRequests[0].FileName, "photo");
    EXPECT_EQ(dialogs.fileRequests[0].DefaultExt, ".bmp");
    EXPECT_EQ(dialogs.fileRequests[0].Filter, "Bitmaps (*.bmp)");
    EXPECT_TRUE(dialogs.fileRequests[0].OverwritePrompt);

    EXPECT_FALSE(dialog.Execute()); // nothing queued: cancelled
    EXPECT_EQ(dialog.FileName, "/somewhere/photo.bmp");
}

TEST(FileDialogComponents, OpenAndSaveAnswerFromOneQueueAndGetTheDefaultExtension)
{
    DialogDouble dialogs;
    TOpenDialog open;
    open.Title = "Load";
    open.InitialDir = "/start";
    open.DefaultExt = "vsl";
    TSaveDialog save;
    save.DefaultExt = ".vsl";
    dialogs.queueFileName("/x/mine");
    dialogs.queueFileCancel();
    dialogs.queueFileName("/x/other.");
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, "/x/mine.vsl");
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName, "");
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/x/other.");
    ASSERT_EQ(dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(dialogs.fileRequests[0].Kind, TFileDialogKind::Open);
    EXPECT_EQ(dialogs.fileRequests[0].Title, "Load");
    EXPECT_EQ(dialogs.fileRequests[0].InitialDir, "/start");
    EXPECT_FALSE(dialogs.fileRequests[0].OverwritePrompt);
    EXPECT_EQ(dialogs.fileRequests[1].Kind, TFileDialogKind::Save);
    EXPECT_EQ(dialogs.fileRequests[2].Kind, TFileDialogKind::Save);
}

TEST(DefaultExt, IsAddedOnlyToANameWithoutExtension)
{
    const struct {
        const char* name;
        const char* ext;
        const char* result;
    } cases[] = {
        {"/x/mine", "vsl", "/x/mine.vsl"},
        {"/x/mine", ".bmp", "/x/mine.bmp"},
        {"/x/mine.txt", "vsl", "/x/mine.txt"},
        {"/x.d/mine", "vsl", "/x.d/mine.vsl"},
        {"/x/mine.", "vsl", "/x/mine."}, // an empty extension is one
        {"/x/mine", "", "/x/mine"},
        {"", "vsl", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyDefaultExt(c.name, c.ext), c.result) << c.name << " + " << c.ext;
}

} // namespace
