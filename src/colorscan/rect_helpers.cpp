#include "colorscan/rect_helpers.h"
