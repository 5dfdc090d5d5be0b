// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include "platform/filestamp.h"
#include "userbase/users.h"

// The user list read from and written to the user base file: a headerless sequence of
// 624-byte records, six text fields of each in the OEM code page.
class TBrevandUsers final : public TUsers
{
public:
    bool IsTextFormat() const override { return false; }
    // With Document.HasFileName false only empties the list. Any failure shows
    // "Error while opening the file <name>" and leaves an empty list named "<No Name>".
    void LoadFromFile(const std::string &FileName, TDocumentState &Document) override;
    // The stamp of the file as the last LoadFromFile read it, exactly what
    // StampFile(FileName, HashLimit) gives for it: the load reads the file once for both.
    // Exists is false after a load that failed or had no file name.
    TFileStamp LoadedStamp(std::int64_t HashLimit) const;
    // Writes through a new file renamed over the old one; EInOutError with the system's
    // message on failure, the old file then untouched.
    void SaveToFile(const std::string &FileName) override;
    // The stamp of the file as the last SaveToFile that succeeded wrote it: its stat after the
    // replace with the hash of the bytes written, exactly what StampFile(FileName, HashLimit)
    // gives while no other program writes it, without reading the file back.
    TFileStamp SavedStamp(std::int64_t HashLimit) const;

private:
    TFileStamp LoadedStat_;
    std::int64_t LoadedSize_ = 0;
    std::uint64_t LoadedHash_ = 0;
    TFileStamp SavedStat_;
    std::int64_t SavedSize_ = 0;
    std::uint64_t SavedHash_ = 0;
};
