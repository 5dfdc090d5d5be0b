#include "userbase/textusers.h"
