// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Arbitrary bytes as the clipboard's block of the private format, on Qt's offscreen platform:
// Paste makes a user of its first 624 bytes (the rest zero), the grid's text of every field of
// that user can be made, and Copy puts the same 624 bytes back.
#include "clipboardfuzz.h"
#include "fuzzsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fields/catalogue.h"
#include "fields/valuetext.h"
#include "mainwindow/nurvelclipboard.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"
#include "userbase/brevandusers.h"

extern "C" int LLVMFuzzerInitialize(int *Argc, char ***Argv)
{
    fuzz::StartClipboard(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    auto Mime = std::make_unique<QMimeData>();
    Mime->setData(PrivateFormat,
                  QByteArray(reinterpret_cast<const char *>(Data), static_cast<qsizetype>(Size)));
    QGuiApplication::clipboard()->setMimeData(Mime.release());

    TBrevandUsers Users;
    if (Size == 0) {
        try {
            PasteFromClipboard(Users);
            fuzz::Check(false);
        } catch (const ENurvelClipboard &) { }
        return 0;
    }
    const TUserRecord *User = PasteFromClipboard(Users);
    fuzz::Check(User != nullptr);
    TUserRecord Expected {};
    std::memcpy(&Expected, Data, std::min(Size, UserRecordSize));
    fuzz::Check(fuzz::BytesOf(*User) == fuzz::BytesOf(Expected));

    for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
        (void)FieldValueText(*User, FieldCatalogue.Entry(Id));

    CopyToClipboard(Users, 0);
    const QByteArray Back = QGuiApplication::clipboard()->mimeData()->data(PrivateFormat);
    fuzz::Check(Back == QByteArray(reinterpret_cast<const char *>(User), UserRecordSize));
    return 0;
}
