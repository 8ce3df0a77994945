// The stair along a free outline (typ 11): up to 10 outline points of its block feed the run
// object; the solid form has a slab of 14 and covers of 4.
#include <cmath>

#include "TreppeExtra.h"
#include "TreppenGeometrie.h"

namespace treppe {

UmrissDaten ExtraUmriss(const Treppen32Daten& t) {
    const TreppeExtra& e = t.extra;
    return {e.anzPunkte, 10, e.punktX, e.punktY, e.hoehe, e.winkelAntritt, e.winkelAustritt,
            e.modus, e.anzSteigungen, 14, 4};
}

void treppe_extra_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                     PolyKoor** koordinaten, int* fehler) {
    CTreppeExtra k;
    *fehler = UmrissLaufFuellen(t, ExtraUmriss(*t), true, k);
    if (*fehler) return;
    TreppeExtra& e = t->extra;
    e.lauflaenge = float(k.LauflinienLaenge);
    e.steigung = float(k.Steigung);
    e.auftritt = float(k.AuftrittLauflinie);
    *fehler = UmrissLaufErzeugen(k, Listen{anzElemente, elemente, anzKoor, koordinaten}, "tg_extra");
}

}  // namespace treppe
