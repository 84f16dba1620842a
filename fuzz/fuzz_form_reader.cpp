// Stored forms: the parse of the text form of a window's design, then its common properties
// applied to controls as a window that loads its design applies them.

#include "FuzzSupport.h"

#include "app/FormReader.h"
#include "rtl/SysUtils.h"

#include <QWidget>

using namespace rtl;

namespace {

// The seeds cover quoted text with doubled quotes, #-codes and + joins, negative numbers, sets,
// parenthesised lists, an exponent, nested and inherited objects, an empty object, and twelve
// objects nested in one another.
void WriteSeeds(const TSeedSink& sink)
{
    sink(QStringLiteral("form.dfm"),
        "object MsgForm: TMsgForm\n"
        "  Left = 192\n  Top = -107\n  Width = 435\n  Height = 300\n"
        "  Caption = 'It''s a form'#13#10 + 'second line'\n"
        "  Color = clBtnFace\n  Font.Name = 'MS Sans Serif'\n  Font.Height = -11\n"
        "  Font.Style = [fsBold, fsItalic]\n  OnCreate = FormCreate\n  Scale = 1.5E2\n"
        "  Lines.Strings = (\n    'one'\n    'two' + 'three')\n"
        "  object Panel1: TPanel\n    Left = 0\n    Visible = False\n    Enabled = True\n"
        "    TabOrder = 0\n    Hint = #65#66\n"
        "    inherited Button1: TButton\n      Caption = '&OK'\n    end\n"
        "  end\n"
        "end\n");
    sink(QStringLiteral("empty.dfm"), "object A: TForm\nend\n");
    sink(QStringLiteral("nested.dfm"), QByteArray("object A: T\n").repeated(12) + QByteArray("end\n").repeated(12));
}

// Walks the stored tree depth first and drops each property's result, so only a crash, a sanitizer
// report or an escaped exception counts.
void Apply(const TStoredObject& object, QWidget* control)
{
    for (const auto& [name, value] : object.Properties)
        (void)ApplyStoredControlProperty(control, name, value);
    for (const TStoredObject& child : object.Children) {
        // Each child gets a fresh widget parented to the current one; it is destroyed before the
        // next child, so the input's nesting sets the depth of live widgets.
        QWidget inner(control);
        Apply(child, &inner);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Widgets need QApplication, hence faWidgets.
    FuzzInitialize(argc, argv, WriteSeeds, TFuzzApplication::faWidgets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TStoredObject form;
    try {
        // Invalid UTF-8 becomes replacement characters, so every input reaches the parser as text.
        form = ParseStoredForm(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EReadError&) {
        return 0;
    }
    QWidget window;
    Apply(form, &window);
    return 0;
}
