// The full-screen window's printer panel and its prints, on printers that write PDF files: the
// pages are read back with poppler's tools.
#include "PdfPages.h"
#include "PrintFixture.h"
#include "ViewFixture.h"

#include "Full.h"
#include "PrintQtValues.h"
#include "PrnPlace.h"
#include "app/Application.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PopplerAvailable()) {
            if (InCI())
                FAIL() << "poppler-utils (pdftoppm, pdfinfo, pdfimages) are missing";
            GTEST_SKIP() << "poppler-utils are not installed: cannot read printed pages back";
        }
    }
    // A main window over the sandbox and a full-screen window over cell 1, opened for printing
    // (tag 4: as is, 5: fitted), with the given printers installed.
    void open(int tag, QList<TPdfFilePrinter> printers, TPrinterListSource source = nullptr, int timeout = 5000)
    {
        installed = std::make_unique<PdfPrinters>(std::move(printers));
        const bool given = source != nullptr;
        installed->printer.SetListSource(std::move(source));
        v = std::make_unique<ViewFixture>(box);
        full = std::make_unique<TFullForm>(v->form->Catalogue(), v->form->CellPictures());
        full->ScreenWidth = 1024;
        full->ScreenHeight = 768;
        full->FileName = v->form->Cell(1)->Hint();
        full->CurrentIndex = 0;
        full->LastIndex = v->form->FileListBox1->Count() - 1;
        full->FitToScreen = true;
        full->PrintMode = true;
        full->FitToPage = tag == 5;
        full->CellNumber = 1;
        full->PrinterListTimeout = timeout;
        SetPointerHooks([this] { return pointer; }, [this](const QPoint& p) { pointer = p; });
        v->dialogs.boxes.clear();
        full->FormActivate();
        if (!given)
            awaitPrinters();
    }
    // The panel's list of printers comes from a thread of its own.
    void awaitPrinters()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !full->PrinterListPending(); }, 5000));
    }
    void activate()
    {
        full->FormActivate();
        awaitPrinters();
    }
    void TearDown() override
    {
        full.reset();
        v.reset();
        installed.reset();
        SetPointerHooks(nullptr, nullptr);
    }
    void choose(int index)
    {
        full->cbxPrinters->setCurrentIndex(index);
        emit full->cbxPrinters->activated(index);
    }
    bool closed() const { return full->imgFull->Picture().Empty(); } // closing clears it

    Sandbox box;
    Sandbox out; // where the printers write
    std::unique_ptr<PdfPrinters> installed;
    std::unique_ptr<ViewFixture> v;
    std::unique_ptr<TFullForm> full;
    QPoint pointer;
};

TEST_F(Printing, PanelListsThePrintersAndFollowsTheChoice)
{
    MakePicture(box, "a.bmp", 40, 30);
    open(5, {PdfPrinter("Office", out.file("office.pdf")), PdfPrinter("Lab", out.file("lab.pdf"))});
    EXPECT_FALSE(full->pnlPrinter->isHidden());
    EXPECT_EQ(full->pnlPrinter->geometry(), QRect(24, 16, 258, 129));
    EXPECT_EQ(full->btnPAccept->geometry(), QRect(26, 72, 100, 30));
    EXPECT_EQ(full->btnPCancel->geometry(), QRect(128, 72, 100, 30));
    EXPECT_EQ(full->btnPAccept->text(), "&Print");
    EXPECT_EQ(full->btnPCancel->text(), "&Return");
    EXPECT_EQ(full->lblPrint->text(), "Print to fit in page");
    EXPECT_EQ(full->cbxPrinters->count(), 2);
    EXPECT_EQ(full->cbxPrinters->itemText(1), "Lab");
    EXPECT_EQ(full->cbxPrinters->currentIndex(), 0);
    EXPECT_EQ(pointer, QPoint(125, 125));

    choose(1);
    EXPECT_EQ(installed->printer.PrinterIndex(), 1);
    EXPECT_TRUE(v->dialogs.boxes.empty());
    // A new activation (after a message box, say) fills the list again at the printer chosen.
    full->FitToPage = false;
    activate();
    EXPECT_EQ(full->cbxPrinters->count(), 2);
    EXPECT_EQ(full->cbxPrinters->currentIndex(), 1);
    EXPECT_EQ(full->lblPrint->text(), "Print As Is");
}

TEST_F(Printing, WidePictureFitsALandscapePageFromItsFullSizePixels)
{
    // Larger than the screen: the window shows a copy the size of the screen.
    MakeSplitPicture(box, "wide.jpg", 2400, 1200);
    open(5, {PdfPrinter("Office", out.file("office.pdf"))});
    ASSERT_TRUE(full->imgFull->Picture().HasDisplayCopy());
    QTest::mouseClick(full->btnPAccept, Qt::LeftButton);

    EXPECT_TRUE(full->pnlPrinter->isHidden());
    EXPECT_FALSE(closed());
    EXPECT_TRUE(v->dialogs.boxes.empty());
    EXPECT_EQ(PrintPlace, nullptr);
    // Printable 400 x 600 in portrait; in landscape 600 wide and 400 high: 2:1 fills the width.
    EXPECT_EQ(full->PageWidth, 400);
    EXPECT_EQ(full->PageHeight, 600);
    EXPECT_EQ(full->PrintRect, (TPrintRect {0, 50, 600, 350}));
    EXPECT_EQ(full->ImageWidth, 600);
    EXPECT_EQ(full->ImageHeight, 300);

    const QString pdf = out.file("office.pdf");
    EXPECT_EQ(PdfTitle(pdf), "wide.jpg");
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_EQ(PdfImageSizes(pdf), (QList<QSize> {QSize(2400, 1200)}));
    const QImage page = RenderPdfPage(pdf, 100);
    ASSERT_EQ(page.size(), QSize(800, 600)); // landscape paper
    // The one-inch edge, then 50 pixels down: the picture's left half red, right half blue.
    EXPECT_PRED3(NearRect, InkBox(page), QRect(100, 150, 600, 300), 1);
    EXPECT_TRUE(Reddish(page.pixel(150, 300)));
    EXPECT_TRUE(Bluish(page.pixel(650, 300)));
}

TEST_F(Printing, AsIsPrintsAtNinetySixPixelsAnInchFromTheTopLeftCorner)
{
    // Square: portrait. 144 pixels are 1.5 inches, 150 printer pixels at 100 dpi.
    MakeSplitPicture(box, "square.bmp", 144, 144);
    open(4, {PdfPrinter("Office", out.file("office.pdf"))});
    full->btnPAcceptClick(full->btnPAccept);
    EXPECT_EQ(full->PrintRect, (TPrintRect {0, 0, 150, 150}));
    const QImage page = RenderPdfPage(out.file("office.pdf"), 100);
    ASSERT_EQ(page.size(), QSize(600, 800));
    EXPECT_PRED3(NearRect, InkBox(page), QRect(100, 100, 150, 150), 1);
    EXPECT_TRUE(Reddish(page.pixel(120, 175)));
}

TEST_F(Printing, ReturnClosesWithoutPrinting)
{
    MakePicture(box, "a.bmp", 40, 30);
    open(5, {PdfPrinter("Office", out.file("office.pdf"))});
    QTest::mouseClick(full->btnPCancel, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(full->pnlPrinter->isHidden());
    EXPECT_FALSE(QFile::exists(out.file("office.pdf")));
}

TEST_F(Printing, WithNoPrinterInstalledPrintingSaysSo)
{
    MakePicture(box, "a.bmp", 40, 30);
    open(5, {});
    EXPECT_EQ(full->cbxPrinters->count(), 0);
    QTest::mouseClick(full->btnPAccept, Qt::LeftButton);
    ASSERT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_EQ(v->dialogs.boxes[0].text, "No printer is installed, so the picture cannot be printed.");
    EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_FALSE(closed());
    EXPECT_EQ(PrintPlace, nullptr);
}

TEST_F(Printing, APrinterThatVanishesGivesMessagesNotACrash)
{
    MakePicture(box, "a.bmp", 40, 30);
    const TPdfFilePrinter office = PdfPrinter("Office", out.file("office.pdf"));
    const TPdfFilePrinter lab = PdfPrinter("Lab", out.file("lab.pdf"));
    open(5, {office, lab});

    // Removed after the list was filled, then chosen from it.
    installed->printer.SetPdfPrinters({office});
    choose(1);
    ASSERT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_EQ(v->dialogs.boxes[0].text, " Cannot load printer. ");
    EXPECT_EQ(v->dialogs.boxes[0].caption, "Error");
    EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_FALSE(full->pnlPrinter->isHidden());

    // Back, chosen, and removed before "&Print": the layout says so and the job cannot begin;
    // that failure reaches the default error report.
    installed->printer.SetPdfPrinters({office, lab});
    choose(1);
    installed->printer.SetPdfPrinters({office});
    v->dialogs.boxes.clear();
    QTest::mouseClick(full->btnPAccept, Qt::LeftButton);
    ASSERT_EQ(v->dialogs.boxes.size(), 2u);
    EXPECT_EQ(v->dialogs.boxes[0].text, "Could not load printer");
    EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtCustom);
    EXPECT_EQ(v->dialogs.boxes[0].caption, Application()->Title());
    EXPECT_EQ(v->dialogs.boxes[1].text, "Printer selected is not valid");
    EXPECT_FALSE(installed->printer.Printing());
    EXPECT_EQ(PrintPlace, nullptr);
    EXPECT_FALSE(QFile::exists(out.file("lab.pdf")));
    EXPECT_FALSE(QFile::exists(out.file("office.pdf")));

    // The next activation lists what is installed now and prints there.
    activate();
    EXPECT_EQ(full->cbxPrinters->count(), 1);
    QTest::mouseClick(full->btnPAccept, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(out.file("office.pdf")));
}

TEST_F(Printing, AJobThatCannotStartLeavesThePrinterFree)
{
    MakePicture(box, "a.bmp", 40, 30);
    open(5, {PdfPrinter("Nowhere", out.file("no-such-folder/x.pdf"))});
    QTest::mouseClick(full->btnPAccept, Qt::LeftButton);
    ASSERT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_EQ(v->dialogs.boxes[0].text, "Printing could not start on Nowhere");
    EXPECT_FALSE(installed->printer.Printing());
    EXPECT_EQ(PrintPlace, nullptr);
}

// A print system that answers when the test lets it (never, unless released) or fails at once.
struct PrintSystem {
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    std::atomic<int> asked {0};
    std::atomic<int> answered {0};

    void Release()
    {
        {
            std::lock_guard lock(m);
            released = true;
        }
        cv.notify_all();
    }
    static TPrinterListSource Answering(std::shared_ptr<PrintSystem> system, QStringList names)
    {
        return [system, names] {
            ++system->asked;
            std::unique_lock lock(system->m);
            system->cv.wait(lock, [&] { return system->released; });
            ++system->answered;
            return TPrinterList {names, QString()};
        };
    }
    static TPrinterListSource Failing(std::shared_ptr<PrintSystem> system)
    {
        return [system]() -> TPrinterList {
            ++system->asked;
            ++system->answered;
            throw std::runtime_error("the scheduler hung up");
        };
    }
};

// The panel waits for the printer list off the window thread; the print system may answer
// late or never. No page is read back here.
class PrinterListWait : public Printing {
protected:
    void SetUp() override { }
    void TearDown() override
    {
        // Every read ends before the next test; a late one finds nothing of this one.
        system->Release();
        EXPECT_TRUE(QTest::qWaitFor([this] { return system->answered == system->asked; }, 5000));
        Printing::TearDown();
    }
    bool waiting() const
    {
        return full->PrinterListPending() && !full->cbxPrinters->isEnabled() && !full->btnPAccept->isEnabled()
            && full->btnPCancel->isEnabled() && full->pnlPrinter->cursor().shape() == Qt::BusyCursor
            && full->cbxPrinters->placeholderText() == "Waiting for the printers...";
    }

    std::shared_ptr<PrintSystem> system = std::make_shared<PrintSystem>();
};

TEST_F(PrinterListWait, ASilentOrFailingPrintSystemGivesCouldNotLoadPrinterAndTheWindowStaysUsable)
{
    MakePicture(box, "a.bmp", 40, 30);
    for (bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "never answers" : "fails");
        system = std::make_shared<PrintSystem>();
        const QString pdf = out.file("office.pdf");
        open(5, {PdfPrinter("Office", pdf)},
            silent ? PrintSystem::Answering(system, {"Office"}) : PrintSystem::Failing(system), 300);
        if (silent) {
            EXPECT_TRUE(waiting());
            EXPECT_FALSE(full->pnlPrinter->isHidden());
            EXPECT_EQ(full->lblPrint->text(), "Print to fit in page");
            // The window keeps answering: its events run while the list is awaited.
            bool ran = false;
            QTimer::singleShot(0, full.get(), [&] { ran = true; });
            EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 1000));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !v->dialogs.boxes.empty(); }, 5000));
        ASSERT_EQ(v->dialogs.boxes.size(), 1u);
        EXPECT_EQ(v->dialogs.boxes[0].text, "Could not load printer");
        EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtCustom);
        EXPECT_EQ(v->dialogs.boxes[0].caption, Application()->Title());
        EXPECT_FALSE(full->PrinterListPending());
        EXPECT_FALSE(full->cbxPrinters->isEnabled());
        EXPECT_EQ(full->cbxPrinters->count(), 0);
        EXPECT_EQ(full->cbxPrinters->placeholderText(), "Could not load printer");
        EXPECT_FALSE(full->btnPAccept->isEnabled());
        EXPECT_FALSE(full->pnlPrinter->testAttribute(Qt::WA_SetCursor)) << "the busy cursor goes";

        // The activation that follows the message box neither waits nor says it again.
        full->FormActivate();
        EXPECT_FALSE(full->PrinterListPending());
        EXPECT_FALSE(full->pnlPrinter->isHidden());

        // The answer after the timeout is let go.
        system->Release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return system->answered == 1; }, 5000));
        QTest::qWait(50);
        EXPECT_EQ(full->cbxPrinters->count(), 0);
        EXPECT_EQ(v->dialogs.boxes.size(), 1u);
        EXPECT_EQ(system->asked, 1);

        QTest::mouseClick(full->btnPCancel, Qt::LeftButton);
        EXPECT_TRUE(closed());
        EXPECT_FALSE(QFile::exists(pdf));
        Printing::TearDown();
    }
}

TEST_F(PrinterListWait, AListThatComesLateButInTimeFillsThePanel)
{
    MakePicture(box, "a.bmp", 40, 30);
    open(5, {PdfPrinter("Office", out.file("office.pdf")), PdfPrinter("Lab", out.file("lab.pdf"))},
        PrintSystem::Answering(system, {"Office", "Lab"}));
    EXPECT_TRUE(waiting());
    QTimer::singleShot(200, [this] { system->Release(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !full->PrinterListPending(); }, 5000));
    EXPECT_TRUE(v->dialogs.boxes.empty());
    EXPECT_EQ(full->cbxPrinters->count(), 2);
    EXPECT_EQ(full->cbxPrinters->currentIndex(), 0);
    EXPECT_TRUE(full->cbxPrinters->isEnabled());
    EXPECT_TRUE(full->btnPAccept->isEnabled());
    EXPECT_FALSE(full->pnlPrinter->testAttribute(Qt::WA_SetCursor));
    choose(1);
    QTest::mouseClick(full->btnPAccept, Qt::LeftButton);
    EXPECT_TRUE(v->dialogs.boxes.empty());
    EXPECT_TRUE(QFile::exists(out.file("lab.pdf")));
}

TEST_F(PrinterListWait, ClosingWhileWaitingIsSafeAndTheNextWindowSharesTheRead)
{
    MakePicture(box, "a.bmp", 40, 30);
    open(5, {PdfPrinter("Office", out.file("office.pdf"))}, PrintSystem::Answering(system, {"Office"}));
    ASSERT_TRUE(waiting());
    full->FormKeyDown(Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(full->pnlPrinter->testAttribute(Qt::WA_SetCursor));
    full.reset();

    // Printing again while the print system still has not answered: the same read, no second one.
    full = std::make_unique<TFullForm>(v->form->Catalogue(), v->form->CellPictures());
    full->ScreenWidth = 1024;
    full->ScreenHeight = 768;
    full->CurrentIndex = 0;
    full->PrintMode = true;
    full->FormActivate();
    EXPECT_TRUE(waiting());
    full.reset(); // gone while waiting
    system->Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return system->answered == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(system->asked, 1);
    EXPECT_TRUE(v->dialogs.boxes.empty());
}

} // namespace
