#include "Application.h"

#include "Dialogs.h"
#include "SysUtils.h"

#include <QSettings>

namespace {
TApplication* gApplication = nullptr;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    gApplication = this;
    FTitle = applicationName();
    // The programs keep no settings, but Qt's file dialog reads and writes the user's
    // QtProject.conf on its own. The user's settings of every format are looked for in a folder
    // that cannot exist, so nothing is read from or written to it.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

TApplication* TApplication::Instance()
{
    return gApplication;
}

TApplication* Application()
{
    return gApplication;
}

void TApplication::SetTitle(const QString& title)
{
    FTitle = title;
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const std::exception& e)
{
    QString text;
    if (auto* ex = dynamic_cast<const Exception*>(&e))
        text = ex->Message();
    else
        text = QString::fromUtf8(e.what());
    Dialogs().MessageBox(text, FTitle, TMsgDlgType::mtError);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(Exception(QStringLiteral("Unknown failure")));
    }
    return false;
}
