#include "app/layer.h"
