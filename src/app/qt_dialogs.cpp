#include "app/qt_dialogs.h"
