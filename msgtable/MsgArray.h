#pragma once
// TMsgArray keeps a program's messages in a table of text lines and shows any of them, by
// identifier or by position, as a modal dialog it lays out itself. A message whose user ticked
// "Do not ask me again" is not shown again: its stored answer is returned at once.
//
// The table (MessagesArray) holds one message per line, fields separated by "||":
//   identifier || text || caption || buttons || again flag || kind || answer ||
// - text: "%0D" stands for a carriage return, "%0A" for a line feed; it may hold Format
//   specifiers filled by the *Fmt show operations.
// - caption: the dialog's title; empty takes the kind's default title.
// - buttons: names joined by "+" (YES NO OK CANCEL ABORT RETRY IGNORE ALL NOTOALL YESTOALL
//   HELP); empty means "OK"; an unknown name leaves a gap in the row. A dialog left with no
//   button at all closes with Escape or its close box (cancel).
// - again flag: "D" never asks (no check box), "N" shows the check box, "Y" means the user asked
//   not to be asked again.
// - kind: APPLICATION ASTERISK ERROR EXCLAMATION HAND INFORMATION QUESTION WARNING WINLOGO, or a
//   number (room for an icon, no icon); empty for no icon.
// - answer: the button whose result is returned while the message is not shown; empty means
//   the first button. When the user ticks the check box, the button then pressed becomes the
//   answer. Cancel, Escape and the close box store nothing: neither the box nor an answer.
// Three column lists (MessagesText, MessagesCaption, DontShowAgainText) present the text,
// caption and flag of every line; editing the table re-derives them and editing a column
// rewrites the table, which is then always in the seven-field form.
//
// The dialog is as wide as its text, its check box and its row of buttons need; a text wider
// than two thirds of the screen wraps, and the dialog is kept on the screen.
//
// All operations run on the GUI thread. By default the flags live only in the table, in memory: a program that
// wants them kept between runs sets StoreKey or a store of its own (MsgStore.h), or stores and
// restores DontShowAgainText or MessagesArray itself.

#include "MsgLine.h"
#include "MsgStore.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QPushButton;

// The component's failure ("Invalid message index [<n>]").
class EMsgArrayError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

class TMsgArray : public QObject {
    Q_OBJECT
public:
    // Sender is always the component itself.
    using TMessageEvent = std::function<void(QObject* Sender, int MessageIdx, const QString& MessageID)>;
    using TMessageButtonCreate
        = std::function<void(QObject* Sender, int MessageIdx, const QString& MessageID, QPushButton* Button)>;

    // Indexes of the list properties, as SetList takes them.
    enum ListIndex {
        liMessagesArray = 0,
        liMessagesText = 1,
        liMessagesCaption = 2,
        liDontShowAgainText = 3,
        liButtonCaptions = 4
    };

    explicit TMsgArray(QObject* owner = nullptr);
    ~TMsgArray() override;

    // The message table and its columns. Edit them in place (their change notifications keep
    // table and columns in step) or replace them whole with the setters below.
    rtl::TStringList& MessagesArray() { return *FMessagesArray; }
    rtl::TStringList& MessagesText() { return *FMessagesText; }
    rtl::TStringList& MessagesCaption() { return *FMessagesCaption; }
    rtl::TStringList& DontShowAgainText() { return *FDontShowAgainText; }
    // Caption of every button name, by button index (YES, NO, OK, ... HELP, unknown).
    rtl::TStringList& ButtonCaptions() { return *FButtonCaptions; }

    // Copies value's lines into the list of that index; the table and its columns follow.
    void SetList(int index, const QStringList& value);
    void SetMessagesArray(const QStringList& v) { SetList(liMessagesArray, v); }
    void SetMessagesText(const QStringList& v) { SetList(liMessagesText, v); }
    void SetMessagesCaption(const QStringList& v) { SetList(liMessagesCaption, v); }
    void SetDontShowAgainText(const QStringList& v) { SetList(liDontShowAgainText, v); }
    void SetButtonCaptions(const QStringList& v) { SetList(liButtonCaptions, v); }

    QString AgainCheckCaption; // the dialog's check box, "Do not ask me again"
    QString InformationCaption; // default title of the information kinds
    QString WarningCaption; // default title of the warning kinds
    QString ErrorCaption; // default title of the error kinds
    QString QuestionCaption; // default title of the question kind

    // OnShow: the dialog is being shown. OnClose: the dialog is closing (it cannot refuse).
    // OnHelp: the Help button was pressed; the dialog stays open. OnButtonCreate: a button was
    // made and placed; the handler may change it.
    TMessageEvent OnShow;
    TMessageEvent OnClose;
    TMessageEvent OnHelp;
    TMessageButtonCreate OnButtonCreate;

    // Shows message Index (with Format arguments when args is not empty) and returns the modal
    // result of the button that closed the dialog, or the stored answer's result when the user
    // asked not to be asked again and forceShow is false. Raises EMsgArrayError "Invalid
    // message index [<n>]" for a bad index, and Format's EConvertError when the text's
    // specifiers do not fit args (no dialog is shown then, no flag changes).
    int ShowByIndexFmt(int index, const rtl::TFormatArgs& args, bool forceShow = false);
    int ShowByIndex(int index, bool forceShow = false);
    int ShowByID(const QString& id, bool forceShow = false);
    int ShowByIDFmt(const QString& id, const rtl::TFormatArgs& args, bool forceShow = false);

    // Sets ("Y") or clears ("N") the again flag of every message that has one ("D" stays).
    // The store follows: cleared, it forgets every message (with a StoreKey, later runs ask
    // again too); set, it keeps every message with its answer.
    void SetAllAgainFlags(bool value);

    // Where "Do not ask me again" is kept (MsgStore.h). By default the component's own lists:
    // a message's flag and answer (fields 5 and 7 of its line), so they last as long as the
    // table, and a table or flags given anew are what count. A message the store names is
    // taken as "Y" with that answer (not shown, the answer's result returned) when the store is
    // set and when the message is next asked for; answering a dialog tells the store the box and
    // the answer. Messages without check box ("D") and without identifier are never stored.
    TMsgAnswerStore& Store() const { return *FStore; }
    // A store of the program's; it must outlive the component or be replaced before it goes.
    // nullptr returns to the component's own lists. Clears StoreKey.
    void SetStore(TMsgAnswerStore* store);

    // A group of the application's settings (QSettings, under the organisation and application
    // names the program sets) as the store: a TMsgSettingsStore of the component's own, so the
    // answers last from one run to the next. Empty, the default, returns to the component's own lists.
    QString StoreKey() const { return FStoreKey; }
    void SetStoreKey(const QString& group);

    // Index of the first line whose identifier equals id (case-sensitive), or -1.
    int IndexOfID(const QString& id) const;

    // Field n (from 1) of a line split at separator, trimmed of blanks and control characters;
    // empty for n < 1 or beyond the last field.
    static QString GetField(const QString& line, const QString& separator, int n)
    {
        return MsgLineField(line, separator, n);
    }
    // kiNone..kiNumber by the kind table; for a run of digits sets number and returns kiNumber.
    static TMsgKindIndex KindIndex(const QString& name, int& number) { return MsgKindIndex(name, number); }
    // biYes..biUnknown by the button table (biUnknown: unknown or empty).
    static TMsgButtonIndex ButtonIndex(const QString& name) { return MsgButtonIndex(name); }
    // Modal result of a button index (0 for HELP and unknown).
    static int ButtonModalResult(int buttonIndex) { return MsgButtonModalResult(buttonIndex); }

    // Sets a stored (design-time) property by name, as loading a stored form does.
    void SetStoredProperty(const QString& name, const QVariant& value);

    // Rebuilds the three columns from the table / rewrites the table from the columns.
    void SplitMessages();
    void JoinMessages();

private:
    void ListChanged(rtl::TStringList* sender);
    void CheckIndex(int index) const;
    QString MessageIDAt(int index) const;
    void RaiseEvent(const TMessageEvent& event, int index);
    QString DefaultTitle(TMsgKindIndex kind) const;
    void StoreAgainFlag(int index, bool ticked);
    // Sets the answer (field 7) of line index to a button name.
    void StoreAnswer(int index, const QString& answer);
    // The store's answer for a message (a button name, upper case) when the user asked not to
    // be asked again; empty when the message is to be asked.
    QString StoredAnswer(const QString& id) const;
    // Tells the store the answer; an empty one forgets the message.
    void WriteStoredAnswer(const QString& id, const QString& answer);
    // Takes the store's answers into the table's flags.
    void ApplyStore();
    void UseStore(TMsgAnswerStore* store, std::unique_ptr<TMsgAnswerStore> owned, const QString& key);

    // The dialog's notifications, raised as the component's events.
    void DialogShow(int index);
    void DialogCloseQuery(int index);
    void HelpClick(int index);
    void ButtonCreated(int index, const QString& id, QPushButton* button);

    rtl::TStringList* FMessagesArray;
    rtl::TStringList* FMessagesText;
    rtl::TStringList* FMessagesCaption;
    rtl::TStringList* FDontShowAgainText;
    rtl::TStringList* FButtonCaptions;
    bool FUpdating = false;
    // The default store: the table itself.
    class TTableStore : public TMsgAnswerStore {
    public:
        explicit TTableStore(TMsgArray& owner)
            : FOwner(owner)
        {
        }
        QString Answer(const QString& id) const override;
        void SetAnswer(const QString& id, const QString& answer) override;
        void Clear() override;

    private:
        TMsgArray& FOwner;
    };
    TTableStore FTableStore {*this};
    std::unique_ptr<TMsgAnswerStore> FOwnedStore; // the settings store of StoreKey
    TMsgAnswerStore* FStore = &FTableStore;
    QString FStoreKey;
};
