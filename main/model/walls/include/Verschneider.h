// The 3D engine's wall intersector as the wall list uses it: the engine's flat functions, bound
// as a whole by name from OvVisu.dll, and the records that cross to it, built and read field by
// field. The 32-bit value of an input record carries the wall's stable id, never an address.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Wandsaetze.h"

struct kvwalllisttyp;   // the engine's opaque wall list

// One wall of the intersector's result (44 bytes in the engine's buffer).
struct tVerschnitteneWand {
    uint32_t Wert = 0;             // the value handed in: the wall's id
    int32_t Ecke[4] = {};          // point indices of corners 0 .. 3
    int32_t Seitenanzahl[4] = {};  // split points of sides 0 .. 3
    int32_t ErsterIndex = 0;       // position of the first split point in the index array
    int32_t Seitenflags = 0;       // bit i: side i visible; bit i+4: side i starts free
};
constexpr int32_t WandAusgabeSatzGroesse = 44;
constexpr int32_t WandEingabeSatzGroesse = 36;

// The whole result of one pass, read by value.
struct tVerschnittergebnis {
    std::vector<tVerschnitteneWand> Waende;
    std::vector<WandPunktSatz> Punkte;
    std::vector<int32_t> Segmentindizes;
    void Leeren() {
        Waende.clear();
        Punkte.clear();
        Segmentindizes.clear();
    }
};

// The bound functions; all nil when the engine does not offer the intersector.
struct tWandVerschneider {
    int (*SetWallIntersectorVersion)(int32_t) = nullptr;
    int (*kvNewWallList)(kvwalllisttyp**) = nullptr;
    int (*kvDelWallList)(kvwalllisttyp**) = nullptr;
    int (*kvAddOneWall)(kvwalllisttyp*, const void*) = nullptr;
    int (*kvGetAllWallCnt)(kvwalllisttyp*, int32_t*, int32_t*, int32_t*) = nullptr;
    int (*kvGetAllWalls)(kvwalllisttyp*, void*) = nullptr;
    int (*kvGetAllWallPnts)(kvwalllisttyp*, void*) = nullptr;
    int (*kvGetAllWallSegInds)(kvwalllisttyp*, int32_t*) = nullptr;
};
// The engine's intersector, bound on first use; nil when OvVisu.dll lacks any of its functions.
const tWandVerschneider* WandVerschneider();

// The 36 bytes of the input record: the four corners, then the id.
void WandEingabeSatzBauen(const tV2 ecken[4], uint32_t id, uint8_t satz[WandEingabeSatzGroesse]);

// Fetches the whole result of the list. False (result empty) when the engine refuses a call or
// its counts are negative.
bool VerschnittergebnisHolen(kvwalllisttyp* liste, tVerschnittergebnis& ergebnis);

// The engine's pending error records, newest first, as texts; the queue is empty afterwards.
std::vector<std::string> VisuFehlerAbholen();
// Drains the engine's error queue into the message log (the installed redirection of the
// message unit): a refused wall leaves a trace instead of vanishing silently.
void VisuFehlerProtokollieren(const char* anlass);
