// The loupe's actions in the "&Mais" menu.
#include "app/main_window.h"

void Tf_mirelda::AddLoupeActions() {}
