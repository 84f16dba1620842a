// TestVelCheckFolder: the checkable folder tree beside a list box, with commands to save, load,
// count, list and reset the checked folders.
#include "TestVelCheckFolder10.h"
#include "app/Application.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("TestVelCheckFolder"));
    TForm1 form;
    form.show();
    return app.exec();
}
