// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <memory>

#include "dialogs/editbox.h"

namespace Ui {
class TLargeEditBox;
}

// The full-screen user edit dialog: the same bound controls as the tabbed one, all visible in
// the groups "&1 About User", "&2 BBS Info" and "&3 Traffic".
class TLargeEditBox final : public TEditBox
{
    Q_OBJECT

public:
    explicit TLargeEditBox(QWidget *Parent = nullptr);
    ~TLargeEditBox() override;
    TLargeEditBox(const TLargeEditBox &) = delete;
    TLargeEditBox &operator=(const TLargeEditBox &) = delete;

    // Focus on the name at the first showing only.
    void FormShow() override;
    void DownKbSpinChange();

private:
    std::unique_ptr<Ui::TLargeEditBox> Ui_;
    bool Shown_ = false;
};
