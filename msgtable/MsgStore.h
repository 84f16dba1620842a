#pragma once
// Where TMsgArray keeps "Do not ask me again": for each message the user asked not to be asked
// again, by its identifier, the name of the button it answers with ("YES", "NO", "OK", ...).
// The component asks the store when a message is to be shown and tells it when the user
// answers; the store keeps what it is told and nothing else. It never sees an empty identifier,
// and what it gives back is checked by the component (an entry that names no button is taken
// as "ask").
//
// The component's default store is its own table (each message's flag and answer fields).
// TMsgMemoryStore keeps the answers for as long as it exists, whatever table the component is
// given meanwhile. TMsgSettingsStore keeps them in a
// group of the application's settings, so they last from one run to the next. A program may
// give the component a store of its own by deriving from TMsgAnswerStore.
//
// Stores are used on the GUI thread only.

#include <QHash>
#include <QString>

class TMsgAnswerStore {
public:
    virtual ~TMsgAnswerStore() = default;

    // The button name kept for message id; empty when the message is to be asked.
    virtual QString Answer(const QString& id) const = 0;
    // Keeps answer for message id; an empty answer forgets the message.
    virtual void SetAnswer(const QString& id, const QString& answer) = 0;
    // Forgets every message this store keeps.
    virtual void Clear() = 0;
};

class TMsgMemoryStore : public TMsgAnswerStore {
public:
    QString Answer(const QString& id) const override { return FAnswers.value(id); }
    void SetAnswer(const QString& id, const QString& answer) override;
    void Clear() override { FAnswers.clear(); }

private:
    QHash<QString, QString> FAnswers;
};

// A group of settings. With no file name, the application's own settings (QSettings under the
// organisation and application names the program sets); with one, that INI file. Each message
// is one key of the group, its identifier percent-encoded (so "/" and "\" in an identifier do
// not open sub-groups), its value the button name. Clear removes the group, nothing else (with
// an empty group, the keys at the top of the settings, not their groups).
class TMsgSettingsStore : public TMsgAnswerStore {
public:
    explicit TMsgSettingsStore(const QString& group, const QString& iniFileName = QString());

    QString Group() const { return FGroup; }

    QString Answer(const QString& id) const override;
    void SetAnswer(const QString& id, const QString& answer) override;
    void Clear() override;

    // The settings key of a message identifier within the group.
    static QString KeyOf(const QString& id);

private:
    QString FGroup;
    QString FIniFileName;
};
