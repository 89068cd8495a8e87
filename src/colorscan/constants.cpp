#include "colorscan/constants.h"
