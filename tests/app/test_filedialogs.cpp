// The toolkit's file dialogs as the programs show them: they keep no settings of their own, and
// they tell file types by name, so a special file in the folder shown is never opened.
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "app/Dialogs.h"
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

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// The real dialogs with message boxes answered at once.
class RealFileDialogs final : public TDialogs {
public:
    int MessageBox(const QString&, const QString&, TMsgDlgType, unsigned) override { return mrOk; }
    int ExecModal(QDialog& dialog) override { return dialog.exec(); }
};

// Plays the user in the next modal file dialog: runs `act` on it once it is shown, then
// cancels it.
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

TEST(FileDialogs, ShowingAndClosingThemStoresNoSettings)
{
    Sandbox home;
    Sandbox start;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", EncodeFileName(home.path()));
    qputenv("XDG_CONFIG_HOME", EncodeFileName(home.file(".config")));

    RealFileDialogs real;
    TSaveDialogRequest save;
    save.InitialDir = start.path();
    save.FileName = "picture.bmp";
    WhenShown([](QFileDialog&) {});
    EXPECT_FALSE(real.SaveFileName(save));

    TFileDialogRequest open;
    open.kind = TFileDialogKind::Open;
    open.initialDir = start.path();
    open.filter = "Selection files (*.vsl)|*.vsl";
    WhenShown([](QFileDialog&) {});
    EXPECT_TRUE(real.FileDialog(open).isEmpty());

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

    RealFileDialogs real;
    TSaveDialogRequest save;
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
    EXPECT_FALSE(real.SaveFileName(save));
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

} // namespace
