// Landings: settings record, element, undo steps, memory image, collection and registration.
#include "Podest.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "Basispolygon.h"
#include "Bildarten.h"
#include "Chunks.h"
#include "Elementblock.h"
#include "Elementschichten.h"
#include "Fangkandidaten.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "Planzeichnen.h"
#include "Polygonelement.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"
#include "Windowshilfen.h"

int32_t PodestDarstellung = 2;

namespace podest_intern {

constexpr float kKleinsterWinkel = 0.000017453292f;
constexpr float kHalbesPi = 1.5707963f;

float Kanal(const float* rgb, int32_t i) { return std::clamp(rgb[i], 0.0f, 1.0f); }
COLORREF Farbe(const float rgb[3]) {
    return RGB(std::lround(Kanal(rgb, 0) * 255), std::lround(Kanal(rgb, 1) * 255), std::lround(Kanal(rgb, 2) * 255));
}
COLORREF Blass(COLORREF c) { return ((c >> 2) & 0x3F3F3F) | 0xC0C0C0; }

// The outer contour as a plain polygon, for drawing, hit tests and snapping.
std::unique_ptr<tSimples2DPolygon> AlsPolygon(const std::vector<tV2>& punkte, COLORREF farbe) {
    if (punkte.size() < 2) return nullptr;
    return std::unique_ptr<tSimples2DPolygon>(tSimples2DPolygon::CreateAusPunkten(
        punkte.data(), static_cast<int32_t>(punkte.size()) - 1, static_cast<int32_t>(farbe), PS_SOLID));
}

tMatrix44 Verschiebung(const tV2& d) {
    tMatrix44 m;
    MatrixVerschiebung(m, {d.x, d.y, 0});
    return m;
}

// ---- undo steps --------------------------------------------------------------------------------

// Insertion (kind 0) and deletion (kind 1): the landing lives in the step while it is out.
class tUndoPodestLoeschen : public tUndoGeschosselementLoeschen<tPodestImpl> {
public:
    using tUndoGeschosselementLoeschen<tPodestImpl>::tUndoGeschosselementLoeschen;
    bool Einfuegen() override {
        if (!tUndoGeschosselementLoeschen<tPodestImpl>::Einfuegen()) return false;
        alleWeltbetrachter().ClipbereichSetzen();
        return true;
    }
};

// Kind 2: the centre of the landing's shape.
class tUndoPodestVerschieben : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoPodestVerschieben(tPodestImpl* p)
        : tUndoSelektierbaresVeraendern(p, PodestUndoResID, UndoVerschieben, nullptr) {
        Erfassen();
    }
    tV2 Mitte;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* p = dynamic_cast<tPodestImpl*>(Element());
        if (!p || !p->derShape) return false;
        const tV2 jetzt = p->derShape->Center();
        if (modus == 0) {
            p->VerschiebeHorizontal({Mitte.x - jetzt.x, Mitte.y - jetzt.y});
            if (tkvEinGeschoss* g = p->dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
        }
        Mitte = jetzt;
        return true;
    }
};

// Kind 3: shape, settings and line record together.
class tUndoPodestDBLCLK : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoPodestDBLCLK(tPodestImpl* p)
        : tUndoSelektierbaresVeraendern(p, PodestUndoResID, UndoBearbeiten, nullptr) {
        Erfassen();
    }
    ~tUndoPodestDBLCLK() override { delete derShape; }
    tGenericShape* derShape = nullptr;   // owned
    tSlapShapeInfo dieInfo;
    tLiniendaten dieLinie;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* p = dynamic_cast<tPodestImpl*>(Element());
        if (!p) return false;
        tGenericShape* jetzt = p->HoleShapeKopie();
        if (!jetzt) return false;
        const tSlapShapeInfo info = p->dieInfo;
        const tLiniendaten linie = p->dieLinie;
        if (modus == 0) {
            p->dieLinie = dieLinie;
            p->SetzeInfo(dieInfo, true);
            if (p->SetzeShape(derShape, true)) derShape = nullptr;   // the landing took it
            if (tkvEinGeschoss* g = p->dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
        }
        delete derShape;
        derShape = jetzt;
        dieInfo = info;
        dieLinie = linie;
        return true;
    }
};

using tSchichten = tGeschosselementSchichten<tPodestImpl, tPodestSammlung, &AllePodeste>;

}  // namespace podest_intern

namespace pdi = podest_intern;

// ---- settings record ---------------------------------------------------------------------------

int32_t tSlapShapeInfo::Stiftstil() const { return FeldL(b, 12); }
void tSlapShapeInfo::Farbe(float rgb[3]) const {
    for (int32_t i = 0; i < 3; ++i) rgb[i] = FeldS(b, 16 + 4 * static_cast<size_t>(i));
}
float tSlapShapeInfo::Dicke() const { return FeldS(b, 32); }
float tSlapShapeInfo::HoeheUeberBoden() const { return FeldS(b, 36); }
float tSlapShapeInfo::Winkel() const { return FeldS(b, 40); }
float tSlapShapeInfo::Versatz() const { return FeldS(b, 44); }
void tSlapShapeInfo::SetzeDicke(float d) { FeldSSetzen(b, 32, d); }
void tSlapShapeInfo::SetzeHoeheUeberBoden(float h) { FeldSSetzen(b, 36, h); }
void tSlapShapeInfo::SetzeWinkel(float w) { FeldSSetzen(b, 40, w); }
bool tSlapShapeInfo::operator==(const tSlapShapeInfo& o) const { return std::memcmp(b, o.b, kGroesse) == 0; }

void SlapShapeInfoVorbelegen(tSlapShapeInfo& info) {
    std::memset(info.b, 0, sizeof info.b);
    info.SetzeDicke(1.0f);
    info.SetzeWinkel(pdi::kHalbesPi);
    FeldSSetzen(info.b, 44, 1.0f);
    FeldSSetzen(info.b, 288, 0.05f);
    FeldSSetzen(info.b, 298, 0.05f);
    info.b[303] = 1;
    FeldSSetzen(info.b, 304, 0.015f);
    for (int32_t k = 0; k < 5; ++k) TexPropsVorgabe(info.TexProps(k));
}

void HoeheUndSchichtNormieren(tSlapShapeInfo& info) {
    if (!(FeldS(info.b, 298) > 0)) FeldSSetzen(info.b, 298, FeldS(info.b, 288));
    const float dichte = FeldS(info.b, 304);
    FeldSSetzen(info.b, 304, dichte > 0 ? std::clamp(dichte, 0.005f, 0.4f) : 0.015f);
    info.b[303] = info.b[303] != 0 ? 1 : 0;
}

float SchraegenHoehe(const tSlapShapeInfo& info, bool fuerLoecher) {
    if (fuerLoecher && !info.LoecherGleich()) return 0;
    if (info.Seitenart() != 2) return 0;
    return std::tan(pdi::kHalbesPi - info.Winkel()) * info.Dicke();
}

float SchraegenVersatz(const tSlapShapeInfo& info, bool fuerLoecher) {
    if (fuerLoecher && !info.LoecherGleich()) return 0;
    return info.Seitenart() == 1 ? info.Versatz() : 0;
}

tSlapShapeInfo& PodestStandardInfo() {
    static tSlapShapeInfo info = [] {
        tSlapShapeInfo i;
        SlapShapeInfoVorbelegen(i);
        i.SetzeDicke(0.2f);
        i.b[28] = 6;   // no hatch
        return i;
    }();
    return info;
}

tLiniendaten& PodestStandardLinie() {
    static tLiniendaten l;
    return l;
}

// ---- class functions ---------------------------------------------------------------------------

tPodest* tPodest::AusShape(tGenericShape* shape, const tSlapShapeInfo& info, tkvEinGeschoss* geschoss,
                           tMaterialListe* liste, const tLiniendaten& linie) {
    if (!shape) return nullptr;
    try {
        return new tPodestImpl(shape, info, 0, geschoss, liste, linie);
    } catch (...) {
        return nullptr;
    }
}

tPodest* tPodest::AusPolygon(const tSlapShapeInfo& info, const tV2* punkte, int32_t anzahl, tkvEinGeschoss* geschoss,
                             tMaterialListe* liste, const tLiniendaten& linie) {
    tGenericShape* shape = tGenericShape::AusPolygon(punkte, anzahl);
    tPodest* p = AusShape(shape, info, geschoss, liste, linie);
    if (!p) delete shape;
    return p;
}

tPodest* tPodest::AusSpeicherLaden(tSpeicherCursor c, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude,
                                   std::string& fehler) {
    FortschrittEinsWeiter();
    uint8_t k[kPodestKopf] = {};
    // Defaults for what older images lack: no position label, the current standard line.
    LiniendatenSchreiben(PodestStandardLinie(), k + 411);
    if (!BlockAusSpeicherKopieren(k, c, kPodestKopfMindestens, kPodestKopf)) {
        fehler = "Podest: Kopf zu kurz";
        return nullptr;
    }
    const int32_t gespeichert = FeldL(k, 0);
    if (!geschoss) geschoss = gebaeude ? gebaeude->GeschossMitID(FeldL(k, 299)) : nullptr;
    if (!geschoss) {
        fehler = "Podest: Geschoss " + std::to_string(FeldL(k, 299)) + " unbekannt";
        return nullptr;
    }
    tSlapShapeInfo info;
    SlapShapeInfoVorbelegen(info);
    std::memcpy(info.b, k + 12, 32);
    info.SetzeDicke(FeldS(k, 44));
    info.SetzeHoeheUeberBoden(FeldS(k, 48));
    info.SetzeWinkel(FeldS(k, 52));
    info.SetzeSeitenart(static_cast<uint8_t>(std::clamp(FeldL(k, 56), 0, 2)));
    std::memcpy(info.TexProps(0), k + 60, 235);
    info.b[49] = FeldL(k, 307) != 0;
    FeldSSetzen(info.b, 44, FeldS(k, 311));
    info.b[285] = FeldL(k, 315) != 0;
    info.b[286] = FeldL(k, 319) != 0;
    FeldLSetzen(info.b, 292, FeldL(k, 323));
    std::memcpy(info.b + 296, k + 327, 64);
    info.b[287] = static_cast<uint8_t>(std::clamp(FeldL(k, 391), 0, 2));
    FeldSSetzen(info.b, 288, FeldS(k, 395));
    HoeheUndSchichtNormieren(info);

    const int32_t shapeGroesse = FeldL(k, 8);
    if (shapeGroesse <= 0 || static_cast<size_t>(shapeGroesse) > c.Rest()) {
        fehler = "Podest: Umriss fehlt";
        return nullptr;
    }
    tGenericShape* shape = tGenericShape::AusSpeicher(c.Hier(), shapeGroesse);
    if (!shape) {
        fehler = "Podest: Umriss unlesbar";
        return nullptr;
    }
    c.Pos += static_cast<size_t>(shapeGroesse);
    tPodestImpl* p = nullptr;
    try {
        p = new tPodestImpl(shape, info, 0, geschoss, nullptr, LiniendatenLesen(k + 411));
    } catch (...) {
        delete shape;
        fehler = "Podest: nicht herstellbar";
        return nullptr;
    }
    p->dieBlobID = FeldL(k, 399);
    if (!p->PositionsbezeichnungAusSpeicher(c, FeldL(k, 407))) {
        delete p;
        fehler = "Podest: Positionsbezeichnung";
        return nullptr;
    }
    p->derBauteiltyp = FeldL(k, 431);
    p->BauteiltypAngewandt = k[435] != 0;
    if (gespeichert >= kPodestKopf) std::memcpy(p->dieGrundInfo.TexProps(0), k + 436, 235);
    p->EIDUebernehmen(FeldL(k, 303));
    return p;
}

tPodest* tPodest::AusSpeicherLadenEX(tSpeicherCursor& c, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude,
                                     std::string& fehler) {
    tPodest* p = AusSpeicherLaden(c, geschoss, gebaeude, fehler);
    if (p && !BlockUeberspringen(c)) {
        delete p;
        fehler = "Podest: Bildgr\xF6\xDF" "e";
        return nullptr;
    }
    return p;
}

// ---- element -----------------------------------------------------------------------------------

tPodestImpl::tPodestImpl(tGenericShape* shape, const tSlapShapeInfo& info, int32_t art, tkvEinGeschoss* geschoss,
                         tMaterialListe* liste, const tLiniendaten& linie)
    : tPodest(PodestTypeInfo, static_cast<uint32_t>(art), geschoss, liste, 0),
      dieLinie(linie),
      derShape(shape),
      dieInfo(info),
      dieGrundInfo(info) {
    if (!shape) throw tStillerAbbruch{};
    BerechneEcken();
}

tPodestImpl::~tPodestImpl() { delete derShape; }

void tPodestImpl::BerechneEcken() {
    if (derShape) derShape->HoleEcken(dieEcken, 1);
}

std::vector<tV2> tPodestImpl::Aussenkontur() {
    const tFPolygoneMitLoechern* p = derShape ? derShape->FPolys() : nullptr;
    if (!p || p->empty() || p->front().empty()) return {};
    return p->front().front();
}

bool tPodestImpl::SetzeShape(tGenericShape* shape, bool neuZeichnen) {
    if (!shape) return false;
    if (neuZeichnen) SelbstInvalidieren();
    derKoerper.Freigeben();
    if (shape != derShape) delete derShape;
    derShape = shape;
    BerechneEcken();
    if (neuZeichnen) SelbstInvalidieren();
    return true;
}

void tPodestImpl::SetzeInfo(const tSlapShapeInfo& info, bool neuZeichnen) {
    dieInfo = info;
    derKoerper.Freigeben();
    if (neuZeichnen) SelbstInvalidieren();
}

kviobjtyp* tPodestImpl::Instanz3D() {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g || tmpDeaktiviert) return nullptr;
    const std::vector<tV2> umriss = Aussenkontur();
    if (umriss.size() < 3) return nullptr;
    const float unten = g->dasNiveau(1) + dieInfo.HoeheUeberBoden();
    return derKoerper.Instanz(umriss, unten, unten + dieInfo.Dicke());
}

bool tPodestImpl::AllgemeinLoeschenIntern(bool& flag) {
    flag = true;
    const int32_t i = AllePodeste().IndexOf(static_cast<TBPObject*>(this));
    if (i >= 0) AllePodeste().AtDelete(i);
    tkvEinGeschoss* g = dasGeschoss();
    if (g) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    // Without an undo step that keeps it nobody holds the landing any more.
    if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
    return true;
}

tUndoObjekt* tPodestImpl::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        case 0: return new pdi::tUndoPodestLoeschen(this, true, PodestUndoResID);
        case 1: return new pdi::tUndoPodestLoeschen(this, false, PodestUndoResID);
        case 2: return new pdi::tUndoPodestVerschieben(this);
        case 3: return new pdi::tUndoPodestDBLCLK(this);
        default: return nullptr;
    }
}

bool tPodestImpl::inEigenesGeschossEinfuegen(bool niederreissen, bool mitUndo) {
    if (mitUndo) AllePodeste().InsertMitUNDO(this);
    else AllePodeste().Insert(this);
    tkvEinGeschoss* g = dasGeschoss();
    if (niederreissen) GeschossNeuAufbauen(g, true);
    if (g) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    return AllePodeste().IndexOf(static_cast<TBPObject*>(this)) >= 0;
}

tkvSelektierbares* tPodestImpl::KopieVonElement(void* geschoss) {
    tGenericShape* k = HoleShapeKopie();
    if (!k) return nullptr;
    try {
        auto* p = new tPodestImpl(k, dieInfo, 0, static_cast<tkvEinGeschoss*>(geschoss), nullptr, dieLinie);
        p->derBauteiltyp = derBauteiltyp;
        p->BauteiltypAngewandt = BauteiltypAngewandt;
        return p;
    } catch (...) {
        delete k;
        return nullptr;
    }
}

bool tPodestImpl::istInnerhalb2(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
    const std::vector<tV2> aussen = Aussenkontur();
    if (aussen.empty()) return false;
    // A mapping that only scales by 1 / tolerance: inside, on a corner or on an edge.
    const float a = toleranz != 0 ? 1 / toleranz : 1;
    if (auto p = pdi::AlsPolygon(aussen, 0)) {
        int32_t i = 0;
        const int32_t art = p->PunktNahe(punkt, tWeltAbbildung{a, a, 0, 0}, i);
        if (art >= 1 && art <= 3) return true;
    }
    return derShape->Innerhalb(punkt, a);
}

bool tPodestImpl::Sichtbar(const tAnsichtsKontext* kontext) {
    if (!dasGeschoss() || !kontext) return tkvSelektierbares::Sichtbar(kontext);
    switch (PodestDarstellung) {
        case 0: return kontext->Geschoss == dasGeschoss();
        case 1: return true;
        case 2: return tkvSelektierbares::Sichtbar(kontext);
        default: return false;
    }
}

void tPodestImpl::dasRotationsZentrum(tV2& punkt) { punkt = derShape ? derShape->Center() : tV2{}; }

void tPodestImpl::TransformiereLinear(const tTransformMitDet& t) {
    derShape->TransformiereLinear(t.Matrix);
    derKoerper.Freigeben();
    BerechneEcken();
}

void tPodestImpl::VerschiebeHorizontal(const tV2& d) { TransformiereLinear({pdi::Verschiebung(d), 1}); }

void tPodestImpl::VerschiebeHorizontalMitUNDO(const tV2& d) {
    const bool begonnen = UndoschrittBeginnen(2);
    VerschiebeHorizontal(d);
    if (begonnen) UndoschrittBeenden(true);
}

void tPodestImpl::RotierenUmRefPunkt(const tV2& punkt, float winkel) {
    if (std::fabs(winkel) <= pdi::kKleinsterWinkel) return;
    tMatrix44 hin, drehung, zurueck, m;
    MatrixVerschiebung(hin, {-punkt.x, -punkt.y, 0});
    MatrixDrehung(drehung, 2, winkel);
    MatrixVerschiebung(zurueck, {punkt.x, punkt.y, 0});
    // Row vectors: first to the origin, then turn, then back.
    MatrixMultipliziere(m, hin, drehung);
    MatrixMultipliziere(m, m, zurueck);
    TransformiereLinear({m, 1});
}

void tPodestImpl::RotiereRelativ(const tV2& zentrum, float winkel) {
    if (std::fabs(winkel) > pdi::kKleinsterWinkel) RotierenUmRefPunkt(zentrum, winkel);
}

void tPodestImpl::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    if (!dc || tmpDeaktiviert) return;
    const std::vector<tV2> aussen = Aussenkontur();
    if (aussen.empty()) return;
    const tWeltAbbildung abb = tkvINEGSmitPolygon::AbbildungVon(ansicht);
    const bool selektiert = istSelektiert() && modus != 0;
    float rgb[3];
    dieInfo.Farbe(rgb);
    COLORREF farbe = pdi::Farbe(rgb);
    if (modus & kPlanMalenBlass) farbe = pdi::Blass(farbe);
    if (selektiert) {
        // Highlighted: only the outer contour, in the selection colour.
        if (auto p = pdi::AlsPolygon(aussen, Markierungsfarbe())) {
            HPEN stift = ::CreatePen(PS_SOLID, 0, Markierungsfarbe());
            HGDIOBJ alt = dc->SelectObject(stift);
            p->MaleInDC(dc->DC(), nullptr, false, true, false, -1, abb);
            dc->SelectObject(alt);
            ::DeleteObject(stift);
        }
        return;
    }
    if ((modus & kPlanMalenGefuellt) && dieInfo.Schraffurstil() != 6) {
        HBRUSH pinsel = PinselAusStil(dieInfo.Schraffurstil(), farbe);
        HPEN stift = ::CreatePen(PS_SOLID, 0, farbe);
        HGDIOBJ altStift = dc->SelectObject(stift);
        derShape->Draw(dc->DC(), abb, pinsel);
        dc->SelectObject(altStift);
        ::DeleteObject(stift);
        ::DeleteObject(pinsel);
    }
    // The outline of the outer contour with the landing's line colour.
    COLORREF linie = pdi::Farbe(dieLinie.Farbe);
    if (modus & kPlanMalenBlass) linie = pdi::Blass(linie);
    HPEN stift = ::CreatePen(PS_SOLID, 0, linie);
    HGDIOBJ alt = dc->SelectObject(stift);
    KonturMalen(dc, ansicht, aussen, false);
    dc->SelectObject(alt);
    ::DeleteObject(stift);
}

void tPodestImpl::KonturMalen(tExtDC* dc, void* ansicht, const std::vector<tV2>& punkte, bool invertierend) {
    if (!dc || punkte.size() < 2) return;
    const tWeltAbbildung abb = tkvINEGSmitPolygon::AbbildungVon(ansicht);
    std::vector<POINT> p;
    for (size_t i = 0; i <= punkte.size(); ++i) {
        int32_t x = 0, y = 0;
        abb.WeltZuBild(punkte[i % punkte.size()], x, y);
        p.push_back({x, y});
    }
    HPEN stift = nullptr;
    HGDIOBJ alt = nullptr;
    int alterModus = 0;
    if (invertierend) {
        stift = ::CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        alt = dc->SelectObject(stift);
        alterModus = dc->SetROP2(R2_NOT);
    }
    ::Polyline(dc->DC(), p.data(), static_cast<int>(p.size()));
    if (invertierend) {
        dc->SetROP2(alterModus);
        dc->SelectObject(alt);
        ::DeleteObject(stift);
    }
}

void tPodestImpl::MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& v) {
    std::vector<tV2> k = Aussenkontur();
    for (tV2& p : k) p = {p.x + v.x, p.y + v.y};
    KonturMalen(dc, ansicht, k, true);
}

void tPodestImpl::MaleRotiert(tExtDC* dc, void* ansicht, const tV2& z, float winkel) {
    std::vector<tV2> k = Aussenkontur();
    const float c = std::cos(winkel), s = std::sin(winkel);
    for (tV2& p : k) {
        const tV2 d{p.x - z.x, p.y - z.y};
        p = {z.x + d.x * c - d.y * s, z.y + d.x * s + d.y * c};
    }
    KonturMalen(dc, ansicht, k, true);
}

bool tPodestImpl::Exportiere2DEX(tExport2D* exp) {
    const tFPolygoneMitLoechern* polys = derShape ? derShape->FPolys() : nullptr;
    if (!exp || !polys) return false;
    float rgb[3];
    dieInfo.Farbe(rgb);
    for (const auto& poly : *polys)
        for (const auto& kontur : poly) {
            exp->ExpFarbe(rgb);
            exp->ExpSchraffur2D(kontur.data(), static_cast<int32_t>(kontur.size()) - 1);
        }
    const std::vector<tV2> aussen = Aussenkontur();
    // Line types below 6 are exported one lower.
    exp->ExpFarbeStiftStil(dieLinie.Farbe, exp->GetStiftNr(dieLinie.Breite),
                           dieLinie.Linientyp < 6 ? dieLinie.Linientyp - 1 : dieLinie.Linientyp);
    exp->ExpPolygon2D(aussen.data(), static_cast<int32_t>(aussen.size()) - 1, false);
    return true;
}

bool tPodestImpl::Bearbeiten(tGenericShape* shape, const tSlapShapeInfo& info, const tLiniendaten& linie) {
    if (!shape) return false;
    const bool begonnen = UndoschrittBeginnen(3);
    // Design variants are not made by this program yet, so the settings from before the first
    // variant follow every edit.
    dieGrundInfo = info;
    dieLinie = linie;
    SetzeInfo(info, true);
    SetzeShape(shape, true);
    if (tkvEinGeschoss* g = dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    if (begonnen) UndoschrittBeenden(true);
    return true;
}

bool tPodestImpl::EinfuegenNachCtrlV(const tV2& punkt) {
    if (!derShape) return false;
    derShape->MoveTo(punkt);
    derKoerper.Freigeben();
    BerechneEcken();
    inEigenesGeschossEinfuegen(false, true);
    alleWeltbetrachter().ClipbereichSetzen();
    alleWeltbetrachter().Elementeingefuegt(this, nullptr);
    return true;
}

void tPodestImpl::PunktaufPunktfang(const tV2& p) {
    if (tmpDeaktiviert) return;
    if (auto poly = pdi::AlsPolygon(Aussenkontur(), 0)) poly->Punktfang(p, 0, this);
}

void tPodestImpl::PunktaufStreckefang(const tV2& p) {
    if (tmpDeaktiviert) return;
    if (auto poly = pdi::AlsPolygon(Aussenkontur(), 0)) poly->Streckenfang(p, this);
}

// ---- memory image ------------------------------------------------------------------------------

int32_t tPodestImpl::nBytesZumSpeichern() {
    return kPodestKopf + (derShape ? derShape->nBytesZumSpeichern() : 0) + nByteFuerPositionsbezeichnung();
}

bool tPodestImpl::inSpeicherSchreiben(tSpeicherCursor& cursor) {
    const int32_t shapeGroesse = derShape ? derShape->nBytesZumSpeichern() : 0;
    if (shapeGroesse <= 0) return false;
    uint8_t k[kPodestKopf] = {};
    FeldLSetzen(k, 0, kPodestKopf);
    FeldLSetzen(k, 4, nBytesZumSpeichern());
    FeldLSetzen(k, 8, shapeGroesse);
    std::memcpy(k + 12, dieInfo.b, 32);
    FeldSSetzen(k, 44, dieInfo.Dicke());
    FeldSSetzen(k, 48, dieInfo.HoeheUeberBoden());
    FeldSSetzen(k, 52, dieInfo.Winkel());
    FeldLSetzen(k, 56, dieInfo.Seitenart());
    std::memcpy(k + 60, dieInfo.TexProps(0), 235);
    FeldLSetzen(k, 295, MatListenID(dieMaterialliste));
    tkvEinGeschoss* g = dasGeschoss();
    FeldLSetzen(k, 299, g ? g->dieGeschossID : 0);
    FeldLSetzen(k, 303, EID.id);
    FeldLSetzen(k, 307, dieInfo.LoecherGleich() ? 1 : 0);
    FeldSSetzen(k, 311, dieInfo.Versatz());
    FeldLSetzen(k, 315, dieInfo.b[285] != 0);
    FeldLSetzen(k, 319, dieInfo.b[286] != 0);
    FeldLSetzen(k, 323, FeldL(dieInfo.b, 292));
    std::memcpy(k + 327, dieInfo.b + 296, 64);
    FeldLSetzen(k, 391, dieInfo.b[287]);
    FeldSSetzen(k, 395, FeldS(dieInfo.b, 288));
    FeldLSetzen(k, 399, dieBlobID);
    FeldLSetzen(k, 407, nByteFuerPositionsbezeichnung());
    LiniendatenSchreiben(dieLinie, k + 411);
    FeldLSetzen(k, 431, derBauteiltyp);
    k[435] = BauteiltypAngewandt ? 1 : 0;
    std::memcpy(k + 436, dieGrundInfo.TexProps(0), 235);
    FortschrittEinsWeiter();
    tSpeicherCursor c = cursor;
    if (!InSpeicherKopieren(c, k, kPodestKopf)) return false;
    if (!c.Zaehlend()) {
        if (c.Rest() < static_cast<size_t>(shapeGroesse) ||
            !derShape->inSpeicherKopieren(c.Basis + c.Pos, shapeGroesse))
            return false;
    }
    c.Pos += static_cast<size_t>(shapeGroesse);
    return PositionsbezeichnungInSpeicher(c) && BlockUeberspringen(cursor);
}

// ---- collection --------------------------------------------------------------------------------

tPodestImpl* tPodestSammlung::PodestNr(int32_t i) const {
    return dynamic_cast<tPodestImpl*>(static_cast<TBPObject*>(At(i)));
}

std::vector<tPodestImpl*> tPodestSammlung::ImGeschoss(tkvEinGeschoss* geschoss) const {
    std::vector<tPodestImpl*> l;
    for (int32_t i = 0; i < Count; ++i)
        if (tPodestImpl* p = PodestNr(i); p && p->dasGeschoss() == geschoss) l.push_back(p);
    return l;
}

tPodestImpl* tPodestSammlung::NeuesPodest(tkvEinGeschoss* geschoss, const tV2* punkte, int32_t anzahl) {
    if (!geschoss) return nullptr;
    auto* p = static_cast<tPodestImpl*>(
        tPodest::AusPolygon(PodestStandardInfo(), punkte, anzahl, geschoss, nullptr, PodestStandardLinie()));
    if (!p) return nullptr;
    return NeuesElementAufnehmen(p, false) ? p : nullptr;
}

void tPodestSammlung::PunktaufPunktfang(tkvEinGeschoss* geschoss, const tV2& p) {
    for (tPodestImpl* e : ImGeschoss(geschoss)) e->PunktaufPunktfang(p);
}

void tPodestSammlung::PunktaufStreckefang(tkvEinGeschoss* geschoss, const tV2& p) {
    for (tPodestImpl* e : ImGeschoss(geschoss)) e->PunktaufStreckefang(p);
}

bool tPodestSammlung::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    return ElementblockSchreiben(*this, gebaeude, block);
}

bool tPodestSammlung::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    return ElementblockLesenUeberspringend(
        block, "Podeste", true,
        [gebaeude](tSpeicherCursor c) -> tkvSelektierbares* {
            std::string grund;
            return tPodest::AusSpeicherLaden(c, nullptr, gebaeude, grund);
        },
        [this](tkvSelektierbares* e) { Insert(e); }, fehler);
}

tPodestSammlung& AllePodeste() {
    static tPodestSammlung podeste;
    return podeste;
}

void PodesteAnmelden() { pdi::tSchichten::Anmelden(kArtPodeste); }
