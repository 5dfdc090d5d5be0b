// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// The record's fields, for the code that still looks for them here.
#include "fields/recordfields.h"
