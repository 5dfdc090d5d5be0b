// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// Runs nurvel-users as a child process. Each test directory gets its own copy of the program,
// so that the program's directory, and with it nurvel.ini, is the test's own.
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/tempdir.h"

struct TRunResult
{
    int Status = -1; // the exit status; -1 when the program did not exit normally
    std::string Out;
    std::string Err;
};

class TCliProgram
{
public:
    explicit TCliProgram(const TTempDir &Dir)
        : Dir_(Dir.Path())
        , Program_(Dir.File("nurvel-users"))
    {
        std::filesystem::copy_file(NURVEL_USERS_PROGRAM, Program_,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(Program_, std::filesystem::perms::owner_all);
    }

    // Runs under the C.UTF-8 locale, with HOME in the test directory; standard output goes to
    // StdoutPath when one is given, and Out is then empty; standard input is StdinPath.
    TRunResult Run(const std::vector<std::string> &Args,
                   const std::vector<std::string> &Environment = {"LC_ALL=C.UTF-8"},
                   const std::string &StdoutPath = {},
                   const std::string &StdinPath = "/dev/null") const
    {
        std::vector<std::string> Env = Environment;
        Env.push_back("HOME=" + Dir_);
        Env.push_back("PATH=/usr/bin:/bin");
        Env.push_back("TMPDIR=" + Dir_);
        std::vector<std::string> Argv {Program_};
        Argv.insert(Argv.end(), Args.begin(), Args.end());
        const std::string OutFile = Dir_ + "/.stdout", ErrFile = Dir_ + "/.stderr";

        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, 0, StdinPath.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&Actions, 1,
                                         StdoutPath.empty() ? OutFile.c_str() : StdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&Actions, 2, ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t Pid = 0;
        const int Spawned = posix_spawn(&Pid, Program_.c_str(), &Actions, nullptr,
                                        Pointers(Argv).data(), Pointers(Env).data());
        posix_spawn_file_actions_destroy(&Actions);
        TRunResult Result;
        if (Spawned != 0)
            return Result;
        int WaitStatus = 0;
        waitpid(Pid, &WaitStatus, 0);
        if (WIFEXITED(WaitStatus))
            Result.Status = WEXITSTATUS(WaitStatus);
        if (StdoutPath.empty())
            Result.Out = ReadFileBytes(OutFile);
        Result.Err = ReadFileBytes(ErrFile);
        std::filesystem::remove(OutFile);
        std::filesystem::remove(ErrFile);
        return Result;
    }

private:
    static std::vector<char *> Pointers(std::vector<std::string> &Words)
    {
        std::vector<char *> Result;
        for (std::string &Word : Words)
            Result.push_back(Word.data());
        Result.push_back(nullptr);
        return Result;
    }

    std::string Dir_;
    std::string Program_;
};
