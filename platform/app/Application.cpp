#include "app/Application.h"

#include "app/Dialogs.h"
#include "rtl/SysUtils.h"

namespace {
TApplication* gApplication = nullptr;
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    gApplication = this;
    FTitle = applicationName();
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

void TApplication::HandleException()
{
    try {
        throw;
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(Exception(QStringLiteral("Unknown failure")));
    }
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
