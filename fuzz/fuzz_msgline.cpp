// The message table's lines: the split into lines, the parse of each line a showing does (its
// fields, buttons, kind, flag, its text formatted with a program's arguments), and the table
// component deriving its columns from the lines and writing the lines back from them.

#include "FuzzSupport.h"

#include "MsgArray.h"
#include "MsgLine.h"

using namespace rtl;

namespace {

void WriteSeeds(const TSeedSink& sink)
{
    // Lines of ||-separated fields with %0D%0A escapes, +-joined button lists with unknown names,
    // a short line, an all-empty line and mixed line endings.
    sink(QStringLiteral("table"),
        "SAVE||Save the changes to %s?%0D%0AThey are lost otherwise.||Save||YES+NO+CANCEL||N||QUESTION||YES||\r\n"
        "GONE||The file %s has gone.||||OK||D||ERROR||||\r\n"
        "SKIP||Skipped %d of %d files||||OK+HELP||Y||INFORMATION||OK||\r\n"
        "NUM||Number kind %5.2f||Title||ABORT+RETRY+IGNORE||Yes||42||RETRY||\r\n"
        "ODD||  spaced  ||\t||yes+ +BOGUS++ALL+NOTOALL+YESTOALL||n||winlogo\r\n"
        "SHORT\r\n"
        "||||||||||||||||||\n");
    // A kind too large for an int.
    sink(QStringLiteral("long-number"), "BIG||text||||OK||N||99999999999999999999||||\n");
    sink(QStringLiteral("breaks"), "A||one%0Atwo%0D%0Athree||c||OK||N||HAND||||\rB||x||||NO||Y||ASTERISK||NO||");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzInitialize(argc, argv, WriteSeeds, TFuzzApplication::faWidgets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = SplitMsgLines(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& line : lines) {
        const TMsgLine message = ParseMsgLine(line);
        // Even a line with no buttons field, such as "SHORT", must give at least one button name.
        FUZZ_EXPECT(!message.ButtonNames.isEmpty());
        for (const QString& name : message.ButtonNames) {
            const TMsgButtonIndex button = MsgButtonIndex(name);
            // Any name, unknown or empty included, must map into biYes..biUnknown.
            FUZZ_EXPECT(button >= biYes && button <= biUnknown);
            (void)MsgButtonModalResult(button);
        }
        // A kind that is neither a known name nor a number may raise EConvertError, which is
        // allowed.
        try {
            int number = 0;
            (void)MsgKindIndex(message.Kind, number);
        } catch (const EConvertError&) {
        }
        // Asks from -1 to two past kMsgFieldsWritten, so indexes below zero and past the last
        // field run too.
        for (int n = -1; n <= kMsgFieldsWritten + 1; ++n)
            (void)MsgLineField(line, kMsgFieldSeparator, n);
        // Three fixed arguments, a string, an int and a double; specifiers that do not fit them
        // raise EConvertError.
        try {
            (void)Format(message.Text, {QStringLiteral("name"), 12, 3.5});
        } catch (const EConvertError&) {
        }
    }
    TMsgArray table;
    table.SetMessagesArray(lines);
    // Each derived column holds one entry per message line.
    FUZZ_EXPECT(table.MessagesText().Count() == table.MessagesArray().Count());
    FUZZ_EXPECT(table.DontShowAgainText().Count() == table.MessagesArray().Count());
    table.SetAllAgainFlags(true);
    // Writing the captions back through the setter must not change the number of lines.
    table.SetMessagesCaption(table.MessagesCaption().Lines());
    FUZZ_EXPECT(table.MessagesArray().Count() == lines.size());
    return 0;
}
