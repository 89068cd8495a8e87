// The ways a picture comes in besides "&Abrir Figura": command line, drag-and-drop, paste.
#include "app/main_window.h"

void Tf_mirelda::AddInputActions() {}
