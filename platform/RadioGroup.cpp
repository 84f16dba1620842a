/*
 * Shows one radio button per item in an exclusive QButtonGroup whose ids are the item indexes, so
 * the checked id is ItemIndex, -1 when none is checked. SetItems rebuilds the buttons,
 * LayoutButtons places them again after each resize, and OnClick runs on a user click or on a
 * SetItemIndex that changes the choice.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), FGroup(new QButtonGroup(this))
{
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick)
            OnClick(this);
    });
}

void TRadioGroup::SetItems(const QStringList& items)
{
    qDeleteAll(FButtons);
    FButtons.clear();
    FItems = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName() + QStringLiteral("Item") + QString::number(i));
        b->setAccessibleName(QString(items[i]).remove(u'&'));
        b->setFont(font());
        FGroup->addButton(b, i);
        FButtons << b;
        b->show();
    }
    LayoutButtons();
}

int TRadioGroup::ItemIndex() const
{
    return FGroup->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index == ItemIndex())
        return;
    if (index < 0 || index >= FButtons.size()) {
        // An exclusive group keeps one button checked, so exclusivity is lifted while every button
        // is cleared.
        FGroup->setExclusive(false);
        for (QRadioButton* b : FButtons)
            b->setChecked(false);
        FGroup->setExclusive(true);
    } else {
        FButtons[index]->setChecked(true);
    }
    if (OnClick)
        OnClick(this);
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return index >= 0 && index < FButtons.size() ? FButtons[index] : nullptr;
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    LayoutButtons();
}

void TRadioGroup::LayoutButtons()
{
    if (FButtons.isEmpty())
        return;
    // Items share the room below the caption evenly, as the class library spaces them.
    const QRect area = contentsRect();
    const int top = area.top() + 2;
    const int avail = std::max(1, area.bottom() - top);
    // Example: a contents top of 20 and bottom of 99 give top 22 and avail 77; with three buttons,
    // step is 25, so buttons sit at 22, 47 and 72, each 25 high, and the height never falls below
    // 14.
    const int step = avail / static_cast<int>(FButtons.size());
    for (int i = 0; i < FButtons.size(); ++i)
        FButtons[i]->setGeometry(area.left() + 4, top + i * step, area.width() - 6, std::max(step, 14));
}
