// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/basewatch.h"

#include <QApplication>
#include <filesystem>
#include <sys/vfs.h>
#include <system_error>

#include "mainwindow/watchclock.h"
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

std::optional<bool> &PollingOverride()
{
    static std::optional<bool> Poll;
    return Poll;
}

// NFS, SMB/CIFS and FUSE (sshfs and the like) tell inotify nothing of other machines' writes.
bool WithoutChangeNotices(const std::string &Directory)
{
    if (PollingOverride())
        return *PollingOverride();
    struct statfs Info
    {
    };
    if (statfs(Directory.c_str(), &Info) != 0)
        return false;
    constexpr unsigned long NfsMagic = 0x6969;
    constexpr unsigned long SmbMagic = 0x517B;
    constexpr unsigned long Smb2Magic = 0xFE534D42;
    constexpr unsigned long CifsMagic = 0xFF534D42;
    constexpr unsigned long FuseMagic = 0x65735546;
    const auto Type = static_cast<unsigned long>(Info.f_type);
    return Type == NfsMagic || Type == SmbMagic || Type == Smb2Magic || Type == CifsMagic
        || Type == FuseMagic;
}

} // namespace

TBaseWatch::TBaseWatch(QObject *Parent)
    : QObject(Parent)
    , Settle_(WatchClock().MakeTimer())
    , Poll_(WatchClock().MakeTimer())
{
    Settle_->Timeout = [this] { Settled(); };
    Poll_->Timeout = [this] { Poll(); };
    connect(&Watcher_, &QFileSystemWatcher::fileChanged, this, [this] { FileEvent(); });
    connect(&Watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { DirectoryEvent(); });
}

TBaseWatch::~TBaseWatch() = default;

void TBaseWatch::SetPollingForTests(std::optional<bool> Poll)
{
    PollingOverride() = Poll;
}

void TBaseWatch::Remember(const std::string &FileName, const TFileStamp &Stamp)
{
    FileName_ = FileName;
    Known_ = Stamp;
    Reported_ = Stamp;
    Seen_ = Stamp;
    Arm();
    Polling_ = WithoutChangeNotices(DirectoryOf(FileName_));
    if (Polling_)
        Poll_->Start(PollMs);
    else
        Poll_->Stop();
}

void TBaseWatch::Forget()
{
    FileName_.clear();
    Settle_->Stop();
    Poll_->Stop();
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
    const std::int64_t Now = WatchClock().NowMs();
    if (Now - LastEvent_ >= BurstGapMs)
        NewBurst_ = true;
    LastEvent_ = Now;
    if (!Settle_->IsActive())
        Waiting_ = Now;
    else if (Now - Waiting_ >= MostWaitMs)
        return; // let it fire: the file is looked at however busy it is
    Settle_->Start(SettleMs);
}

void TBaseWatch::Poll()
{
    if (FileName_.empty())
        return;
    Poll_->Start(PollMs);
    if (!StampFile(FileName_, -1).SameStat(Seen_))
        Restart();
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
        Settle_->Start(SettleMs);
        return;
    }
    Arm();
    const bool NewBurst = std::exchange(NewBurst_, false);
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
    emit ChangedOutside(NewBurst);
}
