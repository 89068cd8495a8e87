#include "table/tabela.h"
