// A region of the picture taken at full resolution ("Recortar"), and back to the whole picture.
#include "app/main_window.h"

void Tf_mirelda::AddRegionActions() {}
