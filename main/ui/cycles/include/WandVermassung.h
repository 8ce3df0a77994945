// The wall dimensioning cycle: the straight outside run of the wall face under the mouse is
// highlighted; a click gives that wall an automatic wall dimension and opens its settings.
#pragma once
#include <cstdint>
#include <functional>

#include "Wandmasse.h"
#include "Zyklusinterfaces.h"

// The dimension settings dialog in its wall form, modal: 1 for OK. The dialog library installs
// it; without one the new dimension is kept with the settings it was made with.
using tWandmassDialog = std::function<int32_t(tkvAutoWandMass& mass, tMasskettenProps& einstellungen)>;
void WandmassDialogSetzen(tWandmassDialog dialog);

tkvMassZyklushandlerInterface* WandVermassungZyklusErzeugen(tkvKonstMBManager* m, const tV2& start,
                                                            const tMassEcke* ecke, TBPObject* schnitt);

// The display option "Wandvermassung" of the project's second option set.
constexpr uint32_t kOptionWandvermassung = 256;
