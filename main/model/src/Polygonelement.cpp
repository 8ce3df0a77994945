// The single-storey element with an outline: see Polygonelement.h.
#include "Polygonelement.h"

#include <algorithm>
#include <memory>

#include "ExtDC.h"
#include "Geschoss.h"
#include "Weltbetrachter.h"

tkvINEGSmitPolygon::tkvINEGSmitPolygon(tSimples2DPolygon* polygon, int32_t typInfo, uint32_t flags,
                                       tkvEinGeschoss* geschoss, tMaterialListe* liste, int32_t materialdaten)
    : tkvInNurEinemGeschossSelektierbares(typInfo, flags, geschoss, liste, materialdaten) {
    if (!polygon) throw tStillerAbbruch{};
    dasPolygon = polygon;
    tmpDeaktiviert = false;
    EckenAnpassen();
}

tkvINEGSmitPolygon::~tkvINEGSmitPolygon() { delete dasPolygon; }

tWeltAbbildung tkvINEGSmitPolygon::AbbildungVon(void* ansicht) {
    return ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
}

void tkvINEGSmitPolygon::EckenAnpassen() {
    tV2 mi, ma;
    dasPolygon->GetMinMax(mi, ma);
    dieEcken[0] = {mi.x, mi.y};
    dieEcken[1] = {ma.x, mi.y};
    dieEcken[2] = {ma.x, ma.y};
    dieEcken[3] = {mi.x, ma.y};
}

void tkvINEGSmitPolygon::neuesPolygon(tSimples2DPolygon* p) {
    if (!p || p == dasPolygon) return;
    delete dasPolygon;
    dasPolygon = p;
    EckenAnpassen();
}

void tkvINEGSmitPolygon::EckpunktNr(int32_t i, tV2& r) { dasPolygon->Punkt(i, r); }

void tkvINEGSmitPolygon::NeuerEckpunkt(int32_t i, const tV2& q) {
    tSimples2DPolygon* k = tSimples2DPolygon::Kopie(dasPolygon);
    if (!k) return;
    if (tV2* p = k->PunktRef(i)) *p = q;
    k->GrenzenAktualisieren();
    neuesPolygon(k);
}

void tkvINEGSmitPolygon::UmrissGeaendert() { GeschossNeuAufbauen(dasGeschoss(), false); }

void tkvINEGSmitPolygon::dasRotationsZentrum(tV2& punkt) { V2Mitte(dasPolygon->Min, dasPolygon->Max, punkt); }

bool tkvINEGSmitPolygon::istInnerhalb(const tV2& punkt) { return dasPolygon->PunktInnen(punkt); }

bool tkvINEGSmitPolygon::imRahmen(const tAnsichtsKontext*, const tRechteckS& r, bool vollstaendig, int32_t) {
    Markierte.clear();
    bool antwort = false;
    if (vollstaendig) {
        antwort = dasPolygon->Min.x >= r.x1 && dasPolygon->Max.x <= r.x2 && dasPolygon->Min.y >= r.y1 &&
                  dasPolygon->Max.y <= r.y2;
    } else if (!(dasPolygon->Max.x < r.x1 || dasPolygon->Min.x > r.x2 || dasPolygon->Max.y < r.y1 ||
                 dasPolygon->Min.y > r.y2)) {
        const tV2 ring[4] = {{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}};
        antwort = V2PolygonLage(dasPolygon->PunkteFeld, dasPolygon->Anzahl - 1, ring, 3) != 0;
    }
    for (int32_t i = 0; i < dasPolygon->Anzahl; ++i)
        if (V2ImRechteck(dasPolygon->PunkteFeld[i], r)) Markierte.push_back(i);
    return antwort;
}

void tkvINEGSmitPolygon::Selektiere(bool an, int32_t x) {
    if (!an) {
        MarkierteEcke = -1;
        Treffer = 0;
        Markierte.clear();
    }
    tkvInNurEinemGeschossSelektierbares::Selektiere(an, x);
}

bool tkvINEGSmitPolygon::EinigeEckenGewaehlt() const {
    return !Markierte.empty() && static_cast<int32_t>(Markierte.size()) < dasPolygon->Anzahl;
}

void tkvINEGSmitPolygon::VerschiebeHorizontal(const tV2& d) {
    if (EinigeEckenGewaehlt()) {
        tTransformMitDet t;
        t.Matrix = MatrixEinheit;
        t.Matrix.m[3][0] = d.x;
        t.Matrix.m[3][1] = d.y;
        t.Determinante = 1;
        TransformiereLinear(t);
    } else {
        dasPolygon->Verschieben(d);
    }
    EckenAnpassen();
    UmrissGeaendert();
}

void tkvINEGSmitPolygon::TransformiereLinear(const tTransformMitDet& t) {
    if (EinigeEckenGewaehlt()) {
        // Only the framed corners move, and only by the translation.
        tSimples2DPolygon* k = tSimples2DPolygon::Kopie(dasPolygon);
        if (k) {
            for (int32_t i : Markierte)
                if (tV2* p = k->PunktRef(i)) V2AddiereAuf(*p, {t.Matrix.m[3][0], t.Matrix.m[3][1]});
            k->GrenzenAktualisieren();
            neuesPolygon(k);
        }
    } else {
        dasPolygon->Transformieren(t);
    }
    EckenAnpassen();
}

void tkvINEGSmitPolygon::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    if (tmpDeaktiviert || !dc) return;
    const bool normal = modus != 0;
    const bool selektiert = istSelektiert();
    HPEN stift = ::CreatePen(PS_SOLID, 0, normal && selektiert ? Markierungsfarbe() : RGB(0, 0, 0));
    HGDIOBJ alt = dc->SelectObject(stift);
    dasPolygon->MaleInDC(dc->DC(), nullptr, AlsPolygonMalen(), normal && mitEcken() && selektiert,
                         normal && !selektiert, MarkierteEcke, AbbildungVon(ansicht));
    dc->SelectObject(alt);
    ::DeleteObject(stift);
}

void tkvINEGSmitPolygon::GummibandMalen(tExtDC* dc, void* ansicht, const tSimples2DPolygon& umriss) {
    if (!dc || umriss.Anzahl == 0) return;
    const tWeltAbbildung abb = AbbildungVon(ansicht);
    HPEN stift = ::CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    HGDIOBJ alt = dc->SelectObject(stift);
    const int alterModus = dc->SetROP2(R2_NOT);
    auto bild = [&](int32_t i) {
        int32_t x = 0, y = 0;
        abb.WeltZuBild(umriss.PunkteFeld[i % umriss.Anzahl], x, y);
        return POINT{x, y};
    };
    const POINT start = bild(0);
    ::MoveToEx(dc->DC(), start.x, start.y, nullptr);
    for (int32_t i = 1; i <= umriss.Anzahl; ++i) {
        const POINT q = bild(i);
        ::LineTo(dc->DC(), q.x, q.y);
    }
    dc->SetROP2(alterModus);
    dc->SelectObject(alt);
    ::DeleteObject(stift);
}

void tkvINEGSmitPolygon::MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& d) {
    std::unique_ptr<tSimples2DPolygon> k(tSimples2DPolygon::Kopie(dasPolygon));
    if (!k) return;
    k->Verschieben(d);
    GummibandMalen(dc, ansicht, *k);
}

void tkvINEGSmitPolygon::MaleRotiert(tExtDC* dc, void* ansicht, const tV2& zentrum, float winkel) {
    std::unique_ptr<tSimples2DPolygon> k(tSimples2DPolygon::Kopie(dasPolygon));
    if (!k) return;
    k->DreheUm(zentrum, winkel);
    GummibandMalen(dc, ansicht, *k);
}

void tkvINEGSmitPolygon::MaleKopieInDC(tExtDC* dc, void* ansicht, const tMatrix44& m) {
    if (!dc) return;
    dasPolygon->MaleInDCEX(dc->DC(), nullptr, m, false, false, true, -1, AbbildungVon(ansicht));
}

bool tkvINEGSmitPolygon::istInnerhalb2(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
    // A mapping that only scales by 1 / tolerance: the marker size stands for 6 x tolerance.
    const float s = toleranz != 0 ? 1 / toleranz : 1;
    int32_t i = 0;
    const int32_t art = dasPolygon->PunktNahe(punkt, tWeltAbbildung{s, s, 0, 0}, i);
    return art >= 1 && art <= 3;
}

bool tkvINEGSmitPolygon::imPolygon(const tAnsichtsKontext*, const tAuswahlPolygon& polygon, bool vollstaendig,
                                   int32_t) {
    Markierte.clear();
    std::unique_ptr<tBasispolygon> auswahl(
        tBasispolygon::CreateAusPunkten(polygon.Punkte, polygon.Anzahl - 1, 3));
    if (!auswahl) return false;
    for (int32_t i = 0; i < dasPolygon->Anzahl; ++i)
        if (auswahl->PunktInnen(dasPolygon->PunkteFeld[i])) Markierte.push_back(i);
    const int32_t lage = dasPolygon->Lage(auswahl.get());
    return vollstaendig ? lage == 1 : lage != 0;
}

void tkvINEGSmitPolygon::neuesPolygonMitUNDO(tSimples2DPolygon* p) {
    tUndoNeuesPolygon* u = nullptr;
    try {
        u = new tUndoNeuesPolygon(this, UndoResID(), UndoUmrissBearbeiten);
    } catch (...) {
        u = nullptr;
    }
    if (u) SpeziellesUndoBeginnen(u);
    neuesPolygon(p);
    if (u) UndoschrittBeenden(true);
}

void tkvINEGSmitPolygon::NeuerEckpunktMitUNDO(int32_t i, const tV2& q) {
    tUndoNeuerEckpunkt* u = nullptr;
    try {
        u = new tUndoNeuerEckpunkt(this, i, UndoResID(), UndoEckpunktVerschieben);
    } catch (...) {
        u = nullptr;
    }
    if (u) SpeziellesUndoBeginnen(u);
    NeuerEckpunkt(i, q);
    if (u) UndoschrittBeenden(true);
}

// ---- collection ----
tkvINEGSmitPolygon* tkvINEGSmPCollection::Element(int32_t i) const {
    return dynamic_cast<tkvINEGSmitPolygon*>(static_cast<TBPObject*>(At(i)));
}

bool tkvINEGSmPCollection::PasstRein(const tV2* punkte, int32_t last) const {
    for (int32_t i = 0; i < Count; ++i)
        if (tkvINEGSmitPolygon* e = Element(i))
            if (!V2PolygoneDisjunkt(punkte, last, e->dasPolygon->PunkteFeld, e->dasPolygon->Anzahl - 1)) return false;
    return true;
}

tkvINEGSmitPolygon* tkvINEGSmPCollection::LochPasstRein(const tV2* punkte, int32_t last) const {
    for (int32_t i = 0; i < Count; ++i)
        if (tkvINEGSmitPolygon* e = Element(i))
            if (V2PolygonInnerhalb(punkte, last, e->dasPolygon->PunkteFeld, e->dasPolygon->Anzahl - 1)) return e;
    return nullptr;
}

// ---- undo steps ----
tUndoNeuesPolygon::tUndoNeuesPolygon(tkvINEGSmitPolygon* element, int32_t textResID, int32_t zusatzResID)
    : tUndoSelektierbaresVeraendern(element, textResID, zusatzResID, nullptr) {
    Erfassen();
}
tUndoNeuesPolygon::~tUndoNeuesPolygon() { delete dasPolygon; }

bool tUndoNeuesPolygon::UNDOREDOIntern(int32_t modus) {
    auto* e = dynamic_cast<tkvINEGSmitPolygon*>(Element());
    if (!e) return false;
    tSimples2DPolygon* c = tSimples2DPolygon::Kopie(e->dasPolygon);
    if (modus == 0 && dasPolygon) {
        e->neuesPolygon(dasPolygon);   // the element takes the stored outline over
        dasPolygon = nullptr;
        e->UmrissGeaendert();
        alleWeltbetrachter().wbNeuRendern(nullptr, true);
    }
    delete dasPolygon;
    dasPolygon = c;
    return c != nullptr;
}

tUndoNeuerEckpunkt::tUndoNeuerEckpunkt(tkvINEGSmitPolygon* element, int32_t index, int32_t textResID,
                                       int32_t zusatzResID)
    : tUndoSelektierbaresVeraendern(element, textResID, zusatzResID, nullptr), Index(index) {
    Erfassen();
}

bool tUndoNeuerEckpunkt::UNDOREDOIntern(int32_t modus) {
    auto* e = dynamic_cast<tkvINEGSmitPolygon*>(Element());
    if (!e) return false;
    tV2 jetzt;
    e->EckpunktNr(Index, jetzt);
    if (modus == 0) {
        e->NeuerEckpunkt(Index, Punkt);
        e->UmrissGeaendert();
    }
    Punkt = jetzt;
    return true;
}

// ---- bounds, probing, moving, snapping and export ----

namespace polygonelement_intern {

tINEGSmitPVerschieberFabrik* g_verschieberFabrik = nullptr;

float Kanal(int32_t farbe, int verschiebung) { return static_cast<float>((farbe >> verschiebung) & 0xFF) / 255; }

}  // namespace polygonelement_intern

void INEGSmitPVerschieberFabrikSetzen(tINEGSmitPVerschieberFabrik* fabrik) {
    polygonelement_intern::g_verschieberFabrik = fabrik;
}

bool tkvINEGSmitPolygon::GetMinMax(tV3& minimum, tV3& maximum) {
    tV2 mi, ma;
    dasPolygon->GetMinMax(mi, ma);
    tkvEinGeschoss* g = dasGeschoss();
    minimum = {mi.x, mi.y, g ? g->dasNiveau(0) : 0};
    maximum = {ma.x, ma.y, g ? g->dasNiveau(4) : 0};
    return true;
}

void tkvINEGSmitPolygon::GetMinMaxSystem(tV2& minimum, tV2& maximum, const tV2& u, const tV2& v) {
    dasPolygon->GetMinMaxSystem(minimum, maximum, u, v);
}

void tkvINEGSmitPolygon::EsWurdeUntersuchtan(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
    const float s = toleranz != 0 ? 1 / toleranz : 1;
    int32_t i = 0;
    const int32_t art = dasPolygon->PunktNahe(punkt, tWeltAbbildung{s, s, 0, 0}, i);
    Treffer = static_cast<uint8_t>(art);
    MarkierteEcke = art == 2 ? i : -1;
}

bool tkvINEGSmitPolygon::AkutVerschiebbar(tVerschiebeManager* manager) {
    if (!manager || istSelektiert()) return true;
    // An unselected element only moves when it lies in view and is small against it, so that a
    // drag across the plan does not pick up the large areas beneath everything.
    const tRechteckS r = manager->SichtbarerBereich();
    const tV2 &mi = dasPolygon->Min, &ma = dasPolygon->Max;
    if (mi.x < r.x1 || ma.x > r.x2 || mi.y < r.y1 || ma.y > r.y2) return false;
    return (ma.x - mi.x) * (ma.y - mi.y) < 0.5f * (r.x2 - r.x1) * (r.y2 - r.y1);
}

void* tkvINEGSmitPolygon::BestimmeVerschieber(tVerschiebeManager* manager, int32_t x, int32_t y) {
    tINEGSmitPVerschieberFabrik* fabrik = polygonelement_intern::g_verschieberFabrik;
    if (!manager || !fabrik) return nullptr;
    const tWeltAbbildung abb = manager->Abbildung();
    tV2 maus;
    abb.BildZuWelt(x, y, maus);
    int32_t i = 0;
    if (dasPolygon->PunktNahe(maus, abb, i) == 2 && EckenVerschiebbar())
        return fabrik->EckenVerschieber(manager, i, this, maus);
    return fabrik->Verschieber(manager, this, maus);
}

void tkvINEGSmitPolygon::VerschobenMalen(tExtDC* dc, tVerschiebeManager* manager, tSimples2DPolygon& polygon) {
    if (!dc || !manager) return;
    polygon.MaleInDC(dc->DC(), nullptr, false, false, false, -1, manager->Abbildung());
}

void tkvINEGSmitPolygon::VerschobenMalenEX(tExtDC* dc, tVerschiebeManager* manager, tSimples2DPolygon& polygon) {
    if (!dc || !manager) return;
    polygon.MaleInDCOffen(dc->DC(), nullptr, MatrixEinheit, false, false, false, manager->Abbildung());
}

void tkvINEGSmitPolygon::PunktaufPunktfang(const tV2& ziel) {
    if (!tmpDeaktiviert) dasPolygon->Punktfang(ziel, 0, this);
}

void tkvINEGSmitPolygon::PunktaufStreckefang(const tV2& ziel) {
    if (!tmpDeaktiviert) dasPolygon->Streckenfang(ziel, this);
}

bool tkvINEGSmitPolygon::Exportiere2DEX(tExport2D* exp) {
    if (!exp) return false;
    const int32_t f = dasPolygon->Farbe;
    const float farbe[3] = {polygonelement_intern::Kanal(f, 0), polygonelement_intern::Kanal(f, 8),
                            polygonelement_intern::Kanal(f, 16)};
    exp->ExpFarbe(farbe);
    exp->ExpLinienStil(dasPolygon->Stiftstil);
    exp->ExpPolygon2D(dasPolygon->PunkteFeld, dasPolygon->Anzahl - 1, false);
    return true;
}
