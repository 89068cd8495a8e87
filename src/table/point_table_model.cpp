#include "table/point_table_model.h"
