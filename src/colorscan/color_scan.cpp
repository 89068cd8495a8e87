#include "colorscan/color_scan.h"
