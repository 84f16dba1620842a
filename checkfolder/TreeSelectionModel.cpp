/*
 * Lets a caller-supplied rule veto moves of a tree's selection or current node. Both entry points
 * ask Allowed first and pass to the base class only when the rule agrees; a refusal returns
 * silently and leaves the selection unchanged.
 */
#include "TreeSelectionModel.h"

TTreeSelectionModel::TTreeSelectionModel(QAbstractItemModel* model, TCanChange canChange, QObject* parent)
    : QItemSelectionModel(model, parent)
    , FCanChange(std::move(canChange))
{
}

bool TTreeSelectionModel::Allowed(const QModelIndex& target) const
{
    // Without a rule, every move is allowed.
    return !FCanChange || FCanChange(target);
}

void TTreeSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    // The first range's top-left index stands for the whole selection. An empty selection is
    // judged as a move to no node.
    const QModelIndex target = selection.isEmpty() ? QModelIndex() : QModelIndex(selection.first().topLeft());
    // Selecting what is already the one selected node changes nothing and is never refused.
    const bool same = target.isValid() && isSelected(target) && selectedIndexes().size() == 1;
    // NoUpdate moves nothing, so the rule is not asked.
    if (command != QItemSelectionModel::NoUpdate && !same && !Allowed(target))
        return;
    QItemSelectionModel::select(selection, command);
}

void TTreeSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    // Setting the current index to itself passes without asking.
    if (index != currentIndex() && !Allowed(index))
        return;
    QItemSelectionModel::setCurrentIndex(index, command);
}
