#include "Wandloch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Mauerliste.h"
#include "Segment.h"
#include "Speicherabbild.h"
#include "Urmauer.h"

namespace wandloch_intern {

constexpr float kPi = 3.14159265f;
constexpr float kMinWinkel = 0.2617994f;   // 15 degrees
constexpr float kMaxWinkel = 2.8797932f;   // 165 degrees
constexpr int32_t kClipboardTyp = 22;
constexpr int32_t kClipboardKopf = 12;

// Reveal factor of an edge: 1 / tan(pi - angle), 0 for a square reveal.
float Laibung(float winkel) {
    const float t = std::tan(kPi - winkel);
    return std::fabs(t) < 1e-6f ? 0.0f : 1.0f / t;
}

void KanteSchreiben(uint8_t* k, size_t o, const tWandlochKante& e) {
    FeldSSetzen(k, o, e.Unten);
    FeldSSetzen(k, o + 4, e.Hoehe);
    FeldLSetzen(k, o + 8, e.BisDecke);
    FeldSSetzen(k, o + 12, e.Winkel);
}

tWandlochKante KanteLesen(const uint8_t* k, size_t o) {
    tWandlochKante e;
    e.Unten = FeldS(k, o);
    e.Hoehe = FeldS(k, o + 4);
    e.BisDecke = FeldL(k, o + 8) != 0;
    e.Winkel = std::clamp(FeldS(k, o + 12), kMinWinkel, kMaxWinkel);
    return e;
}

void StiftSchreiben(uint8_t* k, size_t o, const tKantenstift& s) {
    FeldLSetzen(k, o, s.Stil);
    FeldLSetzen(k, o + 4, s.Breite);
    for (int i = 0; i < 3; ++i) FeldSSetzen(k, o + 8 + 4 * i, s.Farbe[i]);
}

tKantenstift StiftLesen(const uint8_t* k, size_t o) {
    tKantenstift s;
    s.Stil = FeldL(k, o);
    s.Breite = FeldL(k, o + 4);
    for (int i = 0; i < 3; ++i) s.Farbe[i] = FeldS(k, o + 8 + 4 * i);
    return s;
}

// A 13-byte edge of the properties record: bottom, height, to-the-ceiling byte, angle.
void KanteInSatz(uint8_t* s, size_t o, const tWandlochKante& e) {
    FeldSSetzen(s, o, e.Unten);
    FeldSSetzen(s, o + 4, e.Hoehe);
    s[o + 8] = e.BisDecke;
    FeldSSetzen(s, o + 9, e.Winkel);
}

tWandlochKante KanteAusSatz(const uint8_t* s, size_t o) {
    tWandlochKante e;
    e.Unten = FeldS(s, o);
    e.Hoehe = FeldS(s, o + 4);
    e.BisDecke = s[o + 8] != 0;
    e.Winkel = std::clamp(FeldS(s, o + 9), kMinWinkel, kMaxWinkel);
    return e;
}

void PunkteLesen(const uint8_t* q, int32_t n, std::vector<tV2>& p) {
    p.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) p[i] = {FeldS(q, 8 * i), FeldS(q, 8 * i + 4)};
}

// A free outline counts with the flag, more than two points.
bool UmrissGilt(const tWandlochDaten& d) { return d.mitUmriss && d.Umriss.size() > 2; }

}  // namespace wandloch_intern

void WandlochDatenSchreiben(const tWandlochDaten& d, uint8_t* s) {
    using namespace wandloch_intern;
    std::memset(s, 0, WandlochDatenGroesse);
    KanteInSatz(s, 0, d.Links);
    KanteInSatz(s, 13, d.Rechts);
    FeldSSetzen(s, 26, d.Breite);
    std::memcpy(s + 30, d.TexProps, WandlochTexPropsGroesse);
    s[74] = static_cast<uint8_t>(d.Wert74), s[75] = static_cast<uint8_t>(d.Wert74 >> 8);
    s[76] = d.Wert76;
    s[77] = d.mitUmriss;
    FeldLSetzen(s, 78, static_cast<int32_t>(d.Umriss.size()));
    // 82: the outline's address in the old layout; the points follow the record instead.
    s[86] = d.ohneKreuz;
}

void WandlochDatenLesen(const uint8_t* s, tWandlochDaten& d) {
    using namespace wandloch_intern;
    d.Links = KanteAusSatz(s, 0);
    d.Rechts = KanteAusSatz(s, 13);
    d.Breite = FeldS(s, 26);
    std::memcpy(d.TexProps, s + 30, WandlochTexPropsGroesse);
    d.Wert74 = static_cast<uint16_t>(s[74] | s[75] << 8);
    d.Wert76 = s[76];
    d.mitUmriss = s[77] != 0;
    d.ohneKreuz = s[86] != 0;
}

tovpWandloch::tovpWandloch(tkvEinGeschoss* geschoss, tkvSegment* links, tkvSegment* rechts, float lambda, bool seite,
                           const tWandlochDaten& daten)
    : tkvSelektierbaresMitWandoeffnung(WandlochTypeInfo, geschoss, links, rechts, lambda, seite), dieDaten(daten) {
    BerechneBreiteUndEcken();
    dieBezugsbreite = dieDaten.Breite;
}

float tovpWandloch::Oberkante(const tWandlochKante& k) const {
    return k.BisDecke ? Niveau(3) - Niveau(1) : k.Unten + k.Hoehe;
}

void tovpWandloch::dasLoch(tLochmasse& m) const { m = dasLochVektor; }

void WandlochEcken(const tWandlochDaten& d, const tV2& punkt, const tV2& r, float t, tV2 ecken[4]) {
    using wandloch_intern::Laibung;
    const float w = d.Breite;
    const float k0 = Laibung(d.Links.Winkel), k1 = Laibung(d.Rechts.Winkel);
    const tV2 n{-r.y, r.x};   // across the wall, to the left of the direction
    const float e[4][2] = {{-w / 2, -t / 2}, {w / 2, -t / 2}, {w / 2 + t * k1, t / 2}, {-w / 2 - t * k0, t / 2}};
    for (int i = 0; i < 4; ++i)
        ecken[i] = {punkt.x + r.x * e[i][0] + n.x * e[i][1], punkt.y + r.y * e[i][0] + n.y * e[i][1]};
}

void tovpWandloch::BerechneBreiteUndEcken() {
    using wandloch_intern::Laibung;
    AchseSetzen();
    const float w = dieDaten.Breite, t = dieMauer ? dieMauer->DieDicke() : 0;
    const float k0 = Laibung(dieDaten.Links.Winkel), k1 = Laibung(dieDaten.Rechts.Winkel);
    WandlochEcken(dieDaten, derBezugspunkt, dieRichtung, t, dieEcken);
    const float unten = std::min(dieDaten.Links.Unten, dieDaten.Rechts.Unten);
    const float oben = std::max(Oberkante(dieDaten.Links), Oberkante(dieDaten.Rechts));
    dasLochVektor = {w + 2 * std::max({0.0f, t * k0, t * k1}), oben - unten, unten};
    dieGesamtbreite = dasLochVektor.Breite;
    dieLichteBreite = w;
    derAchsabstand = dasLambda - w / 2;
    BesorgeOeffnungsdaten();
}

void tovpWandloch::BesorgeOeffnungsdaten() {
    dieDaten.mitUmriss = wandloch_intern::UmrissGilt(dieDaten);
    dasAussen.Punkte.clear();
    dasInnen.Punkte.clear();
    const float t = dieMauer ? dieMauer->DieDicke() : 0;
    dasAussen.Tiefe = dasInnen.Tiefe = t;
    if (dieDaten.mitUmriss) {
        dasAussen.Punkte = dieDaten.Umriss;
        dasInnen.Punkte = dieDaten.Umriss;
        return;
    }
    // Outline x from the hole's start along the axis: the corners' offsets from the axis origin.
    auto x = [&](const tV2& e) {
        return (e.x - derBezugspunkt.x) * dieRichtung.x + (e.y - derBezugspunkt.y) * dieRichtung.y + dieDaten.Breite / 2;
    };
    const tWandlochKante &l = dieDaten.Links, &r = dieDaten.Rechts;
    const float lo = Oberkante(l), ro = Oberkante(r);
    dasAussen.Punkte = {{x(dieEcken[0]), l.Unten}, {x(dieEcken[1]), r.Unten}, {x(dieEcken[1]), ro}, {x(dieEcken[0]), lo}};
    dasInnen.Punkte = {{x(dieEcken[3]), l.Unten}, {x(dieEcken[2]), r.Unten}, {x(dieEcken[2]), ro}, {x(dieEcken[3]), lo}};
}

void tovpWandloch::Spiegeln(bool kantenTauschen) {
    tkvSelektierbaresMitWandoeffnung::Spiegeln();
    if (kantenTauschen) {
        std::swap(dieDaten.Links, dieDaten.Rechts);
        if (dieDaten.mitUmriss) std::reverse(dieDaten.Umriss.begin(), dieDaten.Umriss.end());
    }
    BerechneBreiteUndEcken();
}

int32_t tovpWandloch::nBytesZumSpeichern() {
    const int32_t punkte = dieDaten.mitUmriss ? 8 * static_cast<int32_t>(dieDaten.Umriss.size()) : 0;
    return WandlochKopfGroesse + punkte + static_cast<int32_t>(derPositionstext.size());
}

bool tovpWandloch::inSpeicherSchreiben(tSpeicherCursor& c) {
    using namespace wandloch_intern;
    const int32_t groesse = nBytesZumSpeichern();
    if (c.Rest() < static_cast<size_t>(groesse)) return false;
    uint8_t k[WandlochKopfGroesse] = {};
    FeldLSetzen(k, 0, WandlochKopfGroesse);
    FeldLSetzen(k, 4, groesse);
    FeldLSetzen(k, 8, dieGeschossVar ? dieGeschossVar->dieGeschossID : 0);
    FeldSSetzen(k, 12, derBezugspunkt.x);
    FeldSSetzen(k, 16, derBezugspunkt.y);
    FeldLSetzen(k, 20, dieSeite);
    KanteSchreiben(k, 24, dieDaten.Links);
    KanteSchreiben(k, 40, dieDaten.Rechts);
    FeldSSetzen(k, 56, dieDaten.Breite);
    std::memcpy(k + 60, dieDaten.TexProps, WandlochTexPropsGroesse);
    k[104] = static_cast<uint8_t>(dieDaten.Wert74), k[105] = static_cast<uint8_t>(dieDaten.Wert74 >> 8);
    k[106] = dieDaten.Wert76;
    const int32_t n = dieDaten.mitUmriss ? static_cast<int32_t>(dieDaten.Umriss.size()) : 0;
    FeldLSetzen(k, 107, dieDaten.mitUmriss);
    FeldLSetzen(k, 111, n);
    FeldLSetzen(k, 115, 8 * n);
    FeldLSetzen(k, 119, EID.id);
    FeldLSetzen(k, 123, dieMateriallisteID);
    FeldLSetzen(k, 127, static_cast<int32_t>(derPositionstext.size()));
    std::memcpy(k + 131, dieLinie, LinienSatzGroesse);
    FeldLSetzen(k, 151, dieDaten.ohneKreuz);
    FeldLSetzen(k, 155, dieBauteilart);
    k[159] = dieFuellung;
    StiftSchreiben(k, 160, dieStifte[0]);
    StiftSchreiben(k, 180, dieStifte[1]);
    if (!InSpeicherKopieren(c, k, WandlochKopfGroesse)) return false;
    for (int32_t i = 0; i < n; ++i)
        if (!SchreibeS(c, dieDaten.Umriss[i].x) || !SchreibeS(c, dieDaten.Umriss[i].y)) return false;
    return InSpeicherKopieren(c, derPositionstext.data(), static_cast<int32_t>(derPositionstext.size()));
}

tovpWandloch* tovpWandloch::AusSpeicherLaden(tSpeicherCursor& c, tkvMauerliste& liste, std::string& fehler) {
    using namespace wandloch_intern;
    int32_t kopf = 0, groesse = 0;
    tSpeicherCursor p = c;
    if (!LeseL(p, kopf) || !LeseL(p, groesse)) {
        fehler = "Wandloch: Abbild zu kurz";
        return nullptr;
    }
    if (kopf < WandlochMindestKopf || groesse < kopf || static_cast<size_t>(groesse) > c.Rest()) {
        fehler = "Wandloch: ungueltige Groesse (Kopf " + std::to_string(kopf) + ", Abbild " + std::to_string(groesse) + ")";
        return nullptr;
    }
    uint8_t k[WandlochKopfGroesse] = {};
    std::memcpy(k, c.Hier(), static_cast<size_t>(std::min(kopf, WandlochKopfGroesse)));
    tWandlochDaten d;
    d.Links = KanteLesen(k, 24);
    d.Rechts = KanteLesen(k, 40);
    d.Breite = FeldS(k, 56);
    std::memcpy(d.TexProps, k + 60, WandlochTexPropsGroesse);
    d.Wert74 = static_cast<uint16_t>(k[104] | k[105] << 8);
    d.Wert76 = k[106];
    d.mitUmriss = FeldL(k, 107) != 0;
    const int32_t n = FeldL(k, 111), bytes = FeldL(k, 115);
    const int32_t text = kopf >= 131 ? FeldL(k, 127) : 0;
    const int32_t umriss = d.mitUmriss ? bytes : 0;
    if (d.mitUmriss && (n < 0 || bytes < 0 || static_cast<int64_t>(n) * 8 != bytes)) {
        fehler = "Wandloch: Punktzahl passt nicht zur Umrissgroesse";
        return nullptr;
    }
    if (text < 0 || static_cast<int64_t>(kopf) + umriss + text > groesse) {
        fehler = "Wandloch: Umriss oder Text ueber das Abbild hinaus";
        return nullptr;
    }
    if (d.mitUmriss && n > 2) PunkteLesen(c.Hier() + kopf, n, d.Umriss);
    const tV2 punkt{FeldS(k, 12), FeldS(k, 16)};
    tOeffnungsplatz platz;
    if (!OeffnungsplatzAn(liste, punkt, d.Breite, platz)) {
        fehler = "Wandloch: keine Wand an der gespeicherten Stelle";
        return nullptr;
    }
    auto loch = std::make_unique<tovpWandloch>(liste.dasGeschoss, platz.Seg2, platz.Seg0, platz.Position, FeldL(k, 20) != 0, d);
    loch->derPositionstext.assign(reinterpret_cast<const char*>(c.Hier()) + kopf + umriss, static_cast<size_t>(text));
    if (kopf >= 151) std::memcpy(loch->dieLinie, k + 131, LinienSatzGroesse);
    if (kopf >= 155) loch->dieDaten.ohneKreuz = FeldL(k, 151) != 0;
    if (kopf >= 160) loch->dieBauteilart = FeldL(k, 155), loch->dieFuellung = k[159] != 0;
    if (kopf >= WandlochKopfGroesse) loch->dieStifte[0] = StiftLesen(k, 160), loch->dieStifte[1] = StiftLesen(k, 180);
    loch->dieMateriallisteID = FeldL(k, 123);
    if (const int32_t id = FeldL(k, 119)) loch->EID.id = id;
    tovpWandloch* roh = loch.get();
    if (!OeffnungenVon(liste).Einfuegen(std::move(loch))) {
        fehler = "Wandloch: stoesst an eine andere Oeffnung";
        return nullptr;
    }
    c.Pos += static_cast<size_t>(groesse);
    return roh;
}

std::vector<uint8_t> tovpWandloch::ClipboardBlock() const {
    const int32_t n = dieDaten.mitUmriss ? static_cast<int32_t>(dieDaten.Umriss.size()) : 0;
    const int32_t groesse = WandlochDatenGroesse + 8 * n;
    std::vector<uint8_t> b(static_cast<size_t>(wandloch_intern::kClipboardKopf + groesse));
    FeldLSetzen(b.data(), 0, wandloch_intern::kClipboardTyp);
    FeldLSetzen(b.data(), 4, 1);
    FeldLSetzen(b.data(), 8, groesse);
    WandlochDatenSchreiben(dieDaten, b.data() + wandloch_intern::kClipboardKopf);
    if (!dieDaten.mitUmriss) FeldLSetzen(b.data(), wandloch_intern::kClipboardKopf + 78, 0);
    for (int32_t i = 0; i < n; ++i) {
        FeldSSetzen(b.data(), wandloch_intern::kClipboardKopf + WandlochDatenGroesse + 8 * i, dieDaten.Umriss[i].x);
        FeldSSetzen(b.data(), wandloch_intern::kClipboardKopf + WandlochDatenGroesse + 8 * i + 4, dieDaten.Umriss[i].y);
    }
    return b;
}

tovpWandloch* WandlochEinfuegen(tkvMauerliste& liste, const tV2& punkt, const tWandlochDaten& daten) {
    tOeffnungsplatz platz;
    if (!OeffnungsplatzAn(liste, punkt, daten.Breite, platz)) return nullptr;
    auto loch = std::make_unique<tovpWandloch>(liste.dasGeschoss, platz.Seg2, platz.Seg0, platz.Position, platz.Seite != 0,
                                               daten);
    tovpWandloch* roh = loch.get();
    return OeffnungenVon(liste).Einfuegen(std::move(loch)) ? roh : nullptr;
}

tovpWandloch* WandlochEinfuegenNachCtrlV(tkvMauerliste& liste, const tV2& punkt, const uint8_t* block, size_t groesse,
                                         std::string& fehler) {
    using namespace wandloch_intern;
    if (!block || groesse < static_cast<size_t>(kClipboardKopf) || FeldL(block, 0) != kClipboardTyp || FeldL(block, 4) != 1) {
        fehler = "Zwischenablage: kein Wandloch";
        return nullptr;
    }
    const int32_t inhalt = FeldL(block, 8);
    if (inhalt < WandlochDatenGroesse || static_cast<size_t>(inhalt) != groesse - kClipboardKopf) {
        fehler = "Zwischenablage: Wandloch mit falscher Groesse";
        return nullptr;
    }
    const uint8_t* satz = block + kClipboardKopf;
    tWandlochDaten d;
    WandlochDatenLesen(satz, d);
    const int32_t n = FeldL(satz, 78);
    if (n < 0 || static_cast<int64_t>(WandlochDatenGroesse) + 8 * static_cast<int64_t>(n) != inhalt) {
        fehler = "Zwischenablage: Punktzahl passt nicht zum Wandloch";
        return nullptr;
    }
    PunkteLesen(satz + WandlochDatenGroesse, n, d.Umriss);
    tovpWandloch* loch = WandlochEinfuegen(liste, punkt, d);
    if (!loch) fehler = "Zwischenablage: das Wandloch passt dort in keine Wand";
    return loch;
}
