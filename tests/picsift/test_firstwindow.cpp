// The program's first window: shown before its first page's pictures are decoded, the cells
// then filling as the decodes end, still in cell order with any message in its cell's turn; and
// decodes started before the window existed serving that page.
#include "PrintQtValues.h"
#include "ViewFixture.h"
#include "WaitFor.h"
#include "app/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPromise>
#include <QRadioButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Steps run on the window thread one after another, each once its condition holds, while the
// window's page loop handles events.
class Script {
public:
    // Steps run in the order they are added, each once, and one step never runs before the step
    // ahead of it.
    void Then(std::function<bool()> ready, std::function<void()> step)
    {
        FSteps.push_back({std::move(ready), std::move(step)});
    }
    // Each 5 ms tick runs at most one step: the next one, and only if its condition now holds. The
    // timer stops once every step has run, so with no steps it stops on its first tick. The ticks
    // fire only while something pumps events, here the WaitFor calls after show().
    void Start()
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // The index check keeps a tick that arrives after the last step from reading past the
            // end.
            if (FNext < FSteps.size() && FSteps[FNext].first())
                FSteps[FNext++].second();
            if (FNext == FSteps.size())
                FTimer.stop();
        });
        FTimer.start();
    }
    // True once every step has run, and at once when there are none.
    bool Done() const { return FNext == FSteps.size(); }

private:
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> FSteps;
    // Index of the next step to run; it only ever grows.
    size_t FNext = 0;
    QTimer FTimer;
};

// A decode whose end the test decides; its result is the real one.
struct HeldDecode {
    QString path;
    // Its future is what the window receives, so the window sees no result until Release.
    QPromise<TThumbnailResult> promise;
    // Handed to early as the decode of file to box.
    void Hold(TEarlyDecodes& early, const QString& file, const QSize& box)
    {
        path = file;
        // Started before the future is handed over, so the future counts as running, not finished,
        // while it is held.
        promise.start();
        early.Add(path, box, promise.future());
    }
    void Release(const QSize& box)
    {
        // Decodes now, on the calling thread, with the real loader, so the window gets the same
        // result a real decode would give. Call it once for each Hold.
        promise.addResult(TryLoadThumbnail(path, box));
        promise.finish();
    }
};

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Counts paint events only. Returning false lets every event through, so the window still
        // paints.
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

TEST(FirstWindow, ShowsAtOnceAndFillsItsCellsInOrderAsDecodesEnd)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 64, 48, Qt::red);
    QFile bad(box.file("b.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture at all");
    bad.close();
    MakePicture(box, "c.jpg", 64, 48, Qt::green);
    MakePicture(box, "d.bmp", 32, 24, Qt::blue);
    CurrentDirGuard cwd;
    QDir::setCurrent(box.path());
    DialogDouble dialogs;

    // Every held decode uses the box the first page asks for, so the form matches them and takes
    // them.
    const QSize decodeBox = TViewForm::FirstPageDecodeBox(qApp->devicePixelRatio());
    auto early = std::make_shared<TEarlyDecodes>();
    HeldDecode held[4];
    const char* names[] = {"a.jpg", "b.jpg", "c.jpg", "d.bmp"};
    for (int i = 0; i < 4; ++i)
        held[i].Hold(*early, box.file(names[i]), decodeBox);
    // The check that follows shows the form took all four held decodes as its first page.
    TViewForm f(nullptr, {early, true});
    EXPECT_EQ(early->Count(), 0) << "the first page took every early decode";
    EXPECT_EQ(f.edtImageCount->text(), "4");
    PaintCounter painted;
    f.installEventFilter(&painted);
    const auto hints = [&f] {
        QStringList h;
        for (int n = 1; n <= 4; ++n)
            h << f.Cell(n)->Hint();
        return h;
    };

    std::vector<QStringList> seen;
    std::vector<size_t> boxesSeen;
    QElapsedTimer settle;
    Script script;
    // The window paints while every decode is still held.
    script.Then([&] { return painted.paints > 0; },
        [&] {
            seen.push_back(hints());
            boxesSeen.push_back(dialogs.boxes.size());
            // The third cell's picture and the second's failure are ready before the first.
            held[2].Release(decodeBox);
            held[1].Release(decodeBox);
            // Gives the two released results 100 ms to arrive before the next step checks that
            // nothing has shown yet.
            settle.start();
        });
    script.Then([&] { return settle.elapsed() > 100; },
        [&] {
            seen.push_back(hints());
            boxesSeen.push_back(dialogs.boxes.size());
            // Once the first cell's decode ends, the first three cells can follow in order: a.jpg,
            // then b.jpg's message, then c.jpg.
            held[0].Release(decodeBox);
        });
    // Cell 3 showing means a.jpg and b.jpg's message have already had their turns.
    script.Then([&] { return f.Cell(3)->Hint() == "c.jpg"; },
        [&] {
            seen.push_back(hints());
            boxesSeen.push_back(dialogs.boxes.size());
            EXPECT_EQ(f.edtCount->text(), "") << "the counter waits for the page";
            // d.bmp stays held until now, so the page is not yet complete and the counter has
            // stayed empty.
            held[3].Release(decodeBox);
        });
    script.Start();
    f.show();
    // Waits up to 20 s for every step to run and the counter to read 4. The EXPECT after it
    // reports a timeout.
    WaitFor([&] { return bool(script.Done() && f.edtCount->text() == "4"); }, 20000);
    EXPECT_TRUE(script.Done() && f.edtCount->text() == "4");

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], QStringList({"", "", "", ""}));
    EXPECT_EQ(boxesSeen[0], 0u);
    // Ready, but the first cell's decode still runs: nothing is shown out of turn, no message.
    EXPECT_EQ(seen[1], QStringList({"", "", "", ""}));
    EXPECT_EQ(boxesSeen[1], 0u);
    // The first cell, then the second's message, then the third.
    EXPECT_EQ(seen[2], QStringList({"a.jpg", "", "c.jpg", ""}));
    EXPECT_EQ(boxesSeen[2], 1u);
    EXPECT_EQ(hints(), QStringList({"a.jpg", "", "c.jpg", "d.bmp"}));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Invalid Image : b.jpg");
    // Four pictures fit on one page of nine cells, so there is no page to move down to.
    EXPECT_FALSE(f.btnDown->isEnabled());
    EXPECT_EQ(f.Cell(4)->Picture().Width(), 32);
}

TEST(FirstWindow, PageDownWhileThePageFillsShowsTheNextPageWhole)
{
    // The first page red, the second green: a cell of the first left behind shows.
    Sandbox box;
    // The zero-padded names sort p00 to p17, so p00–p08 (red) make the first page and p09–p17
    // (green) the second.
    for (int i = 0; i < 18; ++i)
        MakePicture(box, QString("p%1.jpg").arg(i, 2, 10, QChar('0')), 64, 48, i < 9 ? Qt::red : Qt::green);
    CurrentDirGuard cwd;
    QDir::setCurrent(box.path());
    DialogDouble dialogs;
    const QSize decodeBox = TViewForm::FirstPageDecodeBox(qApp->devicePixelRatio());
    auto early = std::make_shared<TEarlyDecodes>();
    // Only the first page's nine decodes are held. The second page decodes by the form's own
    // means.
    HeldDecode held[9];
    for (int i = 0; i < 9; ++i)
        held[i].Hold(*early, box.file(QString("p%1.jpg").arg(i, 2, 10, QChar('0'))), decodeBox);
    TViewForm f(nullptr, {early, true});
    const auto hints = [&f] {
        QStringList h;
        for (int n = 1; n <= 9; ++n)
            h << f.Cell(n)->Hint();
        return h;
    };
    int shown = 0;
    QObject::connect(&f, &TViewForm::PageShown, [&] { ++shown; });

    QStringList before;
    Script script;
    script.Then([&] { return f.isVisible(); },
        [&] {
            for (int i = 0; i < 3; ++i)
                held[i].Release(decodeBox);
        });
    // The PageDown goes in while the first page is a third filled.
    script.Then([&] { return f.Cell(3)->Hint() == "p02.jpg"; },
        [&] {
            before = hints();
            // The key goes to the focused button of the count group.
            f.rdgCount->Button(2)->setFocus();
            QTest::keyClick(f.rdgCount->Button(2), Qt::Key_PageDown);
            // The first page's remaining decodes end after it gave way: nothing of them shows.
            for (int i = 3; i < 9; ++i)
                held[i].Release(decodeBox);
        });
    script.Start();
    f.show();
    WaitFor([&] { return script.Done() && shown > 0; }, 20000);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(before, QStringList({"p00.jpg", "p01.jpg", "p02.jpg", "", "", "", "", "", ""}));
    // One PageShown, and it is the second page's: the first page never counted as shown.
    EXPECT_EQ(shown, 1) << "the first page was never finished";
    EXPECT_EQ(hints(),
        QStringList(
            {"p09.jpg", "p10.jpg", "p11.jpg", "p12.jpg", "p13.jpg", "p14.jpg", "p15.jpg", "p16.jpg", "p17.jpg"}));
    for (int n = 1; n <= 9; ++n) {
        const QImage shownImage = f.Cell(n)->Picture().DisplayImage();
        ASSERT_FALSE(shownImage.isNull()) << n;
        // Samples a pixel near the top-right corner. A green pixel means the cell shows a
        // second-page picture, not a red one left from the first page.
        const QColor c = shownImage.pixelColor(shownImage.width() - 2, 1);
        EXPECT_TRUE(c.green() > 200 && c.red() < 60) << "cell " << n << ": " << c.name().toStdString();
    }
    // The counter reads 18 for two full pages of nine, just as it read 4 for the single page of
    // four.
    EXPECT_EQ(f.edtCount->text(), "18");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST(FirstWindow, EarlyDecodesServeTheFirstPageWhenTheyMatchIt)
{
    Sandbox box;
    // Twelve pictures: the first page is p00–p08 and three are left over.
    for (int i = 0; i < 12; ++i)
        MakePicture(box, QString("p%1.jpg").arg(i, 2, 10, QChar('0')), 320, 240);
    // A second folder holding one picture, where early decodes start for the wrong folder.
    MakePicture(box, "other/q.jpg", 320, 240);
    const qreal ratio = qApp->devicePixelRatio();
    const QStringList firstPage {
        "p00.jpg", "p01.jpg", "p02.jpg", "p03.jpg", "p04.jpg", "p05.jpg", "p06.jpg", "p07.jpg", "p08.jpg"};
    // taken says whether the form should use the early decodes. That happens only when they were
    // started for the folder the form opens and at the ratio it uses.
    struct Case {
        const char* what;
        QString folder;
        qreal ratio;
        bool taken;
    } cases[] = {
        {"the start folder", box.path(), ratio, true},
        {"another folder", box.file("other"), ratio, false},
        {"another cell size", box.path(), ratio * 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In every case the form opens box. Only the folder and ratio given to the early decodes
        // vary.
        CurrentDirGuard cwd;
        QDir::setCurrent(box.path());
        DialogDouble dialogs;
        auto early = TViewForm::StartFirstPageDecodes(c.folder, c.ratio);
        const int started = early->Count();
        TViewForm f(nullptr, {early, false});
        QStringList hints;
        for (int n = 1; n <= 9; ++n)
            hints << f.Cell(n)->Hint();
        EXPECT_EQ(hints, firstPage);
        EXPECT_TRUE(dialogs.boxes.empty());
        EXPECT_EQ(f.edtCount->text(), "9");
        // In every case the page holds the early batch, so giving up the page also gives up the
        // decodes it did not take.
        EXPECT_EQ(f.PageDecodes(), early->Batch()) << "abandoning the page gives the early decodes up too";
        // Waits for all pooled decodes to end, so the Finished count below is final.
        QThreadPool::globalInstance()->waitForDone();
        if (c.taken) {
            EXPECT_EQ(started, 9);
            EXPECT_EQ(early->Count(), 0);
            // Nine finished in the batch, with none taken twice, shows the form started no decode
            // of its own for these pictures.
            EXPECT_EQ(early->Batch()->Finished(), 9) << "no picture decoded twice";
        } else {
            // When the early decodes do not match the page, they are left in place untouched.
            EXPECT_EQ(early->Count(), started) << "none taken";
        }
    }
}

TEST(FirstWindow, AnEmptyStartFolderShowsAnEmptyPage)
{
    Sandbox box;
    CurrentDirGuard cwd;
    QDir::setCurrent(box.path());
    DialogDouble dialogs;
    // An empty folder starts no decodes.
    auto early = TViewForm::StartFirstPageDecodes(box.path(), qApp->devicePixelRatio());
    EXPECT_EQ(early->Count(), 0);
    TViewForm f(nullptr, {early, true});
    PaintCounter painted;
    f.installEventFilter(&painted);
    f.show();
    WaitFor([&] { return bool(painted.paints > 0); });
    EXPECT_TRUE(painted.paints > 0);
    QTest::qWait(50); // a page that wrongly waited for the show would now be filled
    EXPECT_EQ(f.edtImageCount->text(), "0");
    EXPECT_EQ(f.edtCount->text(), "0");
    // With no pictures, none of the four paging buttons can be used.
    for (QToolButton* button : {f.btnFirst, f.btnUp, f.btnDown, f.btnLast})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(dialogs.boxes.empty());
}

} // namespace
