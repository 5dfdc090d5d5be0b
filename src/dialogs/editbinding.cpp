// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "dialogs/editbinding.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <variant>

#include "dialogs/forms.h"
#include "dialogs/largeeditbox.h"
#include "dialogs/smalleditbox.h"
#include "fields/recordfields.h"
#include "fields/setfield.h"
#include "fields/valuetext.h"
#include "gui/ansiqt.h"
#include "gui/guard.h"
#include "platform/ansitext.h"
#include "userbase/dates.h"
#include "widgets/dateedit.h"

namespace {

// Moves a user record into the controls of an edit dialog and back, driven by one table of
// control, field and conversion. On a load, LoadValue turns the field into a TValue and Put writes
// it to the control; on a store, Take reads the control, FromControl converts the value and
// StoreFieldValue writes the field. ExecuteEditBox frames a session: load, run modally, store into
// a copy, then replace the caller's record. Minute rows share a property on their spin box that
// the load sets and the store reads, so the load has to come first for untouched times to keep
// their seconds.
enum class TConversion {
    Bound, // the field's own rule, shared with Set Field (fields/setfield.h)
    DateText, // the short date text, shown only
    Decimal, // the decimal text, shown only
    Age, // the whole years since the date in BirthEdit, shown only
};

// A row with rfCount needs a conversion that never looks the field up, as Age does; the other
// conversions pass Field to RecordField.
struct TBinding
{
    TEditControlRow Control;
    TRecordFieldId Field; // rfCount for none
    TConversion Conversion;
};

using K = TEditControlKind;
using C = TConversion;

// clang-format off
// One table serves both dialogs, in the order in which the controls are loaded and stored.
constexpr std::array Bindings{
    TBinding{{"Edit1", K::Edit}, rfName, C::Bound},
    TBinding{{"Edit2", K::Edit}, rfLocation, C::Bound},
    TBinding{{"Edit3", K::Edit}, rfOrganization, C::Bound},
    TBinding{{"Edit4", K::Edit}, rfAddress1, C::Bound},
    TBinding{{"Edit5", K::Edit}, rfAddress2, C::Bound},
    TBinding{{"Edit6", K::Edit}, rfAddress3, C::Bound},
    TBinding{{"VoiceEdit", K::MaskEdit}, rfHPhone, C::Bound},
    TBinding{{"DataEdit", K::Edit}, rfBPhone, C::Bound},
    TBinding{{"BirthEdit", K::DateEdit}, rfBirthDate, C::Bound},
    TBinding{{"PassEdit", K::MaskEdit}, rfPassword, C::Bound},
    TBinding{{"AliasEdit", K::Edit}, rfAlias, C::Bound},
    TBinding{{"LinesSpin", K::SpinEdit}, rfLines, C::Bound},
    TBinding{{"SecuritySpin", K::SpinEdit}, rfSecurity, C::Bound},
    TBinding{{"LangCombo", K::ComboText}, rfLang, C::Bound},
    TBinding{{"ProtocolCombo", K::ComboIndex}, rfProtocol, C::Bound},
    TBinding{{"EmuCombo", K::ComboIndex}, rfEmulation, C::Bound},
    TBinding{{"CheckBox1", K::CheckBox}, rfMore, C::Bound},
    TBinding{{"CheckBox2", K::CheckBox}, rfHotKeys, C::Bound},
    TBinding{{"CheckBox3", K::CheckBox}, rfFrames, C::Bound},
    TBinding{{"CheckBox4", K::CheckBox}, rfGuest, C::Bound},
    TBinding{{"DownSpin", K::SpinEdit}, rfDownloads, C::Bound},
    TBinding{{"DownKbSpin", K::SpinEdit}, rfDownloadsK, C::Bound},
    TBinding{{"TodayKbSpin", K::SpinEdit}, rfTodayK, C::Bound},
    TBinding{{"UploadSpin", K::SpinEdit}, rfUploads, C::Bound},
    TBinding{{"UploadKbSpin", K::SpinEdit}, rfUploadsK, C::Bound},
    TBinding{{"LastDateEdit", K::ReadOnlyEdit}, rfLastDate, C::DateText},
    TBinding{{"FirstDateEdit", K::ReadOnlyEdit}, rfFirstDate, C::DateText},
    TBinding{{"CallsEdit", K::ReadOnlyEdit}, rfNoCalls, C::Decimal},
    TBinding{{"AgeEdit", K::ReadOnlyEdit}, rfCount, C::Age},
    TBinding{{"TimeTodaySpin", K::SpinEdit}, rfTimeUsedToday, C::Bound},
    TBinding{{"TotalSpin", K::SpinEdit}, rfTotalTime, C::Bound},
    TBinding{{"CommentEdit", K::Memo}, rfComment, C::Bound},
};
// clang-format on

// What moves between a conversion and a control: TFieldValue with the text as Qt holds it.
using TValue = std::variant<QString, std::int32_t, bool, TDateTime>;

// Numbers the value type a control works with: 0 text, 1 number, 2 flag, 3 date. This mirrors the
// order of the alternatives in TValue. A kind not listed here counts as text, so a new kind with
// another value type needs its own case.
constexpr std::size_t ValueType(TEditControlKind Kind)
{
    switch (Kind) {
    case K::SpinEdit:
    case K::ComboIndex:
        return 1;
    case K::CheckBox:
        return 2;
    case K::DateEdit:
        return 3;
    default:
        return 0;
    }
}

// The same numbering for field rules. The 4 for Fixed equals no control kind's number, so a Bound
// row with such a field does not compile. Rules not listed count as text.
constexpr std::size_t ValueType(TFieldRule Rule)
{
    switch (Rule) {
    case TFieldRule::Number:
    case TFieldRule::Minutes:
    case TFieldRule::Index:
        return 1;
    case TFieldRule::Flag:
        return 2;
    case TFieldRule::Date:
        return 3;
    case TFieldRule::Fixed:
        return 4;
    default:
        return 0;
    }
}

// A new conversion is load-only unless this test is changed: the store then skips its rows, and
// the check below demands a ReadOnlyEdit for them.
constexpr bool IsLoadOnly(TConversion Conversion)
{
    return Conversion != C::Bound;
}

// Two conditions hold for each row: read-only controls and load-only conversions occur only
// together, and a Bound row has the same value number on both sides. For LinesSpin, SpinEdit gives
// 1, so the rule of rfLines must be Number, Minutes or Index. A mismatch could otherwise surface
// only at run time, when std::get throws in Put. The inner || also keeps RecordField from being
// called for the rfCount of the age row.
static_assert(std::ranges::all_of(Bindings,
                                  [](const TBinding &Row) {
                                      return (Row.Control.Kind == K::ReadOnlyEdit)
                                          == IsLoadOnly(Row.Conversion)
                                          && (IsLoadOnly(Row.Conversion)
                                              || ValueType(Row.Control.Kind)
                                                  == ValueType(RecordField(Row.Field).Rule));
                                  }),
              "every row pairs a control kind with a field rule of the same value");

// Only text changes its type, from ANSI bytes to QString; a number, flag or date passes through
// with its value unchanged.
TValue ToControl(const TFieldValue &Value)
{
    if (const auto *Text = std::get_if<std::string>(&Value))
        return AnsiToQString(*Text);
    return std::visit(
        [](const auto &Other) -> TValue {
            // Strings have already returned above, but std::visit instantiates the lambda for
            // every alternative, and TValue cannot be built from a std::string. This branch exists
            // to let that case compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(Other)>, std::string>)
                return QString();
            else
                return Other;
        },
        Value);
}

// The reverse of ToControl with the same split: text is converted first, and the other
// alternatives go through the visit as they are.
TFieldValue FromControl(const TValue &Value)
{
    if (const auto *Text = std::get_if<QString>(&Value))
        return QStringToAnsi(*Text);
    return std::visit(
        [](const auto &Other) -> TFieldValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(Other)>, QString>)
                return std::string();
            else
                return Other;
        },
        Value);
}

// The control under Name, required to be of class T.
template<class T> T &Control(const QWidget &Box, const char *Name)
{
    // A missing name has already thrown EEditControlError in FindEditControl, so null here means
    // that the control exists but has another class.
    auto *Found = qobject_cast<T *>(FindEditControl(Box, QString::fromLatin1(Name)));
    if (!Found)
        throw std::runtime_error("Invalid class typecast");
    return *Found;
}

// The plain edits; the date edit is a line edit too, but not one of these.
QLineEdit &LineEdit(const QWidget &Box, const char *Name)
{
    auto &Edit = Control<QLineEdit>(Box, Name);
    if (qobject_cast<TDateEdit *>(&Edit))
        throw std::runtime_error("Invalid class typecast");
    return Edit;
}

// Each std::get throws std::bad_variant_access when Value holds another alternative. The
// static_assert matches the types of the Bound rows, and the load-only conversions all produce the
// QString that a ReadOnlyEdit takes.
void Put(const QWidget &Box, const TEditControlRow &Row, const TValue &Value)
{
    switch (Row.Kind) {
    case K::Edit:
    case K::MaskEdit:
    case K::ReadOnlyEdit: {
        QLineEdit &Edit = LineEdit(Box, Row.Name);
        Edit.setText(std::get<QString>(Value));
        Edit.setCursorPosition(0); // a long text shows its start, not its end
        break;
    }
    case K::DateEdit:
        Control<TDateEdit>(Box, Row.Name).SetDate(std::get<TDateTime>(Value));
        break;
    case K::SpinEdit:
        Control<QSpinBox>(Box, Row.Name).setValue(std::get<std::int32_t>(Value));
        break;
    case K::ComboText:
        Control<QComboBox>(Box, Row.Name).setEditText(std::get<QString>(Value));
        break;
    case K::ComboIndex:
        // An index with no item (a new user's protocol 7) selects none.
        Control<QComboBox>(Box, Row.Name).setCurrentIndex(std::get<std::int32_t>(Value));
        break;
    case K::CheckBox:
        Control<QCheckBox>(Box, Row.Name).setChecked(std::get<bool>(Value));
        break;
    case K::Memo: {
        QString Text = std::get<QString>(Value);
        // The control works with bare LF, and Take puts the CR back: "a", CR, LF, "b" is 4
        // characters in the record, 3 in the control and 4 again after the store.
        Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Control<QPlainTextEdit>(Box, Row.Name).setPlainText(Text);
        break;
    }
    }
}

// Returns for each kind the same alternative that Put expects, so a value can make the round trip.
TValue Take(const QWidget &Box, const TEditControlRow &Row)
{
    switch (Row.Kind) {
    case K::Edit:
    case K::MaskEdit:
    case K::ReadOnlyEdit:
        return LineEdit(Box, Row.Name).text();
    case K::DateEdit:
        return Control<TDateEdit>(Box, Row.Name).Date();
    case K::SpinEdit:
        return std::int32_t {Control<QSpinBox>(Box, Row.Name).value()};
    case K::ComboText:
        return Control<QComboBox>(Box, Row.Name).currentText();
    case K::ComboIndex:
        return std::int32_t {Control<QComboBox>(Box, Row.Name).currentIndex()};
    case K::CheckBox:
        return Control<QCheckBox>(Box, Row.Name).isChecked();
    case K::Memo:
        return Control<QPlainTextEdit>(Box, Row.Name)
            .toPlainText()
            .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    return {};
}

TDateTime BirthEditDate(const QWidget &Box)
{
    return Control<TDateEdit>(Box, "BirthEdit").Date();
}

// Box matters only to the Age conversion; the others take their value from User alone.
TValue LoadValue(const QWidget &Box, const TBinding &Row, const TUserRecord &User)
{
    switch (Row.Conversion) {
    case C::Bound:
        return ToControl(LoadFieldValue(User, RecordField(Row.Field)));
    case C::DateText: {
        // A stored date without a calendar day shows zero parts instead of failing.
        const std::int32_t Stored = FieldNumber(User, RecordField(Row.Field));
        return AnsiToQString(DateText(Stored > 364 ? StoredToDate(Stored) : TDateTime {0}));
    }
    case C::Decimal:
        return QString::number(FieldNumber(User, RecordField(Row.Field)));
    case C::Age: {
        // The date comes from the control, not from User, so the table must keep BirthEdit before
        // AgeEdit. In the reverse order the age would be worked out from the date left by the
        // previous load.
        const TDateTime Birth = BirthEditDate(Box);
        // A date of 0 stands for no birth date and gives an empty text instead of an age.
        return Birth == 0 ? QString() : QString::number(YearsBetween(Now(), Birth));
    }
    }
    return {};
}

// The one runner that all edit dialogs share. A local static is constructed on first use, so a
// replacement can be installed however early the call comes.
TEditBoxRunner &Runner()
{
    static TEditBoxRunner Current;
    return Current;
}

int RunModal(QDialog &Box)
{
    if (Runner())
        return Runner()(Box);
    return Box.exec();
}

// Keeps a memo's text, line breaks counted as CR LF, within Limit characters: what typing or
// a paste adds beyond it is cut off again at the cursor, as the old edit control did.
void LimitMemo(QPlainTextEdit &Memo, int Limit)
{
    // Each deletion below emits textChanged again and would re-enter this handler without the
    // flag. It is held by a shared pointer because the handler outlives this function.
    auto Busy = std::make_shared<bool>(false);
    QObject::connect(&Memo, &QPlainTextEdit::textChanged, &Memo, [&Memo, Limit, Busy] {
        if (*Busy)
            return;
        const QString Text = Memo.toPlainText();
        // Qt counts a line break as one character, so each is added once more. With a limit of 80,
        // a text of 81 that includes one break gives 81 + 1 - 80 = 2 characters to cut.
        qsizetype Excess = Text.size() + Text.count(QLatin1Char('\n')) - Limit;
        if (Excess <= 0)
            return;
        *Busy = true;
        QTextCursor Cursor = Memo.textCursor();
        // With a selection, deletePreviousChar would remove all of it at once while Excess fell by
        // only one or two.
        Cursor.clearSelection();
        while (Excess > 0 && !Memo.document()->isEmpty()) {
            // Nothing is left to delete before the cursor, so cutting goes on from the end of the
            // text. Without this move the deletion would do nothing and the loop would not end.
            if (Cursor.atStart())
                Cursor.movePosition(QTextCursor::End);
            // At the start of a block the character before the cursor is a line break, which was
            // counted as two. Excess may therefore end at -1, leaving the text one below the
            // limit.
            Excess -= Cursor.atBlockStart() ? 2 : 1;
            Cursor.deletePreviousChar();
        }
        // textCursor returned a copy, so the visible cursor takes its new place only when it is
        // set back.
        Memo.setTextCursor(Cursor);
        *Busy = false;
    });
}

// A QLabel shows the "&" of its caption as an underline only when it has a buddy; the labels
// of controls that take no accelerator draw it underlined all the same.
class TAcceleratorPainter final : public QObject
{
public:
    using QObject::QObject;

    // Draws the caption in place of the label. Returning true stops the label's own paint, which
    // would draw the text a second time without the underline; other events pass through
    // untouched.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        auto *Label = qobject_cast<QLabel *>(Watched);
        if (!Label || Event->type() != QEvent::Paint)
            return false;
        QPainter Painter(Label);
        QStyle *Style = Label->style();
        int Flags
            = static_cast<int>(QStyle::visualAlignment(Label->layoutDirection(), Label->alignment())
                               | Qt::TextShowMnemonic);
        // Some styles show underlines only at certain times and say so through this hint. The "&"
        // is still left out of the drawn text then, just without its underline.
        if (!Style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, Label))
            Flags |= Qt::TextHideMnemonic;
        Style->drawItemText(&Painter, Label->contentsRect(), Flags, Label->palette(),
                            Label->isEnabled(), Label->text(), Label->foregroundRole());
        return true;
    }
};

// The lambda takes no arguments, so signals with different parameters can all lead to the same
// Change. It keeps its own copy of Change, and the connection ends with the widget.
template<class T, class Signal>
void ConnectChange(const QWidget &Box, const char *Name, Signal Changed,
                   const std::function<void()> &Change)
{
    T &Widget = Control<T>(Box, Name);
    QObject::connect(&Widget, Changed, &Widget, [Change] { Change(); });
}

// The conversion is tested first so that RecordField is not called for the age row, whose rfCount
// names no field.
bool IsMinutes(const TBinding &Row)
{
    return Row.Conversion == C::Bound && RecordField(Row.Field).Rule == TFieldRule::Minutes;
}

// The value a control showed right after the load, kept on the control itself so that a store
// can tell an untouched control from an edited one.
constexpr const char *ShownProperty = "nurvelShownValue";

// Must run after Put, because it reads the value back from the spin box. setValue clamps to the
// box's range: 2000 in a box that ends at 1440 is remembered as 1440, the number the store will
// later find. A minutes row must be a SpinEdit; the static_assert would accept a ComboIndex too,
// but the cast here would throw.
void RememberShown(const QWidget &Box, const TEditControlRow &Row)
{
    auto &Spin = Control<QSpinBox>(Box, Row.Name);
    Spin.setProperty(ShownProperty, Spin.value());
}

// Compares values, not edits: 12 changed to 13 and back to 12 counts as untouched. If no load has
// set the property, the result is false and the store writes the value.
bool IsShownValue(const QWidget &Box, const TEditControlRow &Row, const TValue &Value)
{
    const QVariant Shown = Control<QSpinBox>(Box, Row.Name).property(ShownProperty);
    return Shown.isValid() && std::get<std::int32_t>(Value) == Shown.toInt();
}

} // namespace

QString CollapseSpaces(const QString &Text)
{
    QString Result = Text;
    // Going from the end to the front, a removal shifts only characters already examined, and I >
    // 1 keeps I - 2 in range. For "a", three spaces, "b": I = 4 removes index 3, I = 3 removes
    // index 2, and I = 2 finds "a" beside the last space. Runs at either end also shrink to one
    // space, not to none.
    for (qsizetype I = Result.size(); I > 1; --I) {
        if (Result[I - 1] == QLatin1Char(' ') && Result[I - 2] == QLatin1Char(' '))
            Result.remove(I - 1, 1);
    }
    return Result;
}

std::vector<TEditControlRow> EditBoxControls()
{
    std::vector<TEditControlRow> Rows;
    Rows.reserve(std::size(Bindings));
    for (const TBinding &Row : Bindings)
        Rows.push_back(Row.Control);
    return Rows;
}

// The search covers all levels below Box, so controls on tab pages or in group boxes are found. If
// two names differ only in letter case, the first one found wins.
QWidget *FindEditControl(const QWidget &Box, const QString &Name)
{
    const auto Children = Box.findChildren<QWidget *>();
    const auto Found = std::ranges::find_if(Children, [&](const QWidget *Child) {
        return Child->objectName().compare(Name, Qt::CaseInsensitive) == 0;
    });
    if (Found == Children.end())
        throw EEditControlError();
    return *Found;
}

// Filling the controls emits their change signals, so the Change callback from SetUpEditBox also
// runs during a load.
void LoadEditBox(QWidget &Box, const TUserRecord &User)
{
    for (const TBinding &Row : Bindings) {
        const TValue Value = LoadValue(Box, Row, User);
        // An empty birth date loads quietly: its change would report the missing age.
        std::optional<QSignalBlocker> Quiet;
        // The blocker lasts until the end of this pass of the loop, so it silences this Put and no
        // later control.
        if (Row.Control.Kind == K::DateEdit && std::get<TDateTime>(Value) == 0)
            Quiet.emplace(&Control<TDateEdit>(Box, Row.Control.Name));
        Put(Box, Row.Control, Value);
        if (IsMinutes(Row))
            RememberShown(Box, Row.Control);
    }
}

void StoreEditBox(const QWidget &Box, TUserRecord &User)
{
    for (const TBinding &Row : Bindings) {
        // This has to come before RecordField is used, as the age row has no field; texts made
        // only for display also have no way back into the record.
        if (IsLoadOnly(Row.Conversion))
            continue;
        const TValue Value = Take(Box, Row.Control);
        // A time shown in whole minutes and left alone keeps its seconds.
        if (IsMinutes(Row) && IsShownValue(Box, Row.Control, Value))
            continue;
        StoreFieldValue(User, RecordField(Row.Field), FromControl(Value));
    }
}

bool ExecuteEditBox(TUserRecord *User, bool Tall, const QString &Caption)
{
    QDialog *Box = Tall ? static_cast<QDialog *>(LargeEditBox) : SmallEditBox;
    // These globals point to a dialog only while the program's dialogs exist.
    if (!Box)
        throw EEditControlError();
    Box->setWindowTitle(Caption);
    // Loading comes before the showing because it sets off the change signals; the dialog's
    // FormShow then clears the edited flag they may have set.
    LoadEditBox(*Box, *User);
    if (RunModal(*Box) != QDialog::Accepted)
        return false;
    // Every row or none: a birth date that cannot be stored leaves the whole record as it was.
    TUserRecord Edited = *User;
    if (!RunGuarded([&] { StoreEditBox(*Box, Edited); }))
        return false;
    *User = Edited;
    return true;
}

bool NewUser(TUserRecord *User, bool Tall)
{
    return ExecuteEditBox(User, Tall, QCoreApplication::translate("TEditBinding", "New user"));
}

bool EditUser(TUserRecord *User, bool Tall)
{
    return ExecuteEditBox(User, Tall,
                          QCoreApplication::translate("TEditBinding", "Edit user: %1")
                              .arg(AnsiToQString(User->Name.View())));
}

// Meant to run once for each dialog: a second call would connect every signal again, so that one
// edit would run Change twice.
void SetUpEditBox(QWidget &Box, const std::function<void()> &Change)
{
    for (const TBinding &Row : Bindings) {
        const char *Name = Row.Control.Name;
        switch (Row.Control.Kind) {
        case K::Edit:
        case K::MaskEdit:
            ConnectChange<QLineEdit>(Box, Name, &QLineEdit::textChanged, Change);
            break;
        case K::SpinEdit:
            ConnectChange<QSpinBox>(Box, Name, &QSpinBox::textChanged, Change);
            // Plain decimal digits, never grouped, whatever the locale.
            Control<QSpinBox>(Box, Name).setLocale(QLocale::c());
            break;
        case K::ComboText:
            ConnectChange<QComboBox>(Box, Name, &QComboBox::currentTextChanged, Change);
            break;
        case K::ComboIndex:
            ConnectChange<QComboBox>(Box, Name, &QComboBox::currentIndexChanged, Change);
            break;
        case K::CheckBox:
            ConnectChange<QCheckBox>(Box, Name, &QCheckBox::toggled, Change);
            break;
        case K::Memo: {
            ConnectChange<QPlainTextEdit>(Box, Name, &QPlainTextEdit::textChanged, Change);
            // Connected after Change, so a character beyond the limit first runs Change for the
            // long text and then again for each deletion.
            LimitMemo(Control<QPlainTextEdit>(Box, Name),
                      static_cast<int>(decltype(TUserRecord::Comment)::Capacity));
            break;
        }
        case K::ReadOnlyEdit: {
            QLineEdit &Edit = LineEdit(Box, Name);
            QPalette Palette = Edit.palette();
            Palette.setColor(QPalette::Base,
                             Edit.parentWidget()->palette().color(QPalette::Window));
            Edit.setPalette(Palette);
            break;
        }
        case K::DateEdit: // its change runs BirthEditChange, connected by the dialog
            break;
        }
    }
    // One painter serves all the labels because it keeps no state, and as a child of Box it is
    // deleted with it.
    auto *Painter = new TAcceleratorPainter(&Box);
    for (QLabel *Label : Box.findChildren<QLabel *>()) {
        // The buddy is checked only here, so a form has to assign its buddies before this call.
        if (!Label->buddy() && Label->text().contains(QLatin1Char('&')))
            Label->installEventFilter(Painter);
    }
}

TEditBoxRunner SetEditBoxRunner(TEditBoxRunner Replacement)
{
    return std::exchange(Runner(), std::move(Replacement));
}
