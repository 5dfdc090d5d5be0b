// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/basewatch.h"

#include <QApplication>
#include <filesystem>
#include <system_error>

#include "userbase/users.h"

const std::int64_t TBaseWatch::HashLimit
    = static_cast<std::int64_t>(TUsers::StorageLimit) * UserRecordSize;

namespace {

QString ToQString(const std::string &Path)
{
    return QString::fromUtf8(Path);
}

std::string DirectoryOf(const std::string &Path)
{
    const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
    return Parent.empty() ? std::string(".") : Parent.string();
}

} // namespace

TBaseWatch::TBaseWatch(QObject *Parent)
    : QObject(Parent)
{
    Settle_.setSingleShot(true);
    Settle_.setInterval(SettleMs);
    connect(&Settle_, &QTimer::timeout, this, [this] { Settled(); });
    connect(&Watcher_, &QFileSystemWatcher::fileChanged, this, [this] { FileEvent(); });
    connect(&Watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { DirectoryEvent(); });
}

void TBaseWatch::Remember(const std::string &FileName, const TFileStamp &Stamp)
{
    FileName_ = FileName;
    Known_ = Stamp;
    Reported_ = Stamp;
    Seen_ = Stamp;
    Arm();
}

void TBaseWatch::Forget()
{
    FileName_.clear();
    Settle_.stop();
    if (!Watcher_.files().isEmpty())
        Watcher_.removePaths(Watcher_.files());
    if (!Watcher_.directories().isEmpty())
        Watcher_.removePaths(Watcher_.directories());
}

// The watch follows the path, not the file: a rename over it or a file made again after a
// removal gives another inode, which the old watch would never see.
void TBaseWatch::Arm()
{
    const QString File = ToQString(FileName_);
    const QString Directory = ToQString(DirectoryOf(FileName_));
    if (!Watcher_.files().isEmpty())
        Watcher_.removePaths(Watcher_.files());
    if (!Watcher_.directories().contains(Directory)) {
        if (!Watcher_.directories().isEmpty())
            Watcher_.removePaths(Watcher_.directories());
        Watcher_.addPath(Directory);
    }
    std::error_code Error;
    if (std::filesystem::exists(FileName_, Error))
        Watcher_.addPath(File);
}

bool TBaseWatch::IsBase(const std::string &FileName) const
{
    if (FileName_.empty())
        return false;
    if (FileName == FileName_)
        return true;
    std::error_code Error;
    if (std::filesystem::equivalent(FileName, FileName_, Error))
        return true;
    // Neither need exist: the same path once links and dots are resolved.
    const auto A = std::filesystem::weakly_canonical(FileName, Error);
    if (Error)
        return false;
    const auto B = std::filesystem::weakly_canonical(FileName_, Error);
    return !Error && A == B;
}

bool TBaseWatch::ChangedOnDisk(const TFileStamp &Now) const
{
    return !FileName_.empty() && Now.Exists && !Now.SameContent(Known_);
}

void TBaseWatch::Restart()
{
    if (!Settle_.isActive())
        Waiting_.start();
    else if (Waiting_.elapsed() >= MostWaitMs)
        return; // let it fire: the file is looked at however busy it is
    Settle_.start();
}

void TBaseWatch::FileEvent()
{
    Seen_ = TFileStamp {};
    Restart();
}

void TBaseWatch::DirectoryEvent()
{
    // Most events of the directory are other files (the BBS's logs): a stat tells them apart.
    if (FileName_.empty())
        return;
    if (!StampFile(FileName_, -1).SameStat(Seen_))
        Restart();
}

void TBaseWatch::Settled()
{
    if (FileName_.empty())
        return;
    // Only while idle: never over a dialog, a menu or a command that is running.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        Settle_.start();
        return;
    }
    Arm();
    const TFileStamp Now = StampFile(FileName_, HashLimit);
    Seen_ = Now;
    if (!Now.Exists)
        return; // nothing to read again; a file made later is seen through the directory
    if (Now.SameContent(Known_)) {
        Reported_ = Known_; // back as it was: a later change is news again
        return;
    }
    if (Now.SameContent(Reported_))
        return;
    Reported_ = Now;
    emit ChangedOutside();
}
