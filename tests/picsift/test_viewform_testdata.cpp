// Every public test file through the main window's pages: good files show with their own size,
// broken ones give their message box (one per file, in cell order) and leave the cell empty,
// and the cells after them still load.
#include "ViewFixture.h"

#include "Manifest.h"
#include "PrintQtValues.h"

#include <QFile>
#include <QHash>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Row = TManifestRow;

enum class Expect { Shows, Refused, Either };

struct Case {
    QString line;
    Expect expect;
    QSize size; // when it shows and the MANIFEST gives it
};

Case Classify(const Row& r, const QString& line)
{
    const QString folder = r.f.value("folder");
    if (folder == "bmp/good")
        return {line, Expect::Shows, {r.num("bmp_width"), std::abs(r.num("bmp_height"))}};
    if (folder == "bmp/bad")
        return {line, Expect::Refused, {}};
    if (folder == "bmp/questionable")
        return {line, Expect::Either, {r.num("bmp_width"), std::abs(r.num("bmp_height"))}};
    if (folder == "jpeg/good" || folder == "jpeg/progressive") {
        if (r.num("djpeg_exit") == 1)
            return {line, Expect::Refused, {}};
        return {line, Expect::Shows, {r.num("jpg_width"), r.num("jpg_height")}};
    }
    if (folder == "ico" && r.num("im_exit") == 0)
        return {line, Expect::Shows, {}};
    // Corrupt JPEGs (a progressive file broken after its first scan may still give a picture)
    // and broken icons: either a picture or the message, never anything else.
    return {line, Expect::Either, {}};
}

TEST(ViewFormTestData, EveryFileShowsOrGivesItsMessageInCellOrder)
{
    SKIP_WITHOUT_TESTDATA();
    const std::vector<Row> rows = Manifest();
    ASSERT_FALSE(rows.empty()) << "no MANIFEST.tsv in " << TestDataDir().toStdString();
    Sandbox box;
    std::vector<Case> cases;
    int i = 0;
    for (const Row& r : rows) {
        const QString rel = r.f.value("relpath");
        const QString ext = rel.section('.', -1).toLower();
        if (ext != "jpg" && ext != "jpeg" && ext != "bmp" && ext != "ico")
            continue;
        // Numbered so the list's order is the MANIFEST's; a link to a regular file is listed.
        const QString line = QString("%1_%2").arg(i++, 3, 10, QChar('0')).arg(rel.section('/', -1));
        ASSERT_TRUE(QFile::link(TestDataDir() + "/" + rel, box.file(line)));
        cases.push_back(Classify(r, line));
    }

    ViewFixture v(box);
    TViewForm& f = *v.form;
    v.dialogs.boxes.clear(); // the start page is checked again below, with the rest
    v.setPageSize(4); // 25 cells
    ASSERT_EQ(f.PicList.Total, static_cast<int>(cases.size()));

    size_t next = 0;
    int shown = 0;
    int refused = 0;
    for (;;) {
        SCOPED_TRACE("page from " + std::to_string(next));
        // The message boxes of this page name its refused cells' lines, in cell order.
        QStringList expectedBoxes;
        for (int n = 1; n <= f.PicList.Shown; ++n, ++next) {
            const Case& c = cases[next];
            TImage* cell = f.Cell(n);
            SCOPED_TRACE(c.line.toStdString());
            const bool showing = !cell->Hint().isEmpty();
            if (showing) {
                ++shown;
                EXPECT_EQ(cell->Hint(), c.line);
                EXPECT_FALSE(cell->Picture().Empty());
                EXPECT_NE(c.expect, Expect::Refused);
                if (c.size.isValid()) {
                    EXPECT_EQ(QSize(cell->Picture().Width(), cell->Picture().Height()), c.size);
                }
            } else {
                ++refused;
                EXPECT_NE(c.expect, Expect::Shows);
                EXPECT_TRUE(cell->Picture().Empty());
                expectedBoxes << "Invalid Image : " + c.line;
            }
        }
        QStringList boxes;
        for (const auto& b : v.dialogs.boxes)
            boxes << b.text;
        EXPECT_EQ(boxes, expectedBoxes);
        v.dialogs.boxes.clear();
        if (!f.btnDown->isEnabled())
            break;
        f.MoveClick(f.btnDown);
        v.settle();
    }
    EXPECT_EQ(next, cases.size());
    EXPECT_GT(shown, 50);
    EXPECT_GT(refused, 20);
}

} // namespace
