/*
 * Keeps a text table of messages and three column lists (text, caption, again flag) in step,
 * tracks which messages the user asked not to be asked again, and shows one table line as a modal
 * dialog. A change to the table re-splits it into the columns, and a change to a column joins the
 * columns back into the table; the change notifications that the rewrites raise are ignored while
 * FUpdating is set. FStore points at one of three stores: an owned settings store, a store the
 * program gives, or FTableStore, which reads and writes the table's own flag and answer fields.
 * ApplyStore, and later ShowByIndexFmt, copy stored answers into fields 5 and 7 of each line.
 * ShowByIndexFmt returns the answer's modal result without a dialog for a line flagged kFlagSkip
 * unless forced; otherwise it builds and runs a TMsgDialog and records the button the user chose.
 */
#include "MsgArray.h"

#include "MsgDialog.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "rtl/ScopeExit.h"

#include <QGuiApplication>
#include <QPushButton>

using namespace rtl;

namespace {

// The fields of a table line, padded with empty strings to one more than a written line holds,
// so that every field a line is written with can be read by index.
QStringList splitFields(const QString& line)
{
    // Each separator becomes a line break so that SplitMsgLines cuts the line into its fields.
    QStringList fields = SplitMsgLines(StringReplaceAll(line, kMsgFieldSeparator, QStringLiteral("\r\n")));
    // Padding lets callers index any written field, such as fields[mfAnswer - 1], even on a line
    // that holds only an identifier.
    while (fields.size() < kMsgFieldsWritten + 1)
        fields << QString();
    return fields;
}

// A column entry as the table stores it: only an exact "N" or "Y" asks.
QString normalisedFlag(const QString& s)
{
    // The comparison is exact and case-sensitive: an empty entry, a lower-case letter or anything
    // else becomes kFlagNever.
    if (s == kFlagAsk || s == kFlagSkip)
        return s;
    return kFlagNever;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The table

TMsgArray::TMsgArray(QObject* owner)
    : QObject(owner)
    , FMessagesArray(new TStringList)
    , FMessagesText(new TStringList)
    , FMessagesCaption(new TStringList)
    , FDontShowAgainText(new TStringList)
    , FButtonCaptions(new TStringList)
{
    AgainCheckCaption = QStringLiteral("Do not ask me again");
    InformationCaption = QStringLiteral("Information");
    WarningCaption = QStringLiteral("Warning");
    ErrorCaption = QStringLiteral("Error");
    QuestionCaption = QStringLiteral("Question");
    // One caption per button index from biYes on, so that ShowByIndexFmt can look up a button's
    // caption by its index.
    for (int b = biYes; b < kMsgButtonCount; ++b)
        FButtonCaptions->Add(MsgButtonDefaultCaption(static_cast<TMsgButtonIndex>(b)));
    // This runs before the handlers below are attached, so filling the empty columns at
    // construction calls no ListChanged.
    SplitMessages();
    // FButtonCaptions gets no handler: captions are not part of the table lines.
    for (TStringList* list : {FMessagesArray, FMessagesText, FMessagesCaption, FDontShowAgainText})
        list->SetOnChange([this](TStringList* sender) { ListChanged(sender); });
}

TMsgArray::~TMsgArray()
{
    // The handlers are detached first, so deleting one list cannot trigger a ListChanged that
    // reads a list already deleted.
    for (TStringList* list : {FMessagesArray, FMessagesText, FMessagesCaption, FDontShowAgainText})
        list->SetOnChange(nullptr);
    delete FMessagesCaption;
    delete FMessagesText;
    delete FMessagesArray;
    delete FDontShowAgainText;
    delete FButtonCaptions;
}

void TMsgArray::SetList(int index, const QStringList& value)
{
    // The order must match the ListIndex values, because the array is indexed by them.
    TStringList* lists[] = {FMessagesArray, FMessagesText, FMessagesCaption, FDontShowAgainText, FButtonCaptions};
    if (index < liMessagesArray || index > liButtonCaptions)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    lists[index]->Assign(value);
    // The columns or the table are brought in line here directly; ButtonCaptions (the last index)
    // needs neither.
    if (index == liMessagesArray)
        SplitMessages();
    else if (index <= liDontShowAgainText)
        JoinMessages();
}

void TMsgArray::SplitMessages()
{
    TStringList* columns[] = {FMessagesText, FMessagesCaption, FDontShowAgainText};
    for (TStringList* c : columns) {
        // The columns are emptied and refilled inside one update each; the scope guard below ends
        // every update even if the loop throws.
        c->BeginUpdate();
        c->Clear();
    }
    TScopeExit endUpdates([&columns] {
        for (TStringList* c : columns)
            c->EndUpdate();
    });
    // Each table line adds exactly one entry to every column, so column entry i always belongs to
    // table line i.
    for (const QString& line : FMessagesArray->Lines()) {
        const QStringList fields = splitFields(line);
        // The mf* field numbers count from 1, while the list indexes count from 0.
        FMessagesText->Add(fields[mfText - 1]);
        FMessagesCaption->Add(fields[mfCaption - 1]);
        FDontShowAgainText->Add(normalisedFlag(fields[mfAgainFlag - 1]));
    }
}

void TMsgArray::JoinMessages()
{
    FMessagesArray->BeginUpdate();
    TScopeExit endUpdate([this] { FMessagesArray->EndUpdate(); });
    // Only existing table lines are rewritten: a column entry beyond the table's count is ignored,
    // and a column shorter than the table leaves that line's field as it was.
    for (int i = 0; i < FMessagesArray->Count(); ++i) {
        QStringList fields = splitFields(FMessagesArray->Strings(i));
        if (i < FMessagesText->Count())
            fields[mfText - 1] = FMessagesText->Strings(i);
        if (i < FMessagesCaption->Count())
            fields[mfCaption - 1] = FMessagesCaption->Strings(i);
        if (i < FDontShowAgainText->Count())
            fields[mfAgainFlag - 1] = normalisedFlag(FDontShowAgainText->Strings(i));
        QString line;
        // Every line is written with exactly kMsgFieldsWritten fields, each followed by the
        // separator; fields past those are dropped. A short line such as "X||Hi" therefore comes
        // back with every written field present.
        for (int f = 0; f < kMsgFieldsWritten; ++f)
            line += fields[f] + kMsgFieldSeparator;
        FMessagesArray->Put(i, line);
    }
}

void TMsgArray::ListChanged(TStringList* sender)
{
    // Split and Join change the other lists, and those changes notify back here; the flag turns
    // those nested calls into no-ops.
    if (FUpdating)
        return;
    FUpdating = true;
    // The guard resets the flag even when Split or Join throws, so later edits still sync.
    TScopeExit updating([this] { FUpdating = false; });
    if (sender == FMessagesArray)
        SplitMessages();
    else
        JoinMessages();
}

void TMsgArray::SetAllAgainFlags(bool value)
{
    const QString letter = value ? kFlagSkip : kFlagAsk;
    bool replaced = false;
    {
        FDontShowAgainText->BeginUpdate();
        TScopeExit endUpdate([this] { FDontShowAgainText->EndUpdate(); });
        for (int i = 0; i < FDontShowAgainText->Count(); ++i) {
            // Only lines that have a check box (not kFlagNever) and hold the other letter are
            // changed, so "D" lines keep having no check box.
            const QString current = normalisedFlag(FDontShowAgainText->Strings(i));
            if (current != kFlagNever && current != letter) {
                FDontShowAgainText->Put(i, letter);
                replaced = true;
            }
        }
    }
    // The table is rewritten only when some flag actually changed.
    if (replaced)
        JoinMessages();
    // Clearing the flags makes the store forget every message; for the table store, Clear unticks
    // the remaining ticked lines.
    if (!value) {
        FStore->Clear();
        return;
    }
    // Setting the flags hands every line that has a check box to the store, with its answer field
    // trimmed and upper-cased; WriteStoredAnswer skips lines that have no identifier.
    for (int i = 0; i < FMessagesArray->Count(); ++i) {
        const TMsgLine message = ParseMsgLine(FMessagesArray->Strings(i));
        if (message.CheckVisible())
            WriteStoredAnswer(message.ID, UpperCase(Trim(message.Answer)));
    }
}

void TMsgArray::UseStore(TMsgAnswerStore* store, std::unique_ptr<TMsgAnswerStore> owned, const QString& key)
{
    // The store the component used until now may be the one it owned: it goes only once the
    // new one is in place.
    std::unique_ptr<TMsgAnswerStore> previous = std::move(FOwnedStore);
    FOwnedStore = std::move(owned);
    // Precedence: an owned store, then a store the caller gives, then the table itself. So
    // SetStore(nullptr) with nothing owned falls back to FTableStore.
    FStore = FOwnedStore ? FOwnedStore.get() : store ? store : &FTableStore;
    // SetStore passes an empty key, so choosing a program's store clears StoreKey.
    FStoreKey = key;
    // The new store's answers are taken into the table before the previous owned store is
    // destroyed at the end of this function.
    ApplyStore();
}

void TMsgArray::SetStore(TMsgAnswerStore* store)
{
    // Sent through UseStore, the owned store would be moved into previous and destroyed while
    // FStore still pointed at it.
    if (store && store == FOwnedStore.get()) {
        ApplyStore(); // its own settings store, handed back: it stays as it is
        return;
    }
    UseStore(store, nullptr, QString());
}

void TMsgArray::SetStoreKey(const QString& group)
{
    // Every non-empty group makes a new settings store, even when it repeats the current key; the
    // old owned store is released by UseStore.
    if (group.isEmpty())
        UseStore(nullptr, nullptr, QString());
    else
        UseStore(nullptr, std::make_unique<TMsgSettingsStore>(group), group);
}

QString TMsgArray::StoredAnswer(const QString& id) const
{
    if (id.isEmpty())
        return QString();
    // Only a button name is an answer. Anything else (an entry that did not say which button
    // the user pressed) is not taken for one: the message is asked again, and the answer then
    // given is stored.
    const QString answer = UpperCase(Trim(FStore->Answer(id)));
    // For example, a stored " yes " becomes "YES" and is kept, while "maybe" maps to biUnknown and
    // makes the message ask again.
    if (ButtonIndex(answer) == biUnknown)
        return QString();
    return answer;
}

void TMsgArray::WriteStoredAnswer(const QString& id, const QString& answer)
{
    if (!id.isEmpty())
        FStore->SetAnswer(id, answer);
}

QString TMsgArray::TTableStore::Answer(const QString& id) const
{
    // The table store's answer is the line's answer field, and only while that line has a check
    // box and is ticked. An unknown identifier or an unticked line gives an empty answer, which
    // StoredAnswer treats as "ask".
    const int index = FOwner.IndexOfID(id);
    if (index < 0)
        return QString();
    const TMsgLine message = ParseMsgLine(FOwner.FMessagesArray->Strings(index));
    return message.CheckVisible() && message.CheckTicked() ? message.Answer : QString();
}

void TMsgArray::TTableStore::SetAnswer(const QString& id, const QString& answer)
{
    const int index = FOwner.IndexOfID(id);
    // Unknown identifiers and lines without a check box ignore the write.
    if (index < 0 || !ParseMsgLine(FOwner.FMessagesArray->Strings(index)).CheckVisible())
        return;
    // An empty answer unticks the line but leaves field 7 as it was; a button name is written to
    // field 7 and ticks the line.
    if (!answer.isEmpty())
        FOwner.StoreAnswer(index, answer);
    FOwner.StoreAgainFlag(index, !answer.isEmpty());
}

void TMsgArray::TTableStore::Clear()
{
    // Only ticked lines that have a check box are unticked; their answer fields stay.
    for (int i = 0; i < FOwner.FMessagesArray->Count(); ++i) {
        const TMsgLine message = ParseMsgLine(FOwner.FMessagesArray->Strings(i));
        if (message.CheckVisible() && message.CheckTicked())
            FOwner.StoreAgainFlag(i, false);
    }
}

void TMsgArray::ApplyStore()
{
    for (int i = 0; i < FMessagesArray->Count(); ++i) {
        const TMsgLine message = ParseMsgLine(FMessagesArray->Strings(i));
        // Lines already ticked in the table keep their own answer, so the table wins over the
        // store for them. With FTableStore every unticked line reads as empty, so applying the
        // table store changes nothing.
        if (!message.CheckVisible() || message.CheckTicked())
            continue;
        const QString stored = StoredAnswer(message.ID);
        if (!stored.isEmpty()) {
            StoreAnswer(i, stored);
            StoreAgainFlag(i, true);
        }
    }
}

int TMsgArray::IndexOfID(const QString& id) const
{
    // A linear scan that returns the first match. MsgLineField trims the field, so a padded
    // identifier in the table still matches.
    for (int i = 0; i < FMessagesArray->Count(); ++i)
        if (MsgLineField(FMessagesArray->Strings(i), kMsgFieldSeparator, mfIdentifier) == id)
            return i;
    return -1;
}

void TMsgArray::CheckIndex(int index) const
{
    // IndexOfID's -1 for an unknown identifier fails here, so ShowByID("nope") throws "Invalid
    // message index [-1]".
    if (index < 0 || index >= FMessagesArray->Count())
        throw EMsgArrayError(Format(QStringLiteral("Invalid message index [%d]"), {index}));
}

QString TMsgArray::MessageIDAt(int index) const
{
    // Out-of-range indexes yield an empty identifier instead of an exception, because the events
    // pass on whatever index the dialog was tagged with.
    if (index >= 0 && index < FMessagesArray->Count())
        return MsgLineField(FMessagesArray->Strings(index), kMsgFieldSeparator, mfIdentifier);
    return QString();
}

void TMsgArray::RaiseEvent(const TMessageEvent& event, int index)
{
    if (event)
        event(this, index, MessageIDAt(index));
}

void TMsgArray::DialogShow(int index)
{
    RaiseEvent(OnShow, index);
}

void TMsgArray::DialogCloseQuery(int index)
{
    RaiseEvent(OnClose, index);
}

void TMsgArray::HelpClick(int index)
{
    RaiseEvent(OnHelp, index);
}

void TMsgArray::ButtonCreated(int index, const QString& id, QPushButton* button)
{
    if (OnButtonCreate)
        OnButtonCreate(this, index, id, button);
}

// ---------------------------------------------------------------------------------------------
// Showing a message

int TMsgArray::ShowByIndex(int index, bool forceShow)
{
    return ShowByIndexFmt(index, {}, forceShow);
}

int TMsgArray::ShowByID(const QString& id, bool forceShow)
{
    return ShowByIndexFmt(IndexOfID(id), {}, forceShow);
}

int TMsgArray::ShowByIDFmt(const QString& id, const TFormatArgs& args, bool forceShow)
{
    return ShowByIndexFmt(IndexOfID(id), args, forceShow);
}

int TMsgArray::ShowByIndexFmt(int index, const TFormatArgs& args, bool forceShow)
{
    CheckIndex(index);
    TMsgLine message = ParseMsgLine(FMessagesArray->Strings(index));
    // Format runs before any flag or store changes, so a mismatched argument list throws and
    // leaves everything untouched.
    if (!args.empty())
        message.Text = Format(message.Text, args);
    // A table loaded after the store was set, or a line added since, learns the stored answer
    // here.
    if (message.CheckVisible() && !message.CheckTicked()) {
        const QString stored = StoredAnswer(message.ID);
        if (!stored.isEmpty()) {
            StoreAnswer(index, stored);
            StoreAgainFlag(index, true);
            // The local copy is updated as well, so that the check below returns the stored answer
            // in this same call.
            message.Flag = kFlagSkip;
            message.Answer = stored;
        }
    }
    // With forceShow, a ticked message still opens the dialog, and its check box starts ticked.
    if (message.Flag == kFlagSkip && !forceShow)
        return ButtonModalResult(ButtonIndex(message.Answer));

    // The dialog is tagged with the line index; its signals come back through the slots below and
    // are raised as the component's events.
    TMsgDialog dialog(index);
    connect(&dialog, &TMsgDialog::Shown, this, &TMsgArray::DialogShow);
    connect(&dialog, &TMsgDialog::Closing, this, &TMsgArray::DialogCloseQuery);
    connect(&dialog, &TMsgDialog::HelpClicked, this, &TMsgArray::HelpClick);
    connect(&dialog, &TMsgDialog::ButtonCreated, this, &TMsgArray::ButtonCreated);
    TMsgDialogContent content;
    int number = 0;
    content.Kind = KindIndex(message.Kind, number);
    content.Title = message.Caption.isEmpty() ? DefaultTitle(content.Kind) : message.Caption;
    content.CheckCaption = AgainCheckCaption;
    for (const QString& name : message.ButtonNames) {
        TMsgButtonEntry& entry = content.Buttons.emplace_back();
        entry.Index = ButtonIndex(name);
        entry.Name = name;
        // An index beyond the caption list falls back to the caption "OK".
        entry.Caption
            = FButtonCaptions->Count() > entry.Index ? FButtonCaptions->Strings(entry.Index) : QStringLiteral("OK");
        entry.ModalResult = ButtonModalResult(entry.Index);
    }
    dialog.Build(message, content);

    const int result = Dialogs().ExecModal(dialog);
    // Cancel, the close box and Escape take back the whole question, the box with it: the
    // message is asked again as before. Any other button is the user's answer; with the box
    // ticked it is the one returned from then on without asking. A result no button of the
    // table gives (mrNone: the dialog did not close by a button) is no answer either.
    const TMsgDialogAnswer answer = dialog.Answer(result);
    // Only a named button other than Cancel counts, and only on a line that has a check box. Help,
    // a dialog closed with mrNone, and "D" lines record nothing.
    if (!answer.Button.isEmpty() && result != mrCancel && message.CheckVisible()) {
        // Unticked, the old answer field is kept and only the flag is cleared; the store is told
        // to forget the message.
        if (answer.Ticked)
            StoreAnswer(index, answer.Button);
        StoreAgainFlag(index, answer.Ticked);
        WriteStoredAnswer(message.ID, answer.Ticked ? answer.Button : QString());
    }
    return result;
}

QString TMsgArray::DefaultTitle(TMsgKindIndex kind) const
{
    switch (kind) {
    // The application kind takes the running application's title, or Qt's display name when there
    // is no application object.
    case kiApplication: return Application() ? Application()->Title() : QGuiApplication::applicationDisplayName();
    case kiAsterisk:
    case kiInformation: return InformationCaption;
    case kiError:
    case kiHand: return ErrorCaption;
    case kiExclamation:
    case kiWarning: return WarningCaption;
    case kiQuestion: return QuestionCaption;
    case kiNone:
    case kiWinLogo:
    // Kinds without a caption of their own (none, the logo, a number) fall back to an empty title.
    case kiNumber: break;
    }
    return QString();
}

// Field 7 of the line; the columns do not hold it, so they are left as they are.
void TMsgArray::StoreAnswer(int index, const QString& answer)
{
    // The line is rebuilt in the written form with only the answer field replaced; the other
    // fields are copied as they were.
    QStringList fields = splitFields(FMessagesArray->Strings(index));
    QString line;
    for (int f = 0; f < kMsgFieldsWritten; ++f)
        line += (f == mfAnswer - 1 ? answer : fields[f]) + kMsgFieldSeparator;
    // An unchanged line is not written, so no change notification is raised.
    if (line == FMessagesArray->Strings(index))
        return;
    // The flag is set so that the table's notification does not re-split the columns. The previous
    // value is restored rather than false, so an outer ListChanged keeps its own guard.
    const bool updating = FUpdating;
    FUpdating = true;
    TScopeExit restore([this, updating] { FUpdating = updating; });
    FMessagesArray->Put(index, line);
}

// The column's change notification joins the new flag into the table line.
void TMsgArray::StoreAgainFlag(int index, bool ticked)
{
    const QString flag = ticked ? kFlagSkip : kFlagAsk;
    // A column shorter than the table is padded with empty entries, which normalise to kFlagNever
    // when joined.
    while (FDontShowAgainText->Count() <= index)
        FDontShowAgainText->Add(QString());
    // Writing only on a difference avoids a needless join of the whole table.
    if (FDontShowAgainText->Strings(index) != flag)
        FDontShowAgainText->Put(index, flag);
}

void TMsgArray::SetStoredProperty(const QString& name, const QVariant& value)
{
    // Unknown names throw EConvertError. A "StoreKey" entry also replaces the store and applies
    // its answers at once.
    if (name == u"MessagesArray.Strings")
        SetMessagesArray(value.toStringList());
    else if (name == u"MessagesText.Strings")
        SetMessagesText(value.toStringList());
    else if (name == u"MessagesCaption.Strings")
        SetMessagesCaption(value.toStringList());
    else if (name == u"DontShowAgainText.Strings")
        SetDontShowAgainText(value.toStringList());
    else if (name == u"ButtonCaptions.Strings")
        SetButtonCaptions(value.toStringList());
    else if (name == u"AgainCheckCaption")
        AgainCheckCaption = value.toString();
    else if (name == u"InformationCaption")
        InformationCaption = value.toString();
    else if (name == u"WarningCaption")
        WarningCaption = value.toString();
    else if (name == u"ErrorCaption")
        ErrorCaption = value.toString();
    else if (name == u"StoreKey")
        SetStoreKey(value.toString());
    else if (name == u"Left" || name == u"Top")
        ; // a non-visual component's place on the designer's form
    else
        throw EConvertError(QStringLiteral("Property %1 does not exist").arg(name));
}
