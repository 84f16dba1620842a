/*
 * Fills a list widget with file names and reads them back: a name with escaped bytes is shown as
 * DisplayFileName gives it and keeps its own bytes under a private role.
 */
#include "app/FileNameItems.h"

#include "rtl/FileNames.h"

#include <QListWidget>

using namespace rtl;

namespace {
constexpr int kFileNameRole = Qt::UserRole + 0x46;
}

void AddFileNameItems(QListWidget* list, const QStringList& names)
{
    for (const QString& name : names) {
        if (HasEscapedBytes(name)) {
            auto* item = new QListWidgetItem(DisplayFileName(name), list);
            item->setData(kFileNameRole, name);
        } else {
            list->addItem(name);
        }
    }
}

QString FileNameOfItem(const QListWidgetItem* item)
{
    if (!item)
        return QString();
    const QVariant name = item->data(kFileNameRole);
    // Items without the role hold their name as their text.
    return name.isValid() ? name.toString() : item->text();
}
