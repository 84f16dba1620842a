// The real save-file dialog behind the dialog interface: what it is set up with and what it
// hands back, driven through its widgets offscreen; and the dialog component over the double.
#include "DialogDouble.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "app/SaveDialog.h"
#include "pictures/Graphics.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs handler on the file dialog once it is shown modally.
void WhenDialogShows(std::function<void(QFileDialog&)> handler)
{
    // The callable lives in a shared pointer that it captures, so each retry can schedule itself
    // again. singleShot takes a copy each time.
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [handler, attempt] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            // Retries every 10 ms until a modal QFileDialog is visible.
            QTimer::singleShot(10, *attempt);
            return;
        }
        handler(*dialog);
        *attempt = nullptr; // breaks the cycle
    };
    // A delay of 0 runs the first attempt as soon as events are processed, which the modal
    // dialog's own loop does while SaveFileName waits.
    QTimer::singleShot(0, *attempt);
}

TEST(SaveFileName, TheRealDialogAsksBeforeOverwritingAndAddsTheDefaultExtension)
{
    Sandbox box;
    TSaveDialogRequest request;
    request.DefaultExt = ".jpg";
    request.Filter = GraphicFilter(TGraphicKind::gkJPEG);
    request.FileName = "holiday";
    request.InitialDir = box.path();
    request.OverwritePrompt = true;
    QStringList filters;
    bool confirms = false;
    QString suffix;
    WhenDialogShows([&](QFileDialog& d) {
        filters = d.nameFilters();
        // DontConfirmOverwrite being off means the dialog asks before replacing, which matches
        // OverwritePrompt being true.
        confirms = !d.testOption(QFileDialog::DontConfirmOverwrite);
        suffix = d.defaultSuffix();
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(box.path()).canonicalPath());
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "holiday");
        name->selectAll();
        QTest::keyClicks(name, "trip");
        // Return accepts the dialog. The dialog appends the default suffix, "jpg" without its dot,
        // so "trip" comes back as trip.jpg.
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(Dialogs().SaveFileName(request));
    EXPECT_TRUE(confirms);
    EXPECT_EQ(suffix, "jpg");
    EXPECT_EQ(filters,
        QStringList({"JPEG Image File (*.jpg *.jpeg)", "JPEG Image File (*.jpg)", "JPEG Image File (*.jpeg)"}));
    EXPECT_EQ(QFileInfo(request.FileName).dir().canonicalPath(), QDir(box.path()).canonicalPath());
    EXPECT_EQ(QFileInfo(request.FileName).fileName(), "trip.jpg");
    EXPECT_TRUE(QFileInfo(request.FileName).isAbsolute());

    // Cancelled: false, and the request's name is left alone.
    request.FileName = "kept";
    // Rejecting makes SaveFileName return false.
    WhenDialogShows([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(Dialogs().SaveFileName(request));
    EXPECT_EQ(request.FileName, "kept");
}

TEST(SaveDialog, ExecuteHandsTheSettingsOverAndTakesTheChosenPath)
{
    // While it lives, the double answers in place of the real dialog. queueSaveName supplies the
    // next chosen path, and saveRequests records each request it receives.
    DialogDouble dialogs;
    TSaveDialog dialog;
    dialog.DefaultExt = ".bmp";
    dialog.Filter = GraphicFilter(TGraphicKind::gkBitmap);
    dialog.FileName = "photo";
    dialog.OverwritePrompt = true;
    dialogs.queueSaveName("/somewhere/photo.bmp");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/somewhere/photo.bmp");
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].FileName, "photo");
    EXPECT_EQ(dialogs.saveRequests[0].DefaultExt, ".bmp");
    EXPECT_EQ(dialogs.saveRequests[0].Filter, "Bitmaps (*.bmp)");
    EXPECT_TRUE(dialogs.saveRequests[0].OverwritePrompt);

    // With nothing queued the double cancels, so Execute returns false and FileName keeps the
    // previous choice.
    EXPECT_FALSE(dialog.Execute()); // nothing queued: cancelled
    EXPECT_EQ(dialog.FileName, "/somewhere/photo.bmp");
}

} // namespace
