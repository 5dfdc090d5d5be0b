#include "fields/catalogue.h"
#include "fields/options.h"

// One translation unit, so that the catalogue is built before the options refer to it.
TFieldCatalogue FieldCatalogue;
TOptions Options(FieldCatalogue);
