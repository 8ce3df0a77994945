// The program's switch for the 3D engine's MMX span routines (held beside the status line).
#pragma once

// Whether the engine reports that the processor offers MMX.
bool MMXVerfuegbar();
// Sets MMX use to what the processor can do; the request itself is not consulted, as the
// engine's plain routines are only a fallback for processors without MMX. Answers the switch.
bool MMXEinstellen(bool gewuenscht);
// The switch as last set.
bool MMXInBenutzung();
