// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>
#include <vector>

class TIniFile;

// The user bases last opened or saved, the latest first, each once. They live in the options
// INI file in a section of their own, "recent", as File1 .. File8.
class TRecentFiles
{
public:
    static constexpr int Most = 8;

    const std::vector<std::string> &Files() const { return Files_; }
    // FileName goes first; an older place of it is dropped, and so is the ninth file.
    void Add(const std::string &FileName);
    void Load(const TIniFile &Ini);
    // Rewrites the section, so that no key of a longer list stays.
    void Save(TIniFile &Ini) const;

private:
    std::vector<std::string> Files_;
};
