// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/catalogue.h"
#include "fields/options.h"

// One translation unit, so that the catalogue is built before the options refer to it.
TFieldCatalogue FieldCatalogue;
TOptions Options(FieldCatalogue);
