#pragma once
// TTreeSelectionModel: the selection of a tree view with a veto: the tree's changing rule is asked
// before the selected node moves. Every path that moves the current node or the selection (the
// pointer, the keyboard, code) passes through here; while the veto refuses, the selection stays
// where it is.
//
// GUI thread only.

#include <QItemSelectionModel>

#include <functional>

class TTreeSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    // Answers whether the selection may move to target (invalid: to no node).
    using TCanChange = std::function<bool(const QModelIndex& target)>;

    TTreeSelectionModel(QAbstractItemModel* model, TCanChange canChange, QObject* parent = nullptr);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

private:
    bool Allowed(const QModelIndex& target) const;

    TCanChange FCanChange;
};
