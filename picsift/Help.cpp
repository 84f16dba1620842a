/*
 * Builds the help window: a fixed-size dialog whose only child is a read-only, word-wrapped text
 * view filled from the kParagraphs table. HelpLines flattens the table into lines, and the
 * constructor joins them with newlines into the view. The event override lets the dialog handle
 * each event first and then, on activation, calls FormActivate, so the window goes back to the
 * screen's top-right corner whenever it is activated again.
 */
#include "Help.h"

#include "app/Screen.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Paragraphs of the help, each a list of lines; blanks at the ends of lines are part of it.
const std::vector<std::vector<const char*>> kParagraphs = {
    {" Select a drive with the drive combo box."},
    {" Double click in the directory list box to change directory."},
    {" Select File Type to set the type of images to display. Use the",
        " Image Display option to set the number of images to show in", " the image page."},
    {" If you select a directory that has the selected image type",
        " they are displayed on the right in the image page."},
    {" Use the navigator buttons to move through the images pages.",
        " You can also use Page Up and Page Down keys to move between",
        " the image page or single images in full screen mode."},
    {" Double clicking a file name in the file list will make", " it the first image in the image display window."},
    {" Click an image in the image page to bring up the options.", " They are :-"},
    {" Show In Screen", " Veiw image in full the screen, if larger than the screen it is", " reduced to fit."},
    {" Show Full Size", " View full screen display 'as is' even if larger than the screen."},
    {" Details", " Show the file details such as name, size and date."},
    {" Print As Is", " Print the image 'as is'. If it is larger than the page,", " only part of it will print."},
    {" Print Full Page", " Print maximized to fit into the printed page."},
    {" Copy To Clipboard", " For pasting the image into another application."},
    {" Save", " Save image file as a Bitmap or Jpeg.", " DOES NOT AFFECT THE ORIGINAL FILE unless you",
        " deliberately overwrite it."},
    {" Copy To", " Use this to make a copy of the image file and", " save anywhere you want."},
    {" Slide Show", " Select Side Show to display and cycle through the files in",
        " the currently selected directory. If you are in the search area",
        " all the files in the found listbox are displayed."},
    {" Select the number of seconds to display.", " Check the Include Sub Directories box to also display images",
        " in any sub directories if you are not in the search area."},
    {" Searching", " Select the search button to create your own search requirements.",
        " The search is confined to the file types selected."},
    {" In the search box enter the some part of the file name you want",
        " or leave blank to search for all instances of the file type."},
    {" Do not add file extensions."},
    {" When you start a search it begins looking in the",
        " currently selected directory and then its sub directories."},
    {" Select search and the hourglass cursor appears will searching.",
        " Any matches will appear in the search list box and images", " are display on the image page."},
};

} // namespace

QStringList THelpForm::HelpLines()
{
    // The text opens with a blank line, and each later paragraph gets one before it; e.g.
    // paragraphs of 1 and 3 lines give blank, line, blank, line, line, line.
    QStringList lines {QString()};
    for (size_t p = 0; p < kParagraphs.size(); ++p) {
        if (p > 0)
            lines << QString();
        // Latin-1 maps each byte to one character, so the leading space of every line stays in the
        // text.
        for (const char* line : kParagraphs[p])
            lines << QString::fromLatin1(line);
    }
    return lines;
}

THelpForm::THelpForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral(" Lumenfind Help"));
    setAccessibleName(QStringLiteral("Lumenfind Help"));
    // CustomizeWindowHint drops the default title bar buttons, leaving only the title and the
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(395, 550);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Help"));
    Memo1->setReadOnly(true);
    // Word wrap under a vertical scroll bar: a line longer than the window goes on below.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines break at word boundaries, and inside a word only when that word alone is wider than
    // the view.
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setPlainText(HelpLines().join(u'\n'));
    // The zero-margin layout makes the text view fill the whole fixed-size dialog.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

bool THelpForm::event(QEvent* event)
{
    // The base handling comes first and its result is returned unchanged; the move is only added
    // to it.
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return result;
}

// frameGeometry includes the window frame, so the frame's right edge ends 10 pixels from the
// screen's right; e.g. a screen 1920 wide and a frame 411 wide give x = 1920 - 411 - 10 = 1499.
void THelpForm::FormActivate()
{
    // The screen's top-right corner, 10 pixels in.
    move(ScreenSize().width() - frameGeometry().width() - 10, 10);
}
