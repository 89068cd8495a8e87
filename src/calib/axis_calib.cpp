#include "calib/axis_calib.h"
