// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Arbitrary bytes as the clipboard's block of several users, on Qt's offscreen platform: it is
// either refused as damaged, with the list unchanged, or it holds exactly the users its count
// says, which paste into an empty list (unless two share a name) and give the same block back.
#include "clipboardfuzz.h"
#include "fuzzsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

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
    const QByteArray Block(reinterpret_cast<const char *>(Data), static_cast<qsizetype>(Size));
    auto Mime = std::make_unique<QMimeData>();
    Mime->setData(UsersFormat, Block);
    QGuiApplication::clipboard()->setMimeData(Mime.release());

    std::vector<TUserRecord> Users;
    try {
        Users = PrivateClipboard->GetUsers();
    } catch (const ENurvelClipboard &) {
        return 0;
    }
    fuzz::Check(!Users.empty() && Users.size() <= static_cast<std::size_t>(TUsers::MostUsers));
    fuzz::Check(Size == 4 + Users.size() * UserRecordSize);
    fuzz::Check(std::memcmp(Users.data(), Data + 4, Users.size() * UserRecordSize) == 0);
    fuzz::Check(UsersBlock(Users) == Block);

    TBrevandUsers List;
    std::vector<std::int16_t> Places;
    for (std::size_t K = 0; K < Users.size(); ++K)
        Places.push_back(static_cast<std::int16_t>(K));
    if (List.InsertAt(Places, Users)) {
        fuzz::Check(List.Count() == static_cast<std::int16_t>(Users.size()));
        for (int Id = 0; Id < FieldCatalogue.Count(); ++Id)
            (void)FieldValueText(*List.Get(0), FieldCatalogue.Entry(Id));
    } else {
        fuzz::Check(List.Count() == 0);
    }
    return 0;
}
