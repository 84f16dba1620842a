/*
 * Checks helpers in the style of a Delphi run-time library: Format's specifiers and its errors,
 * MulDiv and rounding, string trimming and conversion, path splitting, and the usable processor
 * count. Most tests walk a table of rows and compare each helper's result with the expected text
 * or number. Format's errors are caught as EConvertError so that their exact message can be
 * compared. The processor test changes the calling thread's affinity mask and puts it back before
 * its last check.
 */
#include "PrintQtValues.h"
#include "rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <climits>

#include <sched.h>

using namespace rtl;

namespace {

// One row: fmt and expected are UTF-8 bytes, turned into QString only when the row is checked.
struct FormatCase {
    const char* fmt;
    TFormatArgs args;
    const char* expected;
};

TEST(Format, SpecifiersGiveTheRunTimeLibrarysText)
{
    // Worked rows: %u of -1 reads the int as 32-bit unsigned (4294967295); %d takes the 64-bit
    // 1<<40; %f defaults to two decimals; %.0f of 2.5 gives 2; "%1:s %0:s %s" gives "b a b"
    // because a plain specifier continues after the last index used; each * takes its width or
    // precision from the next argument; surplus arguments are ignored.
    const FormatCase cases[] = {
        {"Ok. This message %d nd dialog with check box.", {2}, "Ok. This message 2 nd dialog with check box."},
        {"%5d|%-5d|%.3d|%.5d", {42, 42, 7, -5}, "   42|42   |007|-00005"},
        {"%u %u", {-1, 7}, "4294967295 7"},
        {"%x %.4x %X", {255, 10, -1}, "FF 000A FFFFFFFF"},
        {"%d", {static_cast<long long>(1) << 40}, "1099511627776"},
        {"%s and %s", {"cats", QString("dogs")}, "cats and dogs"},
        {"[%6s][%-6s][%.2s]", {"ab", "ab", "abcdef"}, "[    ab][ab    ][ab]"},
        {"%s", {QChar(u'Z')}, "Z"},
        {"%f %.0f %.3f %f", {1.5, 2.5, -0.0004, -1.005}, "1.50 2 0.000 -1.00"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%m %m", {1234.5, -2.0}, "$1,234.50 ($2.00)"},
        {"%e", {1.5}, "1.50000000000000E+000"},
        {"%.3e", {-123456.0}, "-1.23E+005"},
        {"%g %g %g %g", {1.5, 100.0, 0.25, 1e20}, "1.5 100 0.25 1E20"},
        {"%g", {0.000001}, "1E-6"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%*d|%-*d|%.*d", {4, 1, 3, 2, 3, 5}, "   1|2  |005"},
        {"100%% sure", {}, "100% sure"},
        {"no specifiers", {1, 2}, "no specifiers"},
    };
    // The format is streamed so that a failing row names itself.
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.fmt), c.args), QString::fromUtf8(c.expected)) << c.fmt;
}

// Every message quotes the whole format, not only the bad specifier, and a missing argument gets
// its own message; widths or precisions past the bound are refused as conversions.
TEST(Format, MismatchRaisesTheConversionErrorWithTheFormat)
{
    const struct {
        const char* fmt;
        TFormatArgs args;
        const char* message;
    } cases[] = {
        {"%d", {"text"}, "Format '%d' invalid or incompatible with argument"},
        {"%s", {3}, "Format '%s' invalid or incompatible with argument"},
        {"%f", {3}, "Format '%f' invalid or incompatible with argument"},
        {"%d", {1.5}, "Format '%d' invalid or incompatible with argument"},
        {"%q", {1}, "Format '%q' invalid or incompatible with argument"},
        {"ends in %", {}, "Format 'ends in %' invalid or incompatible with argument"},
        {"%d %d", {1}, "No argument for format '%d %d'"},
        {"%s", {}, "No argument for format '%s'"},
        {"%5:d", {1}, "No argument for format '%5:d'"},
        // Fields no message needs: refused at once instead of asking for gigabytes.
        {"%2147483647d", {2}, "Format '%2147483647d' invalid or incompatible with argument"},
        {"%.300000000f", {2.0}, "Format '%.300000000f' invalid or incompatible with argument"},
        {"%*d", {INT_MIN, 5}, "Format '%*d' invalid or incompatible with argument"},
        {"%*d", {4097, 5}, "Format '%*d' invalid or incompatible with argument"},
        {"%.*s", {100000, "x"}, "Format '%.*s' invalid or incompatible with argument"},
    };
    for (const auto& c : cases) {
        try {
            Format(QString::fromUtf8(c.fmt), c.args);
            // ADD_FAILURE records the miss without leaving the loop, so the remaining rows are
            // still checked.
            ADD_FAILURE() << "no error for " << c.fmt;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

// A negative * width left-justifies (-4 gives "5   "). 4096 is accepted here, while 4097 is
// refused above. A 4096 precision on a shorter string leaves it whole.
TEST(Format, WidthsUpToTheBoundStillWork)
{
    EXPECT_EQ(Format("%*d", {-4, 5}), "5   ");
    EXPECT_EQ(Format("%4096d", {1}).size(), 4096);
    EXPECT_EQ(Format("%.4096s", {"ab"}), "ab");
}

// Specifiers that come in an argument's text are copied as plain characters and are never read as
// a format.
TEST(Format, OutsideTextWithPrintfDirectivesIsDataOnly)
{
    // A %n of printf would write to memory; here it is a number format that wants a float.
    EXPECT_THROW(Format("%n%n%n", {"x"}), EConvertError);
    EXPECT_EQ(Format("%s", {"%n%s%x%p"}), "%n%s%x%p");
}

// MulDiv is a*b/c with halves rounded away from zero: 6*6/8 = 4.5 gives 5, 1*3/2 gives 2, -1*3/2
// gives -2. A zero divisor gives -1. (1<<30)*8/2 = 2^32 does not fit an int and also gives -1.
// (1<<30)*4/8 = 2^29 succeeds although its product 2^32 does not, so the product is held wider
// than int.
TEST(Arithmetic, MulDivRoundsHalvesAwayFromZero)
{
    const struct {
        int a, b, c, expected;
    } cases[] = {
        {8, 6, 4, 12},
        {6, 6, 8, 5},
        {50, 6, 4, 75},
        {14, 13, 8, 23},
        {4, 6, 4, 6},
        {1, 3, 2, 2},
        {-1, 3, 2, -2},
        {1, -3, 2, -2},
        {-1, -3, 2, 2},
        {5, 1, 2, 3},
        {7, 1, 0, -1},
        {1 << 30, 8, 2, -1},
        {1 << 30, 4, 8, 1 << 29},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, 0.5 gives 0.
TEST(Arithmetic, RoundIsBankersAndTruncCutsTowardsZero)
{
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(2.51), 3);
    EXPECT_EQ(Round(-3.5), -4);
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
}

// Only characters up to the space are trimmed, so U+00A0 stays. UpperCase leaves é unchanged.
// StrToInt allows outer spaces but no inner ones, and refuses 99999999999, which lies past the
// 32-bit range.
TEST(Strings, TrimDropsControlCharactersAndSpacesOnly)
{
    EXPECT_EQ(Trim(QString(" \t Y \r\n")), "Y");
    EXPECT_EQ(Trim(QString("\u00a0Y")), "\u00a0Y");
    EXPECT_EQ(UpperCase("error é"), "ERROR é");
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_THROW(StrToInt("4 2"), EConvertError);
    EXPECT_THROW(StrToInt("99999999999"), EConvertError);
}

TEST(Paths, SeparatorsAndParts)
{
    EXPECT_EQ(IncludeTrailingPathDelimiter("/"), "/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/usr"), "/usr/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/") + "*.*", "/*.*");
    EXPECT_EQ(StripTrailingBackslash("/usr/"), "/usr");
    EXPECT_EQ(StripTrailingBackslash("/"), "/");
    EXPECT_EQ(AddTrailingBackslash(""), "");
    EXPECT_EQ(ExtractFileName("/a/b/holiday.jpeg"), "holiday.jpeg");
    EXPECT_EQ(ExtractFilePath("/a/b/holiday.jpeg"), "/a/b/");
    EXPECT_EQ(ExtractFileDir("/holiday.jpeg"), "/");
    EXPECT_EQ(ExtractFileExt("/a.b/holiday.JPEG"), ".JPEG");
    EXPECT_EQ(ExtractFileExt("/a.b/README"), "");
    EXPECT_EQ(ChangeFileExt("/a.b/holiday.jpeg", ".bmp"), "/a.b/holiday.bmp");
    EXPECT_EQ(ChangeFileExt("/a.b/holiday", ".bmp"), "/a.b/holiday.bmp");
}

} // namespace

// The count must drop to 1 when the mask holds one processor, and return to its first value once
// the mask is restored.
TEST(Processors, UsableCountFollowsTheAffinityMask)
{
    const int all = UsableProcessorCount();
    EXPECT_GE(all, 1);
    cpu_set_t saved;
    ASSERT_EQ(::sched_getaffinity(0, sizeof(saved), &saved), 0);
    // The lowest processor in the saved mask; the running thread's mask has at least one.
    int first = 0;
    while (!CPU_ISSET(first, &saved))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof(one), &one), 0);
    EXPECT_EQ(UsableProcessorCount(), 1);
    // The saved mask is restored before the last check, so later tests run with the original
    // affinity.
    ASSERT_EQ(::sched_setaffinity(0, sizeof(saved), &saved), 0);
    EXPECT_EQ(UsableProcessorCount(), all);
}
