/*
 * Checks the stored-form reader. ParseStoredForm turns text made of nested "object Name: Class ...
 * end" blocks into a TStoredObject tree, which holds the name, the class, the properties as
 * ordered name/value pairs, and the child objects. On malformed text, or on nesting deeper than
 * 100, it throws an Exception whose message names the line. ApplyStoredControlProperty puts one
 * stored property onto a QWidget and returns whether it knew the property's name.
 */
#include "PrintQtValues.h"
#include "app/FormReader.h"
#include "rtl/SysUtils.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace rtl;

namespace {

TEST(StoredForm, ParsesObjectsPropertiesAndValuesInOrder)
{
    // The text uses each kind of value: an integer, a quoted string with a doubled quote, #39
    // pieces and a + continuation, a negative float, a bracketed set, a bare identifier, and a
    // parenthesised string list inside a child.
    const TStoredObject form = ParseStoredForm(R"(object Form1: TForm1
  Left = 227
  Caption = 'It''s '#39'here'#39 +
    ' joined'
  Scale = -1.5
  Font.Style = [fsBold, fsItalic]
  OnCreate = FormCreate
  object Button1: TButton
    Caption = 'Run'
  end
  object Arr: TMsgArray
    Lines.Strings = (
      'a||b'
      ''
      'c')
  end
end
)");
    EXPECT_EQ(form.Name, "Form1");
    EXPECT_EQ(form.ClassName, "TForm1");
    // Five properties: Font.Style counts as one, under its dotted name, and the nested objects go
    // to Children, not here.
    ASSERT_EQ(form.Properties.size(), 5);
    EXPECT_EQ(form.Properties[0].first, "Left");
    EXPECT_EQ(form.Properties[0].second.toLongLong(), 227);
    // 'It''s ' gives It's plus a space, each #39 gives a quote mark, and the + joins ' joined',
    // which yields "It's 'here' joined".
    EXPECT_EQ(form.Properties[1].second.toString(), "It's 'here' joined");
    EXPECT_DOUBLE_EQ(form.Properties[2].second.toDouble(), -1.5);
    EXPECT_EQ(form.Properties[3].second.toStringList(), QStringList({"fsBold", "fsItalic"}));
    EXPECT_EQ(form.Properties[4].second.toString(), "FormCreate");
    ASSERT_EQ(form.Children.size(), 2);
    EXPECT_EQ(form.Children[1].Properties[0].first, "Lines.Strings");
    // The list keeps '' as an empty string and passes || through unchanged.
    EXPECT_EQ(form.Children[1].Properties[0].second.toStringList(), QStringList({"a||b", "", "c"}));
}

TEST(StoredForm, MalformedTextNamesTheLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"object A: TA\n  X = 'open\nend\n", "Error reading form, line 2: unterminated string"},
        {"object A: TA\n  X = 1\n", "Error reading form, line 3: 'end' expected"},
        {"thing A: TA\nend\n", "Error reading form, line 1: 'object' expected"},
        {"object A: TA\n  X = (\n 1)\nend\n", "Error reading form, line 3: string expected in list"},
        {"object A: TA\nend\nextra", "Error reading form, line 3: text after the last 'end'"},
    };
    // Every case must throw; ADD_FAILURE marks a case that parsed. Each line number counts from 1,
    // and for missing input the number is that of the line after the text, as in the 'end'
    // expected case.
    for (const auto& c : cases) {
        try {
            ParseStoredForm(c.text);
            ADD_FAILURE() << c.text;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(StoredForm, DeepNestingIsAnErrorNotAStackOverflow)
{
    const auto nested = [](int depth) {
        QString text;
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("object A%1: TPanel\n").arg(i);
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("end\n");
        return text;
    };
    // 100 levels are accepted, and the top object has exactly one child.
    EXPECT_EQ(ParseStoredForm(nested(100)).Children.size(), 1);
    try {
        ParseStoredForm(nested(20000));
        ADD_FAILURE() << "20,000 nested objects were accepted";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Error reading form, line 101: objects nested more than 100 deep");
    }
}

TEST(StoredForm, ControlPropertiesReachTheWidget)
{
    QWidget window;
    auto* button = new QPushButton(&window);
    // Integers are passed as long long, the type that parsed integers carry (see toLongLong
    // above).
    EXPECT_TRUE(ApplyStoredControlProperty(button, "Left", 52LL));
    EXPECT_TRUE(ApplyStoredControlProperty(button, "Top", 84LL));
    EXPECT_TRUE(ApplyStoredControlProperty(button, "Width", 169LL));
    EXPECT_TRUE(ApplyStoredControlProperty(button, "Height", 25LL));
    EXPECT_TRUE(ApplyStoredControlProperty(button, "Caption", QString("Run &test && more")));
    EXPECT_EQ(button->geometry(), QRect(52, 84, 169, 25));
    EXPECT_EQ(button->text(), "Run &test && more");
    // The text keeps the ampersands as given. The accessible name drops a single & and turns &&
    // into one &.
    EXPECT_EQ(button->accessibleName(), "Run test & more");
    // An unknown name returns false rather than throwing.
    EXPECT_FALSE(ApplyStoredControlProperty(button, "NoSuchThing", 1LL));

    EXPECT_TRUE(ApplyStoredControlProperty(&window, "Width", 280LL));
    EXPECT_TRUE(ApplyStoredControlProperty(&window, "Height", 142LL));
    EXPECT_TRUE(ApplyStoredControlProperty(&window, "Caption", QString("Form1")));
    // An outer 280 by 142 gives 272 by 115, so the frame takes 8 in width and 27 in height.
    EXPECT_EQ(window.size(), QSize(272, 115)); // outer size less the frame
    EXPECT_EQ(window.windowTitle(), "Form1");
}

} // namespace
