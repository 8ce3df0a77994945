// The line record's codec.
#include "Liniendaten.h"

#include "Speicherabbild.h"

void LiniendatenSchreiben(const tLiniendaten& l, uint8_t* z) {
    FeldLSetzen(z, 0, l.Linientyp);
    FeldSSetzen(z, 4, l.Breite);
    for (size_t i = 0; i < 3; ++i) FeldSSetzen(z, 8 + 4 * i, l.Farbe[i]);
}

tLiniendaten LiniendatenLesen(const uint8_t* q) {
    tLiniendaten l;
    l.Linientyp = FeldL(q, 0);
    l.Breite = FeldS(q, 4);
    for (size_t i = 0; i < 3; ++i) l.Farbe[i] = FeldS(q, 8 + 4 * i);
    return l;
}
