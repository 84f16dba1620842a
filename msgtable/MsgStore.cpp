/*
 * Implements the two answer stores. The memory store keeps answers in a hash. The settings store
 * opens a fresh QSettings on every call, enters its group, and reads, writes or removes one
 * percent-encoded key per message, so no settings object is held between calls. In both stores an
 * empty answer removes the entry instead of storing it.
 */
#include "MsgStore.h"

#include <QSettings>
#include <QUrl>

#include <memory>

void TMsgMemoryStore::SetAnswer(const QString& id, const QString& answer)
{
    if (answer.isEmpty())
        FAnswers.remove(id);
    else
        FAnswers.insert(id, answer);
}

namespace {

std::unique_ptr<QSettings> openSettings(const QString& iniFileName)
{
    if (iniFileName.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(iniFileName, QSettings::IniFormat);
}

} // namespace

TMsgSettingsStore::TMsgSettingsStore(const QString& group, const QString& iniFileName)
    : FGroup(group)
    , FIniFileName(iniFileName)
{
}

QString TMsgSettingsStore::KeyOf(const QString& id)
{
    // Percent-encoding turns "a/b" into "a%2Fb", so a slash cannot split the key into sub-groups;
    // the encoded bytes are ASCII, which fromLatin1 reads unchanged.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString TMsgSettingsStore::Answer(const QString& id) const
{
    const auto settings = openSettings(FIniFileName);
    settings->beginGroup(FGroup);
    return settings->value(KeyOf(id)).toString();
}

void TMsgSettingsStore::SetAnswer(const QString& id, const QString& answer)
{
    const auto settings = openSettings(FIniFileName);
    settings->beginGroup(FGroup);
    if (answer.isEmpty())
        settings->remove(KeyOf(id));
    else
        settings->setValue(KeyOf(id), answer);
}

void TMsgSettingsStore::Clear()
{
    const auto settings = openSettings(FIniFileName);
    if (!FGroup.isEmpty()) {
        settings->remove(FGroup);
        return;
    }
    // Without a group the messages are keys at the top, beside whatever else the file holds:
    // only those keys go, never a group of someone else's.
    for (const QString& key : settings->childKeys())
        settings->remove(key);
}
