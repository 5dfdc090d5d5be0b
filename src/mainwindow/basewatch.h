// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/filestamp.h"

class TWatchTimer;

// Knows what the user base file held when Nurvel last read or wrote it, and watches the file
// so that a change by another program (the BBS, a second running copy) is noticed while
// Nurvel is idle.
class TBaseWatch final : public QObject
{
    Q_OBJECT

public:
    // The largest file that can be a user base; a larger one is told by its stat alone.
    static const std::int64_t HashLimit;
    // How long the file must be quiet before it is looked at: a writer that is not done yet
    // is not read half-way.
    static constexpr int SettleMs = 150;
    // A file that never stays quiet (a writer at it all the time) is looked at after this.
    static constexpr int MostWaitMs = 1000;
    // Changes closer together than this are one burst of writes: the window asks at most once
    // for each burst.
    static constexpr int BurstGapMs = 3000;
    // Where the file system tells of no changes (network and FUSE file systems), the file is
    // looked at this often.
    static constexpr int PollMs = 2000;

    // The timers and the clock come from WatchClock() (watchclock.h).
    explicit TBaseWatch(QObject *Parent = nullptr);
    ~TBaseWatch() override;
    TBaseWatch(const TBaseWatch &) = delete;
    TBaseWatch &operator=(const TBaseWatch &) = delete;

    // FileName is the base from now on, holding Stamp: taken just before it was read, so that
    // a change during the read counts as a change, or just after it was written.
    void Remember(const std::string &FileName, const TFileStamp &Stamp);
    // An untitled base: nothing is watched.
    void Forget();

    // FileName names the remembered base (the same path, or a link to or another name of it).
    bool IsBase(const std::string &FileName) const;
    // Now, the base's stamp as it is on disk, shows bytes another program wrote since they
    // were remembered. A base that is gone is not changed: a save makes it again and loses
    // nothing.
    bool ChangedOnDisk(const TFileStamp &Now) const;
    // Whether the file is looked at every PollMs rather than on the system's notices.
    bool Polling() const { return Polling_; }
    // Overrides what the file system says of itself (for tests): Poll true polls, false
    // trusts the notices; none asks statfs again at the next Remember.
    static void SetPollingForTests(std::optional<bool> Poll);

signals:
    // The base's bytes differ from those remembered; once for each new content. NewBurst:
    // the first change after a quiet time of BurstGapMs.
    void ChangedOutside(bool NewBurst);

private:
    void Arm();
    void Restart();
    void FileEvent();
    void DirectoryEvent();
    void Settled();
    void Poll();

    QFileSystemWatcher Watcher_;
    std::unique_ptr<TWatchTimer> Settle_;
    std::unique_ptr<TWatchTimer> Poll_;
    std::int64_t Waiting_ = 0; // when the first event the timer waits to settle came
    std::int64_t LastEvent_ = -BurstGapMs; // when the file last changed
    bool NewBurst_ = true; // a quiet time came before the change being settled
    bool Polling_ = false;
    std::string FileName_;
    TFileStamp Known_; // as Nurvel read or wrote it
    TFileStamp Reported_; // the last outside content told to the window
    TFileStamp Seen_; // the stat last looked at, so that other files' events cost no read
};
