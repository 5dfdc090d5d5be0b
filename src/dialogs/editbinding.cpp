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
#include "fields/valuetext.h"
#include "gui/ansiqt.h"
#include "gui/guard.h"
#include "platform/ansitext.h"
#include "userbase/dates.h"
#include "widgets/dateedit.h"

namespace {

// An integer field of the record: where it lies, how wide it is, and whether it reads signed.
struct TNumberField
{
    std::uint16_t Offset;
    std::uint8_t Size;
    bool Signed;
};

using TField = std::variant<std::monostate, TText<8> TUserRecord::*, TText<15> TUserRecord::*,
                            TText<36> TUserRecord::*, TText<50> TUserRecord::*,
                            TText<80> TUserRecord::*, TNumberField>;

enum class TConversion {
    Name, // the text; stored capitalised
    Text, // the text, cut to the capacity on store
    StoredDate, // StoredToDate on load, DateToStored on store
    Value, // the integer; its low bytes on store
    Minutes, // seconds shown as whole minutes
    Index, // the selected item; none keeps the old value
    Flag, // checked when nonzero; 1 or 0
    DateText, // the short date text, shown only
    Decimal, // the decimal text, shown only
    Age, // the whole years since the date in BirthEdit, shown only
};

struct TBinding
{
    TEditControlRow Control;
    TField Field;
    TConversion Conversion;
};

using K = TEditControlKind;
using C = TConversion;

// clang-format off
#define NURVEL_NUMBER(Member, Signed) \
    TNumberField{offsetof(TUserRecord, Member), sizeof(TUserRecord::Member), Signed}

// One table serves both dialogs, in the order in which the controls are loaded and stored.
constexpr std::array Bindings{
    TBinding{{"Edit1", K::Edit}, &TUserRecord::Name, C::Name},
    TBinding{{"Edit2", K::Edit}, &TUserRecord::Location, C::Text},
    TBinding{{"Edit3", K::Edit}, &TUserRecord::Organization, C::Text},
    TBinding{{"Edit4", K::Edit}, &TUserRecord::Address1, C::Text},
    TBinding{{"Edit5", K::Edit}, &TUserRecord::Address2, C::Text},
    TBinding{{"Edit6", K::Edit}, &TUserRecord::Address3, C::Text},
    TBinding{{"VoiceEdit", K::MaskEdit}, &TUserRecord::HPhone, C::Text},
    TBinding{{"DataEdit", K::Edit}, &TUserRecord::BPhone, C::Text},
    TBinding{{"BirthEdit", K::DateEdit}, NURVEL_NUMBER(BirthDate, true), C::StoredDate},
    TBinding{{"PassEdit", K::MaskEdit}, &TUserRecord::Password, C::Text},
    TBinding{{"AliasEdit", K::Edit}, &TUserRecord::Alias, C::Text},
    TBinding{{"LinesSpin", K::SpinEdit}, NURVEL_NUMBER(Lines, false), C::Value},
    TBinding{{"SecuritySpin", K::SpinEdit}, NURVEL_NUMBER(Security, true), C::Value},
    TBinding{{"LangCombo", K::ComboText}, &TUserRecord::Lang, C::Text},
    TBinding{{"ProtocolCombo", K::ComboIndex}, NURVEL_NUMBER(Protocol, false), C::Index},
    TBinding{{"EmuCombo", K::ComboIndex}, NURVEL_NUMBER(Emulation, true), C::Index},
    TBinding{{"CheckBox1", K::CheckBox}, NURVEL_NUMBER(More, false), C::Flag},
    TBinding{{"CheckBox2", K::CheckBox}, NURVEL_NUMBER(HotKeys, false), C::Flag},
    TBinding{{"CheckBox3", K::CheckBox}, NURVEL_NUMBER(Frames, false), C::Flag},
    TBinding{{"CheckBox4", K::CheckBox}, NURVEL_NUMBER(Guest, false), C::Flag},
    TBinding{{"DownSpin", K::SpinEdit}, NURVEL_NUMBER(Downloads, true), C::Value},
    TBinding{{"DownKbSpin", K::SpinEdit}, NURVEL_NUMBER(DownloadsK, true), C::Value},
    TBinding{{"TodayKbSpin", K::SpinEdit}, NURVEL_NUMBER(TodayK, true), C::Value},
    TBinding{{"UploadSpin", K::SpinEdit}, NURVEL_NUMBER(Uploads, true), C::Value},
    TBinding{{"UploadKbSpin", K::SpinEdit}, NURVEL_NUMBER(UploadsK, true), C::Value},
    TBinding{{"LastDateEdit", K::ReadOnlyEdit}, NURVEL_NUMBER(LastDate, true), C::DateText},
    TBinding{{"FirstDateEdit", K::ReadOnlyEdit}, NURVEL_NUMBER(FirstDate, true), C::DateText},
    TBinding{{"CallsEdit", K::ReadOnlyEdit}, NURVEL_NUMBER(NoCalls, true), C::Decimal},
    TBinding{{"AgeEdit", K::ReadOnlyEdit}, std::monostate{}, C::Age},
    TBinding{{"TimeTodaySpin", K::SpinEdit}, NURVEL_NUMBER(TimeUsedToday, true), C::Minutes},
    TBinding{{"TotalSpin", K::SpinEdit}, NURVEL_NUMBER(TotalTime, true), C::Minutes},
    TBinding{{"CommentEdit", K::Memo}, &TUserRecord::Comment, C::Text},
};

#undef NURVEL_NUMBER
// clang-format on

// What moves between a conversion and a control.
using TValue = std::variant<QString, std::int32_t, bool, TDateTime>;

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

constexpr std::size_t ValueType(TConversion Conversion)
{
    switch (Conversion) {
    case C::Value:
    case C::Minutes:
    case C::Index:
        return 1;
    case C::Flag:
        return 2;
    case C::StoredDate:
        return 3;
    default:
        return 0;
    }
}

constexpr bool IsLoadOnly(TConversion Conversion)
{
    return Conversion == C::DateText || Conversion == C::Decimal || Conversion == C::Age;
}

static_assert(std::ranges::all_of(Bindings,
                                  [](const TBinding &Row) {
                                      const bool TextField
                                          = Row.Field.index() >= 1 && Row.Field.index() <= 5;
                                      const bool NeedsText
                                          = Row.Conversion == C::Name || Row.Conversion == C::Text;
                                      return ValueType(Row.Control.Kind)
                                          == ValueType(Row.Conversion)
                                          && TextField == NeedsText
                                          && (Row.Control.Kind == K::ReadOnlyEdit)
                                          == IsLoadOnly(Row.Conversion);
                                  }),
              "every row pairs a control kind with a conversion of the same value and field");

std::int32_t ReadNumber(const TUserRecord &User, const TNumberField &Field)
{
    std::uint32_t Bits = 0;
    std::memcpy(&Bits, reinterpret_cast<const char *>(&User) + Field.Offset, Field.Size);
    const unsigned Unused = 32 - 8 * Field.Size;
    if (Field.Signed && Unused > 0)
        return static_cast<std::int32_t>(Bits << Unused) >> Unused;
    return static_cast<std::int32_t>(Bits);
}

// The low bytes of Value, as the old fixed-width assignments kept them.
void WriteNumber(TUserRecord &User, const TNumberField &Field, std::int32_t Value)
{
    const auto Bits = static_cast<std::uint32_t>(Value);
    std::memcpy(reinterpret_cast<char *>(&User) + Field.Offset, &Bits, Field.Size);
}

std::string_view ReadText(const TUserRecord &User, const TField &Field)
{
    return std::visit(
        [&](auto Member) -> std::string_view {
            if constexpr (std::is_member_object_pointer_v<decltype(Member)>)
                return (User.*Member).View();
            else
                return {};
        },
        Field);
}

void WriteText(TUserRecord &User, const TField &Field, std::string_view Text)
{
    std::visit(
        [&](auto Member) {
            if constexpr (std::is_member_object_pointer_v<decltype(Member)>)
                (User.*Member).Assign(Text);
        },
        Field);
}

// The control under Name, required to be of class T.
template<class T> T &Control(const QWidget &Box, const char *Name)
{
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
        Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Control<QPlainTextEdit>(Box, Row.Name).setPlainText(Text);
        break;
    }
    }
}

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

// A stored date without a calendar day (364 or less: what a cleared birth date is stored as)
// loads as the null date instead of failing, so that such a user can still be opened.
TDateTime DayOfStored(std::int32_t Stored)
{
    return Stored > 364 ? StoredToDate(Stored) : TDateTime {0};
}

TDateTime BirthEditDate(const QWidget &Box)
{
    return Control<TDateEdit>(Box, "BirthEdit").Date();
}

TValue LoadValue(const QWidget &Box, const TBinding &Row, const TUserRecord &User)
{
    const auto *Number = std::get_if<TNumberField>(&Row.Field);
    switch (Row.Conversion) {
    case C::Name:
    case C::Text:
        return AnsiToQString(ReadText(User, Row.Field));
    case C::StoredDate:
        return DayOfStored(ReadNumber(User, *Number));
    case C::Value:
    case C::Index:
        return ReadNumber(User, *Number);
    case C::Minutes:
        return std::int32_t {ReadNumber(User, *Number) / 60};
    case C::Flag:
        return ReadNumber(User, *Number) != 0;
    case C::DateText:
        return AnsiToQString(DateText(DayOfStored(ReadNumber(User, *Number))));
    case C::Decimal:
        return QString::number(ReadNumber(User, *Number));
    case C::Age: {
        const TDateTime Birth = BirthEditDate(Box);
        return Birth == 0 ? QString() : QString::number(YearsBetween(Now(), Birth));
    }
    }
    return {};
}

void StoreValue(const TBinding &Row, const TValue &Value, TUserRecord &User)
{
    const auto *Number = std::get_if<TNumberField>(&Row.Field);
    switch (Row.Conversion) {
    case C::Name:
        WriteText(User, Row.Field, CapitalizeName(QStringToAnsi(std::get<QString>(Value))));
        break;
    case C::Text:
        WriteText(User, Row.Field, QStringToAnsi(std::get<QString>(Value)));
        break;
    case C::StoredDate:
        WriteNumber(User, *Number, DateToStored(std::get<TDateTime>(Value)));
        break;
    case C::Value:
        WriteNumber(User, *Number, std::get<std::int32_t>(Value));
        break;
    case C::Minutes: // wraps as the old 32-bit product did; an untouched time is not stored
        WriteNumber(User, *Number,
                    static_cast<std::int32_t>(
                        static_cast<std::uint32_t>(std::get<std::int32_t>(Value)) * 60u));
        break;
    case C::Index:
        // No item chosen (a new user's protocol): -1 does not fit the byte, the old value stays.
        if (std::get<std::int32_t>(Value) >= 0)
            WriteNumber(User, *Number, std::get<std::int32_t>(Value));
        break;
    case C::Flag:
        WriteNumber(User, *Number, std::get<bool>(Value) ? 1 : 0);
        break;
    case C::DateText:
    case C::Decimal:
    case C::Age:
        break;
    }
}

// From the last character down to the second: a space after a space goes.
std::string CollapseAnsiSpaces(std::string Text)
{
    for (std::size_t I = Text.size(); I > 1; --I) {
        if (Text[I - 1] == ' ' && Text[I - 2] == ' ')
            Text.erase(I - 1, 1);
    }
    return Text;
}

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
    auto Busy = std::make_shared<bool>(false);
    QObject::connect(&Memo, &QPlainTextEdit::textChanged, &Memo, [&Memo, Limit, Busy] {
        if (*Busy)
            return;
        const QString Text = Memo.toPlainText();
        qsizetype Excess = Text.size() + Text.count(QLatin1Char('\n')) - Limit;
        if (Excess <= 0)
            return;
        *Busy = true;
        QTextCursor Cursor = Memo.textCursor();
        Cursor.clearSelection();
        while (Excess > 0 && !Memo.document()->isEmpty()) {
            if (Cursor.atStart())
                Cursor.movePosition(QTextCursor::End);
            Excess -= Cursor.atBlockStart() ? 2 : 1;
            Cursor.deletePreviousChar();
        }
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
        if (!Style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, Label))
            Flags |= Qt::TextHideMnemonic;
        Style->drawItemText(&Painter, Label->contentsRect(), Flags, Label->palette(),
                            Label->isEnabled(), Label->text(), Label->foregroundRole());
        return true;
    }
};

template<class T, class Signal>
void ConnectChange(const QWidget &Box, const char *Name, Signal Changed,
                   const std::function<void()> &Change)
{
    T &Widget = Control<T>(Box, Name);
    QObject::connect(&Widget, Changed, &Widget, [Change] { Change(); });
}

// The value a control showed right after the load, kept on the control itself so that a store
// can tell an untouched control from an edited one.
constexpr const char *ShownProperty = "nurvelShownValue";

void RememberShown(const QWidget &Box, const TEditControlRow &Row)
{
    auto &Spin = Control<QSpinBox>(Box, Row.Name);
    Spin.setProperty(ShownProperty, Spin.value());
}

bool IsShownValue(const QWidget &Box, const TEditControlRow &Row, const TValue &Value)
{
    const QVariant Shown = Control<QSpinBox>(Box, Row.Name).property(ShownProperty);
    return Shown.isValid() && std::get<std::int32_t>(Value) == Shown.toInt();
}

} // namespace

QString CollapseSpaces(const QString &Text)
{
    QString Result = Text;
    for (qsizetype I = Result.size(); I > 1; --I) {
        if (Result[I - 1] == QLatin1Char(' ') && Result[I - 2] == QLatin1Char(' '))
            Result.remove(I - 1, 1);
    }
    return Result;
}

std::string CapitalizeName(std::string_view Text)
{
    std::string Name = CollapseAnsiSpaces(std::string(Text));
    bool InWord = false;
    for (char &Ch : Name) {
        if (Ch == ' ' || Ch == '.') {
            InWord = false;
        } else if (!InWord) {
            Ch = static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(Ch)));
            InWord = true;
        }
    }
    return Name;
}

std::vector<TEditControlRow> EditBoxControls()
{
    std::vector<TEditControlRow> Rows;
    Rows.reserve(std::size(Bindings));
    for (const TBinding &Row : Bindings)
        Rows.push_back(Row.Control);
    return Rows;
}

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

void LoadEditBox(QWidget &Box, const TUserRecord &User)
{
    for (const TBinding &Row : Bindings) {
        const TValue Value = LoadValue(Box, Row, User);
        // An empty birth date loads quietly: its change would report the missing age.
        std::optional<QSignalBlocker> Quiet;
        if (Row.Conversion == C::StoredDate && std::get<TDateTime>(Value) == 0)
            Quiet.emplace(&Control<TDateEdit>(Box, Row.Control.Name));
        Put(Box, Row.Control, Value);
        if (Row.Conversion == C::Minutes)
            RememberShown(Box, Row.Control);
    }
}

void StoreEditBox(const QWidget &Box, TUserRecord &User)
{
    for (const TBinding &Row : Bindings) {
        if (IsLoadOnly(Row.Conversion))
            continue;
        const TValue Value = Take(Box, Row.Control);
        // A time shown in whole minutes and left alone keeps its seconds.
        if (Row.Conversion == C::Minutes && IsShownValue(Box, Row.Control, Value))
            continue;
        StoreValue(Row, Value, User);
    }
}

bool ExecuteEditBox(TUserRecord *User, bool Tall, const QString &Caption)
{
    QDialog *Box = Tall ? static_cast<QDialog *>(LargeEditBox) : SmallEditBox;
    if (!Box)
        throw EEditControlError();
    Box->setWindowTitle(Caption);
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
    auto *Painter = new TAcceleratorPainter(&Box);
    for (QLabel *Label : Box.findChildren<QLabel *>()) {
        if (!Label->buddy() && Label->text().contains(QLatin1Char('&')))
            Label->installEventFilter(Painter);
    }
}

TEditBoxRunner SetEditBoxRunner(TEditBoxRunner Replacement)
{
    return std::exchange(Runner(), std::move(Replacement));
}
