// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <memory>

#include "dialogs/editbox.h"

namespace Ui {
class TSmallEditBox;
}

// The tabbed user edit dialog: the bound controls on the pages "Ab&out User", "&BBS Info" and
// "Tra&ffic". Created once at start-up and reused; the binding fills it before each showing.
class TSmallEditBox final : public TEditBox
{
    Q_OBJECT

public:
    explicit TSmallEditBox(QWidget *Parent = nullptr);
    ~TSmallEditBox() override;
    TSmallEditBox(const TSmallEditBox &) = delete;
    TSmallEditBox &operator=(const TSmallEditBox &) = delete;

    // Focus on the name when the first page is open (other pages keep their focus).
    void FormShow() override;
    void DownSpinChange();

protected:
    void ShowName() override;

private:
    std::unique_ptr<Ui::TSmallEditBox> Ui_;
};
