#include "Tuer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "Geschoss.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Objektlader.h"
#include "Speicherabbild.h"
#include "TuerObjekt.h"
#include "Tuerenverwalter.h"
#include "UndoGenerisch.h"
#include "Urmauer.h"

namespace tuer_intern {

constexpr int32_t kClipboardKopf = 12;

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Mal(const tV2& a, float k) { return {a.x * k, a.y * k}; }

const tOeffnungsUmriss& Leer() {
    static const tOeffnungsUmriss leer;
    return leer;
}

// The second coordinate of a leaf's hinge less the frame's hinge of the leaf's row.
float Versatz(const tZargenInfo& z, const tBlattInfo& b, int32_t reihe) {
    return b.dieGeometrie.Drehpunkt[0][1] - z.dieGeometrie.Drehpunkt[reihe][1];
}

}  // namespace tuer_intern

void TuerDatenSchreiben(const tTuerDaten& d, uint8_t* s) {
    std::memset(s, 0, TuerDatenGroesse);
    FeldLSetzen(s, 0, d.Typ);
    FeldLSetzen(s, 4, d.Frei);
    for (int i = 0; i < 3; ++i) FeldLSetzen(s, 8 + 4 * i, d.TexturGewaehlt[i]), FeldLSetzen(s, 20 + 4 * i, d.Textur[i]);
    FeldLSetzen(s, 32, d.Blatt[0]);
    FeldLSetzen(s, 36, d.Blatt[1]);
    FeldSSetzen(s, 40, d.Winkel[0]);
    FeldSSetzen(s, 44, d.Winkel[1]);
    FeldSSetzen(s, 48, d.Breite);
    FeldSSetzen(s, 52, d.Hoehe);
    s[56] = d.NachInnen;
    s[57] = d.LinksAngeschlagen;
    FeldSSetzen(s, 58, d.Bruestung);
}

void TuerDatenLesen(const uint8_t* s, tTuerDaten& d) {
    d.Typ = FeldL(s, 0);
    d.Frei = FeldL(s, 4);
    for (int i = 0; i < 3; ++i) d.TexturGewaehlt[i] = FeldL(s, 8 + 4 * i), d.Textur[i] = FeldL(s, 20 + 4 * i);
    d.Blatt[0] = FeldL(s, 32);
    d.Blatt[1] = FeldL(s, 36);
    d.Winkel[0] = FeldS(s, 40);
    d.Winkel[1] = FeldS(s, 44);
    d.Breite = FeldS(s, 48);
    d.Hoehe = FeldS(s, 52);
    d.NachInnen = s[56] != 0;
    d.LinksAngeschlagen = s[57] != 0;
    d.Bruestung = FeldS(s, 58);
}

tkvTuer::tkvTuer(tkvEinGeschoss* geschoss, tkvSegment* links, tkvSegment* rechts, float lambda, bool seite,
                 const tTuerDaten& daten, tZargenInfo* zarge)
    : tkvSelektierbaresMitWandoeffnung(TuerTypeInfo, geschoss, links, rechts, lambda, seite),
      dasZargenInfo(zarge),
      dieDaten(daten),
      dieVorVarianteDaten(daten) {
    if (!zarge || (daten.Typ & 0x8000)) throw std::invalid_argument("Tuer ohne Zarge");
    // The type names the frame the door is built on.
    dieDaten.Typ = dieVorVarianteDaten.Typ = zarge->derTyp;
    BerechneBreiteUndEcken();
    dieBezugsbreite = dieLichteBreite;
}

tkvTuer::~tkvTuer() = default;

bool tkvTuer::erzeuge3DObjekteIntern() {
    const bool gleich = dieTuer && dieTuerZarge == dasZargenInfo && dieTuerBlaetter[0] == dieDaten.Blatt[0] &&
                        dieTuerBlaetter[1] == dieDaten.Blatt[1];
    if (gleich) return true;
    dieTuer.reset();
    dieTuerZarge = dasZargenInfo;
    dieTuerBlaetter[0] = dieDaten.Blatt[0];
    dieTuerBlaetter[1] = dieDaten.Blatt[1];
    if (dasZargenInfo) dieTuer = tObjektTuer::Erzeugen(*dasZargenInfo, dieDaten);
    if (dieTuer) dieTuer->dasBesitzerElement = this;
    return dieTuer != nullptr;
}

// The door turns a quarter from the wall's direction towards the side it opens to; hinged on the
// left it is mirrored along the wall. It stands on the opening's floor level plus its sill. A
// door over several walls spans the chord between the wall-axis points of its first and last
// segment points, stretched along it.
void tkvTuer::Skaliere3DObjekte() {
    constexpr double kViertel = 1.5707963267948966;
    const float t = dieMauer ? dieMauer->DieDicke() : 0;
    dieTuer->AnTPropsAnpassen(dieDaten, dieDaten.NachInnen ? 0 : 1, t);
    tV2 mitte = derBezugspunkt, richtung = dieRichtung;
    float streckung = 1;
    if (ueberMehrereWaende && dieSegmentpunkte.size() >= 2 && dieDaten.Breite > 0) {
        const tV2 a = dieSegmentpunkte.front()[1], b = dieSegmentpunkte.back()[1];
        const float sehne = V2Abstand(a, b);
        if (sehne > 1e-6f) {
            richtung = dieMehrwandRichtung = {(b.x - a.x) / sehne, (b.y - a.y) / sehne};
            mitte = {(a.x + b.x) / 2, (a.y + b.y) / 2};
            streckung = sehne / dieDaten.Breite;
        }
    }
    const double phi = std::atan2(richtung.y, richtung.x) + (dieDaten.NachInnen ? kViertel : 3 * kViertel);
    dieTuer->SetzeXYLT({1, dieDaten.LinksAngeschlagen ? -streckung : streckung, 1},
                       {mitte.x, mitte.y, Niveau(1) + dieDaten.Bruestung}, static_cast<float>(phi), true);
}

tObjektTuer* tkvTuer::die3DObjekte() {
    if (!erzeuge3DObjekteIntern()) return nullptr;
    Skaliere3DObjekte();
    return dieTuer.get();
}

void tkvTuer::Instanzen3D(std::vector<kviobjtyp*>& instanzen) {
    if (tObjektTuer* t = die3DObjekte()) t->Instanzen(instanzen);
}

int32_t tkvTuer::MachtNLoecher(bool alleInEinem) const {
    return alleInEinem ? 1 : std::max<int32_t>(1, static_cast<int32_t>(dieInnen.size()));
}

// A door that opens inwards shows its inner polygons on the inner face; one that opens outwards
// the other way round.
const tOeffnungsUmriss& tkvTuer::OeffnungAussen(int32_t loch) const {
    const auto& v = dieDaten.NachInnen ? dieAussen : dieInnen;
    return loch >= 0 && loch < static_cast<int32_t>(v.size()) ? v[loch] : tuer_intern::Leer();
}

const tOeffnungsUmriss& tkvTuer::OeffnungInnen(int32_t loch) const {
    const auto& v = dieDaten.NachInnen ? dieInnen : dieAussen;
    return loch >= 0 && loch < static_cast<int32_t>(v.size()) ? v[loch] : tuer_intern::Leer();
}

void TuerUmrisseSkalieren(const tZargenInfo& zarge, const tTuerDaten& daten, std::vector<tOeffnungsUmriss>& innen,
                          std::vector<tOeffnungsUmriss>& aussen) {
    innen = zarge.dieInnen;
    aussen = zarge.dieAussen;
    float h = 0;
    for (const tOeffnungsbox& b : zarge.dieBoxen) h = std::max({h, b.Innen[3], b.Aussen[3]});
    const tZargenGeometrie& g = zarge.dieGeometrie;
    const float w = zarge.Breite();
    float sx = g.Oeffnungsbreite > 0 ? daten.Breite / g.Oeffnungsbreite : 1;
    const float sy = h > 0 ? daten.Hoehe / h : 1;
    float x0 = -(g.SeiteLinks - w / 2) * sx;
    if (daten.LinksAngeschlagen) sx = -sx, x0 = daten.Breite - x0;
    for (auto* v : {&innen, &aussen})
        for (tOeffnungsUmriss& u : *v)
            for (tV2& p : u.Punkte) p = {x0 + sx * p.x, std::max(-0.01f, daten.Bruestung + sy * p.y)};
}

void tkvTuer::BesorgeOeffnungsdaten() { TuerUmrisseSkalieren(*dasZargenInfo, dieDaten, dieInnen, dieAussen); }

void tkvTuer::BerechneBreiteUndEcken() {
    AchseSetzen();
    const tZargenGeometrie& g = dasZargenInfo->dieGeometrie;
    dieLichteBreite = dieDaten.Breite - (g.SeiteLinks + g.SeiteRechts);
    dieGesamtbreite = dieDaten.Breite;
    derAchsabstand = dasLambda - dieDaten.Breite / 2;
    const float w = dieDaten.Breite, t = dieMauer ? dieMauer->DieDicke() : 0;
    const tV2 d = dieRichtung, n{-d.y, d.x};
    const float ecken[4][2] = {{-w / 2, -t / 2}, {w / 2, -t / 2}, {w / 2, t / 2}, {-w / 2, t / 2}};
    for (int i = 0; i < 4; ++i)
        dieEcken[i] = {derBezugspunkt.x + d.x * ecken[i][0] + n.x * ecken[i][1],
                       derBezugspunkt.y + d.y * ecken[i][0] + n.y * ecken[i][1]};
    BesorgeOeffnungsdaten();
    NeuBerechnen();
}

bool tkvTuer::binTransparent() const {
    if (dasZargenInfo->dieGeometrie.verglast) return true;
    for (int32_t r = 0; r < std::min(dasZargenInfo->dieGeometrie.Blattreihen, 2); ++r)
        if (const tBlattInfo* b = dasZargenInfo->BlattInfo(r, dieDaten.Blatt[r]); b && b->dieGeometrie.verglast) return true;
    return false;
}

bool tkvTuer::SichtbaresLoch() const {
    const int32_t reihen = dasZargenInfo->dieGeometrie.Blattreihen;
    if (binTransparent() || reihen == 0) return true;
    return dieDaten.Winkel[0] > 0 || (reihen == 2 && dieDaten.Winkel[1] > 0);
}

bool tkvTuer::mitVerglasung(float& a, float& b) const {
    a = b = 0;
    const tZargenInfo& z = *dasZargenInfo;
    const float w = z.Breite(), sl = z.dieGeometrie.SeiteLinks, sr = z.dieGeometrie.SeiteRechts;
    const tBlattInfo* b0 = z.BlattInfo(0, dieDaten.Blatt[0]);
    if (!b0 || w <= 0) return false;
    if (z.dieGeometrie.Blattreihen == 1 && 0.8f * w > b0->Breite()) {
        const float o = tuer_intern::Versatz(z, *b0, 0);
        a = std::max(0.0f, o - (sl - w / 2));
        b = std::max(0.0f, (w / 2 - sr) - (o + b0->Breite()));
    } else if (const tBlattInfo* b1 = z.BlattInfo(1, dieDaten.Blatt[1]);
               z.dieGeometrie.Blattreihen == 2 && b1 && 0.8f * w > b0->Breite() + b1->Breite()) {
        a = std::max(0.0f, tuer_intern::Versatz(z, *b0, 0) - (sl - w / 2));
        b = std::max(0.0f, (w / 2 - sr) - (tuer_intern::Versatz(z, *b1, 1) + b1->Breite()));
    } else {
        return false;
    }
    a *= dieDaten.Breite / w;
    b *= dieDaten.Breite / w;
    return true;
}

void tkvTuer::NeuBerechnen() {
    using namespace tuer_intern;
    tErsatzZeichnung& z = dasSymbol;
    z.Leeren();
    const tZargenGeometrie& g = dasZargenInfo->dieGeometrie;
    const int32_t art = g.Tuerart != 0 ? g.Tuerart : (g.Blattreihen > 0 ? 1 : 3);
    const float t = dieMauer ? dieMauer->DieDicke() : 0;
    tV2 a = dieDaten.NachInnen ? dieEcken[3] : dieEcken[0];
    tV2 b = dieDaten.NachInnen ? dieEcken[2] : dieEcken[1];
    tV2 p = dieDaten.NachInnen ? tV2{-(b.y - a.y), b.x - a.x} : tV2{b.y - a.y, -(b.x - a.x)};
    V2Normiert(p, p);
    if (!dieDaten.NachInnen != dieDaten.LinksAngeschlagen) std::swap(a, b);
    float c = V2Abstand(a, b);
    tV2 d{c > 0 ? (b.x - a.x) / c : 0, c > 0 ? (b.y - a.y) / c : 0};
    float la = 0, lb = 0;
    if (mitVerglasung(la, lb)) {
        z.Linie({Plus(a, Mal(p, -t / 2)), Plus(Plus(a, Mal(d, la)), Mal(p, -t / 2))}, false);
        z.Linie({Plus(a, Mal(d, la)), Plus(Plus(a, Mal(d, la)), Mal(p, -t))}, false);
        z.Linie({Plus(b, Mal(p, -t / 2)), Plus(Plus(b, Mal(d, -lb)), Mal(p, -t / 2))}, false);
        z.Linie({Plus(b, Mal(d, -lb)), Plus(Plus(b, Mal(d, -lb)), Mal(p, -t))}, false);
        a = Plus(a, Mal(d, la));
        b = Plus(b, Mal(d, -lb));
        c = V2Abstand(a, b);
    }
    auto box = [&](const tV2& base, const tV2& u, const tV2& v, std::initializer_list<std::pair<float, float>> ecken) {
        std::vector<tV2> q;
        for (const auto& e : ecken) q.push_back(Plus(Plus(base, Mal(u, e.first)), Mal(v, e.second)));
        z.Linie(q, true);
    };
    switch (art) {
    case 1:
        if (g.Blattreihen == 2) {
            z.Boegen.push_back({a, c / 2, d, p});
            z.Boegen.push_back({b, c / 2, Mal(d, -1), p});
        } else {
            z.Boegen.push_back({a, c, d, p});
        }
        break;
    case 3: {
        // The arrow away from the opening, then the leaf box between its two distances.
        const tV2 u = Mal(d, -1);
        const float o = 0.24f, l = c / 2, w = 0.045f, h = c / 5;
        z.Linie({Plus(a, Mal(p, o)), Plus(Plus(a, Mal(u, l)), Mal(p, o))}, false);
        box(a, u, p, {{l, o}, {l - h, o + w}, {l - h, o - w}});
        box(a, d, p, {{-c / 2, 0.075f}, {c / 2, 0.075f}, {c / 2, 0.105f}, {-c / 2, 0.105f}});
        break;
    }
    case 4:
        box(a, d, p, {{0, 0}, {0, 0.075f}, {c, 0.075f}, {c, 0}});
        break;
    default:
        break;
    }
    bool erster = true;
    auto erweitern = [&](const tV2& q) {
        if (erster) z.Min = z.Max = q, erster = false;
        z.Min = {std::min(z.Min.x, q.x), std::min(z.Min.y, q.y)};
        z.Max = {std::max(z.Max.x, q.x), std::max(z.Max.y, q.y)};
    };
    for (const auto& l : z.Linien)
        for (const tV2& q : l) erweitern(q);
    for (const tBogen& bg : z.Boegen)
        for (const tV2& r : {bg.Von, bg.Bis}) erweitern(bg.Mitte), erweitern(Plus(bg.Mitte, Mal(r, bg.Radius)));
}

void tkvTuer::NeueHoehe() {
    const float grenze = (Niveau(2) - Niveau(1) - 0.01f) - 0.01f;
    if (dieDaten.Hoehe >= grenze) dieDaten.Hoehe = std::max(0.1f, grenze);
    AnNeueFTPropsAnpassen(false);
}

// A fixed door height of the storey is a lintel height: from the finished floor, or from the raw
// floor when the storey measures its heights from there (the sill then loses the floor's
// build-up).
void tkvTuer::AnNeueFTPropsAnpassen(bool) {
    if (tkvEinGeschoss* g = dasGeschoss(); g && g->dieSturzhoehen.festFuerTueren) {
        const float aufbau = g->dieSturzhoehen.HoehenAbOKRD ? g->dasNiveau(1) - g->derRohfussboden : 0;
        dieDaten.Bruestung = g->dieSturzhoehen.shTueren - dieDaten.Hoehe - aufbau;
    }
    if (tZargenInfo* z = ZargeFuerNr(dieDaten.Typ)) dasZargenInfo = z;
    dieDaten.Typ = dasZargenInfo->derTyp;
    BerechneBreiteUndEcken();
}

namespace tuer_intern {

// The door takes the properties and adapts to them, not yet fitted into its wall again. Outside a
// variant an edit changes the properties from before the variant as well.
void DatenUebernehmen(tkvTuer& t, const tTuerDaten& daten) {
    const bool zargeGeaendert =
        daten.Typ != t.dieDaten.Typ || daten.Blatt[0] != t.dieDaten.Blatt[0] || daten.Blatt[1] != t.dieDaten.Blatt[1];
    t.dieDaten = daten;
    t.AnNeueFTPropsAnpassen(zargeGeaendert);
    t.dieVorVarianteDaten = t.dieDaten;
}

}  // namespace tuer_intern

void tkvTuer::NeueDaten(const tTuerDaten& daten) {
    tuer_intern::DatenUebernehmen(*this, daten);
    NeuEinpassen();
}

tTuerDialog& TuerDialog() {
    static tTuerDialog dialog;
    return dialog;
}

bool tkvTuer::DBLCLKIntern() {
    if (!TuerDialog()) return false;
    tTuerDaten kopie = dieDaten;
    bool bestaetigt = false;
    try {
        bestaetigt = TuerDialog()(*this, kopie);
    } catch (...) {
        bestaetigt = false;
    }
    if (!bestaetigt) return false;
    // The fit is tested before the faces cut the new hole: one that does not fit leaves them as
    // they were.
    const tTuerDaten vorher = dieDaten;
    tuer_intern::DatenUebernehmen(*this, kopie);
    if (KoennteWiederEingefuegtWerden()) {
        NeuEinpassen();
        return true;
    }
    tuer_intern::DatenUebernehmen(*this, vorher);
    WarnungText("Das Fenster bzw. die Tür würden mit den neuen Maßen nicht mehr in die Mauer passen!");
    return false;
}

namespace tuer_intern {

// The dialog's edit: undo and redo exchange the door's properties and line records with the
// step's.
class tUndoTuerDBLCLK : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoTuerDBLCLK(tkvTuer* t) : tUndoSelektierbaresVeraendern(t, t->UndoResID(), UndoBearbeiten, nullptr) {
        Erfassen();
    }
    uint8_t Daten[TuerDatenGroesse] = {};
    uint8_t Linie[20] = {}, Fuellung2D[20] = {};
    bool UNDOREDOIntern(int32_t modus) override {
        auto* t = dynamic_cast<tkvTuer*>(Element());
        if (!t) return false;
        uint8_t jetzt[TuerDatenGroesse];
        TuerDatenSchreiben(t->dieDaten, jetzt);
        if (modus == 0) {
            tTuerDaten d;
            TuerDatenLesen(Daten, d);
            std::swap_ranges(std::begin(Linie), std::end(Linie), std::begin(t->dieLinie));
            std::swap_ranges(std::begin(Fuellung2D), std::end(Fuellung2D), std::begin(t->dieFuellung2D));
            t->NeueDaten(d);
        } else {
            std::copy(std::begin(t->dieLinie), std::end(t->dieLinie), std::begin(Linie));
            std::copy(std::begin(t->dieFuellung2D), std::end(t->dieFuellung2D), std::begin(Fuellung2D));
        }
        std::copy(std::begin(jetzt), std::end(jetzt), std::begin(Daten));
        return true;
    }
};

}  // namespace tuer_intern

tUndoObjekt* tkvTuer::ErzeugeUndoObjektIntern(int32_t art) {
    return art == 3 ? new tuer_intern::tUndoTuerDBLCLK(this) : tkvSelektierbaresMitWandoeffnung::ErzeugeUndoObjektIntern(art);
}

std::vector<uint8_t> tkvTuer::ClipboardBlock() const {
    std::vector<uint8_t> b(tuer_intern::kClipboardKopf + TuerDatenGroesse);
    FeldLSetzen(b.data(), 0, TuerTypeInfo);
    FeldLSetzen(b.data(), 4, 1);
    FeldLSetzen(b.data(), 8, TuerDatenGroesse);
    TuerDatenSchreiben(dieDaten, b.data() + tuer_intern::kClipboardKopf);
    return b;
}

tkvTuer* TuerEinfuegen(tkvMauerliste& liste, const tV2& punkt, const tTuerDaten& daten, tZargenInfo* zarge) {
    tOeffnungsplatz platz;
    if (!zarge || !OeffnungsplatzAn(liste, punkt, daten.Breite, platz)) return nullptr;
    std::unique_ptr<tkvTuer> tuer;
    try {
        tuer = std::make_unique<tkvTuer>(liste.dasGeschoss, platz.Seg2, platz.Seg0, platz.Position, platz.Seite != 0,
                                         daten, zarge);
    } catch (const std::exception&) {
        return nullptr;
    }
    tkvTuer* roh = tuer.get();
    return OeffnungenVon(liste).Einfuegen(std::move(tuer)) ? roh : nullptr;
}

tkvTuer* TuerEinfuegenNachCtrlV(tkvMauerliste& liste, const tV2& punkt, const uint8_t* block, size_t groesse,
                                const tAlleZargen& zargen, std::string& fehler) {
    if (!block || groesse != static_cast<size_t>(tuer_intern::kClipboardKopf + TuerDatenGroesse) ||
        FeldL(block, 0) != TuerTypeInfo || FeldL(block, 4) != 1 || FeldL(block, 8) != TuerDatenGroesse) {
        fehler = "Zwischenablage: keine Tuer";
        return nullptr;
    }
    tTuerDaten d;
    TuerDatenLesen(block + tuer_intern::kClipboardKopf, d);
    tZargenInfo* z = zargen.ZargeFuer(d.Typ);
    if (!z) {
        fehler = "Zwischenablage: unbekannter Tuertyp";
        return nullptr;
    }
    tkvTuer* t = TuerEinfuegen(liste, punkt, d, z);
    if (!t) fehler = "Zwischenablage: die Tuer passt dort in keine Wand";
    return t;
}
