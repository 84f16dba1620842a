#pragma once
// TSearchPanel: the main window's search panel over its file panel: the text names begin with,
// the picture type, Search and Cancel, the count found and the found list. Its buttons are
// reported; the search itself is the window's. Window thread only.

#include <QFrame>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListView;
class TFileNameModel;
class QPushButton;
class TRadioGroup;

class TSearchPanel : public QFrame {
    Q_OBJECT
public:
    // Made over parent (the file panel), as high as it.
    explicit TSearchPanel(QWidget* parent);

    // Fills the found list with lines, each shown as its file name reads (one model reset).
    void ShowLines(const QStringList& lines);
    // The panel and its found list follow the file panel's height.
    void FitHeight(int height);

    QPushButton* btnSClose;
    QLineEdit* edtSearch;
    TRadioGroup* rdgExt;
    QPushButton* btnFSearch;
    QPushButton* btnFCancel;
    QLabel* lblFound;
    QListView* lbxFileSearch;
    // The found list's lines, one row each.
    TFileNameModel* FoundLines;

signals:
    // Search pressed, or Return in the text while Search is offered.
    void searchClicked();
    void cancelClicked();
    void closeClicked();
};
