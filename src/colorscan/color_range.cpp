#include "colorscan/color_range.h"
