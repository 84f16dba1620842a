#pragma once
// TStringList: a list of text lines. Optionally sorted
// (case-insensitive by the locale; with CaseSensitive lines that differ only in case are
// distinct, ordered by case after the locale's order), with a duplicates rule for sorted lists,
// nested BeginUpdate/EndUpdate that hold the change notification back until the outermost
// EndUpdate (which always notifies once), and text joined with CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace rtl {

enum class TDuplicates { dupIgnore, dupAccept, dupError };

// The text of a file's bytes: after a UTF-8 byte-order mark UTF-8, after a UTF-16 one (LE or BE)
// UTF-16, with a lone half of a surrogate pair as U+FFFD; else the system's 8-bit code page
// (DecodeAnsi). The mark itself is no part of the text.
QString DecodeTextFile(const QByteArray& bytes);

class TStringList {
public:
    using TNotifyEvent = std::function<void(TStringList* sender)>;

    TStringList() = default;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    // Raises EListError "List index out of bounds (<i>)" for a bad index.
    const QString& Strings(int index) const;
    const QString& operator[](int index) const { return Strings(index); }
    void Put(int index, const QString& s);

    // Adds a line (in its sorted place when Sorted); returns its index. A duplicate in a sorted
    // list is dropped with dupIgnore (returning the existing index) or raises with dupError.
    int Add(const QString& s);
    void Insert(int index, const QString& s);
    void Delete(int index);
    void Clear();
    void AddStrings(const QStringList& lines);
    void Assign(const TStringList& other);
    void Assign(const QStringList& lines);
    // Replaces the lines with lines already in the list's order, without comparing any: the
    // caller's sort made them so (for a sorted list, in Compare's order and, with dupIgnore or
    // dupError, without lines Compare calls equal). Notifies once. Taking a large sorted list
    // this way costs no comparison at all.
    void AssignSorted(const QStringList& lines);

    // Index of the line equal to s (by the list's case rule), or -1.
    int IndexOf(const QString& s) const;
    // Binary search of a sorted list: true if found; index is the match or the insert place.
    bool Find(const QString& s, int& index) const;

    void Sort();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates value) { FDuplicates = value; }

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // The lines each followed by CR LF.
    QString Text() const;
    // Replaces the lines with those of s, split at CR LF, CR or LF.
    void SetText(const QString& s);

    // Text in the system's 8-bit code page, CR LF after each line; raise EInOutError on failure.
    // Loading also reads text that begins with a byte-order mark: UTF-8, UTF-16 LE or BE
    // (DecodeTextFile). The file is read a block at a time and split into lines as it comes, so
    // only the lines are held; a file of more than maxBytes (when not negative) is refused
    // before any of it is read.
    void LoadFromFile(const QString& fileName, qint64 maxBytes = -1);
    void SaveToFile(const QString& fileName) const;

    const QStringList& Lines() const { return FList; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

private:
    int Compare(const QString& a, const QString& b) const;
    void Changed();

    QStringList FList;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    int FUpdateCount = 0;
    TNotifyEvent FOnChange;
};

} // namespace rtl
