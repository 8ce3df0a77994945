// Plan scale bars and their collection.
#include "Massstabsbalken.h"

#include <cstring>
#include <stdexcept>

#include "Sammlungsblock.h"
#include "Speicherabbild.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"

namespace massstabsbalken_intern {

// Insertion and deletion keep the bar while it is out of the collection.
class tUndoBalkenLoeschen : public tUnDoSelektierbaresLoeschen {
public:
    tUndoBalkenLoeschen(tkvMassstabBalken* b, bool einfuegung)
        : tUnDoSelektierbaresLoeschen(b, einfuegung, MassstabBalkenUndoResID, einfuegung ? UndoEinfuegen : UndoLoeschenText,
                                      nullptr) {
        Besitz = 1;
    }
    bool Einfuegen() override {
        auto* b = static_cast<tkvMassstabBalken*>(Element());
        if (!b || !b->meineSammlung) return false;
        b->meineSammlung->Insert(b);
        return true;
    }
};

}  // namespace massstabsbalken_intern

namespace msbi = massstabsbalken_intern;

void MSBalkenParameterSchreiben(const tMSBalkenParameter& p, uint8_t* s) {
    std::memset(s, 0, MSBalkenParameterGroesse);
    s[0] = p.derStil;
    s[1] = p.LaengeAbsolut;
    FeldSSetzen(s, 2, p.dieLaenge);
    FeldSSetzen(s, 6, p.dieHoehe);
    FeldLSetzen(s, 10, p.dieAnzahl);
    FeldLSetzen(s, 14, p.dieEinheit);
    s[18] = p.TitelAnzeigen ? 1 : 0;
    s[19] = p.TitelUnten ? 1 : 0;
    std::memcpy(s + 20, p.dieTitelSchrift, 68);
    std::memcpy(s + 88, p.dieMassSchrift, 68);
}

bool MSBalkenParameterLesen(const uint8_t* s, tMSBalkenParameter& p) {
    const int32_t anzahl = FeldL(s, 10);
    if (anzahl < 1 || anzahl > kMSBalkenSegmenteMax) return false;
    p.derStil = s[0];
    p.LaengeAbsolut = s[1];
    p.dieLaenge = FeldS(s, 2);
    p.dieHoehe = FeldS(s, 6);
    p.dieAnzahl = anzahl;
    p.dieEinheit = FeldL(s, 14);
    p.TitelAnzeigen = s[18] != 0;
    p.TitelUnten = s[19] != 0;
    std::memcpy(p.dieTitelSchrift, s + 20, 68);
    std::memcpy(p.dieMassSchrift, s + 88, 68);
    return true;
}

tMSBalkenParameter& MSBalkenVorgabe() {
    static tMSBalkenParameter vorgabe;
    return vorgabe;
}

tkvMassstabBalken::tkvMassstabBalken(const tMSBalkenParameter& parameter, tkvEinGeschoss* geschoss)
    : tkvInNurEinemGeschossSelektierbares(MassstabBalkenTypeInfo, 0, geschoss, nullptr, 0), dieParameter(parameter) {
    if (parameter.dieAnzahl < 1 || parameter.dieAnzahl > kMSBalkenSegmenteMax)
        throw std::invalid_argument("Massstabsbalken: Segmentzahl");
    const float schritt = parameter.dieLaenge / static_cast<float>(parameter.dieAnzahl);
    for (int32_t i = 1; i <= parameter.dieAnzahl; ++i) dieTeilung[i] = dieTeilung[i - 1] + schritt;
    BerechneEcken();
}

void tkvMassstabBalken::BerechneEcken() {
    const float l = dieParameter.dieLaenge / 2, h = dieParameter.dieHoehe / 2;
    const tV2 c = diePosition;
    dieEcken[0] = {c.x - l, c.y - h};
    dieEcken[1] = {c.x + l, c.y - h};
    dieEcken[2] = {c.x + l, c.y + h};
    dieEcken[3] = {c.x - l, c.y + h};
}

void tkvMassstabBalken::VerschiebeUm(const tV2& d) { Neue_Position({diePosition.x + d.x, diePosition.y + d.y}); }

void tkvMassstabBalken::Neue_Position(const tV2& p) {
    diePosition = p;
    BerechneEcken();
}

bool tkvMassstabBalken::AllgemeinLoeschenIntern(bool& flag) { return AnnotationLoeschen(meineSammlung, this, flag); }

tUndoObjekt* tkvMassstabBalken::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        case 0: return new msbi::tUndoBalkenLoeschen(this, true);
        case 1: return new msbi::tUndoBalkenLoeschen(this, false);
        default: return nullptr;
    }
}

tAlleMassstabBalken::tAlleMassstabBalken() : tGlobaleSammlung(true, 2, 2, MassstabBalkenUndoResID) {}

tkvMassstabBalken* tAlleMassstabBalken::Balken(int32_t i) const {
    return dynamic_cast<tkvMassstabBalken*>(static_cast<TBPObject*>(At(i)));
}

tkvMassstabBalken* tAlleMassstabBalken::NeuerBalken(tkvEinGeschoss* geschoss, const tMSBalkenParameter& parameter,
                                                     const tV2& position) {
    tkvMassstabBalken* b = nullptr;
    try {
        b = new tkvMassstabBalken(parameter, geschoss);
        b->meineSammlung = this;
        InsertMitUNDO(b);
    } catch (...) {
        delete b;
        return nullptr;
    }
    if (IndexOf(static_cast<TBPObject*>(b)) < 0) {
        delete b;
        return nullptr;
    }
    b->Neue_Position(position);
    alleWeltbetrachter().Elementeingefuegt(b, nullptr);
    return b;
}

tAlleMassstabBalken& AlleMassstabBalken() {
    static tAlleMassstabBalken balken;
    return balken;
}
