// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include "document/merge.h"
#include "mainwindow/mainwindow.h"

// A merge of the window's base, memory and the file as another program left it.
struct TMainForm::TWindowMerge
{
    TBrevandUsers Theirs;
    TFileStamp Stamp; // the file's, as read for the merge
    TMergeResult Result; // refers to Theirs, the base and memory
};
