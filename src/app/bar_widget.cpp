#include "app/bar_widget.h"
