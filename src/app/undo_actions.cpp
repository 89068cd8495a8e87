// Undo and redo of the point edits, from the "&Mais" menu and the usual shortcuts.
#include "app/main_window.h"

void Tf_mirelda::AddUndoActions() {}
