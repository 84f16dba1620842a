#pragma once
// TFileMask: a wildcard mask as the system's file search reads it, compiled once and matched
// many times. A mask is a list of patterns separated by ";" (blanks around each pattern are
// ignored, empty patterns are dropped); a name matches the mask when it matches any pattern.
// In a pattern "*" stands for any run of characters (also none) and "?" for exactly one;
// letters compare without regard to case. As on the system this stands in for, a pattern that
// ends in ".*" also matches names without that dot: "*.*" matches every name, "readme.*"
// matches "readme". A mask without patterns matches nothing.

#include <QString>
#include <QStringView>

#include <string>
#include <vector>

class TFileMask {
public:
    TFileMask() = default;
    explicit TFileMask(const QString& mask);

    bool Matches(QStringView name) const;

    // The end of a name, case-folded, for suffix tests without the name: its last units (at
    // most 7; all of them for a shorter name), each folded to ASCII or else kBeyondAscii (a unit
    // that no pattern MatchesTail tells about can equal). 8 bytes: a million names' tails take
    // 8 MB of fresh memory.
    static constexpr qsizetype kTailUnits = 7;
    static constexpr char kBeyondAscii = '\x7f';
    struct TNameTail {
        char Units[kTailUnits];
        qint8 Size;
    };
    static_assert(sizeof(TNameTail) == 8);
    static TNameTail TailOf(QStringView name);
    // Whether a name with that tail matches: 1 or 0, or -1 where the tail cannot tell (a
    // pattern other than a suffix of at most 7 ASCII characters, other than DEL).
    int MatchesTail(const TNameTail& tail) const;

    // The mask as given.
    const QString& Text() const { return FText; }
    // True when the mask holds no pattern (it then matches nothing).
    bool IsEmpty() const { return FPatterns.empty(); }
    // True when every name matches ("*", "*.*" among the patterns), so callers may skip matching.
    bool MatchesAll() const { return FMatchesAll; }

private:
    // Case-folded code points; the wildcards are kept out of the character range so that a
    // name holding "*" or "?" (legal here) never matches them as wildcards.
    using TCodes = std::u32string;
    enum class TKind { Exact, Suffix, General };
    struct TPattern {
        TKind kind;
        TCodes codes;
    };

    void AddPattern(QStringView pattern);

    QString FText;
    std::vector<TPattern> FPatterns;
    bool FMatchesAll = false;
    // When every pattern is a suffix test: the most code units of a name's end that a match
    // looks at (two per code point of the longest suffix); 0 otherwise.
    qsizetype FSuffixTail = 0;
    // Every pattern is a suffix of at most 7 ASCII characters: MatchesTail tells.
    bool FTailsTell = false;
};

// True when the name matches the mask (see TFileMask). Keeps the last mask compiled per thread,
// so calling it in a loop with the same mask does not compile it again.
bool MatchesMask(const QString& name, const QString& mask);
