#pragma once
// TCatalogue: the ordered list of lines the picture pages walk, apart from any widget. In folder
// mode the lines are the bare names the file list shows, and the files lie in its base folder;
// in search mode they are the found list's lines: full paths, or one of the search's notes
// (kNoMatchesFound, kSearchCancelled), which name no file. Every line counts, whatever it holds:
// it takes a place and a cell.
//
// The main window keeps its catalogue in step with its two lists (TViewForm::Catalogue()); the
// page builder and the full-screen window read it by position, and turn lines into paths with
// Path / PathOf instead of knowing the modes themselves. Copies share the lines, so a copy costs
// the same for any length. A value: any thread may use its own.

#include <QString>
#include <QStringList>

enum class TCatalogueMode { cmFolder, cmSearch };

// The lines a search leaves in the found list when it found no file.
inline constexpr char16_t kNoMatchesFound[] = u"No matches found";
inline constexpr char16_t kSearchCancelled[] = u"Search cancelled";

class TCatalogue {
public:
    // Folder mode's lines: names of files in folder (absolute).
    void SetFolderLines(const QString& folder, const QStringList& names);
    // Search mode's lines, as the found list holds them.
    void SetFoundLines(const QStringList& lines);
    void SetMode(TCatalogueMode mode) { FMode = mode; }

    TCatalogueMode Mode() const { return FMode; }
    // The folder the folder-mode lines lie in.
    QString BaseFolder() const { return FBaseFolder; }
    // The lines of the current mode.
    const QStringList& Lines() const;
    int Count() const { return static_cast<int>(Lines().size()); }
    // Line index of the catalogue; empty out of range.
    QString Line(int index) const;
    // The full path of line index; empty out of range.
    QString Path(int index) const;
    // The full path of a line of the current mode: a name joined to the base folder in folder
    // mode, the line itself (cleaned) in search mode.
    QString PathOf(const QString& line) const;
    // The first line equal to line ignoring case, -1 for none.
    int IndexOf(const QString& line) const;
    // The same lines seen in another mode: the slide show through sub-folders walks the found
    // lines while the window is in folder mode.
    TCatalogue InMode(TCatalogueMode mode) const;

private:
    TCatalogueMode FMode = TCatalogueMode::cmFolder;
    QString FBaseFolder;
    QStringList FFolderLines;
    QStringList FFoundLines;
};
