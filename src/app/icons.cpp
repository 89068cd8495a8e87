#include "app/icons.h"
