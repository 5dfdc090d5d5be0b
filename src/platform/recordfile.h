// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/filestamp.h"

// A file opened for reading and writing, as the user base file must be, and read in fixed-size
// records. Opening never blocks: a missing file, a directory, a FIFO, a device and a file that
// cannot be written fail at once with EInOutError. A file without any write permission bit
// counts as read-only also for root, as the old system's read-only attribute did.
class TRecordFile
{
public:
    explicit TRecordFile(const std::string &Path);
    ~TRecordFile();
    TRecordFile(const TRecordFile &) = delete;
    TRecordFile &operator=(const TRecordFile &) = delete;

    std::int64_t Size() const { return Size_; }
    // The stat part of the file's stamp (see filestamp.h), as the file is now.
    TFileStamp StatStamp() const;
    // Reads the next Size bytes into Buffer. False at the end of the file; EInOutError when
    // fewer than Size bytes are left or the read fails.
    bool ReadRecord(void *Buffer, std::size_t Size);
    // Reads up to Count records of Size bytes straight into Buffer (Count * Size bytes) and
    // answers how many it read: fewer than Count only at the end of the file. EInOutError when
    // the file ends inside a record or the read fails.
    std::size_t ReadRecords(void *Buffer, std::size_t Size, std::size_t Count);

private:
    int Fd_ = -1;
    std::int64_t Size_ = 0;
    std::string Buffer_;
    std::size_t BufferPos_ = 0;
    std::size_t BufferEnd_ = 0;
};
