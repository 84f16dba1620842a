#include "rtl/StringList.h"

#include "rtl/ScopeExit.h"
#include "rtl/SysUtils.h"

#include "rtl/FileNames.h"
#include <QFile>

namespace rtl {

const QString& TStringList::Strings(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FList[index];
}

void TStringList::Put(int index, const QString& s)
{
    if (FSorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    FList[index] = s;
    Changed();
}

int TStringList::Add(const QString& s)
{
    int index = Count();
    if (FSorted) {
        if (Find(s, index)) {
            if (FDuplicates == TDuplicates::dupIgnore)
                return index;
            if (FDuplicates == TDuplicates::dupError)
                throw EListError(QStringLiteral("String list does not allow duplicates"));
        }
    }
    FList.insert(index, s);
    Changed();
    return index;
}

void TStringList::Insert(int index, const QString& s)
{
    if (FSorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    if (index < 0 || index > Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    FList.insert(index, s);
    Changed();
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    FList.removeAt(index);
    Changed();
}

void TStringList::Clear()
{
    if (FList.isEmpty())
        return;
    FList.clear();
    Changed();
}

void TStringList::AddStrings(const QStringList& lines)
{
    BeginUpdate();
    const TScopeExit update([this] { EndUpdate(); });
    for (const QString& s : lines)
        Add(s);
}

void TStringList::Assign(const TStringList& other)
{
    if (&other == this)
        return;
    Assign(other.FList);
}

void TStringList::Assign(const QStringList& lines)
{
    BeginUpdate();
    const TScopeExit update([this] { EndUpdate(); });
    FList.clear();
    for (const QString& s : lines)
        Add(s);
}

void TStringList::AssignSorted(const QStringList& lines)
{
    FList = lines;
    Changed();
}

int TStringList::IndexOf(const QString& s) const
{
    if (FSorted) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Compare(FList[i], s) == 0)
            return i;
    return -1;
}

bool TStringList::Find(const QString& s, int& index) const
{
    // Binary search that lands on the first of equal lines, so IndexOf and an insertion find the
    // same place whichever of the equal lines the search meets first.
    int lo = 0;
    int hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = Compare(FList[mid], s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (FDuplicates != TDuplicates::dupAccept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

void TStringList::Sort()
{
    if (Count() < 2)
        return;
    std::stable_sort(
        FList.begin(), FList.end(), [this](const QString& a, const QString& b) { return Compare(a, b) < 0; });
    Changed();
}

void TStringList::SetSorted(bool value)
{
    if (FSorted == value)
        return;
    if (value)
        Sort();
    FSorted = value;
}

void TStringList::SetCaseSensitive(bool value)
{
    if (FCaseSensitive == value)
        return;
    FCaseSensitive = value;
    if (FSorted)
        Sort();
}

int TStringList::Compare(const QString& a, const QString& b) const
{
    const int ignoringCase = AnsiCompareText(a, b);
    // Case-sensitive lists still sort by the locale's order; letter case only tells lines apart
    // that are otherwise equal.
    if (FCaseSensitive && ignoringCase == 0)
        return QString::compare(a, b, Qt::CaseSensitive);
    return ignoringCase;
}

void TStringList::BeginUpdate()
{
    ++FUpdateCount;
}

void TStringList::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        Changed();
}

void TStringList::Changed()
{
    if (FUpdateCount == 0 && FOnChange)
        FOnChange(this);
}

QString TStringList::Text() const
{
    QString s;
    for (const QString& line : FList) {
        s += line;
        s += QStringLiteral("\r\n");
    }
    return s;
}

void TStringList::SetText(const QString& s)
{
    QStringList lines;
    int start = 0;
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == u'\r' || c == u'\n') {
            lines << s.mid(start, i - start);
            if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines << s.mid(start);
    Assign(lines);
}

namespace {

// UTF-16 code units (no byte-order mark) to text; an odd last byte is no character, and a half
// of a pair without its other half is none either (it must not pass for a byte of a file name
// kept as it was, DecodeFileName).
QString DecodeUtf16(QByteArrayView bytes, bool littleEndian)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned lo = b[2 * i + (littleEndian ? 0 : 1)];
        const unsigned hi = b[2 * i + (littleEndian ? 1 : 0)];
        text[i] = QChar(static_cast<char16_t>(hi << 8 | lo));
    }
    for (qsizetype i = 0; i < units; ++i) {
        if (text[i].isHighSurrogate() && i + 1 < units && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

enum class TTextForm { Ansi, Utf8Bom, Utf16LE, Utf16BE };

TTextForm TextFormOf(QByteArrayView start)
{
    if (start.startsWith(QByteArrayView("\xEF\xBB\xBF", 3)))
        return TTextForm::Utf8Bom;
    if (start.startsWith(QByteArrayView("\xFF\xFE", 2)))
        return TTextForm::Utf16LE;
    if (start.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return TTextForm::Utf16BE;
    return TTextForm::Ansi;
}

qsizetype MarkSize(TTextForm form)
{
    switch (form) {
    case TTextForm::Ansi: return 0;
    case TTextForm::Utf8Bom: return 3;
    case TTextForm::Utf16LE:
    case TTextForm::Utf16BE: return 2;
    }
    return 0;
}

QString DecodeIn(TTextForm form, QByteArrayView bytes)
{
    if (form == TTextForm::Utf16LE || form == TTextForm::Utf16BE)
        return DecodeUtf16(bytes, form == TTextForm::Utf16LE);
    return DecodeAnsi(bytes.toByteArray());
}

} // namespace

QString DecodeTextFile(const QByteArray& bytes)
{
    const TTextForm form = TextFormOf(bytes);
    return DecodeIn(form, QByteArrayView(bytes).sliced(MarkSize(form)));
}

void TStringList::LoadFromFile(const QString& fileName, qint64 maxBytes)
{
    QFile f;
    QString reason;
    if (!OpenRegularFile(f, fileName, &reason))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(DisplayFileName(fileName), reason));
    if (maxBytes >= 0 && f.size() > maxBytes)
        throw EInOutError(QStringLiteral("Cannot read file \"%1\". It holds %2 MB, more than the %3 MB such a file "
                                         "may have.")
                              .arg(DisplayFileName(fileName))
                              .arg((f.size() + (1 << 20) - 1) >> 20)
                              .arg(maxBytes >> 20));
    const auto failed = [&] {
        return EInOutError(
            QStringLiteral("Cannot read file \"%1\". %2").arg(DisplayFileName(fileName), f.errorString()));
    };
    // Split at CR LF, CR or LF as the bytes come, in units of the text's form, each line
    // decoded alone: what SetText(DecodeTextFile(all of it)) gives, without holding it all.
    constexpr qint64 BlockSize = 64 * 1024;
    QStringList lines;
    QByteArray line; // the bytes of the line not yet ended
    TTextForm form = TTextForm::Ansi;
    qsizetype unit = 1;
    bool first = true;
    bool afterCr = false; // the last break was a CR: an LF right after it is the same break
    QByteArray block;
    for (;;) {
        block = f.read(BlockSize);
        if (block.isEmpty() && f.error() != QFileDevice::NoError)
            throw failed();
        if (first) {
            // The mark is judged on the file's first bytes, which a short read may split.
            while (block.size() < 3 && !f.atEnd()) {
                const QByteArray more = f.read(BlockSize);
                if (more.isEmpty())
                    break;
                block += more;
            }
            form = TextFormOf(block);
            unit = form == TTextForm::Utf16LE || form == TTextForm::Utf16BE ? 2 : 1;
            block.remove(0, MarkSize(form));
            first = false;
        }
        if (block.isEmpty())
            break;
        line += block;
        // Whole units only: an odd byte of UTF-16 waits for the next block.
        const qsizetype whole = line.size() - line.size() % unit;
        const auto* d = reinterpret_cast<const unsigned char*>(line.constData());
        qsizetype start = 0;
        for (qsizetype i = 0; i < whole; i += unit) {
            char16_t c = 0;
            if (unit == 1)
                c = d[i];
            else if (form == TTextForm::Utf16LE)
                c = char16_t(d[i] | d[i + 1] << 8);
            else
                c = char16_t(d[i] << 8 | d[i + 1]);
            if (c != u'\r' && c != u'\n') {
                afterCr = false;
                continue;
            }
            if (c == u'\n' && afterCr && i == start) {
                afterCr = false; // the LF of a CR LF
                start = i + unit;
                continue;
            }
            lines << DecodeIn(form, QByteArrayView(line).sliced(start, i - start));
            afterCr = c == u'\r';
            start = i + unit;
        }
        line.remove(0, start);
    }
    if (line.size() >= unit)
        lines << DecodeIn(form, line);
    if (f.error() != QFileDevice::NoError)
        throw failed();
    Assign(lines);
}

void TStringList::SaveToFile(const QString& fileName) const
{
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    WriteFileReplacing(fileName, EncodeAnsi(Text()));
}

} // namespace rtl
