#include "calib/number_text.h"
