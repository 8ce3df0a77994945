// The keys that step the references of the element being placed: Ctrl+Q the first wall end,
// Ctrl+E the second, Ctrl+W both (or, by the current tool, the insertion reference point, the
// opening's reference edge, the reference of the running cycle). The running mover and the
// current tool hear of it; the snap point is worked out anew.
#pragma once
#include <cstdint>

class tkvKonstMBManager;

// Nothing without a plan manager.
void ErstesWandendeUmschalten(tkvKonstMBManager* k);
void BeideWandendenUmschalten(tkvKonstMBManager* k);
void ZweitesWandendeUmschalten(tkvKonstMBManager* k);

// The wall-like tools, whose first wall end Ctrl+Q steps.
bool IstWandartigesWerkzeug(int32_t nummer);
