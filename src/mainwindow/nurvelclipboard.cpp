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
    const std::size_t Copied = std::min(Size, static_cast<std::size_t>(Block.size()));
    std::memcpy(Buffer, Block.constData(), Copied);
    return Copied;
}

bool TNurvelClipboard::HasData() const
{
    const QMimeData *Data = SystemClipboard().mimeData();
    return Data && Data->hasFormat(PrivateFormat);
}

bool TNurvelClipboard::HoldsOwnData() const
{
    return Offered_ && SystemClipboard().mimeData() == Offered_.data();
}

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
    auto Record = std::make_unique<TUserRecord>(); // all 624 bytes zero
    PrivateClipboard->GetBuffer(Record.get(), sizeof(TUserRecord));
    TUserRecord *Added = Record.get();
    // A refused record stays in Record and is released with it.
    return Users.Add(Record) ? Added : nullptr;
}
