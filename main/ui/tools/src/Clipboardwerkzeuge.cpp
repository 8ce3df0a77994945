// The tools that place copies of elements from the clipboard.
#include "Werkzeugfabrik.h"

void ClipboardwerkzeugeEintragen() {}
