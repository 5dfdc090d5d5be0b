// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>

#include "platform/filestamp.h"
#include "userbase/users.h"

// What one read or write of a user base file saw: the file's stat with the size and hash of
// the bytes read or written, so that its stamp needs no second read.
struct TFileSeen
{
    TFileStamp Stat; // Exists false when nothing was read or written
    std::int64_t Size = 0;
    std::uint64_t Hash = 0;

    // Exactly what StampFile(Path, HashLimit) gives for the file while no one else writes it.
    TFileStamp Stamp(std::int64_t HashLimit) const
    {
        return StampRead(Stat, Size, Hash, HashLimit);
    }
};

// The user list read from and written to the user base file: a headerless sequence of
// 624-byte records, six text fields of each in the OEM code page.
class TBrevandUsers final : public TUsers
{
public:
    bool IsTextFormat() const override { return false; }
    // Replaces the content with the users of FileName, the first of each name; what the read
    // saw. EInOutError or EListError when it is no user base, the list then empty.
    TFileSeen ReadFile(const std::string &FileName);
    // The file's bytes for the list: each record with its six fields converted to OEM.
    std::string FileImage() const;

    // With Document.HasFileName false only empties the list. Any failure shows
    // "Error while opening the file <name>" and leaves an empty list named "<No Name>".
    void LoadFromFile(const std::string &FileName, TDocumentState &Document) override;
    // Writes through a new file renamed over the old one; EInOutError with the system's
    // message on failure, the old file then untouched.
    void SaveToFile(const std::string &FileName) override;

    // The stamps of the last LoadFromFile and the last SaveToFile that succeeded (Exists false
    // otherwise). The window and nurvel-users keep theirs in TUserBaseDocument instead.
    TFileStamp LoadedStamp(std::int64_t HashLimit) const { return Loaded_.Stamp(HashLimit); }
    TFileStamp SavedStamp(std::int64_t HashLimit) const { return Saved_.Stamp(HashLimit); }

private:
    TFileSeen Loaded_;
    TFileSeen Saved_;
};
