// The rooms' answer to the room book's area classes: the project's buildings, their storeys and
// the rooms the walls traced on them, each with its usage group, region and the views it has
// areas in. RaeumeAnmelden installs it.
#pragma once
#include "Rauminfo.h"

// The one source of the program (it keeps the room-book stand-ins of the last walk).
tRauminfoQuelle& RaeumeRauminfoQuelle();
