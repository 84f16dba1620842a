// Printing for real: the picture menu's print entries, the full-screen window's printer panel,
// and the CUPS queue "PDF" (cups-pdf) that scripts/cups.sh starts and makes. The job is looked
// up by its title in the scheduler's completed jobs, and the PDF that cups-pdf wrote is
// rendered to check where the picture landed. Without the queue the tests skip (in CI they fail).
#include "PdfPages.h"
#include "PrintFixture.h"
#include "ViewFixture.h"

#include "Full.h"
#include "PrintQtValues.h"
#include "pictures/Printer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <ctime>
#include <optional>

namespace {

const QString kQueue = QStringLiteral("PDF");

// The scheduler's jobs through libcups, loaded at run time: the library is on every machine
// with Qt's CUPS print support, its headers need not be. lpstat lists completed jobs without
// their titles, so it cannot answer which job is ours.
class CupsJobs {
public:
    struct Job {
        int id;
        QString title;
        int state;
    };
    static constexpr int kCompleted = 9; // IPP_JSTATE_COMPLETED

    CupsJobs()
    {
        FLib = dlopen("libcups.so.2", RTLD_NOW);
        if (!FLib)
            return;
        FGetJobs = reinterpret_cast<GetJobs>(dlsym(FLib, "cupsGetJobs"));
        FFreeJobs = reinterpret_cast<FreeJobs>(dlsym(FLib, "cupsFreeJobs"));
    }
    ~CupsJobs()
    {
        if (FLib)
            dlclose(FLib);
    }
    bool Loaded() const { return FGetJobs && FFreeJobs; }

    // This user's jobs on the queue, finished or not.
    QList<Job> Mine(const QString& queue) const
    {
        QList<Job> result;
        RawJob* jobs = nullptr;
        const QByteArray name = queue.toUtf8();
        const int n = FGetJobs(&jobs, name.constData(), 1, -1 /* CUPS_WHICHJOBS_ALL */);
        for (int i = 0; i < n; ++i)
            result.append({jobs[i].id, QString::fromUtf8(jobs[i].title ? jobs[i].title : ""), jobs[i].state});
        if (n > 0)
            FFreeJobs(n, jobs);
        return result;
    }

private:
    // cups_job_t, unchanged since CUPS 1.1.
    struct RawJob {
        int id;
        char* dest;
        char* title;
        char* user;
        char* format;
        int state;
        int size;
        int priority;
        time_t completed_time;
        time_t creation_time;
        time_t processing_time;
    };
    using GetJobs = int (*)(RawJob**, const char*, int, int);
    using FreeJobs = void (*)(int, RawJob*);
    void* FLib = nullptr;
    GetJobs FGetJobs = nullptr;
    FreeJobs FFreeJobs = nullptr;
};

// Where cups-pdf writes a user's files: its "Out" folder (${HOME} and ${USER} from the user's
// account), and the folder for anonymous jobs.
QStringList CupsPdfFolders()
{
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QString anonymous = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&conf);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(QStringLiteral("Out ")))
                out = line.mid(4).trimmed();
            else if (line.startsWith(QStringLiteral("AnonDirName ")))
                anonymous = line.mid(12).trimmed();
        }
    }
    if (const passwd* pw = getpwuid(getuid())) {
        out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(pw->pw_dir));
        out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(pw->pw_name));
    }
    return {out, anonymous};
}

// The file cups-pdf made for a job: its name starts with the job's title, less the extension.
QString FindCupsPdfOutput(const QString& titleBase)
{
    for (const QString& folder : CupsPdfFolders()) {
        QDirIterator it(folder, {titleBase + QStringLiteral("*.pdf")}, QDir::Files);
        if (it.hasNext())
            return it.next();
    }
    return {};
}

bool Given(bool v)
{
    return v;
}
bool Given(const QString& v)
{
    return !v.isEmpty();
}
template <class T> bool Given(const std::optional<T>& v)
{
    return v.has_value();
}

// Waits (processing events) until f gives a value, at most ms milliseconds.
template <class F> auto WaitFor(F f, int ms) -> decltype(f())
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        auto v = f();
        if (Given(v) || t.elapsed() > ms)
            return v;
        QTest::qWait(100);
    }
}

// Printable area of the current printer in points, in the orientation it printed in.
QRectF PrintableAreaInPoints()
{
    TPrinter& p = Printer();
    const double toPoints = 72.0 / p.LogPixelsX();
    return QRectF(p.PhysicalOffsetX() * toPoints, p.PhysicalOffsetY() * toPoints, p.PageWidth() * toPoints,
        p.PageHeight() * toPoints);
}

class CupsPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString missing;
        if (!QPrinterInfo::availablePrinterNames().contains(kQueue))
            missing = QStringLiteral("no CUPS queue named PDF (scripts/cups.sh starts CUPS and makes it)");
        else if (!PopplerAvailable())
            missing = QStringLiteral("poppler-utils are not installed");
        else if (!jobs.Loaded())
            missing = QStringLiteral("libcups.so.2 cannot be loaded");
        if (!missing.isEmpty()) {
            if (InCI())
                FAIL() << missing.toStdString();
            GTEST_SKIP() << missing.toStdString();
        }
        SetPointerHooks([] { return QPoint(); }, [](const QPoint&) {});
    }
    void TearDown() override
    {
        SetPointerHooks(nullptr, nullptr);
        // What cups-pdf wrote for this test, also when the test stopped before finding it.
        if (!base.isEmpty())
            for (QString f = FindCupsPdfOutput(base); !f.isEmpty(); f = FindCupsPdfOutput(base))
                if (!QFile::remove(f))
                    break;
    }

    // A name no earlier run has printed under.
    void MakeBase(const QString& what)
    {
        base = QStringLiteral("picsift-%1-%2-%3")
                   .arg(what)
                   .arg(QCoreApplication::applicationPid())
                   .arg(QDateTime::currentMSecsSinceEpoch());
    }

    // Selects cell 1, chooses the menu entry, and in the full-screen window picks the queue
    // and presses "&Print". Returns the text of every message box on the way.
    QStringList PrintThroughTheMenu(ViewFixture& v, QAction* entry)
    {
        bool printed = false;
        v.dialogs.onModal([&](QDialog& dialog) {
            auto& full = static_cast<TFullForm&>(dialog);
            // The panel comes with the window's activation, its list of printers a moment later.
            if (!WaitFor([&] { return !full.pnlPrinter->isHidden() && !full.PrinterListPending(); }, 10000))
                return;
            const int index = full.cbxPrinters->findText(kQueue);
            if (index < 0)
                return;
            full.cbxPrinters->setCurrentIndex(index);
            emit full.cbxPrinters->activated(index);
            QTest::mouseClick(full.btnPAccept, Qt::LeftButton);
            printed = full.pnlPrinter->isHidden() && full.isVisible(); // the window stays
        });
        v.form->AllImageClick(v.form->Cell(1));
        v.form->pumPicture->hide();
        v.form->mniPrintClick(entry);
        EXPECT_TRUE(printed) << "the printer panel did not print";
        QStringList texts;
        for (const auto& b : v.dialogs.boxes)
            texts << b.text;
        return texts;
    }

    // Waits for the job titled title to complete and for its PDF.
    void WaitForJob(const QString& title)
    {
        const auto job = WaitFor(
            [&]() -> std::optional<CupsJobs::Job> {
                for (const CupsJobs::Job& j : jobs.Mine(kQueue))
                    if (j.title == title && j.state == CupsJobs::kCompleted)
                        return j;
                return std::nullopt;
            },
            120000);
        ASSERT_TRUE(job.has_value()) << "no completed job titled " << title.toStdString();
        output = WaitFor([&] { return FindCupsPdfOutput(base); }, 30000);
        ASSERT_FALSE(output.isEmpty()) << "cups-pdf wrote no file for " << base.toStdString() << " in "
                                       << CupsPdfFolders().join(", ").toStdString();
    }

    // Checks that the page shows the picture (red left half, blue right half, printed in
    // landscape) at expected, given in points on the landscape page. cups-pdf may hand the
    // page back turned to portrait (either way round) or as it is.
    void ExpectLandscapePicture(const QRectF& expected, const QSizeF& landscapePage)
    {
        const QImage page = RenderPdfPage(output, 72);
        ASSERT_FALSE(page.isNull());
        const QRect ink = InkBox(page);
        const QRect asIs = expected.toRect();
        // Turned anticlockwise: the landscape page's left edge is the portrait page's bottom.
        const QRect anticlockwise
            = QRectF(expected.top(), landscapePage.width() - expected.right(), expected.height(), expected.width())
                  .toRect();
        const QRect clockwise
            = QRectF(landscapePage.height() - expected.bottom(), expected.left(), expected.height(), expected.width())
                  .toRect();
        const QPoint c = ink.center();
        SCOPED_TRACE(testing::Message() << "ink " << testing::PrintToString(ink) << ", expected as is "
                                        << testing::PrintToString(asIs) << ", turned anticlockwise "
                                        << testing::PrintToString(anticlockwise) << ", clockwise "
                                        << testing::PrintToString(clockwise));
        if (page.width() > page.height()) {
            EXPECT_PRED3(NearRect, ink, asIs, 3);
            EXPECT_TRUE(Reddish(page.pixel(ink.left() + ink.width() / 4, c.y())));
            EXPECT_TRUE(Bluish(page.pixel(ink.right() - ink.width() / 4, c.y())));
        } else if (NearRect(ink, anticlockwise, 3) && Reddish(page.pixel(c.x(), ink.bottom() - ink.height() / 4))) {
            EXPECT_TRUE(Bluish(page.pixel(c.x(), ink.top() + ink.height() / 4)));
        } else {
            EXPECT_PRED3(NearRect, ink, clockwise, 3);
            EXPECT_TRUE(Reddish(page.pixel(c.x(), ink.top() + ink.height() / 4)));
            EXPECT_TRUE(Bluish(page.pixel(c.x(), ink.bottom() - ink.height() / 4)));
        }
    }

    Sandbox box;
    CupsJobs jobs;
    QString base;
    QString output;
};

TEST_F(CupsPrint, FullPageOfAWidePicture)
{
    MakeBase(QStringLiteral("fit"));
    const QString name = base + QStringLiteral(".jpg");
    MakeSplitPicture(box, name, 1600, 1200);
    ViewFixture v(box);
    EXPECT_EQ(PrintThroughTheMenu(v, v.form->mniPrintFullPage), QStringList());
    ASSERT_EQ(Printer().Printers().value(Printer().PrinterIndex()), kQueue);
    ASSERT_EQ(Printer().Orientation(), TPrinterOrientation::poLandscape);
    WaitForJob(name);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(PdfPageCount(output), 1);

    // 4:3 on the landscape page: the printable height, centred across.
    const QRectF area = PrintableAreaInPoints();
    const double w = area.height() * 4 / 3;
    ASSERT_LE(w, area.width());
    const QRectF expected(area.left() + (area.width() - w) / 2, area.top(), w, area.height());
    const double toPoints = 72.0 / Printer().LogPixelsX();
    ExpectLandscapePicture(
        expected, QSizeF(Printer().PhysicalWidth() * toPoints, Printer().PhysicalHeight() * toPoints));
}

TEST_F(CupsPrint, AsIsAtTheTopLeftCorner)
{
    MakeBase(QStringLiteral("asis"));
    const QString name = base + QStringLiteral(".bmp");
    // 960 x 720 pixels at 96 an inch: 10 x 7.5 inches, 720 x 540 points.
    MakeSplitPicture(box, name, 960, 720);
    ViewFixture v(box);
    EXPECT_EQ(PrintThroughTheMenu(v, v.form->mniPrint), QStringList());
    WaitForJob(name);
    if (HasFatalFailure())
        return;
    const QRectF area = PrintableAreaInPoints();
    const double toPoints = 72.0 / Printer().LogPixelsX();
    ExpectLandscapePicture(QRectF(area.topLeft(), QSizeF(720, 540)),
        QSizeF(Printer().PhysicalWidth() * toPoints, Printer().PhysicalHeight() * toPoints));
}

} // namespace
