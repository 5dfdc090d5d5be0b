// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "tempdir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Gives a test its own directory and reads and writes whole files as raw bytes. The constructor
// creates the directory and keeps its name in Path_; the destructor restores owner rights below it
// and then deletes the tree. Creation and file access throw std::runtime_error on failure, while
// the destructor hands its filesystem calls an error_code, so their errors do not throw during
// cleanup.
TTempDir::TTempDir()
{
    std::string Pattern = (std::filesystem::temp_directory_path() / "nurvel-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the string's writable buffer.
    if (!mkdtemp(Pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    Path_ = Pattern;
}

TTempDir::~TTempDir()
{
    std::error_code Ignored;
    // Tests make files read-only or directories unwritable; give the rights back first.
    for (auto It = std::filesystem::recursive_directory_iterator(Path_, Ignored);
         It != std::filesystem::recursive_directory_iterator(); It.increment(Ignored))
        std::filesystem::permissions(It->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Ignored);
    std::filesystem::permissions(Path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, Ignored);
    std::filesystem::remove_all(Path_, Ignored);
}

void WriteFileBytes(const std::string &Path, std::string_view Bytes)
{
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    if (!Out)
        throw std::runtime_error("cannot write " + Path);
}

std::string ReadFileBytes(const std::string &Path)
{
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        throw std::runtime_error("cannot read " + Path);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}
