#pragma once
// A main window over a folder the test makes: the process's current folder is the sandbox while
// the window lives, message boxes go to a double, beeps are counted.

#include "DetailPanel.h"
#include "DialogDouble.h"
#include "GoodBye.h"
#include "Sandbox.h"
#include "SearchPanel.h"
#include "SlidePanel.h"
#include "Viewmain.h"
#include "WaitFor.h"
#include "app/RadioGroup.h"
#include "app/Screen.h"
#include "folders/FileListBox.h"
#include "pictures/Image.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <memory>

// A picture file of w x h pixels in a colour (format from the extension: JPG, BMP, ICO).
inline QString MakePicture(const Sandbox& box, const QString& name, int w, int h, QColor colour = Qt::darkCyan)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QPainter p(&img);
    p.setPen(Qt::yellow);
    p.drawLine(0, 0, w - 1, h - 1);
    p.end();
    const QString path = box.file(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString ext = name.section('.', -1).toLower();
    const char* format = ext == "bmp" ? "BMP" : ext == "ico" ? "ICO" : "JPG";
    if (!img.save(path, format))
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

// Until the window's page is filled (its cells fill from the event loop as their decodes end).
// Closing the window leaves the goodbye window up for its second: a test that closes the
// window closes that too before it ends.
inline void CloseGoodbye()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* gb = qobject_cast<TGBForm*>(w))
            gb->close();
}

inline void WaitForPage(const TViewForm& form)
{
    WaitFor([&form] { return !form.PageFilling(); }, 20000);
}

// Until the search asked for has ended and the page of its finds is filled.
inline void WaitForSearch(const TViewForm& form)
{
    WaitFor([&form] { return !form.Searching() && !form.PageFilling(); }, 20000);
}

class ViewFixture {
public:
    explicit ViewFixture(const Sandbox& box)
    {
        QDir::setCurrent(box.path());
        SetBeepHook([this](TBeepKind) { ++beeps; });
        form = std::make_unique<TViewForm>();
    }
    ~ViewFixture()
    {
        form.reset();
        SetBeepHook(nullptr);
    }

    // The page's cells' hints, cells 1..PageSize.
    QStringList hints() const
    {
        QStringList h;
        for (int n = 1; n <= form->PageSize; ++n)
            h << form->Cell(n)->Hint();
        return h;
    }
    void setPageSize(int itemIndex)
    {
        form->rdgCount->SetItemIndex(itemIndex);
        WaitForPage(*form);
    }
    void settle() const { WaitForPage(*form); }
    void setType(int itemIndex)
    {
        form->rdgType->SetItemIndex(itemIndex);
        WaitForPage(*form);
    }

    CurrentDirGuard cwd;
    DialogDouble dialogs;
    int beeps = 0;
    std::unique_ptr<TViewForm> form;
};
