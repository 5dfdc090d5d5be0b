// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/recentfiles.h"

#include <algorithm>

#include "platform/inifile.h"

namespace {

// Keeps a short list of file names, newest first, and stores it in one INI section under numbered
// keys. Add changes only the list in memory, so Save has to follow for the change to reach the INI
// object.
constexpr const char *Section = "recent";

std::string KeyOf(std::size_t Number)
{
    return "File" + std::to_string(Number);
}

} // namespace

void TRecentFiles::Add(const std::string &FileName)
{
    if (FileName.empty())
        return;
    // Removing the old place first turns a repeat into a move: adding C to A, B, C gives C, A, B.
    // Names are compared exactly, letter case included.
    std::erase(Files_, FileName);
    Files_.insert(Files_.begin(), FileName);
    if (Files_.size() > static_cast<std::size_t>(Most))
        Files_.resize(Most);
}

void TRecentFiles::Load(const TIniFile &Ini)
{
    Files_.clear();
    for (std::size_t Number = 1; Number <= static_cast<std::size_t>(Most); ++Number) {
        const std::string FileName = Ini.ReadString(Section, KeyOf(Number), "");
        if (!FileName.empty() && std::find(Files_.begin(), Files_.end(), FileName) == Files_.end())
            Files_.push_back(FileName);
    }
}

void TRecentFiles::Save(TIniFile &Ini) const
{
    Ini.EraseSection(Section);
    for (std::size_t I = 0; I < Files_.size(); ++I)
        Ini.WriteString(Section, KeyOf(I + 1), Files_[I]);
}
