#include "app/overlay_drawing.h"
