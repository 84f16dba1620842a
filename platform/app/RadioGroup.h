#pragma once
// TRadioGroup: a captioned group of radio buttons, one per item, laid out in one column; exactly
// one item is chosen (ItemIndex) or none (-1). OnClick runs once for every change of the chosen
// item, however it comes: a click, the arrow keys, an accessibility client's action, the button's
// setChecked, or SetItemIndex with a different item. Choosing the chosen item again runs nothing.
// Window thread only.

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TRadioGroup(QWidget* parent = nullptr);

    // Replaces the items; none is chosen afterwards.
    void SetItems(const QStringList& items);
    QStringList Items() const { return FItems; }
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The radio button of an item (object name "<group name>Item<index>"), or nullptr.
    QRadioButton* Button(int index) const;

    TNotifyEvent OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutButtons();

    QStringList FItems;
    QButtonGroup* FGroup;
    QList<QRadioButton*> FButtons;
};
