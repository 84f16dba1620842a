#pragma once
// What screen readers and other assistive technologies see of a TImage: a graphic named by the
// control's accessible name and described by its hint (the file it shows, where its owner sets
// one), with two actions: press (TImage::activated) and show menu (TImage::menuRequested).
// The actions run once the call that asked for them has returned, so an action that opens a
// modal window never holds up the assistive technology's request.
//
// GUI thread only.

#include <QAccessibleWidget>

class TImage;

class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(TImage* image);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TImage* Image() const;
};

// Makes every TImage use TImageAccessible (once per program; later calls do nothing).
void InstallImageAccessibility();
