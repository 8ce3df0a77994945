// Ceiling slabs: element, levels, memory image, undo, collection and registration.
#include "Deckenplatte.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Bildarten.h"
#include "Chunks.h"
#include "Elementblock.h"
#include "Elementschichten.h"
#include "Fangkandidaten.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "Planzeichnen.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "Weltbetrachter.h"

namespace deckenplatte_intern {

constexpr float kKleinsterWinkel = 0.000017453292f;
constexpr float kHoehenToleranz = 0.0001f;

// A stored density above 0 is clamped to 0.005 .. 0.4; one of 0 or less becomes 0.015.
float DichteNormiert(float d) { return d > 0 ? std::clamp(d, 0.005f, 0.4f) : 0.015f; }

using tSchichten = tGeschosselementSchichten<tkvDeckenplatte, tAlleDeckenplatten, &AlleDeckenplatten>;

}  // namespace deckenplatte_intern

namespace dpi = deckenplatte_intern;

tDeckenProps DeckenPropsVorgabe() {
    tDeckenProps p;
    for (auto& f : p.Flaeche) {
        TexPropsVorgabe(f);
        f[47] = 1;
        FeldSSetzen(f, 48, 0.015f);
    }
    return p;
}

tDeckenProps& DeckenplattenStandardProps() {
    static tDeckenProps p = DeckenPropsVorgabe();
    return p;
}

tLiniendaten& DeckenplattenStandardLinie() {
    static tLiniendaten l;
    return l;
}

uint8_t& DeckenplattenStandardFussboden() {
    static uint8_t f = 0;
    return f;
}

// ---- element ---------------------------------------------------------------------------------------------

tkvDeckenplatte::tkvDeckenplatte(const tDeckenProps& props, tSimples2DPolygon* polygon, tkvEinGeschoss* geschoss,
                                 const tLiniendaten& linie, tAlleDeckenplatten* sammlung)
    : tkvINEGSmitPolygon(polygon, DeckenplatteTypeInfo, 0, geschoss, nullptr, 0),
      dieDeckenProps(props),
      dieGrundProps(props),
      dieLiniendaten(linie),
      dieFussbodendarstellung(DeckenplattenStandardFussboden()),
      meineSammlung(sammlung) {}

float tkvDeckenplatte::UKD() {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return 0;
    return g->dasNiveau(2) - (g->istBodenplatte() ? g->derGRec.dieFussbodendicke : 0);
}

float tkvDeckenplatte::OKD() {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return 0;
    return g->dasNiveau(4) - (g->istBodenplatte() ? g->derGRec.dieFussbodendicke : 0);
}

int32_t tkvDeckenplatte::FlaecheBeiHoehe(float z) {
    if (std::fabs(z - OKD()) <= dpi::kHoehenToleranz) return 1;
    if (std::fabs(z - UKD()) <= dpi::kHoehenToleranz) return 0;
    return 2;
}

void tkvDeckenplatte::NeueDeckenProps(const tDeckenProps& props) {
    dieDeckenProps = props;
    EventAusloesen(32, true);
}

kviobjtyp* tkvDeckenplatte::Instanz3D() {
    if (!dasGeschoss() || tmpDeaktiviert) return nullptr;
    std::vector<tV2> umriss(static_cast<size_t>(dasPolygon->Anzahl));
    for (int32_t i = 0; i < dasPolygon->Anzahl; ++i) dasPolygon->Punkt(i, umriss[static_cast<size_t>(i)]);
    return derKoerper.Instanz(umriss, UKD(), OKD());
}

bool tkvDeckenplatte::GetMinMax(tV3& minimum, tV3& maximum) {
    minimum = {dasPolygon->Min.x, dasPolygon->Min.y, UKD()};
    maximum = {dasPolygon->Max.x, dasPolygon->Max.y, OKD()};
    return true;
}

bool tkvDeckenplatte::AllgemeinLoeschenIntern(bool& flag) {
    flag = true;
    if (meineSammlung) {
        const int32_t i = meineSammlung->IndexOf(static_cast<TBPObject*>(this));
        if (i >= 0) meineSammlung->AtDelete(i);
    }
    tkvEinGeschoss* g = dasGeschoss();
    GeschossNeuAufbauen(g, true);
    if (g) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    // Without an undo step that keeps it nobody holds the slab any more.
    if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
    return true;
}

tUndoObjekt* tkvDeckenplatte::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        // Insertion (kind 0) and deletion (kind 1): the slab lives in the step while it is out.
        case 0: return new tUndoGeschosselementLoeschen<tkvDeckenplatte>(this, true, DeckenplatteUndoResID);
        case 1: return new tUndoGeschosselementLoeschen<tkvDeckenplatte>(this, false, DeckenplatteUndoResID);
        default: return nullptr;
    }
}

bool tkvDeckenplatte::inEigenesGeschossEinfuegen(bool neuAufbauen, bool mitUndo) {
    if (!meineSammlung) return false;
    if (mitUndo) meineSammlung->InsertMitUNDO(this);
    else meineSammlung->Insert(this);
    if (neuAufbauen) {
        tkvEinGeschoss* g = dasGeschoss();
        GeschossNeuAufbauen(g, true);
        if (g) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    }
    return meineSammlung->IndexOf(static_cast<TBPObject*>(this)) >= 0;
}

tkvSelektierbares* tkvDeckenplatte::KopieVonElement(void* geschoss) {
    tSimples2DPolygon* k = tSimples2DPolygon::Kopie(dasPolygon);
    if (!k) return nullptr;
    try {
        auto* p = new tkvDeckenplatte(dieDeckenProps, k, static_cast<tkvEinGeschoss*>(geschoss), dieLiniendaten,
                                      meineSammlung);
        p->derBauteiltyp = derBauteiltyp;
        p->BauteiltypAngewandt = BauteiltypAngewandt;
        return p;
    } catch (...) {
        return nullptr;
    }
}

void tkvDeckenplatte::RotiereRelativ(const tV2& zentrum, float winkel) {
    if (std::fabs(winkel) <= dpi::kKleinsterWinkel) return;
    tSimples2DPolygon* k = tSimples2DPolygon::Kopie(dasPolygon);
    if (!k) return;
    const float c = std::cos(winkel), s = std::sin(winkel);
    for (int32_t i = 0; i < k->Anzahl; ++i) {
        tV2* p = k->PunktRef(i);
        const tV2 d{p->x - zentrum.x, p->y - zentrum.y};
        *p = {zentrum.x + d.x * c - d.y * s, zentrum.y + d.x * s + d.y * c};
    }
    k->GrenzenAktualisieren();
    neuesPolygon(k);
    UmrissGeaendert();
}

bool tkvDeckenplatte::EinfuegenNachCtrlV(const tV2& punkt) {
    tSimples2DPolygon* k = tSimples2DPolygon::Kopie(dasPolygon);
    if (!k) return false;
    k->GrenzenAktualisieren();
    const tV2 d{punkt.x - (k->Min.x + k->Max.x) / 2, punkt.y - (k->Min.y + k->Max.y) / 2};
    k->Verschieben(d);
    neuesPolygon(k);
    inEigenesGeschossEinfuegen(true, true);
    UmrissGeaendert();
    alleWeltbetrachter().ClipbereichSetzen();
    alleWeltbetrachter().Elementeingefuegt(this, nullptr);
    return true;
}

// ---- memory image -----------------------------------------------------------------------------------------

int32_t tkvDeckenplatte::nBytesZumSpeichern() {
    return kDeckenplattenKopf + dasPolygon->nBytesZumSpeichern() + nByteFuerPositionsbezeichnung();
}

bool tkvDeckenplatte::inSpeicherSchreiben(tSpeicherCursor& c) {
    uint8_t k[kDeckenplattenKopf] = {};
    FeldLSetzen(k, 0, kDeckenplattenKopf);
    tkvEinGeschoss* g = dasGeschoss();
    FeldLSetzen(k, 8, g ? g->dieGeschossID : 0);
    FeldLSetzen(k, 20, dasPolygon->nBytesZumSpeichern());
    for (size_t i = 0; i < 3; ++i) {
        std::memcpy(k + 24 + 47 * i, dieDeckenProps.Flaeche[i], 47);
        FeldLSetzen(k, 173 + 8 * i, dieDeckenProps.Flaeche[i][47]);
        FeldSSetzen(k, 177 + 8 * i, FeldS(dieDeckenProps.Flaeche[i], 48));
        std::memcpy(k + 242 + 47 * i, dieGrundProps.Flaeche[i], 47);
    }
    FeldLSetzen(k, 165, EID.id);
    FeldLSetzen(k, 205, dieLightMapIDs[0]);
    FeldLSetzen(k, 209, dieLightMapIDs[1]);
    FeldLSetzen(k, 213, nByteFuerPositionsbezeichnung());
    LiniendatenSchreiben(dieLiniendaten, k + 217);
    FeldLSetzen(k, 237, derBauteiltyp);
    k[241] = BauteiltypAngewandt ? 1 : 0;
    k[383] = dieFussbodendarstellung;
    FortschrittEinsWeiter();
    return InSpeicherKopieren(c, k, kDeckenplattenKopf) && dasPolygon->inSpeicherSchreiben(c) &&
           PositionsbezeichnungInSpeicher(c);
}

tkvDeckenplatte* tkvDeckenplatte::AusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, tkvEinGeschoss* geschoss,
                                              tAlleDeckenplatten* sammlung, std::string& fehler) {
    FortschrittEinsWeiter();
    uint8_t k[kDeckenplattenKopf] = {};
    const tDeckenProps vorgabe = DeckenPropsVorgabe();
    for (size_t i = 0; i < 3; ++i) {
        std::memcpy(k + 24 + 47 * i, vorgabe.Flaeche[i], 47);
        std::memcpy(k + 242 + 47 * i, vorgabe.Flaeche[i], 47);
    }
    LiniendatenSchreiben(DeckenplattenStandardLinie(), k + 217);
    const int32_t gespeichert = c.Rest() >= 4 ? FeldL(c.Hier(), 0) : 0;
    if (!BlockAusSpeicherKopieren(k, c, 24, kDeckenplattenKopf)) {
        fehler = "Deckenplatte: Kopf zu kurz";
        return nullptr;
    }
    if (FeldL(k, 4) > 0) {
        fehler = "Deckenplatte: Version zu gro\xDF";
        return nullptr;
    }
    if (!geschoss) geschoss = gebaeude ? gebaeude->GeschossMitID(FeldL(k, 8)) : nullptr;
    if (!geschoss) {
        fehler = "Deckenplatte: Geschoss " + std::to_string(FeldL(k, 8)) + " unbekannt";
        return nullptr;
    }
    const int32_t extra = FeldL(k, 16);
    if (extra < 0 || static_cast<size_t>(extra) > c.Rest()) {
        fehler = "Deckenplatte: Zusatzbytes";
        return nullptr;
    }
    c.Pos += static_cast<size_t>(extra);
    tSimples2DPolygon* umriss = tSimples2DPolygon::CreateAusSpeicher(c);
    if (!umriss) {
        fehler = "Deckenplatte: Umriss unlesbar";
        return nullptr;
    }
    tDeckenProps props = DeckenplattenStandardProps();
    tDeckenProps grund = DeckenplattenStandardProps();
    for (size_t i = 0; i < 3; ++i) {
        std::memcpy(props.Flaeche[i], k + 24 + 47 * i, 47);
        const float dichte = FeldS(k, 177 + 8 * i);
        if (dichte > 0) props.Flaeche[i][47] = FeldL(k, 173 + 8 * i) != 0;
        FeldSSetzen(props.Flaeche[i], 48, dpi::DichteNormiert(dichte > 0 ? dichte : FeldS(props.Flaeche[i], 48)));
        std::memcpy(grund.Flaeche[i], k + 242 + 47 * i, 47);
    }
    tLiniendaten linie = LiniendatenLesen(k + 217);
    if (linie.Linientyp == 0 && linie.Breite == 0.0f) linie = DeckenplattenStandardLinie();
    tkvDeckenplatte* p = nullptr;
    try {
        p = new tkvDeckenplatte(props, umriss, geschoss, linie, sammlung);
    } catch (...) {
        fehler = "Deckenplatte: nicht herstellbar";
        return nullptr;
    }
    p->dieGrundProps = grund;
    p->derBauteiltyp = FeldL(k, 237);
    p->BauteiltypAngewandt = k[241] != 0;
    p->dieLightMapIDs[0] = FeldL(k, 205);
    p->dieLightMapIDs[1] = FeldL(k, 209);
    p->dieFussbodendarstellung = gespeichert >= kDeckenplattenKopf ? k[383] : 0;
    if (!p->PositionsbezeichnungAusSpeicher(c, FeldL(k, 213))) {
        delete p;
        fehler = "Deckenplatte: Positionsbezeichnung";
        return nullptr;
    }
    p->EIDUebernehmen(FeldL(k, 165));
    return p;
}

// ---- collection ------------------------------------------------------------------------------------------

tkvDeckenplatte* tAlleDeckenplatten::Platte(int32_t i) const {
    return dynamic_cast<tkvDeckenplatte*>(static_cast<TBPObject*>(At(i)));
}

std::vector<tkvDeckenplatte*> tAlleDeckenplatten::ImGeschoss(tkvEinGeschoss* geschoss) const {
    std::vector<tkvDeckenplatte*> l;
    for (int32_t i = 0; i < Count; ++i)
        if (tkvDeckenplatte* p = Platte(i); p && p->dasGeschoss() == geschoss) l.push_back(p);
    return l;
}

tkvDeckenplatte* tAlleDeckenplatten::NeuePlatte(tkvEinGeschoss* geschoss, tSimples2DPolygon* umriss) {
    if (!geschoss || !umriss) {
        delete umriss;
        return nullptr;
    }
    tkvDeckenplatte* p = nullptr;
    try {
        p = new tkvDeckenplatte(DeckenplattenStandardProps(), umriss, geschoss, DeckenplattenStandardLinie(), this);
    } catch (...) {
        delete umriss;
        return nullptr;
    }
    return NeuesElementAufnehmen(p, true) ? p : nullptr;
}

bool tAlleDeckenplatten::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    return ElementblockSchreiben(*this, gebaeude, block);
}

bool tAlleDeckenplatten::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    return ElementblockLesen(
        block, "Deckenplatten",
        [&](tSpeicherCursor& c, std::string& grund) -> tkvSelektierbares* {
            return tkvDeckenplatte::AusSpeicher(c, gebaeude, nullptr, this, grund);
        },
        [this](tkvSelektierbares* e) { Insert(e); }, fehler);
}

tAlleDeckenplatten& AlleDeckenplatten() {
    static tAlleDeckenplatten platten;
    return platten;
}

void DeckenplattenAnmelden() { dpi::tSchichten::Anmelden(kArtDecken); }
