// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>
#include <string_view>

// A fresh directory under the system's temporary directory, removed with everything in it
// when the object goes.
class TTempDir
{
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir &) = delete;
    TTempDir &operator=(const TTempDir &) = delete;

    const std::string &Path() const { return Path_; } // ends without '/'
    std::string File(std::string_view Name) const { return Path_ + "/" + std::string(Name); }

private:
    std::string Path_;
};

void WriteFileBytes(const std::string &Path, std::string_view Bytes);
std::string ReadFileBytes(const std::string &Path);
