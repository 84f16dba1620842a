/*
 * Parses the text form of stored objects by recursive descent over one string, keeping a position
 * and a line counter. parseObject reads a header, then property lines and nested objects until
 * 'end'; parseValue picks a value's kind by its first character. Every malformed input throws
 * EReadError naming the current line. ApplyStoredControlProperty then maps known property names
 * onto QWidget setters, taking a fixed frame off the outer sizes of top-level windows.
 */
#include "app/FormReader.h"

#include "rtl/SysUtils.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>

using namespace rtl;

namespace {

// Frame of a top-level window around its client area, as the stored outer sizes assume it
// (a 4-pixel border and a 19-pixel caption).
constexpr int kFrameWidth = 8;
// Width 4+4 for the side borders; height 4+4+19 for the borders and caption.
constexpr int kFrameHeight = 27;
constexpr int kMaxNesting = 100;

class Parser {
public:
    explicit Parser(const QString& text)
        : FText(text)
    {
    }

    // The root object is depth 1; each nested block adds one.
    TStoredObject parseObject(int depth = 1)
    {
        // Real forms nest panels a few levels deep; a file nesting thousands of blocks is broken
        // (or hostile) and would otherwise run the parser out of stack.
        if (depth > kMaxNesting)
            fail(QStringLiteral("objects nested more than %1 deep").arg(kMaxNesting));
        skipBlanks();
        const QString keyword = readWord();
        // 'inherited' opens a block just as 'object' does; both match case-insensitively.
        if (keyword.compare(u"object", Qt::CaseInsensitive) != 0
            && keyword.compare(u"inherited", Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("'object' expected"));
        TStoredObject obj;
        skipBlanks();
        // Name may be empty: "object : TForm1" passes, since ':' is checked only after it.
        obj.Name = readWord();
        skipBlanks();
        expect(u':');
        skipBlanks();
        obj.ClassName = readWord();
        for (;;) {
            skipBlanks();
            if (atEnd())
                fail(QStringLiteral("'end' expected"));
            // Saved so that a nested 'object' keyword is rewound and read again by the recursive
            // call, which expects to read it itself.
            const int save = FPos;
            const int saveLine = FLine;
            // Dotted, so a line such as Font.Name = 'Arial' gives the single property name
            // "Font.Name".
            const QString word = readDottedWord();
            if (word.compare(u"end", Qt::CaseInsensitive) == 0)
                return obj;
            if (word.compare(u"object", Qt::CaseInsensitive) == 0
                || word.compare(u"inherited", Qt::CaseInsensitive) == 0) {
                FPos = save;
                FLine = saveLine;
                obj.Children << parseObject(depth + 1);
                continue;
            }
            // A character that is neither a word character nor a dot leaves the word empty;
            // failing here keeps the loop from spinning without advancing.
            if (word.isEmpty())
                fail(QStringLiteral("property name expected"));
            skipBlanks();
            expect(u'=');
            skipBlanks();
            obj.Properties.append({word, parseValue()});
        }
    }

    void expectEnd()
    {
        skipBlanks();
        if (!atEnd())
            fail(QStringLiteral("text after the last 'end'"));
    }

private:
    bool atEnd() const { return FPos >= FText.size(); }
    // At the end a null QChar is returned, which matches none of the characters callers test for,
    // so they fail instead of reading past the text.
    QChar peek() const { return atEnd() ? QChar() : FText[FPos]; }

    [[noreturn]] void fail(const QString& what) const
    {
        // FLine counts the newlines skipped so far, starting at 1.
        throw EReadError(QStringLiteral("Error reading form, line %1: %2").arg(FLine).arg(what));
    }

    void skipBlanks()
    {
        // Every code unit up to space counts as blank, tabs and CR included; only LF advances the
        // line.
        while (!atEnd() && FText[FPos].unicode() <= 32) {
            if (FText[FPos] == u'\n')
                ++FLine;
            ++FPos;
        }
    }

    void expect(QChar c)
    {
        if (peek() != c)
            fail(QStringLiteral("'%1' expected").arg(c));
        ++FPos;
    }

    static bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

    QString readWord()
    {
        const int start = FPos;
        while (!atEnd() && isWordChar(FText[FPos]))
            ++FPos;
        return FText.mid(start, FPos - start);
    }

    QString readDottedWord()
    {
        const int start = FPos;
        while (!atEnd() && (isWordChar(FText[FPos]) || FText[FPos] == u'.'))
            ++FPos;
        return FText.mid(start, FPos - start);
    }

    // 'text' and #nn parts, joined with + across lines.
    QString parseString()
    {
        QString s;
        for (;;) {
            if (peek() == u'\'') {
                ++FPos;
                for (;;) {
                    if (atEnd() || peek() == u'\n')
                        fail(QStringLiteral("unterminated string"));
                    if (peek() == u'\'') {
                        // A doubled quote inside a string stands for one quote: 'it''s' gives
                        // it's.
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == u'\'') {
                            s += u'\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    s += FText[FPos++];
                }
            } else if (peek() == u'#') {
                ++FPos;
                // readWord also takes letters, so #1A fails the decimal conversion as a bad code;
                // codes above 0xFFFF, past one UTF-16 unit, fail too.
                const QString digits = readWord();
                bool ok = false;
                const uint code = digits.toUInt(&ok);
                if (!ok || code > 0xFFFF)
                    fail(QStringLiteral("bad character code"));
                s += QChar(static_cast<char16_t>(code));
            } else {
                return s;
            }
            // A + joins the next part, possibly on the next line; adjacent parts join too.
            const int save = FPos;
            const int saveLine = FLine;
            skipBlanks();
            if (peek() == u'+') {
                ++FPos;
                skipBlanks();
                if (peek() != u'\'' && peek() != u'#')
                    fail(QStringLiteral("string expected after '+'"));
                continue;
            }
            // Without a +, the skipped blanks and newlines are undone so the next token starts
            // where the string ended.
            FPos = save;
            FLine = saveLine;
            if (peek() != u'\'' && peek() != u'#')
                return s;
        }
    }

    // Called with the blanks before the value already skipped.
    QVariant parseValue()
    {
        const QChar c = peek();
        if (c == u'\'' || c == u'#')
            return parseString();
        if (c == u'(') {
            ++FPos;
            QStringList items;
            for (;;) {
                skipBlanks();
                if (peek() == u')') {
                    ++FPos;
                    return items;
                }
                // A string list holds only strings; numbers or identifiers in it fail.
                if (peek() != u'\'' && peek() != u'#')
                    fail(QStringLiteral("string expected in list"));
                items << parseString();
            }
        }
        if (c == u'[') {
            ++FPos;
            QStringList items;
            for (;;) {
                skipBlanks();
                if (peek() == u']') {
                    ++FPos;
                    return items;
                }
                const QString w = readWord();
                if (w.isEmpty())
                    fail(QStringLiteral("identifier expected in set"));
                items << w;
                skipBlanks();
                // Commas are optional between set members; two commas in a row leave an empty word
                // and fail.
                if (peek() == u',')
                    ++FPos;
            }
        }
        if (c == u'-' || c == u'+' || c.isDigit()) {
            const int start = FPos;
            ++FPos;
            // Only digits, dots and E follow the first character; a sign is taken only at the
            // start.
            while (!atEnd()
                && (FText[FPos].isDigit() || FText[FPos] == u'.' || FText[FPos] == u'E' || FText[FPos] == u'e'))
                ++FPos;
            const QString num = FText.mid(start, FPos - start);
            bool ok = false;
            // Integer first, so 12 and -5 become qlonglong, while 1.5 fails here and becomes a
            // double.
            const qlonglong i = num.toLongLong(&ok);
            if (ok)
                return i;
            const double d = num.toDouble(&ok);
            if (ok)
                return d;
            fail(QStringLiteral("bad number"));
        }
        if (isWordChar(c)) {
            // Identifiers stay dotted, so Form1.Button1 comes back as one string.
            const QString w = readDottedWord();
            return w;
        }
        fail(QStringLiteral("value expected"));
    }

    // Only a reference: the Parser must not outlive the text, which ParseStoredForm keeps alive
    // for the whole parse.
    const QString& FText;
    int FPos = 0;
    int FLine = 1;
};

} // namespace

TStoredObject ParseStoredForm(const QString& text)
{
    Parser p(text);
    // Exactly one root object; expectEnd then allows only blanks after its 'end'.
    TStoredObject root = p.parseObject();
    p.expectEnd();
    return root;
}

TStoredObject ReadStoredForm(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open stored form %1").arg(path));
    // The whole file is read at once and decoded as UTF-8.
    return ParseStoredForm(QString::fromUtf8(f.readAll()));
}

bool ApplyStoredControlProperty(QWidget* control, const QString& name, const QVariant& value)
{
    const bool topLevel = control->isWindow();
    if (name == u"Left") {
        control->move(static_cast<int>(value.toLongLong()), control->y());
    } else if (name == u"Top") {
        control->move(control->x(), static_cast<int>(value.toLongLong()));
    } else if (name == u"Width") {
        // A stored Width of 300 on a top-level window resizes its client area to 292; a child gets
        // 300 unchanged.
        const int w = static_cast<int>(value.toLongLong()) - (topLevel ? kFrameWidth : 0);
        control->resize(w, control->height());
    } else if (name == u"Height") {
        const int h = static_cast<int>(value.toLongLong()) - (topLevel ? kFrameHeight : 0);
        control->resize(control->width(), h);
    } else if (name == u"ClientWidth") {
        // Client sizes are applied as they stand, with no frame taken off.
        control->resize(static_cast<int>(value.toLongLong()), control->height());
    } else if (name == u"ClientHeight") {
        control->resize(control->width(), static_cast<int>(value.toLongLong()));
    } else if (name == u"Caption") {
        if (topLevel) {
            control->setWindowTitle(value.toString());
        } else {
            // A child's caption goes to its "text" property; a widget without one reports the
            // property as unknown.
            const int slot = control->metaObject()->indexOfProperty("text");
            if (slot < 0)
                return false;
            control->setProperty("text", value.toString());
        }
        if (control->accessibleName().isEmpty())
            control->setAccessibleName(QString(value.toString()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
    } else if (name == u"Hint") {
        control->setToolTip(value.toString());
    } else if (name == u"Visible") {
        // Identifiers arrive as QString; any value but True, in any case, hides the control.
        control->setVisible(value.toString().compare(u"True", Qt::CaseInsensitive) == 0);
    } else if (name == u"Enabled") {
        control->setEnabled(value.toString().compare(u"True", Qt::CaseInsensitive) == 0);
    } else if (name == u"Font.Name") {
        QFont f = control->font();
        f.setFamilies({value.toString()});
        control->setFont(f);
    } else if (name == u"Font.Height") {
        // A stored height is negative for a character height in pixels (positive would add the
        // internal leading); either way its size is the pixel size.
        QFont f = control->font();
        // A stored -11 gives an 11-pixel font; 0 still gives 1 pixel.
        f.setPixelSize(std::max(1, static_cast<int>(std::abs(value.toLongLong()))));
        control->setFont(f);
    } else if (name == u"Font.Style") {
        QFont f = control->font();
        // Sets arrive as QStringList; styles missing from the set are switched off.
        const QStringList styles = value.toStringList();
        f.setBold(styles.contains(u"fsBold"));
        f.setItalic(styles.contains(u"fsItalic"));
        f.setUnderline(styles.contains(u"fsUnderline"));
        f.setStrikeOut(styles.contains(u"fsStrikeOut"));
        control->setFont(f);
    } else if (name == u"TabOrder" || name == u"Color" || name == u"Font.Charset" || name == u"Font.Color"
        || name == u"OldCreateOrder" || name == u"PixelsPerInch" || name == u"TextHeight") {
        // Tab order follows creation order here; the colours are the style's own.
    } else {
        // False lets the caller handle the property itself.
        return false;
    }
    return true;
}
