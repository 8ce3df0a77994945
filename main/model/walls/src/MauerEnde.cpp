#include <windows.h>

#include "MauerEnde.h"

#include <cmath>

#include "Basispolygon.h"
#include "ExtDC.h"

#include "Segment.h"
#include "Urmauer.h"

namespace {
constexpr int32_t kTypSegment = 12;
constexpr float kPi = 3.14159265358979f;
}  // namespace

bool PunktImPolygonWinkelsumme(const tV2& p, const tV2* punkte, int32_t anzahl) {
    if (!punkte || anzahl < 3) return false;
    double summe = 0;
    for (int32_t i = 0; i < anzahl; ++i) {
        const tV2& a = punkte[i];
        const tV2& b = punkte[(i + 1) % anzahl];
        const double ax = a.x - p.x, ay = a.y - p.y, bx = b.x - p.x, by = b.y - p.y;
        summe += std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    }
    return std::fabs(summe) > kPi;
}

tMauerEndeInterfaceEX* tMauerEndeInterfaceEX::Erzeugen(tkvUrmauer* mauer, uint8_t ende) {
    return new tMauerEnde(mauer, ende);
}

// ---- the common end ------------------------------------------------------------------------------

// An end has no storey of its own: the owner answers for it.
tMauerEndeProto::tMauerEndeProto(tkvSelektierbares* original, uint8_t ende)
    : tMauerEndeInterfaceEX(0, 0, nullptr, nullptr, 0), dasOriginal(original), dasEnde(ende) {}

bool tMauerEndeProto::AllgemeinLoeschenIntern(bool& geloescht) {
    geloescht = false;
    return false;
}

bool tMauerEndeProto::kannSelektiertSein(const tAnsichtsKontext* kontext) {
    return dasOriginal && dasOriginal->kannSelektiertSein(kontext);
}

bool tMauerEndeProto::imRahmen(const tAnsichtsKontext*, const tRechteckS& r, bool, int32_t) {
    const tV2 p = derPunkt();
    return p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2;
}

bool tMauerEndeProto::imPolygon(const tAnsichtsKontext*, const tAuswahlPolygon& polygon, bool, int32_t) {
    return PunktImPolygonWinkelsumme(derPunkt(), polygon.Punkte, polygon.Anzahl);
}

bool tMauerEndeProto::WerdeGeloeschtMit(tkvSelektierbares* objekt) {
    if (tkvSelektierbares::WerdeGeloeschtMit(objekt)) return true;
    return dasOriginal && (objekt == dasOriginal || dasOriginal->WerdeGeloeschtMit(objekt));
}

bool tMauerEndeProto::Sichtbar(const tAnsichtsKontext* kontext) { return dasOriginal && dasOriginal->Sichtbar(kontext); }

// ---- the end of a wall ---------------------------------------------------------------------------

tMauerEnde::tMauerEnde(tkvUrmauer* mauer, uint8_t ende) : tMauerEndeProto(mauer, ende) {}

tkvUrmauer* tMauerEnde::dieMauer() const { return static_cast<tkvUrmauer*>(dasOriginal); }

tV2 tMauerEnde::derPunkt() { return dasEnde == 0 ? dieMauer()->derAnfangspunkt : dieMauer()->derEndpunkt; }

bool tMauerEnde::imRahmen(const tAnsichtsKontext* kontext, const tRechteckS& rahmen, bool vollstaendig, int32_t x) {
    return !dieMauer()->NurFuerGauben() && tMauerEndeProto::imRahmen(kontext, rahmen, vollstaendig, x);
}

void tMauerEnde::PNVZaehlenInit() { dieMauer()->PNVZaehlenInit(); }

bool tMauerEnde::alsPlanTeilNumerischVerschiebbar(int32_t nochmal) { return dieMauer()->PNVAlsTeilFragen(nochmal != 0); }

void tMauerEnde::PNVMauerEintragen(void* listen) { dieMauer()->PNVEintragen(listen, dasEnde == 0, dasEnde == 1); }

int32_t tMauerEnde::PickTypeInfoID() { return kTypSegment; }

// ---- the wall's side of plan-part moving ---------------------------------------------------------

bool tkvUrmauer::PNVAlsTeilFragen(bool nochmal) {
    if (NurFuerGauben()) return false;
    if (nochmal) return true;
    const bool erstes = !PNVEingetragen;
    PNVEingetragen = true;
    return erstes;
}

void tkvUrmauer::PNVEintragen(void* listen, bool anfang, bool ende) {
    auto* l = static_cast<tPNVWandlisten*>(listen);
    if (!PNVEingetragen) {
        if (l && l->Mauern) l->Mauern->push_back(this);
        PNVEingetragen = true;
    }
    PNVSeiteA = PNVSeiteA || anfang;
    PNVSeiteB = PNVSeiteB || ende;
}

void tkvUrmauer::HolePNVEnden(tV2& anfang, tV2& ende, bool& anfangBewegt, bool& endeBewegt, const tV2& v) const {
    anfangBewegt = PNVSeiteA;
    endeBewegt = PNVSeiteB;
    anfang = derAnfangspunkt;
    ende = derEndpunkt;
    if (anfangBewegt) anfang = {anfang.x + v.x, anfang.y + v.y};
    if (endeBewegt) ende = {ende.x + v.x, ende.y + v.y};
}

void tkvUrmauer::MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& v) {
    if (!dc || !ansicht) return;
    const tWeltAbbildung& abb = *static_cast<const tWeltAbbildung*>(ansicht);
    tV2 a, e;
    bool aBewegt = false, eBewegt = false;
    HolePNVEnden(a, e, aBewegt, eBewegt, v);
    const float dx = e.x - a.x, dy = e.y - a.y, l = std::hypot(dx, dy);
    const float d = const_cast<tkvUrmauer*>(this)->DieDicke() / 2;
    const tV2 n = l > 0 ? tV2{-dy / l * d, dx / l * d} : tV2{0, 0};
    // Corners 0 and 3 at the start, 1 and 2 at the end.
    const tV2 ecken[4] = {{a.x - n.x, a.y - n.y}, {e.x - n.x, e.y - n.y}, {e.x + n.x, e.y + n.y}, {a.x + n.x, a.y + n.y}};
    POINT p[5];
    for (int i = 0; i < 4; ++i) {
        int32_t x = 0, y = 0;
        abb.WeltZuBild(ecken[i], x, y);
        p[i] = {x, y};
    }
    p[4] = p[0];
    const int alterModus = dc->SetROP2(R2_NOT);
    HGDIOBJ alt = dc->SelectObject(::GetStockObject(BLACK_PEN));
    ::Polyline(dc->DC(), p, 5);
    // A stretched wall marks the edge that moves with a short stroke across its middle.
    auto markieren = [&](const POINT& q, const POINT& r) {
        const int mx = (q.x + r.x) / 2, my = (q.y + r.y) / 2;
        const int ax = r.x - q.x, ay = r.y - q.y;
        const double len = std::hypot(ax, ay);
        if (len <= 0) return;
        const int ox = static_cast<int>(std::lround(-ay / len * 4)), oy = static_cast<int>(std::lround(ax / len * 4));
        ::MoveToEx(dc->DC(), mx - ox, my - oy, nullptr);
        ::LineTo(dc->DC(), mx + ox, my + oy);
    };
    if (istBlau && aBewegt) markieren(p[0], p[3]);
    if (istBlau && eBewegt) markieren(p[1], p[2]);
    dc->SelectObject(alt);
    dc->SetROP2(alterModus);
}

void tkvUrmauer::Selektiere(bool an, int32_t x) {
    tkvInNurEinemGeschossSelektierbares::Selektiere(an, x);
    perPickerSelektiert = false;
}

void tkvUrmauer::SelektierePerPicker(bool an, int32_t x, bool neuZeichnen) {
    tkvInNurEinemGeschossSelektierbares::SelektierePerPicker(an, x, neuZeichnen);
    if (an) perPickerSelektiert = true;
}

// ---- segments stand in for their wall as well --------------------------------------------------------

void tkvSegment::Selektiere(bool an, int32_t x) {
    tkvInNurEinemGeschossSelektierbares::Selektiere(an, x);
    perPickerSelektiert = false;
}

void tkvSegment::SelektierePerPicker(bool an, int32_t x, bool neuZeichnen) {
    tkvInNurEinemGeschossSelektierbares::SelektierePerPicker(an, x, neuZeichnen);
    if (an) perPickerSelektiert = true;
}

void tkvSegment::PNVZaehlenInit() {
    if (tkvUrmauer* m = dieWand ? dieWand->dieMauer : nullptr) m->PNVZaehlenInit();
}

bool tkvSegment::alsPlanTeilNumerischVerschiebbar(int32_t nochmal) {
    tkvUrmauer* m = dieWand ? dieWand->dieMauer : nullptr;
    return m && m->PNVAlsTeilFragen(nochmal != 0);
}

void tkvSegment::PNVMauerEintragen(void* listen) {
    tkvUrmauer* m = dieWand ? dieWand->dieMauer : nullptr;
    if (!m) return;
    const int32_t seite = dieWand->dieSeite;
    const bool lang = (seite & 1) == 0;
    const bool anfang = lang ? !perPickerSelektiert : seite == 3;
    const bool ende = lang ? !perPickerSelektiert : seite == 1;
    m->PNVEintragen(listen, anfang, ende);
}
