// Sections: construction, geometry, picking, deletion, undo and the end labels.
#include "Schnitt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AlleSchnitte.h"
#include "Geschoss.h"
#include "Meldungen.h"
#include "Modellhilfen.h"
#include "ResTexte.h"
#include "Speicherabbild.h"
#include "Strecken.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"

namespace schnitt_intern {

constexpr float kPi = 3.14159265358979f;

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }
float Skalar(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
tV2 LinksNormale(const tV2& d) { return {-d.y, d.x}; }

tV2 Einheit(const tV2& von, const tV2& nach) {
    tV2 d = Minus(nach, von);
    V2Normieren(d);
    return d;
}

// The material of new cut surfaces: colours 1, 1, 1 and 1, 1, 1, then 0, 0.5, 0.5, 0.2.
void MaterialVorgabe(uint8_t (&m)[64]) {
    std::memset(m, 0, sizeof m);
    const float werte[10] = {1, 1, 1, 1, 1, 1, 0, 0.5f, 0.5f, 0.2f};
    for (int32_t i = 0; i < 10; ++i) FeldSSetzen(m, 4 * static_cast<size_t>(i), werte[i]);
}

// Undo of an insertion (kind 0) or deletion (kind 1): the section lives in the step while it is out.
class tUndoSchnittLoeschen : public tUndoGeschosselementLoeschen<tovpSchnitt> {
public:
    using tUndoGeschosselementLoeschen<tovpSchnitt>::tUndoGeschosselementLoeschen;
};

// A move or an edit: settings, texts and placement are exchanged with the section's at every undo
// and redo.
class tUndoSchnittDBLCLK : public tUndoSelektierbaresVeraendern {
public:
    tUndoSchnittDBLCLK(tovpSchnitt* s, int32_t zusatz) : tUndoSelektierbaresVeraendern(s, s->UndoResID(), zusatz, nullptr) {
        Erfassen();
    }
    tSchnittEinstellungen Einstellungen;
    tSchnittBezeichnung Bezeichnung;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* s = dynamic_cast<tovpSchnitt*>(Element());
        if (!s) return false;
        const tSchnittEinstellungen jetzt = s->dieEinstellungen;
        const tSchnittBezeichnung jetztName = s->dieBezeichnung;
        if (modus == 0) {
            const tSchnittEinstellungen& e = Einstellungen;
            tSchnittEinstellungen neu = s->dieEinstellungen;
            neu.derGeschossUmfang = e.derGeschossUmfang;
            neu.dieDarstellung = e.dieDarstellung;
            neu.dieMassstabsArt = e.dieMassstabsArt;
            neu.derFreieMassstab = e.derFreieMassstab;
            neu.dasZentrum = e.dasZentrum;
            neu.mitObjekten = e.mitObjekten;
            neu.nurSchnittflaechen = e.nurSchnittflaechen;
            neu.mitRechteck = e.mitRechteck;
            neu.dasFensterZentrum = e.dasFensterZentrum;
            neu.mitTitel = e.mitTitel;
            neu.TitelAutomatisch = e.TitelAutomatisch;
            neu.derKnicklinienstil = e.derKnicklinienstil;
            neu.derSchnittlinienstil = e.derSchnittlinienstil;
            neu.LinkeBezeichnungZeigen = e.LinkeBezeichnungZeigen;
            neu.RechteBezeichnungZeigen = e.RechteBezeichnungZeigen;
            s->dieEinstellungen = neu;
            s->neueBezeichnung(Bezeichnung);
            // The depth line follows the depth, or the start point when that moved.
            const float verschiebung = V2FastGleich(e.derAnfang, jetzt.derAnfang)
                                           ? e.dieTiefe - jetzt.dieTiefe
                                           : V2Abstand(e.derAnfang, jetzt.derAnfang);
            s->NeuPlazieren(e.derAnfang, e.dasEnde, verschiebung, e.dieTiefe);
        }
        Einstellungen = jetzt;
        Bezeichnung = jetztName;
        return true;
    }
};

}  // namespace schnitt_intern

namespace si = schnitt_intern;

// ---- settings --------------------------------------------------------------------------------------

void SchnittEinstellungenSchreiben(const tSchnittEinstellungen& e, uint8_t* z) {
    std::memset(z, 0, kSchnittEinstellungenGespeichert);
    FeldLSetzen(z, 0, e.derGeschossUmfang);
    FeldLSetzen(z, 4, e.dieDarstellung);
    FeldLSetzen(z, 8, e.dieMassstabsArt);
    FeldLSetzen(z, 12, e.derFreieMassstab);
    FeldSSetzen(z, 32, e.dieTiefe);
    FeldLSetzen(z, 36, e.mitObjekten ? 1 : 0);
    FeldLSetzen(z, 40, e.nurSchnittflaechen ? 1 : 0);
    FeldLSetzen(z, 44, e.mitRechteck ? 1 : 0);
    FeldSSetzen(z, 48, e.dasZentrum.x);
    FeldSSetzen(z, 52, e.dasZentrum.y);
    FeldSSetzen(z, 56, e.dasFensterZentrum.x);
    FeldSSetzen(z, 60, e.dasFensterZentrum.y);
    FeldLSetzen(z, 64, e.mitTitel ? 1 : 0);
    FeldLSetzen(z, 68, e.TitelAutomatisch ? 1 : 0);
}

void SchnittEinstellungenLesen(const uint8_t* q, tSchnittEinstellungen& e) {
    e.derGeschossUmfang = static_cast<uint8_t>(FeldL(q, 0));
    e.dieDarstellung = static_cast<uint8_t>(FeldL(q, 4));
    e.dieMassstabsArt = static_cast<uint8_t>(FeldL(q, 8));
    e.derFreieMassstab = static_cast<uint16_t>(FeldL(q, 12));
    e.dieTiefe = FeldS(q, 32);
    e.mitObjekten = FeldL(q, 36) != 0;
    e.nurSchnittflaechen = FeldL(q, 40) != 0;
    e.mitRechteck = FeldL(q, 44) != 0;
    e.dasZentrum = {FeldS(q, 48), FeldS(q, 52)};
    e.dasFensterZentrum = {FeldS(q, 56), FeldS(q, 60)};
    e.mitTitel = FeldL(q, 64) != 0;
    e.TitelAutomatisch = FeldL(q, 68) != 0;
}

tSchnittEinstellungen& SchnittStandard() {
    static tSchnittEinstellungen standard;
    return standard;
}

// ---- end labels --------------------------------------------------------------------------------------

tSchnittTitel::tSchnittTitel(tovpSchnitt* schnitt, uint8_t ende, const tTextProps& props)
    : tAbhaengigerText(schnitt, ende ? &schnitt->dieBezeichnung.dieLinkeBezeichnung : &schnitt->dieBezeichnung.dieRechteBezeichnung,
                       props, ende ? schnitt->dieEinstellungen.derAnfang : schnitt->dieEinstellungen.dasEnde,
                       (ende ? schnitt->dieBezeichnung.dieLinkeBezeichnung : schnitt->dieBezeichnung.dieRechteBezeichnung).c_str(),
                       nullptr),
      derSchnitt(schnitt),
      dasEnde(ende) {
    NeueTextProps();   // now along the cut line
    PositionNachfuehren(true);
}

bool tSchnittTitel::Gezeigt() const {
    return dasEnde ? derSchnitt->dieEinstellungen.LinkeBezeichnungZeigen : derSchnitt->dieEinstellungen.RechteBezeichnungZeigen;
}

float tSchnittTitel::TextPhi() {
    const tSchnittEinstellungen& e = derSchnitt->dieEinstellungen;
    return V2Winkel(si::Minus(e.dasEnde, e.derAnfang)) + static_cast<float>(dieTextProps.Viertel) * (si::kPi / 2) +
           derFreieWinkel;
}

void tSchnittTitel::NeuePosition(const tV2& anker) {
    tkvText::NeuePosition(anker);
    vonHandPlaziert = 1;
}

void tSchnittTitel::PositionNachfuehren(bool freigeben) {
    if (vonHandPlaziert && !freigeben) return;
    tV2 p = derSchnitt->dieEinstellungen.derAnfang;
    // The end label ends at the line's last point: corner 3 of its box lies there.
    if (!dasEnde) p = si::Plus(derSchnitt->LetzterPunkt(), si::Minus(dieEcken[0], dieEcken[3]));
    tkvText::NeuePosition(p);
    vonHandPlaziert = 0;
}

bool tSchnittTitel::AusSpeicherInitialisieren(tSpeicherCursor& c, uint8_t vonHand) {
    uint8_t s[TextRecordGroesse] = {};
    if (!BlockAusSpeicherKopieren(s, c, TextRecordMindestens, TextRecordGroesse)) return false;
    TextPropsLesen(s + 4, dieTextProps);
    const tV2 anker{FeldS(s, 72), FeldS(s, 76)};
    vonHandPlaziert = vonHand;
    // The label keeps its stored id, so that an unchanged section is written back unchanged.
    if (const int32_t id = FeldL(s, 93)) EIDUebernehmen(id);
    NeueTextProps();
    if (vonHandPlaziert) NeuePosition(anker);
    else PositionNachfuehren(false);
    return true;
}

// ---- construction --------------------------------------------------------------------------------

tovpSchnitt::tovpSchnitt(tovpAlleSchnitte* wirAlle, tkvEinGeschoss* geschoss, const tSchnittEinstellungen& einstellungen,
                         const tSchnittBezeichnung& bezeichnung, int32_t teile, const float* positionen,
                         const float* versaetze)
    : tkvInNurEinemGeschossSelektierbares(SchnittTypeInfo, 0, geschoss, nullptr, 0) {
    const float laenge = V2Abstand(einstellungen.derAnfang, einstellungen.dasEnde);
    if (!(laenge >= kSchnittMindestlaenge)) throw tStillerAbbruch{};
    dieSchnittNormale = si::LinksNormale(si::Einheit(einstellungen.derAnfang, einstellungen.dasEnde));
    dieEinstellungen = einstellungen;
    dieEinstellungen.SammlerGefuellt = false;
    dieBezeichnung = bezeichnung;
    // The collection remembers a section that fills a new view; the section itself never keeps it.
    if (dieEinstellungen.dieDarstellung == 3) dieEinstellungen.dieDarstellung = 0;
    WirAlle = wirAlle;
    TeileAnlegen(teile, positionen, versaetze, laenge);
    si::MaterialVorgabe(dasSchnittMaterial);
    TexPropsVorgabe(dieSchnittTexturProps);
    BerechneMinMaxTiefe();
    TiefenLinieAnlegen();
    BerechneEcken();
    derAnfangsTitel = std::make_unique<tSchnittTitel>(this, 1, TextVorgaben().Schrift);
    derEndTitel = std::make_unique<tSchnittTitel>(this, 0, TextVorgaben().Schrift);
}

tovpSchnitt::~tovpSchnitt() = default;

void tovpSchnitt::TeileAnlegen(int32_t teile, const float* positionen, const float* versaetze, float laenge) {
    dieTeilEnden.clear();
    dieTeilVersaetze.clear();
    if (teile < 1 || !positionen || !versaetze) {
        dieTeilEnden.push_back(laenge);
        dieTeilVersaetze.push_back(0);
    } else {
        dieTeilEnden.assign(positionen, positionen + teile);
        dieTeilVersaetze.assign(versaetze, versaetze + teile);
    }
    const int32_t n = static_cast<int32_t>(dieTeilEnden.size());
    istEinfach = n == 1;
    dieKnickpunktAnzahl = 2 * (n - 1);
    dieKnickpunkte.clear();
    if (istEinfach) return;
    // Point 2k ends part k, point 2k + 1 starts part k + 1; the last one ends the last part.
    const tV2 a = dieEinstellungen.derAnfang;
    const tV2 d = si::Einheit(a, dieEinstellungen.dasEnde);
    for (int32_t k = 0; k < n; ++k) {
        const tV2 fuss = si::Plus(a, si::Mal(d, dieTeilEnden[k]));
        dieKnickpunkte.push_back(si::Plus(fuss, si::Mal(dieSchnittNormale, dieTeilVersaetze[k])));
        if (k + 1 < n) dieKnickpunkte.push_back(si::Plus(fuss, si::Mal(dieSchnittNormale, dieTeilVersaetze[k + 1])));
    }
}

void tovpSchnitt::TiefenLinieAnlegen() {
    const tV2 n = dieSchnittNormale;
    const float t = dieEinstellungen.dieTiefe;
    if (istEinfach) {
        dieTiefenLinie[0] = si::Plus(dieEinstellungen.derAnfang, si::Mal(n, t));
        dieTiefenLinie[1] = si::Plus(dieEinstellungen.dasEnde, si::Mal(n, t));
        return;
    }
    // Parallel to the main direction, the depth behind the foremost part.
    const float r = si::Skalar(si::Plus(derVorderstePunkt, si::Mal(n, t)), n);
    const tV2 p[2] = {dieEinstellungen.derAnfang, LetzterPunkt()};
    for (int32_t i = 0; i < 2; ++i) dieTiefenLinie[i] = si::Plus(p[i], si::Mal(n, r - si::Skalar(p[i], n)));
}

std::vector<tV2> tovpSchnitt::Linienpunkte() const {
    std::vector<tV2> l{dieEinstellungen.derAnfang};
    if (istEinfach) l.push_back(dieEinstellungen.dasEnde);
    else l.insert(l.end(), dieKnickpunkte.begin(), dieKnickpunkte.end());
    return l;
}

tV2 tovpSchnitt::LetzterPunkt() const {
    return istEinfach || dieKnickpunkte.empty() ? dieEinstellungen.dasEnde : dieKnickpunkte.back();
}

void tovpSchnitt::BerechneMinMaxTiefe() {
    derVorderstePunkt = derHinterstePunkt = dieEinstellungen.derAnfang;
    dieMindestTiefe = 0.01f;
    if (istEinfach) return;
    const tV2 n = dieSchnittNormale;
    float vorn = si::Skalar(derVorderstePunkt, n), hinten = vorn;
    for (size_t i = 0; i < dieKnickpunkte.size(); i += 2) {
        const float s = si::Skalar(dieKnickpunkte[i], n);
        if (s < vorn) vorn = s, derVorderstePunkt = dieKnickpunkte[i];
        if (s > hinten) hinten = s, derHinterstePunkt = dieKnickpunkte[i];
    }
    dieMindestTiefe = hinten - vorn + 0.01f;
}

void tovpSchnitt::BerechneEcken() {
    const float m = (kSchnittpfeilHoehe + kSchnittpfeilAbstand) * MassPlotfaktor();
    const tV2& a = dieEinstellungen.derAnfang;
    const tV2& e = dieEinstellungen.dasEnde;
    tV2 lo{std::min(a.x, e.x) - m, std::min(a.y, e.y) - m};
    tV2 hi{std::max(a.x, e.x) + m, std::max(a.y, e.y) + m};
    auto nimm = [&](const tV2& p) {
        V2Minimum(lo, p);
        V2Maximum(hi, p);
    };
    for (const tV2& k : dieKnickpunkte) nimm(k);
    nimm(si::Plus(lo, si::Mal(dieSchnittNormale, dieEinstellungen.dieTiefe + 0.5f)));
    derPickRahmen[0] = lo;
    derPickRahmen[1] = {hi.x, lo.y};
    derPickRahmen[2] = hi;
    derPickRahmen[3] = {lo.x, hi.y};
    std::copy(derPickRahmen, derPickRahmen + 4, dieEcken);
}

// ---- placement ---------------------------------------------------------------------------------------

void tovpSchnitt::NeuPlazieren(const tV2& anfang, const tV2& ende, float verschiebung, float tiefe) {
    const tV2 d = si::Minus(anfang, dieEinstellungen.derAnfang);
    const bool unveraendert = V2FastGleich(anfang, dieEinstellungen.derAnfang);
    alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    dieEinstellungen.dieTiefe = tiefe;
    dieEinstellungen.derAnfang = anfang;
    dieEinstellungen.dasEnde = ende;
    for (tV2& k : dieKnickpunkte) V2AddiereAuf(k, d);
    BerechneMinMaxTiefe();
    BerechneEcken();
    if (derAnfangsTitel) derAnfangsTitel->neuerTextOderPosition(false, false);
    if (derEndTitel) derEndTitel->neuerTextOderPosition(false, false);
    // The depth line moves with the start point, or along the normal when the start stayed.
    tV2 r = dieSchnittNormale;
    if (!unveraendert) V2Normiert(d, r);
    for (tV2& p : dieTiefenLinie) V2AddiereAuf(p, si::Mal(r, verschiebung));
    alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
}

void tovpSchnitt::NeuPlazierenMitUNDO(const tV2& anfang, const tV2& ende, float verschiebung, float tiefe) {
    const bool schritt = UndoschrittBeginnen(2);
    NeuPlazieren(anfang, ende, verschiebung, tiefe);
    if (schritt) UndoschrittBeenden(true);
}

void tovpSchnitt::VerschiebeHorizontal(const tV2& d) {
    NeuPlazieren(si::Plus(dieEinstellungen.derAnfang, d), si::Plus(dieEinstellungen.dasEnde, d), V2Laenge(d),
                 dieEinstellungen.dieTiefe);
}

void tovpSchnitt::TransformiereLinear(const tTransformMitDet& t) {
    tSchnittEinstellungen& e = dieEinstellungen;
    const tV2 alterAnfang = e.derAnfang;
    const std::vector<tV2> alteKnicke = dieKnickpunkte;
    auto transformiert = [&](const tV2& p) {
        tV2 r;
        V2MitMatrix(p, t.Matrix, r);
        return r;
    };
    alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    const tV2 anfang = transformiert(e.derAnfang), ende = transformiert(e.dasEnde);
    for (tV2& k : dieKnickpunkte) k = transformiert(k);
    for (tV2& p : dieTiefenLinie) p = transformiert(p);
    e.derAnfang = anfang;
    e.dasEnde = ende;
    if (t.Determinante < 0) {
        std::swap(e.derAnfang, e.dasEnde);
        std::swap(dieTiefenLinie[0], dieTiefenLinie[1]);
        std::swap(e.LinkeBezeichnungZeigen, e.RechteBezeichnungZeigen);
        std::swap(derAnfangsTitel->vonHandPlaziert, derEndTitel->vonHandPlaziert);
        std::swap(derAnfangsTitel->derFreieWinkel, derEndTitel->derFreieWinkel);
        if (!istEinfach) {
            // The jogs are laid out again from the new start, on the left of the new direction.
            const tV2 u = si::Einheit(e.derAnfang, e.dasEnde);
            for (size_t k = 0; k < dieKnickpunkte.size(); ++k) {
                const tV2 von = k == 0 ? e.derAnfang : dieKnickpunkte[k - 1];
                const float l = V2Abstand(alteKnicke[k], k == 0 ? alterAnfang : alteKnicke[k - 1]);
                dieKnickpunkte[k] = si::Plus(von, si::Mal(k % 2 == 0 ? u : si::LinksNormale(u), l));
            }
        }
    }
    dieSchnittNormale = si::LinksNormale(si::Einheit(e.derAnfang, e.dasEnde));
    TeileAusKnickpunkten();
    BerechneMinMaxTiefe();
    BerechneEcken();
    if (derAnfangsTitel) derAnfangsTitel->neuerTextOderPosition(false, false);
    if (derEndTitel) derEndTitel->neuerTextOderPosition(false, false);
    alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
}

void tovpSchnitt::TeileAusKnickpunkten() {
    if (istEinfach) {
        dieTeilEnden.assign(1, V2Abstand(dieEinstellungen.derAnfang, dieEinstellungen.dasEnde));
        dieTeilVersaetze.assign(1, 0.0f);
        return;
    }
    // The part table follows the joint points: end positions along the direction, offsets along
    // the normal (the first part lies on the line).
    const tV2 a = dieEinstellungen.derAnfang;
    const tV2 d = si::Einheit(a, dieEinstellungen.dasEnde);
    for (size_t k = 0; k < dieTeilEnden.size() && 2 * k < dieKnickpunkte.size(); ++k) {
        const tV2 r = si::Minus(dieKnickpunkte[2 * k], a);
        dieTeilEnden[k] = si::Skalar(r, d);
        dieTeilVersaetze[k] = si::Skalar(r, dieSchnittNormale);
    }
}

void tovpSchnitt::neueBezeichnung(const tSchnittBezeichnung& b) {
    dieBezeichnung = b;
    if (derAnfangsTitel) derAnfangsTitel->neuerTextOderPosition(derAnfangsTitel->Gezeigt(), false);
    if (derEndTitel) derEndTitel->neuerTextOderPosition(derEndTitel->Gezeigt(), false);
}

// ---- picking -----------------------------------------------------------------------------------------

void tovpSchnitt::VerschiebeArtBestimmen(const tV2& p, bool selektiert, float t) {
    dieVerschiebeArt = 0;
    derVerschiebeIndex = -1;
    auto aufStrecke = [&](const tV2& a, const tV2& b) {
        float abstand = 0;
        return V2AbstandZurStreckeExakt(p, a, b, abstand) && abstand <= t;
    };
    if (istEinfach) {
        if (V2Abstand(p, dieEinstellungen.derAnfang) <= t) {
            dieVerschiebeArt = 2;
            derVerschiebeIndex = 0;
            return;
        }
        if (V2Abstand(p, dieEinstellungen.dasEnde) <= t) {
            dieVerschiebeArt = 2;
            derVerschiebeIndex = 1;
            return;
        }
    }
    const std::vector<tV2> l = Linienpunkte();
    for (size_t i = 0; i + 1 < l.size(); ++i)
        if (aufStrecke(l[i], l[i + 1])) {
            dieVerschiebeArt = 1;
            return;
        }
    if (selektiert && aufStrecke(dieTiefenLinie[0], dieTiefenLinie[1])) dieVerschiebeArt = 7;
}

bool tovpSchnitt::anKlickOrt(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
    VerschiebeArtBestimmen(punkt, istSelektiert(), toleranz);
    return dieVerschiebeArt != 0;
}

void tovpSchnitt::EsWurdeUntersuchtan(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
    VerschiebeArtBestimmen(punkt, istSelektiert(), toleranz);
}

bool tovpSchnitt::istInnerhalb(const tV2& punkt) {
    return V2ImViereck(punkt, derPickRahmen[0], derPickRahmen[1], derPickRahmen[2], derPickRahmen[3]);
}

float tovpSchnitt::pickFlaeche() {
    return (derPickRahmen[2].x - derPickRahmen[0].x) * (derPickRahmen[2].y - derPickRahmen[0].y);
}

bool tovpSchnitt::HoleEcken(tV2* ecken, const void*) {
    tV2 lo = dieEcken[0], hi = dieEcken[0];
    for (const tV2& e : dieEcken) V2Minimum(lo, e), V2Maximum(hi, e);
    lo.y -= 0.005f;
    hi.y += 0.005f;
    for (tSchnittTitel* t : {derAnfangsTitel.get(), derEndTitel.get()})
        if (t)
            for (const tV2& e : t->dieEcken) V2Minimum(lo, e), V2Maximum(hi, e);
    ecken[0] = lo;
    ecken[1] = {hi.x, lo.y};
    ecken[2] = hi;
    ecken[3] = {lo.x, hi.y};
    return true;
}

bool tovpSchnitt::Sichtbar(const tAnsichtsKontext* kontext) {
    tkvEinGeschoss* eigen = dasGeschoss();
    if (!eigen || !kontext || !kontext->Geschoss) return true;
    if (kontext->Geschoss == eigen) return true;
    switch (dieEinstellungen.derGeschossUmfang) {
        case 0:
        case 3: return true;
        case 2: return kontext->Geschoss->dasGebaeude == eigen->dasGebaeude;
        default: return false;
    }
}

// ---- deletion and undo -----------------------------------------------------------------------------------

bool tovpSchnitt::LaesstSichLoeschen() {
    if (!Loeschbar()) return false;
    const std::string name = dieBezeichnung.derName.empty() ? ResText(kSchnittUnbenannt) : dieBezeichnung.derName;
    return FrageAusResource(kSchnittFrageLoeschen, Argumente(name.c_str()));
}

bool tovpSchnitt::AllgemeinLoeschenIntern(bool& flag) {
    flag = true;
    alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    if (WirAlle) WirAlle->EntferneSchnitt(this);
    // Without an undo step that keeps it nobody holds the section any more.
    if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
    return true;
}

bool tovpSchnitt::inEigenesGeschossEinfuegen(bool, bool mitUndo) {
    if (!WirAlle) return false;
    if (mitUndo) WirAlle->InsertMitUNDO(this);
    else WirAlle->Insert(static_cast<TBPObject*>(this));
    alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    return true;
}

tUndoObjekt* tovpSchnitt::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        case 0: return new si::tUndoSchnittLoeschen(this, true, SchnittUndoResID);
        case 1: return new si::tUndoSchnittLoeschen(this, false, SchnittUndoResID);
        case 2: return new si::tUndoSchnittDBLCLK(this, UndoVerschieben);
        case 3: return new si::tUndoSchnittDBLCLK(this, UndoBearbeiten);
        default: return nullptr;
    }
}

bool tovpSchnitt::MitGeschossLoeschen(tkvEinGeschoss* g) {
    tkvEinGeschoss* eigen = dasGeschoss();
    if (!g || g != eigen) return false;
    if (dieEinstellungen.derGeschossUmfang == 1) return true;
    // A section over more than its storey moves to a neighbouring storey of the building.
    if (tovpGebaeude* b = g->dasGebaeude) {
        const int32_t i = b->IndexVon(g);
        const int32_t j = i > 0 ? i - 1 : i + 1;
        if (i >= 0 && j < b->Count()) {
            dieGeschossVar = b->Geschoss(j);
            return false;
        }
    }
    return true;
}
