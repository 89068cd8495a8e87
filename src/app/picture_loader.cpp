#include "app/picture_loader.h"
