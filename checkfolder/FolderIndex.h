#pragma once
// TFolderIndex: the folder tree's nodes by path, so that a look-up by path costs no walk, and so
// that the nodes of one folder can be found together. The same folder may show under several
// nodes (the documents folder under Documents and under its volume, a volume under Computer and
// under "/"): those are its twin nodes, and they share one check (FolderChecks.h).
//
// The tree adds every subtree that is inserted and removes every subtree about to be removed;
// paths never change while a node lives, so the index stays right. Paths compare exactly.
//
// GUI thread only (the tree's).

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class TTreeNode;

class TFolderIndex {
public:
    using TPathOf = std::function<QString(const TTreeNode*)>;

    // pathOf gives a node's path (the tree's GetNodePath).
    explicit TFolderIndex(TPathOf pathOf);

    // Every node of the subtree below top (top included) that has an identifier list.
    void AddSubtree(TTreeNode* top);
    void RemoveSubtree(TTreeNode* top);
    void Clear() { FNodesByPath.clear(); }

    // A node of a file-system folder (not the root, whose path is the Desktop folder's but which
    // shows the special folders, not the Desktop's own).
    static bool IsFolderNode(const TTreeNode* node);
    // The node and every other loaded node of the same file-system folder, in no particular
    // order; only the node itself for a node that is no file-system folder.
    QList<TTreeNode*> FolderNodes(TTreeNode* node) const;
    // The state of a loaded folder node of the path; 0 when there is none.
    int FolderState(const QString& path) const;
    // The first file-system folder node of a path in tree order (never the root); nullptr.
    TTreeNode* FindFolderNode(const QString& path) const;
    // The lowest absolute index, from fromIndex on, of a node of the path (one trailing
    // separator ignored); -1 when there is none.
    int FirstIndexOf(const QString& path, int fromIndex) const;

private:
    TPathOf FPathOf;
    QHash<QString, QList<TTreeNode*>> FNodesByPath;
};
