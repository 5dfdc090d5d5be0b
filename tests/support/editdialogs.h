// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <gtest/gtest.h>

#include "dialogs/forms.h"
#include "dialogs/largeeditbox.h"
#include "dialogs/smalleditbox.h"

// The two edit dialogs live as the program's globals for the whole run of a test program, as
// in the program; tests create them on first use and this environment frees them at the end.
class TEditDialogsEnvironment final : public ::testing::Environment
{
public:
    void TearDown() override
    {
        delete SmallEditBox;
        delete LargeEditBox;
        SmallEditBox = nullptr;
        LargeEditBox = nullptr;
    }
};

inline ::testing::Environment *const EditDialogsEnvironment
    = ::testing::AddGlobalTestEnvironment(new TEditDialogsEnvironment);
