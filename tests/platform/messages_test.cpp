// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Messages, HookReceivesTextsAndDefaultReturns)
{
    std::vector<std::string> Seen;
    const TMessageHook Old = SetMessageHook([&](const std::string &Text) { Seen.push_back(Text); });
    EXPECT_TRUE(static_cast<bool>(Old));
    ShowMessage("Error while opening the file users.brv");
    ShowMessage(std::string_view("abc", 2));
    EXPECT_EQ(Seen, (std::vector<std::string> {"Error while opening the file users.brv", "ab"}));

    // An empty hook restores the default, which writes to standard error.
    const TMessageHook Mine = SetMessageHook({});
    ASSERT_TRUE(static_cast<bool>(Mine));
    testing::internal::CaptureStderr();
    ShowMessage("to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to stderr\n");
    EXPECT_EQ(Seen.size(), 2u);
}

} // namespace
