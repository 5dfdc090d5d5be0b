// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/brevandusers.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/recordfile.h"
#include "platform/safefile.h"

namespace {

// Records converted and checked at a time, so that each is still in the processor's cache
// from its conversion when its name is hashed.
constexpr std::size_t GroupRecords = 16;

} // namespace

TFileSeen TBrevandUsers::ReadFile(const std::string &FileName)
{
    Clear();
    try {
        TRecordFile File(FileName);
        // A size no user base can have is refused before a byte is read: an 8 GB file would
        // otherwise be read to its end.
        if (File.Size() % UserRecordSize != 0 || File.Size() / UserRecordSize > MostUsers)
            throw EInOutError("Not a user base");
        TFileSeen Seen;
        const TFileStamp Stat = File.StatStamp();
        TStreamHash Hash;
        const auto FileRecords = static_cast<std::size_t>(File.Size()) / UserRecordSize;
        const std::size_t Expected = std::max<std::size_t>(FileRecords, 1);
        TUserNameIndex Index;
        Index.Reserve(Expected);
        // The file is read straight into blocks of records that the list keeps: every byte is
        // copied once, and a base takes one allocation. A file that grew since its size was
        // taken goes on in smaller blocks; a refused duplicate stays unused in its block.
        for (std::size_t Wanted = Expected;; Wanted = 256) {
            TUserRecord *Records
                = AdoptBlock(std::make_unique_for_overwrite<TUserRecord[]>(Wanted));
            const std::size_t Got = File.ReadRecords(Records, UserRecordSize, Wanted);
            for (std::size_t Start = 0; Start < Got; Start += GroupRecords) {
                const std::size_t Group = std::min(GroupRecords, Got - Start);
                // The file's bytes as read, before the conversion changes them in place.
                Hash.Update(reinterpret_cast<const char *>(Records + Start),
                            Group * UserRecordSize);
                OemToAnsiRecords(Records + Start, Group);
                AddIndexed(Records + Start, Group, Index); // the first user of a name wins
            }
            Seen.Size += static_cast<std::int64_t>(Got * UserRecordSize);
            if (Got < Wanted)
                break;
        }
        Seen.Hash = Hash.Final();
        Seen.Stat = Stat;
        return Seen;
    } catch (...) {
        Clear();
        throw;
    }
}

void TBrevandUsers::LoadFromFile(const std::string &FileName, TDocumentState &Document)
{
    Clear();
    Loaded_ = {};
    if (!Document.HasFileName)
        return;
    try {
        // The whole name: a Linux path cut to 255 characters would name another file.
        Document.CurrentFileName = FileName;
        Loaded_ = ReadFile(FileName);
    } catch (...) {
        // Missing or unreadable file, a short tail, the storage limit, memory: all alike.
        ShowMessage("Error while opening the file " + Document.CurrentFileName);
        Document.HasFileName = false;
        Document.CurrentFileName = TDocumentState::NoName;
        Clear();
    }
}

std::string TBrevandUsers::FileImage() const
{
    std::string Image(static_cast<std::size_t>(Count()) * UserRecordSize, '\0');
    // Each record is copied into the image and converted there; the list is not changed.
    for (std::int16_t I = 0; I < Count(); ++I) {
        auto *Copy = reinterpret_cast<TUserRecord *>(
            Image.data() + static_cast<std::size_t>(I) * UserRecordSize);
        std::memcpy(Copy, Get(I), UserRecordSize);
        AnsiToOemRecord(*Copy);
    }
    return Image;
}

void TBrevandUsers::SaveToFile(const std::string &FileName)
{
    const std::string Image = FileImage();
    Saved_ = {};
    ReplaceFileContents(FileName, Image);
    Saved_.Stat = StampFile(FileName, -1); // the stat alone
    Saved_.Size = static_cast<std::int64_t>(Image.size());
    Saved_.Hash = HashBytes(Image);
}
