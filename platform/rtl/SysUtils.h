#pragma once
// The helpers the programs rely on: exceptions with a message, Format with its specifiers and
// errors, integer arithmetic with fixed rounding rules (MulDiv halves away from zero, Round
// halves to even), and small string and path helpers.

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <vector>

namespace rtl {

// Base of every failure the programs raise. The message is what the default error report shows.
class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : FMessage(std::move(message))
        , FUtf8(FMessage.toUtf8())
    {
    }
    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// A conversion or format failure (Format's mismatch, StrToInt on a non-number).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An input/output failure (a file that cannot be opened, read or written).
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// One argument of Format: the kinds its specifiers take.
class TVarRec {
public:
    enum class Kind { Integer, Int64, Extended, String, Char, Pointer };

    TVarRec(int v)
        : FKind(Kind::Integer)
        , FInt(v)
    {
    }
    TVarRec(unsigned v)
        : FKind(Kind::Int64)
        , FInt(v)
    {
    }
    TVarRec(long v)
        : FKind(Kind::Int64)
        , FInt(v)
    {
    }
    TVarRec(long long v)
        : FKind(Kind::Int64)
        , FInt(v)
    {
    }
    TVarRec(unsigned long v)
        : FKind(Kind::Int64)
        , FInt(static_cast<int64_t>(v))
    {
    }
    TVarRec(unsigned long long v)
        : FKind(Kind::Int64)
        , FInt(static_cast<int64_t>(v))
    {
    }
    TVarRec(double v)
        : FKind(Kind::Extended)
        , FFloat(v)
    {
    }
    TVarRec(const QString& v)
        : FKind(Kind::String)
        , FString(v)
    {
    }
    TVarRec(const char* v)
        : FKind(Kind::String)
        , FString(QString::fromUtf8(v))
    {
    }
    TVarRec(QChar v)
        : FKind(Kind::Char)
        , FString(v)
    {
    }
    TVarRec(const void* v)
        : FKind(Kind::Pointer)
        , FPointer(v)
    {
    }

    Kind kind() const { return FKind; }
    int64_t asInt() const { return FInt; }
    double asFloat() const { return FFloat; }
    const QString& asString() const { return FString; }
    const void* asPointer() const { return FPointer; }

private:
    Kind FKind;
    int64_t FInt = 0;
    double FFloat = 0;
    QString FString;
    const void* FPointer = nullptr;
};

using TFormatArgs = std::vector<TVarRec>;

// Format(Fmt, Args): "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d u e f g n m p s x (either case), "*" for an index, width or precision taken from the
// arguments, and "%%" for a percent sign. A specifier that does not fit its argument raises
// EConvertError "Format '<Fmt>' invalid or incompatible with argument"; a missing argument
// raises EConvertError "No argument for format '<Fmt>'". A width or precision above 4096 is a
// format error too (no message needs more, and outside text must not ask for gigabytes). Fmt
// is parsed here; no outside text
// ever reaches a printf-style function.
QString Format(const QString& fmt, const TFormatArgs& args);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0 or the
// result does not fit an int (as the system's MulDiv).
int MulDiv(int a, int b, int c);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int64_t Round(double value);

// Cuts the fraction off (towards zero).
int64_t Trunc(double value);

// Removes leading and trailing characters up to and including the space (code 32).
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// Upper-cases ASCII letters only, so the result does not depend on the locale (other letters
// stay as they are).
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);

// Compares case-insensitively (by the locale's rules), <0, 0, >0.
int AnsiCompareText(const QString& a, const QString& b);

QString IntToStr(int64_t value);
// Raises EConvertError "'<s>' is not a valid integer value" for anything but an optional sign
// and decimal digits (blanks around are allowed) that fit an int.
int StrToInt(const QString& s);

// Replaces every occurrence of `from` by `to`, case-sensitive.
QString StringReplaceAll(const QString& s, const QString& from, const QString& to);

// Path helpers over the native separator '/'.
QString IncludeTrailingPathDelimiter(const QString& path);
QString ExcludeTrailingPathDelimiter(const QString& path);
// Removes one trailing separator from a non-empty path, except from the root "/" itself.
QString StripTrailingBackslash(const QString& path);
// Appends a separator to a non-empty path that lacks one.
QString AddTrailingBackslash(const QString& path);
QString ExtractFileName(const QString& path);
QString ExtractFilePath(const QString& path); // with the trailing separator
QString ExtractFileDir(const QString& path); // without it (the root stays "/")
QString ExtractFileExt(const QString& path); // with the dot, "" when there is none
QString ChangeFileExt(const QString& path, const QString& ext);

// Reading a stream or a stored form failed (fewer bytes than asked for, malformed text).
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A list index out of range (TStringList).
class EListError : public Exception {
public:
    using Exception::Exception;
};

// The system's 8-bit text of a file: decoded with the system's code page (the locale's
// encoding; UTF-8 on current desktops).
QString DecodeAnsi(const QByteArray& bytes);
QByteArray EncodeAnsi(const QString& text);

// Date and time as one number: days since 1899-12-30 00:00 (local time), the fraction being
// the time of day.
using TDateTime = double;
TDateTime DateTimeFromQt(const QDateTime& dt);
QDateTime DateTimeToQt(TDateTime value);
// The date in the system's short date format.
QString DateToStr(TDateTime value);
// Formats with the date-time specifiers: d dd m mm yy yyyy h hh n nn s ss;
// everything else is copied as it stands.
QString FormatDateTime(const QString& format, TDateTime value);

// Copies a regular file over target (replacing one that is there), written beside it and renamed
// over it, so a failed copy leaves target as it was. False on any failure, with *reason set to
// the system's text of it ("No space left on device"). A target that is the source file itself,
// by whatever path or link, is refused before anything is written ("The target is the source
// file itself.").
bool CopyFileReplacing(const QString& source, const QString& target, QString* reason = nullptr);

// The processors this process may run on (its affinity mask, at least 1): how many threads of
// computing work pay off. A container or taskset limits it below what the machine has.
int UsableProcessorCount();

// Restores the process's current folder when it goes out of scope.
class TKeepCurrentDir {
public:
    TKeepCurrentDir();
    ~TKeepCurrentDir();
    TKeepCurrentDir(const TKeepCurrentDir&) = delete;
    TKeepCurrentDir& operator=(const TKeepCurrentDir&) = delete;

private:
    QString FSaved;
};

} // namespace rtl
