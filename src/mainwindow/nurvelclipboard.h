// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "userbase/users.h"

// The clipboard format of one user record: the name every running copy offers the record
// under, and on X11 the selection target, so that two copies exchange users.
inline const QString PrivateFormat = QStringLiteral("Nurvel Clipboard format");

// Paste found no block of the private format on the clipboard.
class ENurvelClipboard : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char *NoClipboardData = "There are no data on clipboard";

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
