// The full-screen window: fitting, full size with scroll ranges, stepping and the slide show.
#include "ViewFixture.h"

#include "FlatJpeg.h"
#include "Full.h"
#include "PrintQtValues.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>

namespace {

// A main window over a folder, and a full-screen window opened over its file list.
class Full : public ::testing::Test {
protected:
    void open(int tag = 1, int slideSeconds = 0)
    {
        v = std::make_unique<ViewFixture>(box);
        full = std::make_unique<TFullForm>(v->form->Catalogue(), v->form->CellPictures());
        full->ScreenWidth = 1024;
        full->ScreenHeight = 768;
        full->CurrentIndex = 0;
        full->LastIndex = v->form->FileListBox1->Count() - 1;
        full->FitToScreen = tag != 2;
        full->PrintMode = tag == 4 || tag == 5;
        full->CellNumber = 1;
        full->SlideSeconds = slideSeconds;
        SetPointerHooks([this] { return pointer; }, [this](const QPoint& p) { pointer = p; });
        v->dialogs.boxes.clear(); // the main window's page had its say
    }
    void TearDown() override
    {
        full.reset();
        v.reset();
        SetPointerHooks(nullptr, nullptr);
    }

    Sandbox box;
    std::unique_ptr<ViewFixture> v;
    std::unique_ptr<TFullForm> full;
    QPoint pointer;
};

TEST_F(Full, FullSizeScrollsWhereThePictureIsLargerThanTheScreen)
{
    MakePicture(box, "a-big.bmp", 2000, 1500);
    MakePicture(box, "b-small.bmp", 800, 600);
    open(2);
    full->ImageWidth = 2000;
    full->ImageHeight = 1500;
    full->FormActivate();
    EXPECT_EQ(full->imgFull->Picture().Width(), 2000);
    EXPECT_EQ(full->VertScrollRange(), 1500);
    EXPECT_EQ(full->HorzScrollRange(), 2000);
    EXPECT_EQ(full->imgFull->Align(), TAlign::alClient);
    EXPECT_FALSE(full->imgFull->Stretch());
    EXPECT_EQ(full->imgFull->size(), QSize(2000, 1500));

    full->StepImage(true);
    EXPECT_EQ(full->CurrentIndex, 1);
    EXPECT_EQ(full->FileName, "b-small.bmp");
    EXPECT_EQ(full->ImageWidth, 800);
    EXPECT_EQ(full->VertScrollRange(), 0);
    EXPECT_EQ(full->HorzScrollRange(), 0);
    EXPECT_EQ(pointer, QPoint(full->width(), full->height()));
}

// The window needs no main window: a catalogue and the cells' pictures are all it is given.
TEST(FullOverACatalogue, StepsThroughTheLinesItWasGiven)
{
    Sandbox box;
    MakePicture(box, "a.bmp", 40, 30);
    MakePicture(box, "b.bmp", 60, 20);
    box.write("c.txt", "not a picture");
    DialogDouble dialogs;
    TCatalogue catalogue;
    catalogue.SetFolderLines(box.path(), {"a.bmp", "c.txt", "b.bmp"});
    TFullForm full(catalogue, [](int) -> const TPicture* { return nullptr; }); // no cell to start from
    QPoint pointer;
    SetPointerHooks([&] { return pointer; }, [&](const QPoint& p) { pointer = p; });
    full.ScreenWidth = 1024;
    full.ScreenHeight = 768;
    full.FileName = "a.bmp";
    full.CurrentIndex = 0;
    full.LastIndex = 2;
    full.FitToScreen = false;
    full.ImageWidth = 40;
    full.ImageHeight = 30;
    full.FormActivate();
    full.StepImage(true); // a line that is no picture is passed over, showing nothing new
    EXPECT_EQ(full.CurrentIndex, 1);
    full.StepImage(true);
    EXPECT_EQ(full.FileName, "b.bmp");
    EXPECT_EQ(full.ImageWidth, 60);
    EXPECT_EQ(full.imgFull->Picture().Width(), 60);
    EXPECT_TRUE(dialogs.boxes.empty());
    SetPointerHooks(nullptr, nullptr);
}

TEST_F(Full, FullSizeAboveTheBudgetSaysWhyOnceAndShowsNothing)
{
    WriteFlatJpeg(box.file("huge.jpg"), {12000, 12000});
    open(2);
    full->FileName = "huge.jpg";
    full->ImageWidth = 12000;
    full->ImageHeight = 12000;
    full->FormActivate();
    ASSERT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_EQ(v->dialogs.boxes[0].text,
        "Cannot load image : huge.jpg\nThe picture of 12000 x 12000 pixels needs 550 MB, more than the 512 MB "
        "a picture may take.");
    EXPECT_TRUE(full->imgFull->Picture().Empty());
    EXPECT_EQ(full->VertScrollRange(), 0);
    // Activated anew when the box closes: no second box.
    full->FormActivate();
    EXPECT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_TRUE(full->imgFull->Picture().Empty());

    // Fitted to the screen, the same picture shows.
    full.reset();
    open(1);
    full->FormActivate();
    EXPECT_TRUE(v->dialogs.boxes.empty());
    EXPECT_EQ(full->imgFull->Picture().Width(), 12000);
    EXPECT_EQ(full->imgFull->geometry(), QRect(128, 0, 768, 768));
}

TEST_F(Full, FittedPicturesAndStepsWithBeepsAtBothEnds)
{
    MakePicture(box, "a.bmp", 2000, 1500);
    box.write("b.wmf", "not a picture we show");
    MakePicture(box, "c.jpg", 300, 200);
    open(1);
    full->CurrentIndex = -1; // the chosen picture is not in the list
    full->FormActivate();
    EXPECT_EQ(full->CurrentIndex, 0);
    // 2000 x 1500 on 1024 x 768: factor 0.512, centred.
    EXPECT_EQ(full->imgFull->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(full->imgFull->Stretch());

    full->StepImage(false); // at the start
    EXPECT_EQ(v->beeps, 1);
    full->StepImage(true); // the metafile: the position moves, the picture stays
    EXPECT_EQ(full->CurrentIndex, 1);
    EXPECT_EQ(full->imgFull->Picture().Width(), 2000);
    full->StepImage(true);
    EXPECT_EQ(full->FileName, "c.jpg");
    EXPECT_EQ(full->imgFull->Align(), TAlign::alClient); // smaller than the screen: natural size
    full->StepImage(true); // at the end
    EXPECT_EQ(v->beeps, 2);
    EXPECT_EQ(full->CurrentIndex, 2);
    EXPECT_TRUE(v->dialogs.boxes.empty());
}

TEST_F(Full, AFileThatCannotBeLoadedWhileSteppingSaysSo)
{
    MakePicture(box, "a.bmp", 20, 20);
    MakePicture(box, "b.bmp", 30, 30);
    box.write("c.jpg", "no JPEG here");
    open(1);
    full->FormActivate();
    full->StepImage(true);
    ASSERT_EQ(full->imgFull->Picture().Width(), 30);
    full->StepImage(true);
    ASSERT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_EQ(v->dialogs.boxes[0].text, "Cannot load image : c.jpg");
    EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_EQ(full->CurrentIndex, 2);
    EXPECT_EQ(full->FileName, "b.bmp");
    EXPECT_EQ(full->imgFull->Picture().Width(), 30); // the previous picture stays
    // The window is activated anew when the box closes: it shows the cell's picture again
    // and stays at its position.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(full.get(), &activate);
    EXPECT_EQ(full->CurrentIndex, 2);
    EXPECT_EQ(full->imgFull->Picture().Width(), 20);
}

TEST_F(Full, SlideShowLoopsSkipsAndKeepsItsInterval)
{
    MakePicture(box, "a.bmp", 30, 30);
    box.write("b.wmf", "skipped");
    box.write("c.jpg", "broken: skipped silently");
    MakePicture(box, "d.bmp", 40, 40);
    open(1, 3);
    full->CurrentIndex = 3; // the slide show starts at the entry at this position
    full->FormActivate();
    EXPECT_EQ(full->ShowTimer->interval(), 3000);
    EXPECT_TRUE(full->ShowTimer->isActive());
    EXPECT_EQ(full->FileName, "d.bmp");
    EXPECT_EQ(pointer, QPoint(full->width(), full->height()));
    pointer = QPoint(10, 20);
    full->ShowTimerTimer(); // loops to the first
    EXPECT_EQ(pointer, QPoint(ScreenSize().width() - 1, 20)); // parked at the right edge
    EXPECT_EQ(full->CurrentIndex, 0);
    EXPECT_EQ(full->FileName, "a.bmp");
    full->ShowTimerTimer(); // the metafile: the picture stays
    EXPECT_EQ(full->FileName, "a.bmp");
    full->ShowTimerTimer(); // the broken file: no message, the picture stays
    EXPECT_EQ(full->FileName, "a.bmp");
    EXPECT_EQ(full->imgFull->Picture().Width(), 30);
    full->ShowTimerTimer();
    EXPECT_EQ(full->FileName, "d.bmp");
    EXPECT_TRUE(v->dialogs.boxes.empty());

    full->close(); // Escape's way out: the timer stops, the picture goes
    EXPECT_FALSE(full->ShowTimer->isActive());
    EXPECT_TRUE(full->imgFull->Picture().Empty());
}

// CPU time of the calling thread, in milliseconds.
double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

TEST_F(Full, OverOnlyBadFilesTheShowAndTheStepsGoRoundQuietly)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        box.write(name, "no JPEG here");
    std::vector<int> tried; // the position of every load begun
    auto countLoads = [&] {
        QObject::connect(full->imgFull, &TImage::progress, full.get(), [&](TProgressStage stage, int) {
            if (stage == TProgressStage::psStarting)
                tried.push_back(full->CurrentIndex);
        });
    };

    // The show: one load a tick, round and round, without a word and without spinning.
    open(1, 1);
    countLoads();
    full->FormActivate();
    ASSERT_EQ(tried, std::vector<int> {0});
    full->ShowTimer->setInterval(20);
    full->ShowTimer->start();
    QElapsedTimer wall;
    wall.start();
    const double cpu = threadCpuMs();
    QTest::qWait(400);
    const double busy = threadCpuMs() - cpu;
    const qint64 elapsed = wall.elapsed();
    full->ShowTimer->stop();
    EXPECT_GE(tried.size(), 5u); // it went round
    EXPECT_LE(tried.size(), size_t(2 + elapsed / 20)); // no more than a load a tick
    for (size_t i = 1; i < tried.size(); ++i)
        EXPECT_EQ(tried[i], (tried[i - 1] + 1) % 4) << i;
    EXPECT_LT(busy, elapsed * 0.5) << "the window thread kept busy";
    EXPECT_TRUE(v->dialogs.boxes.empty());
    EXPECT_TRUE(full->imgFull->Picture().Empty());

    // Stepping: one load and one message a key, then the beep at the end.
    full.reset();
    v.reset(); // its dialog double and beep hook go first, the next window's stay
    tried.clear();
    open(1);
    countLoads();
    full->FormActivate();
    for (int i = 0; i < 5; ++i)
        full->FormKeyDown(Qt::Key_PageDown);
    EXPECT_EQ(tried, (std::vector<int> {1, 2, 3}));
    ASSERT_EQ(v->dialogs.boxes.size(), 3u);
    EXPECT_EQ(v->dialogs.boxes[2].text, "Cannot load image : d.jpg");
    EXPECT_EQ(v->beeps, 2);
    EXPECT_EQ(full->CurrentIndex, 3);
}

TEST_F(Full, OneEntrySlideShowAndTheKeys)
{
    MakePicture(box, "only.jpg", 64, 48);
    open(1, 1);
    full->FormActivate();
    EXPECT_EQ(full->FileName, "only.jpg");
    full->ShowTimerTimer();
    EXPECT_EQ(full->CurrentIndex, 0);
    EXPECT_EQ(full->FileName, "only.jpg");
    full->FormKeyDown(Qt::Key_PageDown);
    full->FormKeyDown(Qt::Key_PageUp);
    EXPECT_EQ(v->beeps, 2);
    // The JPEG's progress restarts the interval: stopped at the start, running again after.
    std::vector<bool> activeAtStages;
    QObject::connect(full->imgFull, &TImage::progress, full.get(),
        [&](TProgressStage, int) { activeAtStages.push_back(full->ShowTimer->isActive()); });
    full->ShowTimerTimer();
    EXPECT_EQ(activeAtStages, (std::vector<bool> {false, true}));
    EXPECT_TRUE(full->ShowTimer->isActive());
    full->FormKeyDown(Qt::Key_Escape);
    EXPECT_FALSE(full->ShowTimer->isActive());
    EXPECT_FALSE(full->isVisible());
}

// The read-ahead is a bounded queue: the neighbours of the picture shown are decoded one at a
// time, the picture shown before is kept as a neighbour instead of decoded again, and closing the
// window lets go of every copy.
TEST_F(Full, ReadAheadDecodesOneNeighbourAtATimeAndClosingDropsEveryCopy)
{
    QStringList paths;
    for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}) {
        paths << box.file(name);
        TFlatJpeg jpeg;
        jpeg.Width = 3000;
        jpeg.Height = 2000;
        jpeg.Progressive = true; // the slowest kind to decode
        WriteFlatJpeg(paths.back(), jpeg);
    }
    open(1);
    full->CurrentIndex = 1;
    full->CellNumber = 2;
    full->FormActivate();
    int most = 0;
    QElapsedTimer waited;
    waited.start();
    while (full->ReadAheadPaths().size() < 2 || full->ReadAheadRunning() > 0) {
        most = std::max(most, full->ReadAheadRunning());
        ASSERT_LT(waited.elapsed(), 20000) << "the neighbours are never decoded";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(most, 1);
    QStringList held = full->ReadAheadPaths();
    held.sort();
    EXPECT_EQ(held, QStringList({paths[0], paths[2]}));

    full->StepImage(true); // to p3: p2 stays as its neighbour, p1 goes, p4 is decoded
    EXPECT_EQ(full->FileName, "p3.jpg");
    held = full->ReadAheadPaths();
    held.sort();
    EXPECT_EQ(held, QStringList({paths[1], paths[3]}));
    EXPECT_LE(full->ReadAheadRunning(), 1); // p4 only: p2 was not decoded again

    QTest::keyClick(full.get(), Qt::Key_Escape);
    EXPECT_TRUE(full->ReadAheadPaths().isEmpty());
    EXPECT_EQ(full->ReadAheadRunning(), 0);
    EXPECT_TRUE(full->imgFull->Picture().Empty());
}

} // namespace
