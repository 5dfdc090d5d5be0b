// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/nurvelclipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <algorithm>
#include <cstring>
#include <memory>

#include "gui/guard.h"

// Moves user records through the system clipboard as raw memory bytes, in two formats:
// PrivateFormat holds a single block, UsersFormat a count followed by that many records. SetBuffer
// and SetUsers replace the clipboard's content and note the offered data in Offered_, by which
// HoldsOwnData later recognises it. Reading goes to whatever the clipboard holds at that moment,
// so a missing or damaged block ends in ENurvelClipboard. The free functions at the end work
// through PrivateClipboard and do nothing while it is null.
TNurvelClipboard *PrivateClipboard = nullptr;

namespace {

QClipboard &SystemClipboard()
{
    return *QGuiApplication::clipboard();
}

} // namespace

TNurvelClipboard::TNurvelClipboard()
{
    // Only the clipboard, not the X11 primary selection, carries users.
    connect(&SystemClipboard(), &QClipboard::dataChanged, this,
            Guarded([this] { ClipboardChanged(); }));
}

TNurvelClipboard::~TNurvelClipboard() = default;

void TNurvelClipboard::SetBuffer(const void *Buffer, std::size_t Size)
{
    auto Data = std::make_unique<QMimeData>();
    Data->setData(PrivateFormat,
                  QByteArray(static_cast<const char *>(Buffer), static_cast<qsizetype>(Size)));
    // The clipboard takes the data over and drops whatever it held before.
    Offered_ = Data.get();
    // release() empties Data, so Offered_ has to be set before this call.
    SystemClipboard().setMimeData(Data.release());
}

std::size_t TNurvelClipboard::GetBuffer(void *Buffer, std::size_t Size) const
{
    const QMimeData *Data = SystemClipboard().mimeData();
    // An owner on X11 that went away answers with nothing: that is no block either.
    const QByteArray Block
        = Data && Data->hasFormat(PrivateFormat) ? Data->data(PrivateFormat) : QByteArray();
    if (Block.isEmpty())
        throw ENurvelClipboard(NoClipboardData);
    // A longer block is cut to Size; a shorter one leaves the rest of Buffer as the caller filled
    // it.
    const std::size_t Copied = std::min(Size, static_cast<std::size_t>(Block.size()));
    std::memcpy(Buffer, Block.constData(), Copied);
    return Copied;
}

void TNurvelClipboard::SetUsers(std::span<const TUserRecord> Users)
{
    if (Users.empty())
        return;
    auto Data = std::make_unique<QMimeData>();
    // The first user also goes out alone under PrivateFormat, so HasData and PasteFromClipboard
    // work after a copy of several.
    Data->setData(PrivateFormat,
                  QByteArray(reinterpret_cast<const char *>(Users.data()),
                             static_cast<qsizetype>(sizeof(TUserRecord))));
    Data->setData(UsersFormat, UsersBlock(Users));
    Offered_ = Data.get();
    SystemClipboard().setMimeData(Data.release());
}

// Looks at the format only: GetUsers can still throw when the block is damaged.
bool TNurvelClipboard::HasUsers() const
{
    const QMimeData *Data = SystemClipboard().mimeData();
    return Data && Data->hasFormat(UsersFormat);
}

std::vector<TUserRecord> TNurvelClipboard::GetUsers() const
{
    const QMimeData *Data = SystemClipboard().mimeData();
    if (!Data || !Data->hasFormat(UsersFormat))
        throw ENurvelClipboard(NoClipboardData);
    return UsersOfBlock(Data->data(UsersFormat));
}

QByteArray UsersBlock(std::span<const TUserRecord> Users)
{
    const auto Count = static_cast<std::uint32_t>(Users.size());
    const auto Bytes = static_cast<qsizetype>(Users.size_bytes());
    QByteArray Block;
    Block.reserve(4 + Bytes);
    // The count goes lowest byte first, whatever the machine's byte order: 300 (0x12C) becomes 2C
    // 01 00 00.
    for (int Shift = 0; Shift < 32; Shift += 8)
        Block.append(static_cast<char>((Count >> Shift) & 0xFF));
    Block.append(reinterpret_cast<const char *>(Users.data()), Bytes);
    return Block;
}

// Accepts only an exact length: with records of 624 bytes, three users need 4 + 1872 = 1876 bytes.
std::vector<TUserRecord> UsersOfBlock(const QByteArray &Block)
{
    const auto Size = static_cast<std::size_t>(Block.size());
    if (Size < 4)
        throw ENurvelClipboard(DamagedUsersBlock);
    const auto *Bytes = reinterpret_cast<const unsigned char *>(Block.constData());
    std::uint32_t Count = 0;
    for (int I = 3; I >= 0; --I)
        Count = (Count << 8) | Bytes[I];
    // The count is checked before it is multiplied, so no length can wrap around.
    if (Count == 0 || Count > static_cast<std::uint32_t>(TUsers::MostUsers)
        || Size - 4 != Count * sizeof(TUserRecord))
        throw ENurvelClipboard(DamagedUsersBlock);
    std::vector<TUserRecord> Users(Count);
    std::memcpy(Users.data(), Bytes + 4, Count * sizeof(TUserRecord));
    return Users;
}

bool TNurvelClipboard::HasData() const
{
    const QMimeData *Data = SystemClipboard().mimeData();
    return Data && Data->hasFormat(PrivateFormat);
}

bool TNurvelClipboard::HoldsOwnData() const
{
    // Without the test of Offered_, an empty clipboard's null data would equal a null Offered_ and
    // count as our own.
    return Offered_ && SystemClipboard().mimeData() == Offered_.data();
}

// Offers another owner's PrivateFormat block again as this program's data. Block keeps its own
// hold on the bytes while SetBuffer replaces the clipboard's content.
void TNurvelClipboard::TakeOver()
{
    if (HoldsOwnData())
        return;
    const QMimeData *Data = SystemClipboard().mimeData();
    const QByteArray Block
        = Data && Data->hasFormat(PrivateFormat) ? Data->data(PrivateFormat) : QByteArray();
    if (!Block.isEmpty())
        SetBuffer(Block.constData(), static_cast<std::size_t>(Block.size()));
}

void TNurvelClipboard::ClipboardChanged()
{
    if (OnChange)
        OnChange(*this);
}

void CopyToClipboard(const TUsers &Users, std::int16_t Index)
{
    if (!PrivateClipboard)
        return;
    const TUserRecord *Record = Users.Get(Index);
    PrivateClipboard->SetBuffer(Record, sizeof(TUserRecord));
}

TUserRecord *PasteFromClipboard(TUsers &Users)
{
    if (!PrivateClipboard || !PrivateClipboard->HasData())
        return nullptr;
    // The zeros stay in the record's tail when the block is shorter than a record.
    auto Record = std::make_unique<TUserRecord>(); // all 624 bytes zero
    PrivateClipboard->GetBuffer(Record.get(), sizeof(TUserRecord));
    // Taken before Add, because an accepted record leaves Record; the list then owns what is
    // returned.
    TUserRecord *Added = Record.get();
    // A refused record stays in Record and is released with it.
    return Users.Add(Record) ? Added : nullptr;
}
