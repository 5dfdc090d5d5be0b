// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/recordfile.h"

#include "platform/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a file in fixed-size records through one descriptor, held from construction to
// destruction. Single records are served from a buffer filled in blocks, while bulk reads drain
// that buffer and then read straight into the caller's memory. Both kinds can be mixed, because
// the bytes between BufferPos_ and BufferEnd_ are always the ones just before the descriptor's own
// offset.
constexpr std::size_t BufferSize = std::size_t {64} * 1024;

[[noreturn]] void ThrowErrno(int Error)
{
    throw EInOutError(std::strerror(Error));
}

} // namespace

TRecordFile::TRecordFile(const std::string &Path)
{
    // O_NONBLOCK so that a FIFO without a writer or a device cannot stall the open.
    Fd_ = open(Path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (Fd_ < 0)
        ThrowErrno(errno);
    struct stat Info;
    int Error = 0;
    if (fstat(Fd_, &Info) != 0)
        Error = errno;
    else if (!S_ISREG(Info.st_mode))
        Error = EINVAL;
    else if ((Info.st_mode & 0222) == 0)
        Error = EACCES; // root may open it, but the file is meant to be read-only
    // The destructor does not run when the constructor throws, so the descriptor must be closed
    // here.
    if (Error != 0) {
        close(Fd_);
        Fd_ = -1;
        if (Error == EINVAL)
            throw EInOutError("Not a regular file");
        ThrowErrno(Error);
    }
    Size_ = Info.st_size;
}

TFileStamp TRecordFile::StatStamp() const
{
    return StatOpenFile(Fd_);
}

TRecordFile::~TRecordFile()
{
    if (Fd_ >= 0)
        close(Fd_);
}

bool TRecordFile::ReadRecord(void *Buffer, std::size_t Size)
{
    auto *Out = static_cast<char *>(Buffer);
    std::size_t Done = 0;
    while (Done < Size) {
        if (BufferPos_ == BufferEnd_) {
            if (Buffer_.empty())
                Buffer_.resize(BufferSize);
            ssize_t Got;
            do
                Got = read(Fd_, Buffer_.data(), Buffer_.size());
            while (Got < 0 && errno == EINTR);
            if (Got < 0)
                ThrowErrno(errno);
            if (Got == 0)
                break;
            BufferPos_ = 0;
            BufferEnd_ = static_cast<std::size_t>(Got);
        }
        // A record may span two fills: with 100-byte records and full 65536-byte fills, the 656th
        // takes 36 bytes from the first and 64 from the second.
        const std::size_t Take = std::min(Size - Done, BufferEnd_ - BufferPos_);
        std::memcpy(Out + Done, Buffer_.data() + BufferPos_, Take);
        BufferPos_ += Take;
        Done += Take;
    }
    if (Done == Size)
        return true;
    // Ending exactly between records is the normal end; a partial record throws instead.
    if (Done == 0)
        return false;
    throw EInOutError("Read beyond end of file");
}

std::size_t TRecordFile::ReadRecords(void *Buffer, std::size_t Size, std::size_t Count)
{
    auto *Out = static_cast<char *>(Buffer);
    const std::size_t Wanted = Size * Count;
    // Bytes ReadRecord has buffered come first; the rest goes past the buffer.
    std::size_t Done = std::min(Wanted, BufferEnd_ - BufferPos_);
    if (Done > 0)
        std::memcpy(Out, Buffer_.data() + BufferPos_, Done);
    BufferPos_ += Done;
    while (Done < Wanted) {
        // read may return less than asked before the end of the file, so only a result of 0 ends
        // the loop early.
        const ssize_t Got = read(Fd_, Out + Done, Wanted - Done);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got < 0)
            ThrowErrno(errno);
        if (Got == 0)
            break;
        Done += static_cast<std::size_t>(Got);
    }
    // With Size 10 and Count 5, 30 bytes left give 3 records, while 34 throw. A Size of 0 skips
    // the division and gives 0.
    if (Size > 0 && Done % Size != 0)
        throw EInOutError("Read beyond end of file");
    return Size > 0 ? Done / Size : 0;
}
