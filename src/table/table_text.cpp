#include "table/table_text.h"
