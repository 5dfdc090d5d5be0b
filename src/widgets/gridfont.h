#pragma once

#include <QFont>

#include "fields/options.h"

// The grid font of the options as Qt draws it. The face name is kept even where the system
// lacks it (Qt then draws its closest sans-serif), so that the options keep the name.
QFont GridFont(const TFontSpec &Stored);
