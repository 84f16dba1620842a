// The folder tree from the keyboard and for screen readers: Space toggles the selected folder's
// box exactly as a click on it does, and the rows are checkable tree items with a toggle action.
#include "FakeFileList.h"
#include "PrintQtValues.h"
#include "TreeFixture.h"
#include "app/Screen.h"

#include <QAccessible>
#include <QHeaderView>
#include <QTest>

#include <map>

namespace {

class Keyboard : public TreeFixture {
protected:
    void TearDown() override
    {
        SetScreenCursor(crDefault);
        if (tree)
            tree->SetLinkToCheckFiles(nullptr);
        TreeFixture::TearDown();
    }
    // A new tree linked to the fake list, shown, with disk/P open (A, B, Temp loaded) and A open.
    void Prepare()
    {
        MakeTree(&list);
        tree->resize(500, 600);
        tree->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
        Open(disk + "/P/A");
        Node(disk + "/P")->Expand(false);
        Node(disk + "/P/A")->Expand(false);
        Node(disk + "/P/A")->MakeVisible(); // and its ancestors open
        tree->setFocus();
        QCoreApplication::processEvents();
    }
    // The state of every loaded node, by path (caption for those without a path).
    std::map<QString, int> States() const
    {
        std::map<QString, int> out;
        for (int i = 0; i < tree->Items().Count(); ++i) {
            const TTreeNode* n = tree->Items().Item(i);
            out[tree->GetNodePath(n) + "|" + n->Text()] = n->StateIndex();
        }
        return out;
    }
    struct Outcome {
        std::map<QString, int> states;
        QStringList calls;
        QString selected;
        bool operator==(const Outcome&) const = default;
    };
    // Selects `selected`, then toggles `target` by Space (target must be the selection) or by a
    // click on its box.
    Outcome Toggle(const QString& selected, bool bySpace)
    {
        Prepare();
        // Selected as a person does, by a click on the caption (which reads the folder).
        Node(selected)->MakeVisible();
        QCoreApplication::processEvents();
        const QPoint caption = Node(selected)->DisplayRect(true).center();
        QTest::mouseMove(tree->viewport(), caption);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, caption);
        EXPECT_EQ(tree->Selected(), Node(selected));
        list.calls.clear();
        if (bySpace) {
            QTest::keyClick(tree.get(), Qt::Key_Space);
        } else {
            const QPoint box = tree->StateBoxRect(Node(selected)).center();
            QTest::mouseMove(tree->viewport(), box);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box);
        }
        return {States(), list.calls, tree->GetNodePath(tree->Selected())};
    }

    FakeFileList list;
};

TEST_F(Keyboard, SpaceTogglesTheSelectedFolderAsAClickOnItsBox)
{
    // A folder with loaded children (one excluded), a leaf below it, and an excluded folder.
    for (const QString& target : {disk + "/P", disk + "/P/A/A1", disk + "/P/Temp"}) {
        const Outcome bySpace = Toggle(target, true);
        const Outcome byClick = Toggle(target, false);
        EXPECT_EQ(bySpace.states, byClick.states) << target.toStdString();
        EXPECT_EQ(bySpace.calls, byClick.calls) << target.toStdString();
        EXPECT_EQ(bySpace.selected, byClick.selected);
    }

    // What that is: P and its sub-folders checked, Temp still excluded, the drive partly
    // checked, and the linked list of the selected P told, with no folder read again.
    Toggle(disk + "/P", true);
    EXPECT_EQ(Node(disk + "/P")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/P/A/A1")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/P/Temp")->StateIndex(), csExcluded);
    EXPECT_EQ(Node(disk)->StateIndex(), csPartlyChecked);
    EXPECT_EQ(list.calls, QStringList({"checkall checked forget"}));
    EXPECT_EQ(tree->CheckedFolderCount(), 5); // P, A, A1, A2, B
    QTest::keyClick(tree.get(), Qt::Key_Space);
    EXPECT_EQ(Node(disk + "/P")->StateIndex(), csUnchecked);
    EXPECT_EQ(Node(disk + "/P/A/A1")->StateIndex(), csUnchecked);
    EXPECT_EQ(Node(disk)->StateIndex(), csUnchecked);

    // A partly checked folder becomes checked, as a click makes it.
    Toggle(disk + "/P/A/A1", true);
    tree->SetSelected(Node(disk + "/P"));
    ASSERT_EQ(Node(disk + "/P")->StateIndex(), csPartlyChecked);
    QTest::keyClick(tree.get(), Qt::Key_Space);
    EXPECT_EQ(Node(disk + "/P")->StateIndex(), csChecked);
}

TEST_F(Keyboard, SpaceChangesNothingWithoutABoxToToggle)
{
    Prepare();
    const auto before = States();
    tree->SetSelected(Node(disk + "/P/Temp"));
    QTest::keyClick(tree.get(), Qt::Key_Space);
    tree->SetSelected(Node("Computer"));
    QTest::keyClick(tree.get(), Qt::Key_Space);
    tree->SetCheckBoxes(false);
    tree->SetSelected(Node(disk + "/P"));
    QTest::keyClick(tree.get(), Qt::Key_Space);
    EXPECT_EQ(States(), before);
    EXPECT_EQ(tree->Selected(), Node(disk + "/P")) << "nor does Space move the selection";
}

QAccessibleInterface* ItemNamed(QAccessibleInterface* tree, const QString& name)
{
    for (int i = 0; i < tree->childCount(); ++i)
        if (QAccessibleInterface* c = tree->child(i);
            c && c->role() == QAccessible::TreeItem && c->text(QAccessible::Name) == name)
            return c;
    return nullptr;
}

TEST_F(Keyboard, ScreenReadersSeeCheckableItemsWithAToggleAction)
{
    Prepare();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree.get());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->role(), QAccessible::Tree);
    EXPECT_EQ(view->text(QAccessible::Name), "Folders");
    QAccessibleInterface* p = ItemNamed(view, "P");
    QAccessibleInterface* a = ItemNamed(view, "A");
    QAccessibleInterface* temp = ItemNamed(view, "Temp");
    QAccessibleInterface* computer = ItemNamed(view, "Computer");
    ASSERT_TRUE(p && a && temp && computer) << [view] {
        QStringList names;
        for (int i = 0; i < view->childCount(); ++i)
            names << (view->child(i) ? view->child(i)->text(QAccessible::Name) : "-");
        return names.join('|').toStdString();
    }();
    EXPECT_EQ(p->parent(), view);
    EXPECT_EQ(view->child(view->indexOfChild(a)), a);
    EXPECT_EQ(view->childAt(a->rect().center().x(), a->rect().center().y()), a);

    EXPECT_TRUE(p->state().checkable);
    EXPECT_TRUE(p->state().expanded);
    EXPECT_FALSE(p->state().checked);
    EXPECT_EQ(p->text(QAccessible::Description), "");
    EXPECT_FALSE(computer->state().checkable);
    EXPECT_FALSE(temp->state().checkable);
    EXPECT_EQ(temp->text(QAccessible::Description), "excluded");
    ASSERT_TRUE(temp->actionInterface());
    EXPECT_TRUE(temp->actionInterface()->actionNames().isEmpty());
    ASSERT_TRUE(a->actionInterface());
    EXPECT_EQ(a->actionInterface()->actionNames(), QStringList {QAccessibleActionInterface::toggleAction()});

    // Toggling A by its action: the click's propagation.
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(a->state().checked);
    EXPECT_EQ(Node(disk + "/P/A/A2")->StateIndex(), csChecked);
    EXPECT_TRUE(p->state().checkStateMixed);
    EXPECT_FALSE(p->state().checked);

    // The current row is the focused child, at the index Qt's own focus events give it (the
    // row's place on show after the header).
    tree->SetSelected(Node(disk + "/P/B"));
    QAccessibleInterface* b = ItemNamed(view, "B");
    ASSERT_TRUE(b);
    EXPECT_EQ(view->focusChild(), b);
    EXPECT_TRUE(b->state().focused && b->state().selected);
    int row = 0;
    for (QModelIndex i = tree->model()->index(0, 0); i.isValid() && i != tree->currentIndex(); i = tree->indexBelow(i))
        ++row;
    EXPECT_EQ(view->indexOfChild(b), row + 1);

    // Rows come and go with their folders.
    Node(disk + "/P")->Collapse(false);
    EXPECT_EQ(ItemNamed(view, "B"), nullptr);
    EXPECT_EQ(view->child(view->childCount()), nullptr);
    EXPECT_EQ(view->child(0)->object(), tree->header());
}

} // namespace
