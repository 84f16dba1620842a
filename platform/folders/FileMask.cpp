#include "folders/FileMask.h"

#include <QChar>
#include <QList>

#include <algorithm>

namespace {

constexpr char32_t kStar = 0xFFFFFFFFu;
constexpr char32_t kQuestion = 0xFFFFFFFEu;

// Appends the case-folded code points of text to out. A lone surrogate is kept as it is.
void appendFolded(QStringView text, std::u32string& out)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) { // most names are ASCII: fold those without the Unicode tables
            out.push_back(c >= U'A' && c <= U'Z' ? c + 32 : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        out.push_back(QChar::toCaseFolded(c));
    }
}

// Greedy match with a single back-track point: a later "*" makes every earlier choice final,
// so the loop is linear in practice and never exponential.
bool wildMatch(const std::u32string& p, const std::u32string& s)
{
    const size_t pn = p.size();
    const size_t sn = s.size();
    size_t pi = 0;
    size_t si = 0;
    size_t starP = std::u32string::npos;
    size_t starS = 0;
    while (si < sn) {
        if (pi < pn && (p[pi] == kQuestion || p[pi] == s[si])) {
            ++pi;
            ++si;
        } else if (pi < pn && p[pi] == kStar) {
            starP = pi++;
            starS = si;
        } else if (starP != std::u32string::npos) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < pn && p[pi] == kStar)
        ++pi;
    return pi == pn;
}

bool endsWith(const std::u32string& s, const std::u32string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

TFileMask::TFileMask(const QString& mask)
    : FText(mask)
{
    for (QStringView pattern : QStringView(mask).split(u';'))
        AddPattern(pattern.trimmed());
    qsizetype tail = 0;
    for (const TPattern& p : FPatterns) {
        if (p.kind != TKind::Suffix) {
            tail = 0;
            break;
        }
        tail = std::max(tail, static_cast<qsizetype>(2 * p.codes.size()));
    }
    FSuffixTail = tail;
    FTailsTell = tail > 0 && std::all_of(FPatterns.begin(), FPatterns.end(), [](const TPattern& p) {
        return static_cast<qsizetype>(p.codes.size()) <= kTailUnits
            && std::all_of(p.codes.begin(), p.codes.end(), [](char32_t c) { return c < char32_t(kBeyondAscii); });
    });
}

TFileMask::TNameTail TFileMask::TailOf(QStringView name)
{
    TNameTail tail {};
    const qsizetype size = std::min(name.size(), kTailUnits);
    const QStringView end = name.last(size);
    for (qsizetype k = 0; k < size; ++k) {
        const char16_t c = end[k].unicode();
        // A letter beyond ASCII may fold into it (KELVIN SIGN to "k"); half of a surrogate
        // pair, or anything else, matches no ASCII code of a pattern.
        const char32_t folded = c < 0x80 ? (c >= u'A' && c <= u'Z' ? c + 32 : c)
            : QChar::isSurrogate(c)      ? char32_t(kBeyondAscii)
                                         : QChar::toCaseFolded(char32_t(c));
        tail.Units[k] = folded < char32_t(kBeyondAscii) ? static_cast<char>(folded) : kBeyondAscii;
    }
    tail.Size = static_cast<qint8>(size);
    return tail;
}

int TFileMask::MatchesTail(const TNameTail& tail) const
{
    if (!FTailsTell)
        return -1;
    for (const TPattern& p : FPatterns) {
        const auto n = static_cast<qsizetype>(p.codes.size());
        // A tail shorter than the suffix is the whole name: no match.
        if (n > tail.Size)
            continue;
        const char* end = tail.Units + tail.Size - n;
        qsizetype k = 0;
        while (k < n && char32_t(static_cast<unsigned char>(end[k])) == p.codes[static_cast<std::size_t>(k)])
            ++k;
        if (k == n)
            return 1;
    }
    return 0;
}

void TFileMask::AddPattern(QStringView pattern)
{
    if (pattern.isEmpty() || FMatchesAll)
        return;
    // The system's rule: a trailing ".*" may also match the end of a name without a dot, so the
    // pattern stands for itself and for its stem.
    if (pattern.size() >= 2 && pattern.endsWith(u".*"))
        AddPattern(pattern.first(pattern.size() - 2));

    TPattern compiled;
    std::u32string folded;
    appendFolded(pattern, folded);
    bool anyWildcard = false;
    bool onlyStars = true;
    for (char32_t c : folded) {
        if (c == U'*') {
            c = kStar;
        } else if (c == U'?') {
            c = kQuestion;
            onlyStars = false;
        } else {
            onlyStars = false;
        }
        anyWildcard = anyWildcard || c == kStar || c == kQuestion;
        compiled.codes.push_back(c);
    }
    if (onlyStars) {
        FMatchesAll = true;
        FPatterns.clear();
        FPatterns.push_back({TKind::General, compiled.codes});
        return;
    }
    if (!anyWildcard) {
        compiled.kind = TKind::Exact;
    } else if (compiled.codes.front() == kStar
        && compiled.codes.find_first_of(std::u32string {kStar, kQuestion}, 1) == std::u32string::npos) {
        // "*.jpg", the common case: a suffix test.
        compiled.kind = TKind::Suffix;
        compiled.codes.erase(0, 1);
    } else {
        compiled.kind = TKind::General;
    }
    FPatterns.push_back(std::move(compiled));
}

bool TFileMask::Matches(QStringView name) const
{
    if (FMatchesAll)
        return true;
    if (FPatterns.empty())
        return false;
    // One buffer per thread: matching a folder's names allocates nothing after the first.
    thread_local std::u32string folded;
    folded.clear();
    if (FSuffixTail > 0 && name.size() > FSuffixTail) {
        // Suffix tests only: the end of the name is enough, taken from a code point's start.
        qsizetype from = name.size() - FSuffixTail;
        if (name[from].isLowSurrogate() && name[from - 1].isHighSurrogate())
            --from;
        name = name.sliced(from);
    }
    appendFolded(name, folded);
    for (const TPattern& p : FPatterns) {
        switch (p.kind) {
        case TKind::Exact:
            if (folded == p.codes)
                return true;
            break;
        case TKind::Suffix:
            if (endsWith(folded, p.codes))
                return true;
            break;
        case TKind::General:
            if (wildMatch(p.codes, folded))
                return true;
            break;
        }
    }
    return false;
}

bool MatchesMask(const QString& name, const QString& mask)
{
    thread_local TFileMask last;
    thread_local bool compiled = false;
    if (!compiled || last.Text() != mask) {
        last = TFileMask(mask);
        compiled = true;
    }
    return last.Matches(name);
}
