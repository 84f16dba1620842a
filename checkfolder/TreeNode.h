#pragma once
// TTreeNode: one node of a TTreeNodes model, with the properties a folder tree reads and writes
// (caption, the object's identifier list, check state, icon indices, the expand button) and the
// navigation a folder tree needs (parent, siblings, tree order, level, absolute index). Nodes
// are made, added and deleted only through their TTreeNodes, which owns them.
//
// Setters tell the model, so every view shows the change. Operations that need a view
// (Expanded, Expand, Selected, DisplayRect...) ask the view the model is attached to
// (TTreeNodes::SetView) and answer false / do nothing without one.
//
// GUI thread only.

#include "CheckStates.h"
#include "shell/ShellIdList.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TTreeNodes;

class TTreeNode {
public:
    ~TTreeNode();
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    // The caption.
    const QString& Text() const { return FText; }
    void SetText(const QString& text);
    // The object's absolute identifier list. The node never frees it: its owner does.
    PItemIdList Data() const { return FData; }
    void SetData(PItemIdList data) { FData = data; }
    // The check state (CheckStates.h).
    int StateIndex() const { return FStateIndex; }
    void SetStateIndex(int state);
    // Icons: indices of the system image list; the overlay is -1 for none, 0 the first overlay.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int index);
    int OverlayIndex() const { return FOverlayIndex; }
    void SetOverlayIndex(int index);
    // The expand button is shown while this is set or the node has children. Adding a child
    // sets it.
    bool HasChildren() const { return FHasChildren || !FChildren.empty(); }
    void SetHasChildren(bool value);
    // A text its owner keeps with the node (the folder tree: the node's path, which never
    // changes while the node lives); empty until set.
    const QString& Cached() const { return FCached; }
    void SetCached(const QString& text) const { FCached = text; }
    // The shell attribute bits the node was added with (SFGAO_*); 0 when not from the shell.
    std::uint32_t ShellAttributes() const { return FShellAttributes; }
    void SetShellAttributes(std::uint32_t bits) { FShellAttributes = bits; }

    // nullptr for a top-level node.
    TTreeNode* Parent() const { return FParent; }
    // 0 for a top-level node.
    int Level() const;
    // Position among its siblings.
    int Index() const { return FIndex; }
    int Count() const { return static_cast<int>(FChildren.size()); }
    TTreeNode* Item(int index) const;
    TTreeNode* getFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front().get(); }
    TTreeNode* GetLastChild() const { return FChildren.empty() ? nullptr : FChildren.back().get(); }
    TTreeNode* getNextSibling() const;
    TTreeNode* getPrevSibling() const;
    // The next node in tree order: the first child, else the next sibling, else the next
    // sibling of the nearest ancestor that has one; nullptr after the last node.
    TTreeNode* GetNext() const;
    // The node after the last node of this one's subtree, in tree order; nullptr when none.
    TTreeNode* GetNextAfterSubtree() const;
    // Position in tree order counting every node, expanded or not; the first node is 0.
    int AbsoluteIndex() const;
    bool HasAsParent(const TTreeNode* ancestor) const;
    TTreeNodes* Owner() const { return FOwner; }

    // What the view shows.
    bool Expanded() const;
    // Expands (collapses) the node, and with recursive every loaded node below it; the view's
    // CanExpand / CanCollapse may refuse each one.
    void Expand(bool recursive);
    void Collapse(bool recursive);
    // Every ancestor is expanded (the node has a row in the view, perhaps scrolled away).
    bool IsVisible() const;
    bool Selected() const;
    // Expands the ancestors and scrolls the node into view.
    void MakeVisible();
    // The node's rectangle in the view's viewport: the whole row cell, or with textOnly the
    // caption's. Empty when the node has no row.
    QRect DisplayRect(bool textOnly) const;
    // Deletes the node and its descendants.
    void Delete();

private:
    friend class TTreeNodes;
    TTreeNode(TTreeNodes* owner, TTreeNode* parent);

    TTreeNodes* FOwner;
    TTreeNode* FParent;
    int FIndex = -1; // -1 while not yet added to the parent
    int FAbsoluteIndex = -1;
    QString FText;
    PItemIdList FData = nullptr;
    int FStateIndex = csNoCheckBox;
    int FImageIndex = -1;
    int FSelectedIndex = -1;
    int FOverlayIndex = -1;
    bool FHasChildren = false;
    std::uint32_t FShellAttributes = 0;
    mutable QString FCached;
    std::vector<std::unique_ptr<TTreeNode>> FChildren;
};
