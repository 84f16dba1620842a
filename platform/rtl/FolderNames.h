#pragma once
// Helpers shared by the folder controls: one form for folder paths and one order for names.

#include <QString>
#include <QStringList>

#include <vector>

namespace rtl {

// The absolute, cleaned form of a folder path (a relative path is taken from the process's
// current folder): no trailing separator, except for the root "/", which keeps its only one.
// An empty path stays empty.
QString AbsoluteFolderPath(const QString& path);

// Sorts names by the locale's order ignoring case (as AnsiCompareText), names that differ
// only in case in a fixed order. Each name's sort key is made once, so large folders sort fast.
void SortNamesIgnoringCase(QStringList& names);

// Gathers names and gives them back in SortNamesIgnoringCase's order. In the C locale each
// name's key is made as it is added, while the name is fresh in the processor's cache (a
// folder's reading adds each name as it decodes it): a million names then sort without
// visiting each name again. Not for use by several threads at once.
class TNameSorter {
public:
    TNameSorter();
    ~TNameSorter();
    TNameSorter(const TNameSorter&) = delete;
    TNameSorter& operator=(const TNameSorter&) = delete;

    void Add(QString name);
    // A name and a value kept beside it (of every name added, or of none), which TakeSorted
    // gives back in the names' order.
    void Add(QString name, quint64 beside);
    // Room for count names in all: memory set aside and left unused costs nothing, while a
    // list that grows is copied each time, into memory the system has to provide.
    void Reserve(qsizetype count);
    qsizetype Count() const { return FNames.size(); }
    // The names added, sorted; the sorter is empty afterwards. beside, where given, receives the
    // values added beside the names, in the same order. Both are put in order where they are:
    // no second list of names, values or places is made.
    QStringList TakeSorted(std::vector<quint64>* beside = nullptr);

    // A name's place in the C locale's order: the first 16 code units of its case-folded form
    // packed into two numbers that order as those units do, and its index.
    struct TPlace {
        quint64 Prefix[2];
        qsizetype Index;
    };

private:
    // Puts FNames and FBeside in the order of the sorted FPlaces, and lets FPlaces go.
    void gatherInOrder();

    bool FPacked; // the C locale: FPlaces holds a place per name
    QStringList FNames; // put in order where they are at the end, the result
    std::vector<quint64> FBeside;
    std::vector<TPlace> FPlaces;
};

} // namespace rtl
