// The element base: identity, selection and marks, hit tests, visibility, events, invalidation,
// position labels, component types, and the neutral defaults of the element protocol.
#include "Selektierbares.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Automationsmeldungen.h"
#include "Elementsammlungen.h"
#include "Geschoss.h"
#include "Polygonhilfen.h"
#include "Programmzustand.h"
#include "ResTexte.h"
#include "Strecken.h"
#include "Texte.h"
#include "Weltbetrachter.h"

bool DesignmodusAnKonstruktionsobjekten = true;
int32_t Markierungsgroesse = 6;

namespace {
// Marking resources in pairs (selection colour, target blue), copied from the plan's shared ones.
void* gStift[2] = {nullptr, nullptr};
void* gBrush[2] = {nullptr, nullptr};
uint32_t gFarbe[2] = {RGB(255, 0, 0), RGB(0, 0, 255)};
tRaumElementVon gRaumElement = nullptr;
tAlleDModeMarker* gMarkerRegistry = nullptr;
}  // namespace

void MarkierungsfarbenAktualisieren(void* stift, void* stiftZiel, void* brush, void* brushZiel, uint32_t farbe,
                                    uint32_t farbeZiel) {
    gStift[0] = stift;
    gStift[1] = stiftZiel;
    gBrush[0] = brush;
    gBrush[1] = brushZiel;
    gFarbe[0] = farbe;
    gFarbe[1] = farbeZiel;
}

uint32_t PlanMarkierungsfarbe(bool ziel) { return gFarbe[ziel ? 1 : 0]; }

void RaumElementAufloesungSetzen(tRaumElementVon aufloesung) { gRaumElement = aufloesung; }
void DModeMarkerRegistrySetzen(tAlleDModeMarker* registry) { gMarkerRegistry = registry; }
tAlleDModeMarker* DModeMarkerRegistry() { return gMarkerRegistry; }

bool ArchitektengerechteDarstellung() { return (Darstellungsoptionen1 & 0x2000u) != 0; }
bool LinienstaerkenAus() { return (Darstellungsoptionen2 & 0x1000u) != 0; }
bool GleicherZeiger(const void* a, const void* b) { return a == b; }
bool GeschossPasst(const void*, tkvEinGeschoss*) { return true; }
bool V2NahGleich(const tV2& a, const tV2& b) { return V2Abstand(a, b) < 0.001f; }

// ---- construction ----

tkvSelektierbares::tkvSelektierbares(int32_t typInfo, uint32_t flags, tkvEinGeschoss* geschoss,
                                     tMaterialListe* liste, int32_t materialdaten, const tEID* vorgabe)
    : tbpNumerierObjektMitMaterial(typInfo, liste, materialdaten, vorgabe),
      Zustandsbits(flags),
      dieGeschossVar(geschoss) {}

tkvSelektierbares::~tkvSelektierbares() {
    // Virtual calls here reach the base's bodies only: the kind's part is already gone.
    tkvSelektierbares::DModeMarkerLoeschen();
    if (Zustandsbits & 1u) UebertragDialogElementMelden(this);
    tkvSelektierbares::Setze3DTooltipUndCursor(nullptr, 0);
    StrFreigeben(derPositionstext);
    FreeAndNilBP(derDModeVerschieber);
}

void tkvSelektierbares::EventAusloesen(int32_t bits, bool sofort) {
    tbpNumerierObjektMitMaterial::EventAusloesen(bits, sofort);
    tkvEinGeschoss* g = dasGeschoss();
    if (!g || !IstGueltig()) return;
    int32_t m = bits;
    if (m & 0x52) m |= 1;
    m &= 0xB9;
    if (m != 0) g->EventAusloesen(m, 0);
}

tkvEinGeschoss* tkvSelektierbares::Materialgeschoss() { return dasGeschoss(); }
int32_t tkvSelektierbares::praeUndoResID() { return UndoResID(); }

// ---- defaults ----
bool tkvSelektierbares::Loeschbar() { return true; }
bool tkvSelektierbares::LoeschbarIn(tkvEinGeschoss* geschoss) { return geschoss == dasGeschoss(); }
bool tkvSelektierbares::LaesstSichLoeschen() { return Loeschbar(); }
bool tkvSelektierbares::KannClipboard() { return true; }
bool tkvSelektierbares::inSpeicherSchreibenMitOffset(const tV2&, tSpeicherCursor&) { return false; }
bool tkvSelektierbares::SollKopiertWerden() { return true; }
bool tkvSelektierbares::AllgemeinLoeschenEX(int32_t, bool& flag) { return AllgemeinLoeschen(flag); }
bool tkvSelektierbares::kannSelektiertSeinEX(int32_t, const tAnsichtsKontext* kontext) { return kannSelektiertSein(kontext); }
bool tkvSelektierbares::istSelektiert() { return (Zustandsbits & 1u) != 0; }
bool tkvSelektierbares::FuerMalenSelektiert() { return alsZielMarkiert || alsQuelleMarkiert || istSelektiert(); }
bool tkvSelektierbares::KannAlsQuelleDienen() { return false; }
bool tkvSelektierbares::istInnerhalbEX(const tV2& punkt) { return istInnerhalb(punkt); }
bool tkvSelektierbares::WirklichInnerhalb(const tV2& punkt) { return istInnerhalb(punkt); }
bool tkvSelektierbares::anKlickOrt(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) { return istInnerhalb2(kontext, punkt, toleranz); }
bool tkvSelektierbares::istInnerhalb2(const tAnsichtsKontext*, const tV2& punkt, float) { return istInnerhalb(punkt); }
bool tkvSelektierbares::HoleEsFuerPolytest(const tV2*& punkte, int32_t& anzahl) { punkte = dieEcken; anzahl = 4; return true; }
bool tkvSelektierbares::AkutVerschiebbar(tVerschiebeManager*) { return true; }
bool tkvSelektierbares::AuchTeilweiseImRahmen() { return true; }
bool tkvSelektierbares::PotentiellDurchAndereGeloescht() { return false; }
bool tkvSelektierbares::MultiLoeschbar(int32_t) { return true; }
void tkvSelektierbares::EsWurdeUntersuchtan(const tAnsichtsKontext*, const tV2&, float) {}
void tkvSelektierbares::SelektierePerPicker(bool an, int32_t x, bool neuZeichnen) { SelektiereEX(an, x, neuZeichnen); }
bool tkvSelektierbares::DurchPickenUnveraendert() { return true; }
void tkvSelektierbares::MaleInDC(tExtDC*, void*, int32_t) {}
void tkvSelektierbares::MaleInDCEX(tExtDC*, void*, int32_t) {}
void tkvSelektierbares::MaleInDC2(tExtDC*, void*, int32_t) {}
void tkvSelektierbares::MalePerWINWIRE(tExtDC*, void*, int32_t) {}
void tkvSelektierbares::MaleVerschoben(tExtDC*, void*, const tV2&) {}
void tkvSelektierbares::MaleRotiert(tExtDC*, void*, const tV2&, float) {}
void tkvSelektierbares::MaleRotiertEx(tExtDC*, void*, const tV2&, float, int32_t) {}
bool tkvSelektierbares::HoleEcken(tV2* ecken, const void*) { for (int32_t i = 0; i < 4; ++i) ecken[i] = dieEcken[i]; return true; }
void tkvSelektierbares::evtlInListeEintragen(TCollection* liste) { if (liste && KonstruktivVerwertbar()) liste->Insert(this); }
void tkvSelektierbares::Eigenschaften2DHolen(void*) {}
void tkvSelektierbares::Eigenschaften2DSetzen(const void*) {}
void tkvSelektierbares::Eigenschaften2DSetzenEX(const void*, int32_t) {}
float tkvSelektierbares::dieRaumhoehe() { return dasObereNiveau() - dasUntereNiveau(); }
bool tkvSelektierbares::SichtbarEX(int32_t, const tAnsichtsKontext* kontext) { return KonstruktivVerwertbar() && Sichtbar(kontext); }
bool tkvSelektierbares::istHilfslinie() { return false; }
bool tkvSelektierbares::istFolie() { return false; }
bool tkvSelektierbares::istEinGEbaeude() { return false; }
void tkvSelektierbares::Seitenteile(void*, void*) {}
void tkvSelektierbares::Lochausschneiden(void*, void*) {}
bool tkvSelektierbares::UeberlappendeLoecherTesten(void*, void*) { return false; }
int32_t tkvSelektierbares::MachtNLoecher(int32_t) { return 0; }
void tkvSelektierbares::StichEintragen(void*, void*) {}
float tkvSelektierbares::LochLambda(int32_t) { return 0.0f; }
void tkvSelektierbares::InMobiliarlisteEintragen(TCollection*) {}
void tkvSelektierbares::in3DHochziehen(void*, void*) {}
void tkvSelektierbares::Durchzaehlen(void*, void*) {}
void tkvSelektierbares::MaterialEintragen(void*, void*) {}
void tkvSelektierbares::TexturErsetzen(void*, void*) {}
void tkvSelektierbares::TexturErsetzenEX(void*, void*, void*) {}
void tkvSelektierbares::MaterialErsetzen(const matTyp&, void*) {}
tkvSelektierbares* tkvSelektierbares::KopieVonElement(void*) { return nullptr; }
tkvSelektierbares* tkvSelektierbares::KopieVonElementEX(void*) { return nullptr; }
tMaterialListe* tkvSelektierbares::NeueMaterialiste() { return tMaterialListe::NeueListe(this); }
bool tkvSelektierbares::TexturPerDragNDropErsetztEX(void* a, void* b, int32_t, int32_t, bool& flag1, bool& flag2, void* objekt, void* textur) { return TexturPerDragNDropErsetzt(a, b, flag1, flag2, objekt, textur); }
bool tkvSelektierbares::TexturWurdeVeraendert(void*, void*) { return false; }
bool tkvSelektierbares::GetTexturPropsEx(void*, void*) { return false; }
bool tkvSelektierbares::GetTexturProps(void*) { return false; }
void tkvSelektierbares::TexturWurdeErsetzt(void*) {}
void tkvSelektierbares::WurdeAnimiert(int32_t) {}
tMaterialListe* tkvSelektierbares::MLFuerObjektInstanz(void*) { return dieMaterialliste; }
bool tkvSelektierbares::AuchOhneMLMaterialErsetzen(void*, int32_t, bool& flag, void*, void*) { flag = true; return true; }
bool tkvSelektierbares::KannMaterialPerDragNDropErsetzten(void*, int32_t) { return true; }
bool tkvSelektierbares::WuerdeAnDachGeclippt() { return false; }
bool tkvSelektierbares::Exportiere3DLoecher(void*) { return true; }
bool tkvSelektierbares::InRaum(void*) { return false; }
bool tkvSelektierbares::DBLCLKbar() { return KonstruktivVerwertbar(); }
bool tkvSelektierbares::DBLCLKIntern() { return false; }
bool tkvSelektierbares::UndoDBLCLKVorbereiten() { return UndoschrittBeginnen(3); }
bool tkvSelektierbares::HoleErsatzGepicktesObjekt(void*) { return false; }
bool tkvSelektierbares::WirdAlsMauerHochgezogen() { return false; }
void tkvSelektierbares::DModeMarkerPositionieren() {}
void* tkvSelektierbares::ErzeugeVerschiebeObjekt() { return nullptr; }
void tkvSelektierbares::VerschiebeVerschiebeobjekt(void*, const tV2&) {}
void tkvSelektierbares::tmpDisablen(bool an) { tmpDeaktiviert = an; }
bool tkvSelektierbares::istVerschiebbar() { return true; }
bool tkvSelektierbares::NumerischVerschiebbar() { return false; }
void tkvSelektierbares::VerschiebeAlsPlanteilMitUNDO(const tV2& d) { VerschiebeHorizontalMitUNDO(d); }
bool tkvSelektierbares::alsPlanTeilNumerischRotierbar(int32_t) { return false; }
void tkvSelektierbares::RotiereAlsPlanteilMitUNDO(const tV2& zentrum, float winkel) { RotiereMitUNDO(zentrum, winkel); }
void tkvSelektierbares::PNVZaehlenInit() {}
bool tkvSelektierbares::alsPlanTeilNumerischVerschiebbar(int32_t) { return false; }
bool tkvSelektierbares::vorPNVDeselektieren() { return true; }
bool tkvSelektierbares::PNVNurInVertretung() { return false; }
void tkvSelektierbares::PNVMauerEintragen(void*) {}
void tkvSelektierbares::MaleKopieInDC(tExtDC*, void*, const tMatrix44&) {}
bool tkvSelektierbares::inEigenesGeschossEinfuegen(bool, bool) { return false; }
void tkvSelektierbares::dasRotationsZentrum(tV2& punkt) { V2Schwerpunkt(dieEcken, 3, punkt); }
bool tkvSelektierbares::MehrfachKopierbar() { return false; }
bool tkvSelektierbares::Gruppierbar() { return false; }
void tkvSelektierbares::Gruppieren() {}
bool tkvSelektierbares::istGruppe() { return false; }
bool tkvSelektierbares::BrauchtRPTools() { return false; }
bool tkvSelektierbares::istRotierbar() { return false; }
void* tkvSelektierbares::BestimmeVerschieber(tVerschiebeManager*, int32_t, int32_t) { return nullptr; }
void tkvSelektierbares::VerschiebeHorizontal(const tV2&) {}
void tkvSelektierbares::UmrissGeaendert() {}
void tkvSelektierbares::RotiereRelativ(const tV2&, float) {}
void tkvSelektierbares::TransformiereLinear(const tTransformMitDet&) {}
bool tkvSelektierbares::WMSetCursor(void*) { return true; }
bool tkvSelektierbares::GetMinMaxVis(void*, tV3&, bool, tV3&) { return false; }
bool tkvSelektierbares::SelektierenUndInvalidierenMitRechts(int32_t) { return false; }
bool tkvSelektierbares::istKonstruktivesElement() { return true; }
void tkvSelektierbares::MehrfachkopieBeenden(int32_t) {}
bool tkvSelektierbares::imSchnittSichtbar() { return true; }
float tkvSelektierbares::Weltfaktor() { return 1.0f; }
void tkvSelektierbares::SetzeObjekt(void*) {}
bool tkvSelektierbares::ErweitertBleibtSelektiert() { return false; }
tUndoObjekt* tkvSelektierbares::ErzeugeUndoObjektInternEX(int32_t, void*) { return nullptr; }
int32_t tkvSelektierbares::nByteDynamischerSpeicher() { return 0; }
bool tkvSelektierbares::Exportiere2DEX(tExport2D*) { return false; }
bool tkvSelektierbares::Hat3DObjekt() { return false; }
bool tkvSelektierbares::ObjektIstSelektierbar(int32_t) { return false; }
bool tkvSelektierbares::ObjektIstPickbar(void*) { return in3DSelektierbar(); }
bool tkvSelektierbares::ObjektIstDBLCLKBar(int32_t) { return false; }
bool tkvSelektierbares::ObjektAnzuzeigen(t3DObjektAbfrage* objekt, int32_t x) { return objekt && objekt->Anzuzeigen(x); }
bool tkvSelektierbares::ObjektSollBBoxEintragen(t3DObjektAbfrage* objekt) { return objekt && objekt->SollBBoxEintragen(); }
bool tkvSelektierbares::ObjektSollSichEintragen(int32_t) { return true; }
tkvSelektierbares* tkvSelektierbares::MauerWuerdeGepickt(int32_t) { return nullptr; }
void tkvSelektierbares::ObjektBBoxDatenUpdaten(void*) {}
float tkvSelektierbares::ObjektBBoxMK_WK(int32_t, float wert) { return wert; }
bool tkvSelektierbares::LiefereKnoten(void*, void*& knoten) { knoten = nullptr; return false; }
bool tkvSelektierbares::DarfSnappen(int32_t, bool verbieten) { return !verbieten && DesignmodusAnKonstruktionsobjekten; }
bool tkvSelektierbares::KonstruktivVerwertbar() { return true; }
bool tkvSelektierbares::KonturFuerIIBVBesorgen(int32_t) { return false; }
int32_t tkvSelektierbares::FangLevel() { return 0; }
int32_t tkvSelektierbares::PickTypeInfoID() { return TypeInfoID(); }
bool tkvSelektierbares::RLPinselIstAnwendbar() { return false; }
void tkvSelektierbares::RLPinselAnwenden(void*) {}
void tkvSelektierbares::RayLightVerwerfen() {}
int32_t tkvSelektierbares::std3DTooltip(char*, int32_t) { return 0; }
bool tkvSelektierbares::KannPositionseingabe() { return false; }
bool tkvSelektierbares::HoleLinie(tV2&, tV2&) { return false; }
bool tkvSelektierbares::agz() { return false; }
void tkvSelektierbares::SetzeLinientypUndFuellung(int32_t, bool, bool) {}
bool tkvSelektierbares::KannVersatzZ() { return false; }
bool tkvSelektierbares::kannTempStandard() { return TypeInfoID() != 25; }
bool tkvSelektierbares::UebernehmeStandard() { return false; }
bool tkvSelektierbares::IstGleichZu(tkvSelektierbares* element) { return element == this; }
bool tkvSelektierbares::wirdUeberdecktVon(void*, void*) { return false; }

// ---- identity and selection ----

tkvEinGeschoss* tkvSelektierbares::dasGeschoss() { return dieGeschossVar; }
tovpGebaeude* tkvSelektierbares::dasGebaeude() {
    tkvEinGeschoss* g = dasGeschoss();
    return g ? g->dasGebaeude : nullptr;
}

bool tkvSelektierbares::WerdeGeloeschtMit(tkvSelektierbares* objekt) {
    tovpGebaeude* b = dasGebaeude();
    return dasGeschoss() && b && objekt && objekt == b->dasDummyGebaeude;
}

bool tkvSelektierbares::kannSelektiertSein(const tAnsichtsKontext* kontext) {
    if (!kontext) return true;
    return GeschossPasst(kontext->Geschoss, dasGeschoss());
}

void tkvSelektierbares::Selektiere(bool an, int32_t) {
    if (an == istSelektiert()) return;
    if (an) Zustandsbits |= 1u;
    else Zustandsbits &= ~1u;
    EventAusloesen(EventSelektionGeaendert, false);
    AutomationSelektionGeaendert(an);
}

void tkvSelektierbares::SelektiereEX(bool an, int32_t x, bool neuZeichnen) {
    if (neuZeichnen) SelbstInvalidieren();
    Selektiere(an, x);
    if (!neuZeichnen) return;
    tHauptfensterDienste* h = HauptfensterDienste();
    HWND fenster = h ? static_cast<HWND>(h->MBManagerFenster()) : nullptr;
    if (fenster) ::InvalidateRect(fenster, nullptr, TRUE);
}

void tkvSelektierbares::alsZielSelektieren(bool an, bool neuZeichnen) {
    if (alsZielMarkiert == an) return;
    if (neuZeichnen) SelbstInvalidieren();
    alsZielMarkiert = an;
    if (neuZeichnen) SelbstInvalidieren();
}

void tkvSelektierbares::alsQuelleSelektieren(bool an, bool neuZeichnen) {
    if (alsQuelleMarkiert == an) return;
    if (neuZeichnen) SelbstInvalidieren();
    alsQuelleMarkiert = an;
    if (neuZeichnen) SelbstInvalidieren();
}

namespace {
int32_t MarkierungsPaar(const tkvSelektierbares* e) { return e->alsZielMarkiert && !e->alsQuelleMarkiert ? 1 : 0; }
}  // namespace

uint32_t GemeinsameMarkierungsfarbe(int32_t i) { return gFarbe[i == 1 ? 1 : 0]; }
void* GemeinsamerMarkierungsstift(int32_t i) { return gStift[i == 1 ? 1 : 0]; }

void* tkvSelektierbares::Markierungsstift() { return gStift[MarkierungsPaar(this)]; }
void* tkvSelektierbares::MarkierungsBrush() { return gBrush[MarkierungsPaar(this)]; }
uint32_t tkvSelektierbares::Markierungsfarbe() { return gFarbe[MarkierungsPaar(this)]; }

// ---- hit tests ----

bool tkvSelektierbares::istInnerhalb(const tV2& punkt) {
    return V2ImViereck(punkt, dieEcken[0], dieEcken[1], dieEcken[2], dieEcken[3]);
}

bool tkvSelektierbares::imRahmen(const tAnsichtsKontext*, const tRechteckS& r, bool vollstaendig, int32_t) {
    float x1, y1, x2, y2;
    MinMaxVonPunkten(dieEcken, 3, x1, y1, x2, y2);
    if (vollstaendig) return x1 >= r.x1 && y1 >= r.y1 && x2 <= r.x2 && y2 <= r.y2;
    if (!AuchTeilweiseImRahmen()) return false;
    return !(x1 > r.x2 || x2 < r.x1 || y1 > r.y2 || y2 < r.y1);
}

namespace {
tRechteckS PolygonRahmen(const tAuswahlPolygon& p) {
    tRechteckS r;
    if (p.Anzahl <= 0 || !p.Punkte) return r;
    MinMaxVonPunkten(p.Punkte, p.Anzahl - 1, r.x1, r.y1, r.x2, r.y2);
    return r;
}

// Parametric clipping of the line p + t (q - p) against the rectangle for t in [t0, t1].
bool LinieTrifftRechteck(const tV2& p, const tV2& q, const tRechteckS& r, double t0, double t1) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double pp[4] = {-dx, dx, -dy, dy};
    const double qq[4] = {p.x - r.x1, r.x2 - p.x, p.y - r.y1, r.y2 - p.y};
    for (int32_t i = 0; i < 4; ++i) {
        if (pp[i] == 0) {
            if (qq[i] < 0) return false;
            continue;
        }
        const double t = qq[i] / pp[i];
        if (pp[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    return t0 <= t1;
}

bool SchneidetKante(const tV2& p, const tV2& q, const tV2* punkte, int32_t n, double t0, double t1) {
    for (int32_t i = 0; i < n; ++i) {
        const tV2& a = punkte[i];
        const tV2& b = punkte[(i + 1) % n];
        const double rx = q.x - p.x, ry = q.y - p.y, sx = b.x - a.x, sy = b.y - a.y;
        const double nenner = rx * sy - ry * sx;
        if (std::fabs(nenner) < 1e-15) continue;
        const double t = ((a.x - p.x) * sy - (a.y - p.y) * sx) / nenner;
        const double u = ((a.x - p.x) * ry - (a.y - p.y) * rx) / nenner;
        if (t >= t0 && t <= t1 && u >= 0 && u <= 1) return true;
    }
    return false;
}
}  // namespace

bool tkvSelektierbares::imPolygon(const tAnsichtsKontext* kontext, const tAuswahlPolygon& polygon, bool vollstaendig,
                                  int32_t x) {
    if (polygon.Anzahl < 3 || !imRahmen(kontext, PolygonRahmen(polygon), vollstaendig, x)) return false;
    const tV2* punkte = nullptr;
    int32_t n = 0;
    HoleEsFuerPolytest(punkte, n);
    const int32_t lage = V2PolygonLage(punkte, n - 1, polygon.Punkte, polygon.Anzahl - 1);
    return vollstaendig ? lage == 1 : lage != 0;
}

bool tkvSelektierbares::PunkteImRahmen(const tV2& p, const tV2& q, bool vollstaendig, int32_t, const tRechteckS& r,
                                       bool strecke) {
    if (strecke && vollstaendig) return V2ImRechteck(p, r) && V2ImRechteck(q, r);
    if (strecke) return LinieTrifftRechteck(p, q, r, 0, 1);
    if (vollstaendig) return false;
    return LinieTrifftRechteck(p, q, r, -1e10, 1e10);
}

bool tkvSelektierbares::PunkteImPolygon(const tV2& p, const tV2& q, bool vollstaendig, int32_t x,
                                        const tAuswahlPolygon& polygon, bool strecke) {
    if (polygon.Anzahl < 3 || !PunkteImRahmen(p, q, vollstaendig, x, PolygonRahmen(polygon), strecke)) return false;
    if (strecke) {
        const bool kreuzt = SchneidetKante(p, q, polygon.Punkte, polygon.Anzahl, 0, 1);
        const bool pInnen = V2PunktImPolygon(p, polygon.Punkte, polygon.Anzahl - 1);
        const bool qInnen = V2PunktImPolygon(q, polygon.Punkte, polygon.Anzahl - 1);
        if (vollstaendig) return !kreuzt && pInnen && qInnen;
        return kreuzt || pInnen || qInnen;
    }
    if (vollstaendig) return false;
    return SchneidetKante(p, q, polygon.Punkte, polygon.Anzahl, -1e10, 1e10);
}

float tkvSelektierbares::pickFlaeche() {
    const float a = V2Abstand(dieEcken[0], dieEcken[1]), b = V2Abstand(dieEcken[1], dieEcken[2]);
    return a > b ? a : b;
}

// ---- levels and visibility ----

float tkvSelektierbares::dasUntereNiveau() {
    tkvEinGeschoss* g = dasGeschoss();
    return g ? g->dasNiveau(1) : 0;
}
float tkvSelektierbares::dasObereNiveau() {
    tkvEinGeschoss* g = dasGeschoss();
    return g ? g->dasNiveau(3) : 0;
}

bool tkvSelektierbares::Sichtbar(const tAnsichtsKontext* kontext) {
    if (!KonstruktivVerwertbar()) return false;
    tkvEinGeschoss* g = dasGeschoss();
    if (g && kontext && !g->WirdDargestellt(kontext->Geschossfilter)) return false;
    return true;
}

// ---- drawing and invalidation ----

void tkvSelektierbares::MaleRahmen(tPlanAnsicht* ansicht, const tRechteckS* rahmen) {
    tV2 ecken[4];
    if (!ansicht || !HoleEcken(ecken, rahmen)) return;
    POINT p[5];
    for (int32_t i = 0; i < 4; ++i) {
        int32_t x, y;
        ansicht->WeltZuBild(ecken[i], x, y);
        p[i] = {x, y};
    }
    p[4] = p[0];
    if (HDC dc = static_cast<HDC>(ansicht->Geraetekontext())) ::Polyline(dc, p, 5);
}

void tkvSelektierbares::Invalidieren(void* fenster, tPlanAnsicht* ansicht) {
    tV2 ecken[4];
    if (!fenster || !ansicht || !HoleEcken(ecken, ansicht)) return;
    RECT r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const tV2& e : ecken) {
        int32_t x, y;
        ansicht->WeltZuBild(e, x, y);
        r.left = x < r.left ? x : r.left;
        r.top = y < r.top ? y : r.top;
        r.right = x > r.right ? x : r.right;
        r.bottom = y > r.bottom ? y : r.bottom;
    }
    ::InflateRect(&r, Markierungsgroesse, Markierungsgroesse);
    ++r.right;
    ++r.bottom;
    ::InvalidateRect(static_cast<HWND>(fenster), &r, TRUE);
}

void tkvSelektierbares::SelbstInvalidieren() {
    try {
        alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    } catch (...) {
    }
}

bool tkvSelektierbares::MenueEintragInPuffer(char* puffer, int32_t groesse) {
    if (!puffer || groesse <= 0) return false;
    puffer[0] = 0;
    const int32_t id = UndoResID();
    if (id < 1) return false;
    ResTextLaden(puffer, groesse, id);
    char zusatz[128];
    if (ResTextLaden(zusatz, sizeof zusatz, 17011)) StrAnhaengenSicher(puffer, static_cast<size_t>(groesse), zusatz);
    return true;
}

int32_t tkvSelektierbares::dlgMultikopieKonstruktion(void*, void*) {
    // The multi-copy dialog belongs to the general dialogs; without it nothing is copied.
    return 0;
}

// ---- position label and component type ----

void tkvSelektierbares::SetzePositionsbezeichnung(const char* text) {
    StrFreigeben(derPositionstext);
    derPositionstext = StrKopieOderNil(text);
}

void tkvSelektierbares::SetzePositionsbezeichnungAusEID() {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(EID.id));
    SetzePositionsbezeichnung(text);
}

const char* tkvSelektierbares::diePositionsbezeichnung() {
    if (!derPositionstext) SetzePositionsbezeichnungAusEID();
    return derPositionstext;
}

int32_t tkvSelektierbares::nByteFuerPositionsbezeichnung() {
    return derPositionstext ? StrLaengeSicher(derPositionstext) + 1 : 0;
}

bool tkvSelektierbares::PositionsbezeichnungInSpeicher(tSpeicherCursor& cursor) {
    if (derPositionstext) return InSpeicherKopieren(cursor, derPositionstext, nByteFuerPositionsbezeichnung());
    return true;
}

bool tkvSelektierbares::PositionsbezeichnungAusSpeicher(tSpeicherCursor& cursor, int32_t n) {
    if (n <= 0) {
        StrFreigeben(derPositionstext);
        return true;
    }
    if (static_cast<size_t>(n) > cursor.Rest()) return false;
    char* text = new char[static_cast<size_t>(n) + 1];
    if (!AusSpeicherKopieren(text, cursor, n)) {
        delete[] text;
        return false;
    }
    text[n] = 0;   // a label without its zero is cut at the stored length
    SetzePositionsbezeichnung(text);
    delete[] text;
    return true;
}

void tkvSelektierbares::BauteiltypGeloescht(int32_t index) {
    if (derBauteiltyp == index) derBauteiltyp = 0;
    else if (derBauteiltyp > index) --derBauteiltyp;
}

// ---- resolving ----

tkvSelektierbares* SelektierbaresVon(TBPObject* objekt) {
    if (!objekt) return nullptr;
    try {
        if (auto* s = dynamic_cast<tkvSelektierbares*>(objekt)) return s;
        if (auto* f = dynamic_cast<tkvSelektierbaresFeedBackPtr*>(objekt)) return f->Original();
        if (gRaumElement) return gRaumElement(objekt);
    } catch (...) {
    }
    return nullptr;
}

// ---- elements of one storey ----

bool tkvInNurEinemGeschossSelektierbares::kannSelektiertSein(const tAnsichtsKontext* kontext) {
    return kontext && GleicherZeiger(kontext->Geschoss, dasGeschoss());
}

bool tkvInNurEinemGeschossSelektierbares::kannTempStandard() {
    // A free-form stair cannot become a temporary standard; the stairs answer that themselves.
    return tkvSelektierbares::kannTempStandard();
}
