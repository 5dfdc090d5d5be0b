// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/programdir.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include <climits>
#include <pwd.h>
#include <unistd.h>

namespace {

// Works out where the program keeps its files from the executable's path, the environment and
// write access. A location set for tests is looked at first and replaces both the directory and
// the executable name in the INI path. Otherwise the executable's own directory is taken when it
// qualifies, and the per-user one when it does not. Nothing is cached, so each call looks again.
struct TLocation
{
    std::string Dir; // ends with '/'
    std::string ExecutableName;
};

std::optional<TLocation> &Override()
{
    static std::optional<TLocation> Location;
    return Location;
}

std::string HomeDir()
{
    // An empty HOME counts as unset, and the password entry is tried next.
    if (const char *Home = std::getenv("HOME"); Home && *Home)
        return Home;
    if (const passwd *Entry = getpwuid(getuid()); Entry && Entry->pw_dir)
        return Entry->pw_dir;
    return "/tmp";
}

std::string ExecutableName()
{
    const std::string Path = ExecutablePath();
    const std::size_t Slash = Path.rfind('/');
    const std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
    // The path is empty when the link could not be read; the fixed name then keeps the INI file
    // from being called just ".ini".
    return Name.empty() ? std::string("nurvel") : Name;
}

} // namespace

std::string ExecutablePath()
{
    char Buffer[PATH_MAX];
    const ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof Buffer);
    // readlink adds no NUL and cuts a long path without an error, so a result that fills the
    // buffer may be incomplete and counts as a failure.
    if (Length <= 0 || static_cast<std::size_t>(Length) >= sizeof Buffer)
        return {};
    return std::string(Buffer, static_cast<std::size_t>(Length));
}

std::string UserConfigDir()
{
    std::string Base;
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    if (const char *Xdg = std::getenv("XDG_CONFIG_HOME"); Xdg && Xdg[0] == '/')
        Base = Xdg;
    else
        Base = HomeDir() + "/.config";
    std::string Dir = Base + "/nurvel/";
    std::error_code Ignored; // a failure shows later, when the INI file is written
    std::filesystem::create_directories(Dir, Ignored);
    return Dir;
}

bool KeepsFilesBesideProgram(const std::string &ExecutableDir)
{
    // /usr covers /usr/local; packages and administrators own these, whoever runs the program.
    for (const std::string_view Prefix : {"/usr/", "/opt/"})
        if (ExecutableDir.starts_with(Prefix))
            return false;
    return access(ExecutableDir.c_str(), W_OK) == 0;
}

std::string ProgramDir()
{
    if (Override())
        return Override()->Dir;
    const std::string Path = ExecutablePath();
    const std::size_t Slash = Path.rfind('/');
    if (Slash != std::string::npos) {
        // The slash is kept: "/home/a/nurvel" gives "/home/a/", the form that the prefix test and
        // the callers' appending of a name need.
        std::string Dir = Path.substr(0, Slash + 1);
        if (KeepsFilesBesideProgram(Dir))
            return Dir;
    }
    return UserConfigDir();
}

std::string IniFileName()
{
    if (Override())
        return Override()->Dir + Override()->ExecutableName + ".ini";
    return ProgramDir() + ExecutableName() + ".ini";
}

void SetProgramDirForTesting(const std::string &Dir, const std::string &ExecutableName)
{
    if (Dir.empty()) {
        Override().reset();
        return;
    }
    std::string WithSlash = Dir;
    if (WithSlash.back() != '/')
        WithSlash += '/';
    Override() = TLocation {WithSlash, ExecutableName};
}
