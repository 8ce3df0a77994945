// The selection tools of mode 0: the plain selection, the selection polygon and the filter.
#include "Werkzeugfabrik.h"

void AuswahlwerkzeugeEintragen() {}
