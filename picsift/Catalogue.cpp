/*
 * Holds both lists of lines and answers every query from the one the mode selects, so switching
 * mode keeps the other list intact. Positions outside the list give an empty line and therefore an
 * empty path. Paths come from ExpandFileName, applied either to the line alone or to the base
 * folder joined with it.
 */
#include "Catalogue.h"

#include "rtl/FileNames.h"

using namespace rtl;

void TCatalogue::SetFolderLines(const QString& folder, const QStringList& names)
{
    FBaseFolder = folder;
    FFolderLines = names;
}

void TCatalogue::SetFoundLines(const QStringList& lines)
{
    FFoundLines = lines;
}

const QStringList& TCatalogue::Lines() const
{
    return FMode == TCatalogueMode::cmSearch ? FFoundLines : FFolderLines;
}

QString TCatalogue::Line(int index) const
{
    const QStringList& lines = Lines();
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

QString TCatalogue::Path(int index) const
{
    const QString line = Line(index);
    return line.isEmpty() ? QString() : PathOf(line);
}

QString TCatalogue::PathOf(const QString& line) const
{
    if (line.isEmpty())
        return QString();
    // Without a base folder a name is taken from the process's current folder, as the file
    // list takes its own folder.
    if (FMode == TCatalogueMode::cmSearch || FBaseFolder.isEmpty())
        return ExpandFileName(line);
    return ExpandFileName(IncludeTrailingPathDelimiter(FBaseFolder) + line);
}

int TCatalogue::IndexOf(const QString& line) const
{
    const QStringList& lines = Lines();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].compare(line, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TCatalogue TCatalogue::InMode(TCatalogueMode mode) const
{
    TCatalogue other = *this;
    other.FMode = mode;
    return other;
}
