// The pointer and the keyboard of TVelCheckFolder: hit testing, the control's hooks (MouseMove,
// Click, DblClick, Change, KeyDown, KeyUp, CanExpand, CanCollapse) and the Qt events that drive
// them. The pointer's last move decides what a click does: on a check box it toggles the box and
// a press neither selects, expands nor collapses; on the button, icon or caption it loads the
// node's sub-folders. Every expanding key loads them first.
//
// GUI thread only.

#include "VelCheckFolder12.h"

#include "FolderNodeDelegate.h"
#include "app/Screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>

#include <utility>

// --- Hit testing ---

TTreeNode* TVelCheckFolder::GetNodeAt(int x, int y) const
{
    return NodeOf(indexAt(QPoint(x, y)));
}

int TVelCheckFolder::GetHitTestInfoAt(int x, int y) const
{
    const QModelIndex index = indexAt(QPoint(x, y));
    if (!index.isValid())
        return htNowhere;
    const TTreeNode* node = NodeOf(index);
    const QRect cell = visualRect(index);
    if (x < cell.left()) {
        // The expand button lies in the last indentation step before the cell.
        const bool hasButton = node->HasChildren() && (rootIsDecorated() || node->Parent());
        return hasButton && x >= cell.left() - indentation() ? htOnItemButton : htOnItemIndent;
    }
    const TFolderNodeDelegate::TLayout l = TFolderNodeDelegate::Layout(
        cell, FDelegate->ShowsState(node->StateIndex()), fontMetrics().horizontalAdvance(node->Text()));
    if (!l.state.isEmpty() && x >= l.state.left() && x <= l.state.right())
        return htOnItemStateIcon;
    if (x >= l.icon.left() && x <= l.icon.right())
        return htOnItemIcon;
    if (x >= l.icon.right() && x <= l.label.right())
        return htOnItemLabel;
    return htOnItemRight;
}

QRect TVelCheckFolder::StateBoxRect(const TTreeNode* node) const
{
    if (!node || !node->IsVisible())
        return {};
    const QRect cell = visualRect(FItems->IndexOf(node));
    if (cell.isEmpty())
        return {};
    return TFolderNodeDelegate::Layout(cell, FDelegate->ShowsState(node->StateIndex()), 0).state;
}

// --- Hooks ---

bool TVelCheckFolder::TreeChanging(TTreeNode*)
{
    return FAllowChange;
}

bool TVelCheckFolder::CanExpand(TTreeNode*)
{
    return FAllowChange;
}

bool TVelCheckFolder::CanCollapse(TTreeNode*)
{
    return FAllowCollapse;
}

void TVelCheckFolder::MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    FAllowChange = true;
    FAllowCollapse = true;
    FHitOnStateIcon = FHitOnIcon = FHitOnButton = FHitOnLabel = false;
    if (ScreenCursor() == crHourGlass)
        return;
    FHotNode = GetNodeAt(x, y);
    const int hit = GetHitTestInfoAt(x, y);
    if (hit & htOnItemStateIcon) {
        FAllowChange = false;
        FAllowCollapse = false;
        FHitOnStateIcon = true;
        SetScreenCursor(crPencil);
    } else {
        SetScreenCursor(crDefault);
    }
    FHitOnIcon = hit & htOnItemIcon;
    FHitOnButton = hit & htOnItemButton;
    FHitOnLabel = hit & htOnItemLabel;
}

void TVelCheckFolder::Change()
{
    if (!FFirstChange) {
        FFolderChanged = true;
        if (FLinkedList)
            FLinkedList->ClearFiles();
    }
    FFirstChange = false;
    TTreeNode* node = Selected();
    if (!node)
        return;
    FHotNode = node;
    FCurrentFolderId = node->Data();
    if (node->Data()) {
        FCurrentPath = node->StateIndex() != csNoCheckBox ? GetNodePath(node) : node->Text();
        if (FChangeFolderEvent)
            FChangeFolderEvent(FCurrentPath);
    }
}

void TVelCheckFolder::AutoExpandSelection(TTreeNode* now, TTreeNode* before)
{
    if (before && before != now && !(now && now->HasAsParent(before)))
        before->Collapse(false);
    if (now)
        now->Expand(false);
}

void TVelCheckFolder::Click()
{
    FExpandedByClick = false;
    if (FHotNode) {
        if (FHitOnButton || FHitOnIcon || FHitOnLabel) {
            TTreeNode* hot = FHotNode;
            const bool onButton = FHitOnButton;
            // Volumes and virtual folders show all their items; folders only their folders.
            const bool allItems = IsDriveOrVirtualPath(GetNodePath(hot));
            if (!hot->getFirstChild() && LoadChildren(hot, allItems)) {
                FExpandedByClick = true;
                if (onButton)
                    hot->Expand(false);
            }
        } else if (FHitOnStateIcon) {
            ClickCheckBox(FHotNode);
        }
        if (FFolderChanged)
            ReadSelectedFolder();
    }
    FFolderChanged = false;
}

void TVelCheckFolder::ReadSelectedFolder()
{
    if (FLinkedList && FFolderChanged)
        FLinkedList->ReadFolder(FCurrentFolderId, FCurrentPath, true, NodeChecked());
    FFolderChanged = false;
}

void TVelCheckFolder::ClickCheckBox(TTreeNode* node)
{
    if (!node)
        return;
    ToggleCheck(node);
    // The list of the selected folder follows its new state.
    if (FLinkedList && node->Selected())
        FLinkedList->CheckAllFiles(node->StateIndex(), false);
}

void TVelCheckFolder::DblClick()
{
    FDblClickExpanded = false;
    if ((FHitOnIcon || FHitOnLabel) && FExpandedByClick && FHotNode) {
        FHotNode->Expand(false);
        FDblClickExpanded = FHotNode->Expanded();
    }
}

void TVelCheckFolder::KeyDown(int key, Qt::KeyboardModifiers)
{
    FAllowChange = false;
    // Every key that expands loads the sub-folders first.
    if ((key == Qt::Key_Right || key == Qt::Key_Plus || key == Qt::Key_Asterisk) && Selected())
        LoadChildren(Selected(), true);
    FAllowChange = true;
}

void TVelCheckFolder::KeyUp(int, Qt::KeyboardModifiers)
{
    if (FAllowChange && FLinkedList)
        FLinkedList->ReadFolder(FCurrentFolderId, FCurrentPath, false, NodeChecked());
}

// --- Qt events to hooks ---

void TVelCheckFolder::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    MouseMove(event->modifiers(), pos.x(), pos.y());
    QTreeView::mouseMoveEvent(event);
}

void TVelCheckFolder::PressOrMove(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    // A press is judged where it happens: the tree may have scrolled under a resting pointer
    // since its last move, and a stale hot node would toggle the wrong box.
    MouseMove(modifiers, pos.x(), pos.y());
}

void TVelCheckFolder::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        PressOrMove(pos, event->modifiers());
        FLeftPressed = true;
        FInDoubleClick = false;
    }
    if (FHitOnStateIcon) {
        // A press on a check box neither selects, expands nor collapses.
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (FHitOnButton && FHotNode && !(FHotNode->Expanded() ? CanCollapse(FHotNode) : CanExpand(FHotNode)))
        return;
    QTreeView::mousePressEvent(event);
}

void TVelCheckFolder::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !std::exchange(FLeftPressed, false))
        return;
    if (std::exchange(FInDoubleClick, false))
        return; // the release that ends a double-click is no click of its own
    if (viewport()->rect().contains(event->position().toPoint()))
        Click();
}

void TVelCheckFolder::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    PressOrMove(pos, event->modifiers());
    FLeftPressed = true;
    if (FHitOnStateIcon) {
        // Each click on a box toggles it, however fast the clicks come.
        FInDoubleClick = false;
        return;
    }
    FInDoubleClick = true;
    DblClick();
    // The double-click's own expansion toggle would undo the expansion just made.
    const bool toggles = expandsOnDoubleClick();
    if (FDblClickExpanded)
        setExpandsOnDoubleClick(false);
    else if (FHotNode && (FHotNode->Expanded() ? !CanCollapse(FHotNode) : !CanExpand(FHotNode)))
        setExpandsOnDoubleClick(false);
    QTreeView::mouseDoubleClickEvent(event);
    setExpandsOnDoubleClick(toggles);
}

bool TVelCheckFolder::GateExpansionKey(QKeyEvent* event)
{
    TTreeNode* node = Selected();
    if (!node)
        return true;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
    case Qt::Key_Asterisk: return node->Expanded() || !node->HasChildren() || CanExpand(node);
    case Qt::Key_Left:
    case Qt::Key_Minus: return !node->Expanded() || CanCollapse(node);
    default: return true;
    }
}

void TVelCheckFolder::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event->key(), event->modifiers());
    if (!GateExpansionKey(event)) {
        event->accept();
        return;
    }
    TTreeNode* node = Selected();
    const int key = event->key();
    if (node && !node->Expanded() && (key == Qt::Key_Right || key == Qt::Key_Plus || key == Qt::Key_Asterisk)
        && node->HasChildren() && !node->getFirstChild()) {
        event->accept(); // nothing to show: the node stays closed with its button
        return;
    }
    if (key == Qt::Key_Space && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The selected folder's box, as a click on it; without boxes shown there is none.
        if (node && FBoxesShown && !event->isAutoRepeat())
            ClickCheckBox(node);
        FSpaceToggled = true;
        event->accept();
        return;
    }
    if (node && key == Qt::Key_Asterisk) {
        // Every loaded folder below opens; one whose sub-folders are not loaded stays closed.
        node->Expand(true);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TVelCheckFolder::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && FSpaceToggled) {
        FSpaceToggled = event->isAutoRepeat();
        event->accept();
        return;
    }
    if (!event->isAutoRepeat())
        KeyUp(event->key(), event->modifiers());
    QTreeView::keyReleaseEvent(event);
}
