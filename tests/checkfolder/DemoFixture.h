#pragma once
// The window of TestVelCheckFolder on the sandbox namespace of ShellSandbox, started in the
// sandbox's "work" folder (which SetUp makes) with message boxes and file dialogs answered by
// the double. Subclasses lay out their folders, then call StartForm.

#include "DialogDouble.h"
#include "Sandbox.h"
#include "ShellSandbox.h"
#include "TestVelCheckFolder10.h"
#include "VelCheckFolder12.h"

#include <QDir>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class DemoFixture : public ShellSandbox {
protected:
    void SetUp() override
    {
        ShellSandbox::SetUp();
        box.mkdir("work");
    }
    void TearDown() override
    {
        form.reset();
        ShellSandbox::TearDown();
    }
    void StartForm()
    {
        QDir::setCurrent(box.path() + "/work");
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        tree = form->CheckFolder;
    }
    TTreeNode* Node(const QString& path) const
    {
        return tree->Items().Item(tree->FindNodeIndex(tree->Items().GetFirstNode(), path));
    }
    QStringList ListLines() const
    {
        QStringList out;
        const QAbstractItemModel* lines = form->FolderListBox->model();
        for (int i = 0; i < lines->rowCount(); ++i)
            out << lines->index(i, 0).data().toString();
        return out;
    }
    int ListCount() const { return form->FolderListBox->model()->rowCount(); }

    CurrentDirGuard dirGuard;
    DialogDouble dialogs;
    std::unique_ptr<TForm1> form;
    TVelCheckFolder* tree = nullptr;
};
