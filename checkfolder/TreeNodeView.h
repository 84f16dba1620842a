#pragma once
// TTreeNodeView: what a TTreeNodes model asks of the view that shows it, so that a node can
// answer whether it is expanded or selected, and be expanded or scrolled to, as the class
// library's tree nodes can. The view decides (it may refuse an expansion).

#include <QRect>

class TTreeNode;

class TTreeNodeView {
public:
    virtual bool IsNodeExpanded(const TTreeNode* node) const = 0;
    virtual void ExpandNode(TTreeNode* node) = 0;
    virtual void CollapseNode(TTreeNode* node) = 0;
    virtual bool IsNodeSelected(const TTreeNode* node) const = 0;
    virtual void MakeNodeVisible(TTreeNode* node) = 0;
    virtual QRect NodeDisplayRect(const TTreeNode* node, bool textOnly) const = 0;
    // Repainting is held back while updating (TTreeNodes::BeginUpdate) and done once after.
    virtual void SetNodesUpdating(bool updating) = 0;

protected:
    ~TTreeNodeView() = default;
};
