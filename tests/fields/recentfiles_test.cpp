// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The list of recent files as the options INI file keeps it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fields/recentfiles.h"
#include "platform/inifile.h"
#include "support/tempdir.h"

namespace {

TEST(RecentFilesTest, ReadSkipsEmptyAndRepeatedNamesAndWritesNoStaleKey)
{
    TTempDir Dir;
    const std::string Ini = Dir.File("nurvel.ini");
    WriteFileBytes(Ini, "[Recent]\nFile1=a\nFile2=\nFile3=A\nFile4=a\nFile9=z\n[startup]\nX=1\n");
    TRecentFiles Recent;
    {
        TIniFile File(Ini);
        Recent.Load(File);
    }
    EXPECT_EQ(Recent.Files(), (std::vector<std::string> {"a", "A"}));
    Recent.Add("A");
    EXPECT_EQ(Recent.Files(), (std::vector<std::string> {"A", "a"}));
    {
        TIniFile File(Ini);
        Recent.Save(File);
        File.UpdateFile();
    }
    EXPECT_EQ(ReadFileBytes(Ini), "[startup]\nX=1\n\n[recent]\nFile1=A\nFile2=a\n");
}

} // namespace
