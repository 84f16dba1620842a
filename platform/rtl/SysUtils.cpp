/*
 * Runtime helpers for formatting, rounding, strings, paths, dates and files. Format walks a format
 * string and hands each specifier to text builders in the anonymous namespace; the floating ones
 * build on significantDigits, whose digits come from the C library's correctly rounded printf.
 * Number separators and the currency sign are fixed, while comparison and short dates follow the
 * locale. Dates are counted in days from a fixed epoch, the fraction being the time of day. Text
 * is turned to and from bytes by the file-name coding, so paths read from a file survive a round
 * trip.
 */
#include "rtl/SysUtils.h"

#include "rtl/FileNames.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <thread>

namespace rtl {

namespace {

// Separators of the number formats (%n, %m): fixed, so a formatted number reads the same in
// every locale.
constexpr QChar kDecimalSeparator = u'.';
constexpr QChar kThousandSeparator = u',';
// The sign put before the number by %m; a negative amount is wrapped in parentheses rather than
// given a minus sign.
const char* const kCurrencyString = "$";

// The widest field and the longest precision a specifier may ask for.
constexpr int kMaxFormatField = 4096;

// Raised for an unknown type letter, an argument of the wrong kind, a number that overflows int,
// or a field wider than kMaxFormatField. The message carries the whole format string.
[[noreturn]] void invalidFormat(const QString& fmt)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
}

// Raised by nextArg once the arguments run out, including after an "n:" index past the end.
[[noreturn]] void argumentMissing(const QString& fmt)
{
    throw EConvertError(QStringLiteral("No argument for format '%1'").arg(fmt));
}

// Decimal digits of a value rounded to `digits` significant digits: returns the digit string
// (no leading zeros, exactly `digits` long) and the decimal exponent such that the value is
// 0.d1d2d3... x 10^exponent. Zero gives "000..." and exponent 0.
struct Digits {
    QString digits;
    int exponent = 0;
    bool negative = false;
};

// Example: 1234.5 with digits 3 prints as "1.23e+03", so the digits are "123" and the exponent is
// 3 + 1 = 4, that is 0.123 x 10^4. Negative zero is not counted as negative.
Digits significantDigits(double v, int digits)
{
    Digits d;
    d.negative = std::signbit(v) && v != 0;
    v = std::fabs(v);
    if (v == 0) {
        d.digits = QString(digits, u'0');
        return d;
    }
    // %.*e gives exactly `digits` significant digits, correctly rounded; its text comes from a
    // fixed format, never from outside.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    const QString s = QString::fromLatin1(buf);
    const int ePos = s.indexOf(u'e');
    QString mant = s.left(ePos);
    mant.remove(u'.');
    d.digits = mant;
    // %e leaves one digit before the point, while Digits reads 0.d1d2..., hence the added one.
    d.exponent = s.mid(ePos + 1).toInt() + 1;
    return d;
}

// Fixed-point text with `decimals` digits after the point, correctly rounded.
QString fixedText(double v, int decimals, bool thousands)
{
    // Format caps decimals at 18, so even the largest double's 309 integer digits, the point and
    // the decimals fit.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(v));
    QString s = QString::fromLatin1(buf);
    // A minus sign is kept only if a non-zero digit survives rounding: -0.001 with 2 decimals
    // gives "0.00", not "-0.00".
    const bool negative = std::signbit(v) && s.contains(QRegularExpression(QStringLiteral("[1-9]")));
    int point = s.indexOf(u'.');
    if (point >= 0)
        s[point] = kDecimalSeparator;
    else
        point = s.size();
    if (thousands) {
        // Inserting from the right leaves the places still to visit unmoved: "1234567.89" with
        // point 7 gets commas at 4, then at 1, giving "1,234,567.89".
        for (int i = point - 3; i > 0; i -= 3)
            s.insert(i, kThousandSeparator);
    }
    return negative ? u'-' + s : s;
}

// Pads the magnitude with zeros to minDigits, then adds the sign: exp 5, minDigits 3 and plus give
// "+005".
QString exponentText(int exp, int minDigits, bool plus)
{
    QString s = QString::number(std::abs(exp));
    while (s.size() < minDigits)
        s.prepend(u'0');
    if (exp < 0)
        return u'-' + s;
    return plus ? u'+' + s : s;
}

// "-d.ddd...E+ddd" with `precision` digits in all.
QString scientificText(double v, int precision)
{
    if (precision < 1)
        precision = 1;
    if (precision > 18)
        precision = 18;
    const Digits d = significantDigits(v, precision);
    QString s = d.negative ? QStringLiteral("-") : QString();
    s += d.digits.left(1);
    if (precision > 1)
        s += kDecimalSeparator + d.digits.mid(1);
    // The d.ddd form's exponent is one less than Digits' exponent. Zero gets exponent 0 from
    // significantDigits, so it is forced to 0 here rather than -1. Example: 1234.5 with precision
    // 3 gives "1.23E+003".
    const int exp = v == 0 ? 0 : d.exponent - 1;
    return s + u'E' + exponentText(exp, 3, true);
}

// The shortest of fixed and scientific with `precision` significant digits, trailing zeros
// dropped.
QString generalText(double v, int precision)
{
    // Precision outside 1..18 falls back to 15.
    if (precision < 1 || precision > 18)
        precision = 15;
    if (v == 0)
        return QStringLiteral("0");
    const Digits d = significantDigits(v, precision);
    QString digits = d.digits;
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString s = d.negative ? QStringLiteral("-") : QString();
    // The fixed form is used while the exponent fits in the precision and the value is at least
    // 1e-5. For example, 0.000123 has exponent -3 and gives "0.000123", while 1.5e20 has exponent
    // 21, more than 15, and gives "1.5E20".
    if (d.exponent <= precision && std::fabs(v) >= 0.00001) {
        if (d.exponent <= 0) {
            s += u'0';
            s += kDecimalSeparator;
            s += QString(-d.exponent, u'0') + digits;
        } else if (digits.size() <= d.exponent) {
            s += digits + QString(d.exponent - digits.size(), u'0');
        } else {
            // The point falls inside the digits: 12.5 has digits "125" and exponent 2, giving
            // "12.5".
            s += digits.left(d.exponent) + kDecimalSeparator + digits.mid(d.exponent);
        }
        return s;
    }
    s += digits.left(1);
    if (digits.size() > 1)
        s += kDecimalSeparator + digits.mid(1);
    return s + u'E' + exponentText(d.exponent - 1, 0, false);
}

QString currencyText(double v, int decimals)
{
    // The number is built from the magnitude with thousands separators; the sign is decided below
    // from the same non-zero digit test. Example: -1234.5 with 2 decimals gives "($1,234.50)".
    const QString number = fixedText(std::fabs(v), decimals, true);
    const QString cur = QString::fromLatin1(kCurrencyString);
    if (std::signbit(v) && number.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return u'(' + cur + number + u')';
    return cur + number;
}

} // namespace

// Copies literal text and replaces each "%[index:][-][width][.precision]type" with text built from
// an argument. "%%" gives a single percent sign. An "index:" moves argIndex, so the arguments used
// by later specifiers follow on from that index.
QString Format(const QString& fmt, const TFormatArgs& args)
{
    QString out;
    out.reserve(fmt.size() + 16);
    size_t argIndex = 0;
    const int n = fmt.size();
    int i = 0;

    // Every argument use goes through here, so running short raises instead of reading past the
    // list.
    auto nextArg = [&]() -> const TVarRec& {
        if (argIndex >= args.size())
            argumentMissing(fmt);
        return args[argIndex++];
    };
    // A number in the specifier, or "*" for one taken from the arguments.
    auto readNumber = [&](int& value) -> bool {
        if (i < n && fmt[i] == u'*') {
            const TVarRec& a = nextArg();
            if (a.kind() != TVarRec::Kind::Integer)
                invalidFormat(fmt);
            value = static_cast<int>(a.asInt());
            ++i;
            return true;
        }
        // ASCII digits only: isDigit also accepts digits from other scripts, which subtracting '0'
        // would turn into wrong values.
        if (i < n && fmt[i].isDigit() && fmt[i].unicode() < 128) {
            int64_t v = 0;
            while (i < n && fmt[i].isDigit() && fmt[i].unicode() < 128) {
                v = v * 10 + (fmt[i].unicode() - '0');
                // The check comes after each digit. Since v is at most INT_MAX before the
                // multiply, v * 10 + 9 cannot overflow int64_t.
                if (v > INT_MAX)
                    invalidFormat(fmt);
                ++i;
            }
            value = static_cast<int>(v);
            return true;
        }
        return false;
    };

    while (i < n) {
        const QChar c = fmt[i];
        if (c != u'%') {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i >= n)
            invalidFormat(fmt);
        if (fmt[i] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // [index ":"]
        int number = 0;
        const int save = i;
        // A leading number is an index only if ':' follows it; otherwise it is the width and is
        // read again.
        if (readNumber(number)) {
            if (i < n && fmt[i] == u':') {
                if (number < 0)
                    invalidFormat(fmt);
                argIndex = static_cast<size_t>(number);
                ++i;
            } else {
                i = save; // it was the width; read it again below
                if (fmt[i] == u'*')
                    --argIndex; // the "*" argument is consumed again as the width
            }
        }
        bool leftJustify = false;
        if (i < n && fmt[i] == u'-') {
            leftJustify = true;
            ++i;
        }
        int width = -1;
        // A negative width, which only "*" can supply, means left-justify: "%*d" with -5 pads on
        // the right to 5. INT_MIN has no positive counterpart and is refused.
        if (readNumber(width) && width < 0) {
            if (width == INT_MIN)
                invalidFormat(fmt);
            leftJustify = true;
            width = -width;
        }
        int precision = -1;
        if (i < n && fmt[i] == u'.') {
            ++i;
            if (!readNumber(precision))
                precision = 0;
        }
        // A field wider than any message would ever need is a broken format string, not a
        // request for gigabytes of spaces or digits.
        if (width > kMaxFormatField || precision > kMaxFormatField)
            invalidFormat(fmt);
        if (i >= n)
            invalidFormat(fmt);
        // Type letters are case-insensitive: "%d" and "%D" are the same.
        const char16_t type = fmt[i].toUpper().unicode();
        ++i;

        QString text;
        switch (type) {
        case u'D':
        case u'U':
        case u'X': {
            const TVarRec& a = nextArg();
            if (a.kind() != TVarRec::Kind::Integer && a.kind() != TVarRec::Kind::Int64)
                invalidFormat(fmt);
            // For %u and %x, a 32-bit Integer is read as its unsigned 32 bits: -1 gives
            // "4294967295" and "FFFFFFFF". An Int64 -1 gives the 64-bit values instead.
            const bool is32 = a.kind() == TVarRec::Kind::Integer;
            const int64_t v = a.asInt();
            bool negative = false;
            if (type == u'D') {
                negative = v < 0;
                // The magnitude is taken through unsigned negation, so INT64_MIN does not
                // overflow.
                text = QString::number(v < 0 ? -static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
            } else {
                const uint64_t u = is32 ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
                text = type == u'U' ? QString::number(u) : QString::number(u, 16).toUpper();
            }
            // For integers, precision is a minimum digit count, and the zeros go after the sign:
            // "%.4d" of -5 gives "-0005".
            if (precision > 0 && text.size() < precision)
                text.prepend(QString(precision - text.size(), u'0'));
            if (negative)
                text.prepend(u'-');
            break;
        }
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M': {
            const TVarRec& a = nextArg();
            if (a.kind() != TVarRec::Kind::Extended)
                invalidFormat(fmt);
            const double v = a.asFloat();
            // NaN and infinity ignore precision; width padding below still applies to them.
            if (std::isnan(v)) {
                text = QStringLiteral("NAN");
            } else if (std::isinf(v)) {
                text = v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
            } else if (type == u'E') {
                text = scientificText(v, precision < 0 ? 15 : precision);
            } else if (type == u'G') {
                text = generalText(v, precision < 0 ? 15 : precision);
            } else {
                // %f, %n and %m default to 2 decimals and take at most 18.
                const int decimals = std::min(precision < 0 ? 2 : precision, 18);
                if (type == u'M')
                    text = currencyText(v, decimals);
                else
                    text = fixedText(v, decimals, type == u'N');
            }
            break;
        }
        case u'P': {
            const TVarRec& a = nextArg();
            if (a.kind() != TVarRec::Kind::Pointer)
                invalidFormat(fmt);
            // Hex, upper case, zero-padded to two digits per byte of a pointer.
            text = QStringLiteral("%1")
                       .arg(reinterpret_cast<quintptr>(a.asPointer()), int(sizeof(void*) * 2), 16, QChar(u'0'))
                       .toUpper();
            break;
        }
        case u'S': {
            const TVarRec& a = nextArg();
            if (a.kind() != TVarRec::Kind::String && a.kind() != TVarRec::Kind::Char)
                invalidFormat(fmt);
            text = a.asString();
            // For %s, precision is a maximum length: the string is cut, never padded.
            if (precision >= 0 && text.size() > precision)
                text.truncate(precision);
            break;
        }
        default: invalidFormat(fmt);
        }
        // Width only pads with spaces; a longer text is never cut.
        if (width > 0 && text.size() < width) {
            const QString pad(width - text.size(), u' ');
            text = leftJustify ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

// Computes a * b / c with the product in 64 bits, so it cannot overflow, rounding halves away from
// zero: MulDiv(5, 3, 2) is 8 and MulDiv(-5, 3, 2) is -8. It gives -1 when c is 0 or the quotient's
// magnitude exceeds INT_MAX.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const int64_t num = static_cast<int64_t>(a) * b;
    const bool negative = (num < 0) != (c < 0);
    const uint64_t un = num < 0 ? -static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
    // Negating c after widening it keeps INT_MIN from overflowing.
    const uint64_t uc = c < 0 ? -static_cast<uint64_t>(static_cast<int64_t>(c)) : static_cast<uint64_t>(c);
    const uint64_t q = (un + uc / 2) / uc; // halves away from zero
    if (q > static_cast<uint64_t>(INT_MAX))
        return -1;
    return negative ? -static_cast<int>(q) : static_cast<int>(q);
}

// Rounds halves to even: 2.5 gives 2 and 3.5 gives 4. The caller's rounding mode is restored
// afterwards.
int64_t Round(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even unless someone
    // changed it; make that explicit.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(mode);
    return static_cast<int64_t>(r);
}

// Rounds toward zero: -2.7 gives -2.
int64_t Trunc(double value)
{
    return static_cast<int64_t>(std::trunc(value));
}

QString TrimLeft(const QString& s)
{
    int b = 0;
    // Every code unit up to 32 counts, so control characters go along with spaces, but other
    // Unicode spaces stay.
    while (b < s.size() && s[b].unicode() <= 32)
        ++b;
    return s.mid(b);
}

QString TrimRight(const QString& s)
{
    int e = s.size();
    while (e > 0 && s[e - 1].unicode() <= 32)
        --e;
    return s.left(e);
}

QString Trim(const QString& s)
{
    return TrimRight(TrimLeft(s));
}

// Only ASCII letters change; letters such as 'ä' are left as they are. LowerCase below does the
// same.
QString UpperCase(const QString& s)
{
    QString r = s;
    for (QChar& ch : r)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - 32);
    return r;
}

QString LowerCase(const QString& s)
{
    QString r = s;
    for (QChar& ch : r)
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + 32);
    return r;
}

int AnsiCompareText(const QString& a, const QString& b)
{
    // Each thread builds its own collator on its first call, with the locale in force at that
    // moment.
    static thread_local QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int r = collator.compare(a, b);
    if (r != 0)
        return r;
    // The collator may call distinct strings equal (ignoring punctuation); fall back so the
    // order is total.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

QString IntToStr(int64_t value)
{
    return QString::number(value);
}

// The text is trimmed and must be one whole int in base 10. On failure the message quotes the text
// as it was given.
int StrToInt(const QString& s)
{
    bool ok = false;
    const QString t = s.trimmed();
    const int v = t.toInt(&ok, 10);
    if (!ok || t.isEmpty() || t.contains(u' '))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

QString StringReplaceAll(const QString& s, const QString& from, const QString& to)
{
    QString r = s;
    return r.replace(from, to, Qt::CaseSensitive);
}

QString IncludeTrailingPathDelimiter(const QString& path)
{
    // An empty path becomes "/", unlike AddTrailingBackslash, which leaves it empty.
    return path.endsWith(u'/') ? path : path + u'/';
}

QString ExcludeTrailingPathDelimiter(const QString& path)
{
    return StripTrailingBackslash(path);
}

QString StripTrailingBackslash(const QString& path)
{
    // A lone "/" stays as it is, so the root keeps its separator.
    if (path.size() > 1 && path.endsWith(u'/'))
        return path.left(path.size() - 1);
    return path;
}

QString AddTrailingBackslash(const QString& path)
{
    if (!path.isEmpty() && !path.endsWith(u'/'))
        return path + u'/';
    return path;
}

QString ExtractFileName(const QString& path)
{
    // Without any '/', lastIndexOf gives -1 and the whole path is the name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString ExtractFilePath(const QString& path)
{
    // Keeps the trailing '/'; a path without one gives an empty string.
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString ExtractFileDir(const QString& path)
{
    const int p = path.lastIndexOf(u'/');
    if (p < 0)
        return QString();
    // "/x" gives "/", not an empty string.
    if (p == 0)
        return QStringLiteral("/");
    return path.left(p);
}

QString ExtractFileExt(const QString& path)
{
    const QString name = ExtractFileName(path);
    // Only the last component is searched, so "a.b/c" has no extension. The dot is included, and
    // ".bashrc" is all extension.
    const int dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

QString ChangeFileExt(const QString& path, const QString& ext)
{
    const QString name = ExtractFileName(path);
    const int dot = name.lastIndexOf(u'.');
    // The cut is made at the dot's place in the full path: "dir/a.txt" (name "a.txt", dot 1) is
    // cut to left(9 - 5 + 1) = "dir/a", then ext is added.
    const QString base = dot < 0 ? path : path.left(path.size() - name.size() + dot);
    return base + ext;
}

// Text files written by the programs hold paths, and paths are bytes: bytes that are not UTF-8
// are kept as escaped characters, so a line read from a file and written again comes out byte
// for byte as it was.
QString DecodeAnsi(const QByteArray& bytes)
{
    return DecodeFileName(bytes);
}

QByteArray EncodeAnsi(const QString& text)
{
    return EncodeFileName(text);
}

namespace {
// Day 0: whole days count from here and the fraction is the time of day.
const QDate kDateTimeEpoch(1899, 12, 30);
}

TDateTime DateTimeFromQt(const QDateTime& dt)
{
    // Converted to local time first, so the day and the time are those of the local clock.
    const QDateTime local = dt.toLocalTime();
    const qint64 days = kDateTimeEpoch.daysTo(local.date());
    const double fraction = local.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the integer part is still the day and the fraction the time of day, read
    // forward from that day: -1.25 is 1899-12-29 06:00, not 1899-12-28 18:00.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DateTimeToQt(TDateTime value)
{
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    // The integer part picks the day and the fraction always reads forward from that day: -1.25 is
    // the day before the epoch at 06:00.
    const QDate date = kDateTimeEpoch.addDays(static_cast<qint64>(whole));
    // Capping at the last millisecond keeps a fraction that rounds up to a full day from moving
    // into the next day.
    const int ms = static_cast<int>(std::llround(fraction * 86400000.0));
    return QDateTime(date, QTime(0, 0).addMSecs(std::min(ms, 86399999)));
}

QString DateToStr(TDateTime value)
{
    return QLocale::system().toString(DateTimeToQt(value).date(), QLocale::ShortFormat);
}

// Runs of a letter are read case-insensitively: d/dd gives the day, m/mm the month, yy the
// two-digit year and yyy or longer four digits, h/hh the hour, n/nn the minute and s/ss the
// second. A single letter is not padded; anything else is copied as it is.
QString FormatDateTime(const QString& format, TDateTime value)
{
    const QDateTime dt = DateTimeToQt(value);
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    int i = 0;
    const int n = format.size();
    auto run = [&](QChar c) {
        // Counts how many of the letter follow from i, so the whole run is used up at once.
        int k = 0;
        while (i + k < n && format[i + k].toLower() == c)
            ++k;
        return k;
    };
    while (i < n) {
        const QChar c = format[i].toLower();
        int k = 0;
        if (c == u'd' && (k = run(u'd')) > 0) {
            out += k >= 2 ? QString::asprintf("%02d", d.day()) : QString::number(d.day());
        } else if (c == u'm' && (k = run(u'm')) > 0) {
            out += k >= 2 ? QString::asprintf("%02d", d.month()) : QString::number(d.month());
        } else if (c == u'y' && (k = run(u'y')) > 0) {
            out += k >= 3 ? QString::asprintf("%04d", d.year()) : QString::asprintf("%02d", d.year() % 100);
        } else if (c == u'h' && (k = run(u'h')) > 0) {
            out += k >= 2 ? QString::asprintf("%02d", t.hour()) : QString::number(t.hour());
        } else if (c == u'n' && (k = run(u'n')) > 0) {
            out += k >= 2 ? QString::asprintf("%02d", t.minute()) : QString::number(t.minute());
        } else if (c == u's' && (k = run(u's')) > 0) {
            out += k >= 2 ? QString::asprintf("%02d", t.second()) : QString::number(t.second());
        } else {
            out += format[i];
            k = 1;
        }
        i += k;
    }
    return out;
}

// Returns false with a reason in place of throwing. The opened source is compared with the target
// by device and inode before anything is written.
bool CopyFileReplacing(const QString& source, const QString& target, QString* reason)
{
    const int in = OpenRegularFileForReading(source, reason);
    if (in < 0)
        return false;
    // The target named another way (another spelling of the path, a hard or symbolic link):
    // copied onto itself, the file would be truncated or swapped for a copy of itself. The
    // opened file is the one compared, so a rename in between cannot slip past.
    struct stat from { };
    struct stat to { };
    if (::fstat(in, &from) == 0 && ::stat(EncodeFileName(target).constData(), &to) == 0 && from.st_dev == to.st_dev
        && from.st_ino == to.st_ino) {
        ::close(in);
        if (reason)
            *reason = QStringLiteral("The target is the source file itself.");
        return false;
    }
    // Write failures arrive as EFileWriteError; the source descriptor is closed on every way out.
    try {
        TReplacingFile out(target);
        std::vector<char> buffer(1 << 16);
        for (;;) {
            const ssize_t n = ::read(in, buffer.data(), buffer.size());
            // A read cut short by a signal is simply retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                const int error = errno;
                ::close(in);
                if (reason)
                    *reason = SystemErrorText(error);
                return false;
            }
            if (n == 0)
                break;
            out.Write(buffer.data(), n);
        }
        ::close(in);
        // Commit runs only after the source has been read to its end without error.
        out.Commit();
        return true;
    } catch (const EFileWriteError& e) {
        ::close(in);
        if (reason)
            *reason = e.Reason();
        return false;
    }
}

// Keeps the current folder, which the destructor sets back.
TKeepCurrentDir::TKeepCurrentDir()
    : FSaved(CurrentFolder())
{
}

TKeepCurrentDir::~TKeepCurrentDir()
{
    // An empty saved folder is not restored.
    if (!FSaved.isEmpty())
        SetCurrentFolder(FSaved);
}

int UsableProcessorCount()
{
    // Counts the processors in the process's affinity mask, which may be fewer than the machine
    // has. It falls back to the hardware count and is never less than 1.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace rtl
