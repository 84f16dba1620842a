#pragma once
// The file list's extension filter (TVelCheckFiles::FileMask). "*.*" lists every entry. Any other
// mask is cut into pieces at each ";" (the one character after a ";", the blank of
// "*.txt; *.doc", goes with it) and lower-cased; an entry passes when one piece occurs inside
// "*" followed by its lower-case extension, so "*.t" passes ".txt" and ".tmp". An entry without
// an extension never passes a filtering mask.
//
// Any thread (the list's worker and its helpers use one filter at once: it is read only).

#include <QString>
#include <QStringList>

// The extension of a name, lower-cased, from its last "." on; empty without a ".".
QString ExtensionOf(const QString& name);

class TExtensionFilter {
public:
    explicit TExtensionFilter(const QString& mask);
    // The mask is "*.*": every entry passes.
    bool ListsAll() const { return FAll; }
    bool Passes(const QString& name) const;

private:
    bool FAll;
    QStringList FPieces;
};

// Whether a name passes a mask (one filter, made for one name).
bool PassesFileMask(const QString& mask, const QString& name);
