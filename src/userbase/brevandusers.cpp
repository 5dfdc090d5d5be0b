// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/brevandusers.h"

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/recordfile.h"
#include "platform/safefile.h"

namespace {

// The storage grows by 16 entries beyond 16 and may not pass StorageLimit: 16,368 users.
constexpr std::int64_t MostUsers = TUsers::StorageLimit / 16 * 16;

} // namespace

void TBrevandUsers::LoadFromFile(const std::string &FileName, TDocumentState &Document)
{
    Clear();
    if (!Document.HasFileName)
        return;
    try {
        // The whole name: a Linux path cut to 255 characters would name another file.
        Document.CurrentFileName = FileName;
        TRecordFile File(FileName);
        // A size no user base can have is refused before a byte is read: an 8 GB file would
        // otherwise be read to its end.
        if (File.Size() % UserRecordSize != 0 || File.Size() / UserRecordSize > MostUsers)
            throw EInOutError("Not a user base");
        TUserNameIndex Index;
        Index.Reserve(static_cast<std::size_t>(
            std::min<std::int64_t>(File.Size() / UserRecordSize, StorageLimit)));
        for (;;) {
            // Every byte is read into the record, so it need not be zeroed first.
            std::unique_ptr<TUserRecord> Record(new TUserRecord);
            if (!File.ReadRecord(Record.get(), UserRecordSize))
                break;
            OemToAnsiRecord(*Record);
            // The first user of a name wins; a refused record is released here.
            AddIndexed(Record, Index);
        }
    } catch (...) {
        // Missing or unreadable file, a short tail, the storage limit, memory: all alike.
        ShowMessage("Error while opening the file " + Document.CurrentFileName);
        Document.HasFileName = false;
        Document.CurrentFileName = TDocumentState::NoName;
        Clear();
    }
}

void TBrevandUsers::SaveToFile(const std::string &FileName)
{
    std::string Image(static_cast<std::size_t>(Count()) * UserRecordSize, '\0');
    TUserRecord Scratch;
    for (std::int16_t I = 0; I < Count(); ++I) {
        std::memcpy(&Scratch, Get(I), UserRecordSize);
        AnsiToOemRecord(Scratch);
        std::memcpy(Image.data() + static_cast<std::size_t>(I) * UserRecordSize, &Scratch,
                    UserRecordSize);
    }
    ReplaceFileContents(FileName, Image);
}
