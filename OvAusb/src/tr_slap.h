// Render slaps of a stair: the stair geometry's elements turned into the engine's slaps, the
// railing paths collected on the way, and the pieces the 3D contour shares with them.
#pragma once

#include <cstdint>
#include <vector>

#include "OvAusbTreppe.h"
#include "TreppeSeiten.h"
#include "kvgenobj.h"
#include "pele.h"

namespace ovausb {
bool SlapAusElement(const PolyEle& e, const PolyKoor* koor, int slot, double su, double sv,
                    uint32_t kantenFlag, uint32_t slapFlag, bool umgekehrt,
                    const tDlgTextureProps* props, SLAP_TYP& slap);
}

namespace trslap {

// The railing paths of both sides (metres, rounded to five decimals), and the extra paths of
// landing railings.
struct SeitenPfade {
    std::vector<Punkt3> seite[2];
    std::vector<Punkt3> podest[2];
    int einfuegeIndex = -1;  // the contour's insertion index; -1: insert by height
};

enum class Variante { VomEnde, VomAnfang };

// Applies a path code to the path of side `seite` (0 or 1) from the vertices of one element
// (first and second point of each, metres).
void PfadCode(int code, int seite, const std::vector<Punkt3>& p1, const std::vector<Punkt3>& p2,
              Variante v, std::vector<Punkt3>& pfad);

// The path code of an element of a wooden stair (kinds 3, 11, 15, 18, 157), -1 for none.
int HolzPfadCode(int art, int typ, int zweiterCode);

// The element's points placed by its matrix and in metres: first and second point of each.
void ElementPunkte(const PolyEle& e, const PolyKoor* koor, bool umgekehrt, std::vector<Punkt3>& p1,
                   std::vector<Punkt3>& p2);

// The step-rule check before a build, with the optimal rise when the record asks for it; false
// when the check fails outright.
bool SteigungPruefen(Treppen32Daten& t);

}  // namespace trslap
