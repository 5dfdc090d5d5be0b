// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/programdir.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// These tests steer the lookup of the program and configuration directories and compare the
// resulting paths. TEnvVar changes the environment of the whole process and puts the old value
// back when its scope ends, so one test does not affect the next. The directory set by
// SetProgramDirForTesting outlives a test in the same way, and passing two empty strings clears
// it.
class TEnvVar
{
public:
    explicit TEnvVar(const char *Name)
        : Name_(Name)
    {
        // The text is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char *Value = std::getenv(Name))
            Saved_ = Value;
    }
    ~TEnvVar()
    {
        if (Saved_)
            setenv(Name_, Saved_->c_str(), 1);
        else
            unsetenv(Name_);
    }
    void Set(const char *Value)
    {
        if (Value)
            setenv(Name_, Value, 1);
        else
            unsetenv(Name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char *Name_;
    // Empty when the variable was not set, which differs from set to an empty text: the destructor
    // then removes it.
    std::optional<std::string> Saved_;
};

TEST(ProgramDir, FollowsTheExecutable)
{
    SetProgramDirForTesting("", "");
    const std::string Exe = ExecutablePath();
    EXPECT_EQ(Exe, fs::canonical("/proc/self/exe").string());
    ASSERT_TRUE(Exe.ends_with("/platform_programdir_test"));
    // The build directory is writable, so the program's own directory is used.
    const std::string Dir = Exe.substr(0, Exe.rfind('/') + 1);
    EXPECT_EQ(ProgramDir(), Dir);
    EXPECT_EQ(IniFileName(), Dir + "platform_programdir_test.ini");
}

TEST(ProgramDir, TestsCanPointItElsewhere)
{
    TTempDir Dir;
    // With or without a final slash, the directory must come out with exactly one.
    for (const std::string &Given : {Dir.Path(), Dir.Path() + "/"}) {
        SetProgramDirForTesting(Given, "nurvel");
        EXPECT_EQ(ProgramDir(), Dir.Path() + "/");
        EXPECT_EQ(IniFileName(), Dir.Path() + "/nurvel.ini");
    }
    // Without this, later tests in the process would still be pointed at a temporary directory
    // that is gone.
    SetProgramDirForTesting("", "");
    EXPECT_NE(ProgramDir(), Dir.Path() + "/");
}

TEST(ProgramDir, UserConfigDirIsCreated)
{
    TTempDir Dir;
    TEnvVar Xdg("XDG_CONFIG_HOME");
    TEnvVar Home("HOME");
    // The directory "home" does not exist yet, so UserConfigDir has to create the whole chain down
    // to "nurvel".
    Home.Set(Dir.File("home").c_str());
    struct TCase
    {
        std::optional<std::string> Xdg;
        std::string Expected;
    };
    // An empty or relative XDG_CONFIG_HOME counts as unset and falls back to .config under HOME.
    const TCase Cases[] = {
        {Dir.File("xdg"), Dir.File("xdg/nurvel/")},
        {std::nullopt, Dir.File("home/.config/nurvel/")},
        {"", Dir.File("home/.config/nurvel/")},
        {"relative/config", Dir.File("home/.config/nurvel/")},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Xdg.value_or("unset"));
        Xdg.Set(Case.Xdg ? Case.Xdg->c_str() : nullptr);
        EXPECT_EQ(UserConfigDir(), Case.Expected);
        EXPECT_TRUE(fs::is_directory(Case.Expected));
    }
}

TEST(ProgramDir, InstalledProgramsKeepNothingBesideThemselves)
{
    TTempDir Dir;
    fs::create_directory(Dir.File("locked"));
    // Readable and searchable but without the write bit, so a user other than root cannot create
    // files in it.
    fs::permissions(Dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    struct TCase
    {
        std::string Dir;
        bool Beside;
    };
    const TCase Cases[] = {
        // Root may write these, but a package owns them.
        {"/usr/bin/", false},
        {"/usr/local/bin/", false},
        {"/opt/nurvel/bin/", false},
        {"/usr/", false},
        // A build tree or a copy the user owns.
        {Dir.Path() + "/", true},
        {"/tmp/", true},
        {Dir.File("missing/"), false},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Dir);
        EXPECT_EQ(KeepsFilesBesideProgram(Case.Dir), Case.Beside);
    }
    // Root writes everywhere, so only another user sees the directory as locked.
    if (geteuid() != 0) {
        EXPECT_FALSE(KeepsFilesBesideProgram(Dir.File("locked/")));
    }
    fs::permissions(Dir.File("locked"), fs::perms::owner_all);
}

} // namespace
