#include "app/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , FGroup(new QButtonGroup(this))
{
    // The windows' radio groups are laid out for items packed closely below a caption that sits
    // on the frame; small indicators keep five items apart in a group under 90 pixels high.
    setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 0.5em; }"
                                 "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                                 " left: 5px; padding: 0 1px; }"
                                 "QRadioButton { spacing: 4px; }"
                                 "QRadioButton::indicator { width: 11px; height: 11px; }"));
    FGroup->setExclusive(true);
    // The change of the chosen item, not the click: a click on the chosen item changes nothing,
    // and an accessibility client's toggle, the arrow keys and setChecked change it without a
    // click of their own. The item losing its check is not a second change.
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && OnClick)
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
    if (index >= 0 && index < FButtons.size()) {
        FButtons[index]->setChecked(true); // OnClick runs from the toggle
        return;
    }
    FGroup->setExclusive(false);
    for (QRadioButton* b : FButtons)
        b->setChecked(false);
    FGroup->setExclusive(true);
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
    // Items share the room between the caption and the bottom edge evenly, as the class
    // library spaces them.
    const int top = fontMetrics().height() + 1;
    const int avail = std::max(1, height() - top - 3);
    const int step = avail / static_cast<int>(FButtons.size());
    for (int i = 0; i < FButtons.size(); ++i)
        FButtons[i]->setGeometry(5, top + i * step, width() - 8, std::max(step, 13));
}
