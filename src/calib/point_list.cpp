#include "calib/point_list.h"
