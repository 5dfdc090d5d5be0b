// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "userbase/users.h"

// The clipboard format of one user record: the name every running copy offers the record
// under, and on X11 the selection target, so that two copies exchange users.
inline const QString PrivateFormat = QStringLiteral("Nurvel Clipboard format");

// Several users at once: their count, 32 bits with the least significant byte first, then each
// record's 624 bytes as in memory. Copy offers it beside the one-record format, which then
// holds the first of the users, so that a copy that knows only that format pastes one.
inline const QString UsersFormat = QStringLiteral("Nurvel Clipboard format (users)");

// Paste found no block of the private format on the clipboard.
class ENurvelClipboard : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char *NoClipboardData = "There are no data on clipboard";
inline constexpr const char *DamagedUsersBlock = "The users on the clipboard are damaged";

// The block of UsersFormat for Users, in their order.
QByteArray UsersBlock(std::span<const TUserRecord> Users);
// The users of a block of UsersFormat. The block comes from any program: its count must be 1
// to TUsers::MostUsers and its length exactly that many records, else ENurvelClipboard
// (DamagedUsersBlock) and nothing is read.
std::vector<TUserRecord> UsersOfBlock(const QByteArray &Block);

// Moves byte blocks to and from the system clipboard under PrivateFormat and reports every
// change of the clipboard's contents, whoever made it, through OnChange.
class TNurvelClipboard : public QObject
{
    Q_OBJECT

public:
    using TNotify = std::function<void(TNurvelClipboard &Sender)>;

    // Needs the application object: watches its clipboard from here on.
    TNurvelClipboard();
    ~TNurvelClipboard() override;
    TNurvelClipboard(const TNurvelClipboard &) = delete;
    TNurvelClipboard &operator=(const TNurvelClipboard &) = delete;

    TNotify OnChange; // none by default

    // Puts Size bytes as the only contents of the clipboard.
    void SetBuffer(const void *Buffer, std::size_t Size);
    // Copies at most Size bytes of the clipboard's block into Buffer and returns how many it
    // copied; the rest of Buffer is left as it was. ENurvelClipboard when there is no block.
    std::size_t GetBuffer(void *Buffer, std::size_t Size) const;
    bool HasData() const;
    // Puts Users (at least one) on the clipboard in both formats: the first of them as the
    // one record, all of them as the block of several.
    void SetUsers(std::span<const TUserRecord> Users);
    // The clipboard holds a block of several users.
    bool HasUsers() const;
    // Its users; ENurvelClipboard without a block or with a damaged one.
    std::vector<TUserRecord> GetUsers() const;
    // The clipboard still holds the block this object put there last: on X11 the program is
    // still the owner, and the block is lost when the program ends unless a clipboard manager
    // takes it over.
    bool HoldsOwnData() const;
    // Offers the block another program put on the clipboard as this object's own, the same
    // bytes: a copy that pasted a user cut in another copy takes it over, so that the other
    // copy sees its cut user is safe and can quit without a question. Nothing without a block.
    void TakeOver();

    // Runs OnChange, when one is set. Called on every change of the clipboard.
    virtual void ClipboardChanged();

private:
    QPointer<QMimeData> Offered_; // the clipboard deletes it when another owner takes over
};

// The one clipboard object, alive from program start to program end (nullptr outside).
extern TNurvelClipboard *PrivateClipboard;

// The user list's clipboard operations. They stay beside the clipboard rather than in TUsers,
// which is free of Qt. Both use PrivateClipboard.
// Puts the record at Index on the clipboard, its 624 bytes as they are in memory.
void CopyToClipboard(const TUsers &Users, std::int16_t Index);
// Adds a new record made from the clipboard's block (a shorter block fills only the
// beginning, the rest stays zero); the record once Users has taken it, nullptr when the
// clipboard holds no user or Users refused the name.
TUserRecord *PasteFromClipboard(TUsers &Users);
