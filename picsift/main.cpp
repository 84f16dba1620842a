// picsift: an image browser. Starts in the process's current folder.
#include "Viewmain.h"
#include "app/Application.h"

#include <QGuiApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Lumenfind?"));
    TViewForm form;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    return app.exec();
}
