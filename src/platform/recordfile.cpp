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

constexpr std::size_t BufferSize = 64 * 1024;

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
    if (Error != 0) {
        close(Fd_);
        Fd_ = -1;
        if (Error == EINVAL)
            throw EInOutError("Not a regular file");
        ThrowErrno(Error);
    }
    Size_ = Info.st_size;
    Buffer_.resize(BufferSize);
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
        const std::size_t Take = std::min(Size - Done, BufferEnd_ - BufferPos_);
        std::memcpy(Out + Done, Buffer_.data() + BufferPos_, Take);
        BufferPos_ += Take;
        Done += Take;
    }
    if (Done == Size)
        return true;
    if (Done == 0)
        return false;
    throw EInOutError("Read beyond end of file");
}
