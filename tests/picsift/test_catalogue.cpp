// The catalogue apart from the window: lines by position, paths by mode, the lookup the
// full-screen window starts from.
#include "Catalogue.h"
#include "PrintQtValues.h"

#include <gtest/gtest.h>

namespace {

TCatalogue Sample(TCatalogueMode mode)
{
    TCatalogue c;
    c.SetFolderLines("/pics/2024", {"a.jpg", "B.bmp", "notes.wmf"});
    c.SetFoundLines({"/pics/2023/a.jpg", "/pics/2024/deep/./c.ico"});
    c.SetMode(mode);
    return c;
}

TEST(Catalogue, LinesAndPathsByPosition)
{
    const TCatalogue empty;
    TCatalogue notes;
    notes.SetFoundLines({QString::fromUtf16(kNoMatchesFound)});
    notes.SetMode(TCatalogueMode::cmSearch);
    const struct {
        const char* name;
        TCatalogue catalogue;
        int index;
        QString line;
        QString path;
    } rows[] = {
        {"folder: a name in the base folder", Sample(TCatalogueMode::cmFolder), 1, "B.bmp", "/pics/2024/B.bmp"},
        {"folder: every line counts", Sample(TCatalogueMode::cmFolder), 2, "notes.wmf", "/pics/2024/notes.wmf"},
        {"search: a full path, cleaned", Sample(TCatalogueMode::cmSearch), 1, "/pics/2024/deep/./c.ico",
            "/pics/2024/deep/c.ico"},
        {"folder: past the end", Sample(TCatalogueMode::cmFolder), 3, "", ""},
        {"search: past the end", Sample(TCatalogueMode::cmSearch), 2, "", ""},
        {"before the start", Sample(TCatalogueMode::cmFolder), -1, "", ""},
        {"empty", empty, 0, "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.catalogue.Line(r.index), r.line);
        EXPECT_EQ(r.catalogue.Path(r.index), r.path);
    }
    EXPECT_EQ(Sample(TCatalogueMode::cmFolder).Count(), 3);
    EXPECT_EQ(Sample(TCatalogueMode::cmSearch).Count(), 2);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Mode(), TCatalogueMode::cmFolder);
    // A search that found nothing leaves its note as the one line.
    EXPECT_EQ(notes.Count(), 1);
    EXPECT_EQ(notes.Line(0), "No matches found");
}

TEST(Catalogue, ModesShareTheLinesAndTheBaseFolderJoinsNames)
{
    const TCatalogue folder = Sample(TCatalogueMode::cmFolder);
    const TCatalogue found = folder.InMode(TCatalogueMode::cmSearch);
    EXPECT_EQ(found.Lines(), Sample(TCatalogueMode::cmSearch).Lines());
    EXPECT_EQ(folder.Lines(), (QStringList {"a.jpg", "B.bmp", "notes.wmf"})); // unchanged by the copy
    EXPECT_EQ(folder.BaseFolder(), "/pics/2024");

    // The root folder, and a name whose bytes are not UTF-8: kept as they are.
    TCatalogue root;
    const QString latin1 = QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".jpg");
    root.SetFolderLines("/", {latin1});
    EXPECT_EQ(root.Path(0), "/" + latin1);
    EXPECT_EQ(root.PathOf("x.bmp"), "/x.bmp");
}

TEST(Catalogue, IndexOfIgnoresCase)
{
    const TCatalogue folder = Sample(TCatalogueMode::cmFolder);
    EXPECT_EQ(folder.IndexOf("b.BMP"), 1);
    EXPECT_EQ(folder.IndexOf("a.jpg"), 0);
    EXPECT_EQ(folder.IndexOf("/pics/2023/a.jpg"), -1); // a found line, not a folder line
    EXPECT_EQ(folder.IndexOf(""), -1);
    EXPECT_EQ(folder.InMode(TCatalogueMode::cmSearch).IndexOf("/PICS/2023/A.JPG"), 0);
}

} // namespace
