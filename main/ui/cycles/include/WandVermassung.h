// The wall dimensioning cycle: the straight outside run of the wall face under the mouse is
// highlighted; a click gives that wall an automatic wall dimension and opens its settings.
#pragma once
#include <cstdint>

#include "Wandmasse.h"
#include "Zyklusinterfaces.h"

tkvMassZyklushandlerInterface* WandVermassungZyklusErzeugen(tkvKonstMBManager* m, const tV2& start,
                                                            const tMassEcke* ecke, TBPObject* schnitt);

// The display option "Wandvermassung" of the project's second option set.
constexpr uint32_t kOptionWandvermassung = 256;
