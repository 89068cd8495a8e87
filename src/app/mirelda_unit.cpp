#include "app/mirelda_unit.h"
