#pragma once
// List items that stand for files. An item shows its name as DisplayFileName gives it (bytes
// that are not UTF-8 as U+FFFD) and keeps the name itself, so a list line can always be turned
// back into the file it came from. Window thread only.

#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;

// Appends one item per name.
void AddFileNameItems(QListWidget* list, const QStringList& names);
// The name an item was made from (its text when it was not made by AddFileNameItems).
QString FileNameOfItem(const QListWidgetItem* item);
