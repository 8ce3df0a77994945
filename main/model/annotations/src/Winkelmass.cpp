// Angle dimensions: angles, arc points, drawing and the stored form (the linear dimension's
// record followed by a 52-byte block: leg-2 point, text placement, wall-bound ids, leg style).
#include "Winkelmass.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Geschoss.h"
#include "Konstruktionslinien.h"
#include "Massesammlungen.h"

namespace winkelmass_intern {

constexpr float kPi = 3.14159265f;
constexpr int32_t kVollkreisPunkte = 112;   // four quadrants of 28 points

tV2 Richtung(const tV2& von, const tV2& nach) { return EinheitsRichtung(von, nach); }

}  // namespace winkelmass_intern

tWinkelmassVorgaben& WinkelmassVorgaben() {
    static tWinkelmassVorgaben v = [] {
        tWinkelmassVorgaben w;
        w.Props.dieNachkommastellen = 1;
        w.Props.dieSchenkellaenge = 1.0f;
        w.Props.derKreisradius = 0.5f;
        w.Text = StandardMassSchrift();
        return w;
    }();
    return v;
}

tkvWinkelmass::tkvWinkelmass(tkvAlleMasse* sammlung, const tMassProps& props, const tMassEcke& ecke1,
                             const tMassEcke& ecke2, const tV2& scheitel, const tV2& schenkel1, const tV2& schenkel2,
                             const tMLInfo& ml, tkvEinGeschoss* geschoss, const tTextProps& textProps,
                             bool texteErzeugen)
    : tkvBemassung(sammlung, props, ecke1, ecke2, scheitel, schenkel1, ml, geschoss, textProps, false) {
    derScheitel = scheitel;
    derSchenkelpunkt1 = schenkel1;
    derSchenkelpunkt2 = schenkel2;
    WinkelBerechnen();
    ObjekteckenBerechnen();
    BerechneBogenPunkte();
    (void)texteErzeugen;
    bool fuenf = false;
    derMassString = einMassStrng(false, false, fuenf, derWinkel);
    dieLinienart = WinkelmassVorgaben().Linie;
}

void tkvWinkelmass::WinkelBerechnen() {
    using namespace winkelmass_intern;
    const tV2 d1 = Richtung(derScheitel, derSchenkelpunkt1);
    const tV2 d2 = Richtung(derScheitel, derSchenkelpunkt2);
    derRohwinkel = V2Winkel(d2) - V2Winkel(d1);
    derWinkel = derRohwinkel < 0 ? derRohwinkel + 2 * kPi : derRohwinkel;
}

void tkvWinkelmass::BaueNeuAusPunkten(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2) {
    using namespace winkelmass_intern;
    const tV2 d1 = Richtung(derScheitel, derSchenkelpunkt1);
    const tV2 d2 = Richtung(derScheitel, derSchenkelpunkt2);
    const tV2 p = Richtung(a1, a2), q = Richtung(b1, b2);
    const float l = dieMassProps.dieSchenkellaenge;
    auto schenkel = [&](const tV2& r) { return tV2{derScheitel.x + l * r.x, derScheitel.y + l * r.y}; };
    // The leg that still runs along one segment stays; the other takes the other segment.
    if (V2FastGleich(d1, p)) derSchenkelpunkt2 = schenkel(q);
    else if (V2FastGleich(d2, p)) derSchenkelpunkt1 = schenkel(q);
    else if (V2FastGleich(d1, q)) derSchenkelpunkt2 = schenkel(p);
    else if (V2FastGleich(d2, q)) derSchenkelpunkt1 = schenkel(p);
    NeuBerechnen();
}

void tkvWinkelmass::NeuBerechnen() {
    WinkelBerechnen();
    ObjekteckenBerechnen();
    bool fuenf = false;
    derMassString = einMassStrng(false, false, fuenf, derWinkel);
    BerechneBogenPunkte();
}

void tkvWinkelmass::ObjekteckenBerechnen() {
    const float l = dieMassProps.dieSchenkellaenge;
    const tV2& v = derScheitel;
    dieEcken[0] = {v.x - l, v.y - l};
    dieEcken[1] = {v.x + l, v.y - l};
    dieEcken[2] = {v.x + l, v.y + l};
    dieEcken[3] = {v.x - l, v.y + l};
}

void tkvWinkelmass::BerechneBogenPunkte() {
    using namespace winkelmass_intern;
    dieBogenpunkte.clear();
    const float r = dieMassProps.derKreisradius;
    const tV2 d1 = Richtung(derScheitel, derSchenkelpunkt1);
    const tV2 d2 = Richtung(derScheitel, derSchenkelpunkt2);
    const tV2 p{derScheitel.x + r * d1.x, derScheitel.y + r * d1.y};
    const tV2 q{derScheitel.x + r * d2.x, derScheitel.y + r * d2.y};
    const float a1 = V2Winkel({p.x - derScheitel.x, p.y - derScheitel.y});
    float a2 = V2Winkel({q.x - derScheitel.x, q.y - derScheitel.y});
    if (a2 < a1) a2 += 2 * kPi;
    float anteil = std::fabs(a2 - a1) * 100.0f / (2 * kPi);
    if (anteil == 0) anteil = 100;   // coinciding legs: a full circle
    const int32_t n = static_cast<int32_t>(static_cast<float>(kVollkreisPunkte) * anteil * 0.01f) + 1;
    const float radius = V2Abstand(p, derScheitel);
    // Quadrant by quadrant from the start angle, 28 points each: the last point of one quadrant
    // and the first of the next coincide.
    const float schritt = (kPi / 2) / 27;
    dieBogenpunkte.reserve(static_cast<size_t>(n));
    for (int32_t quadrant = 0; static_cast<int32_t>(dieBogenpunkte.size()) < n; ++quadrant)
        for (int32_t k = 0; k < 28 && static_cast<int32_t>(dieBogenpunkte.size()) < n; ++k) {
            const float w = a1 + static_cast<float>(quadrant) * (kPi / 2) + static_cast<float>(k) * schritt;
            dieBogenpunkte.push_back({derScheitel.x + radius * std::cos(w), derScheitel.y + radius * std::sin(w)});
        }
}

void tkvWinkelmass::BerechneWinkelgeometrie(const tV2& scheitel, const tV2& u1, const tV2& u2) {
    const float l = dieMassProps.dieSchenkellaenge;
    derScheitel = scheitel;
    derSchenkelpunkt1 = {scheitel.x + l * u1.x, scheitel.y + l * u1.y};
    derSchenkelpunkt2 = {scheitel.x + l * u2.x, scheitel.y + l * u2.y};
    ObjekteckenBerechnen();
    bool fuenf = false;
    derMassString = einMassStrng(false, false, fuenf, derWinkel);
    BerechneBogenPunkte();
}

void tkvWinkelmass::neueLaenge() {
    using namespace winkelmass_intern;
    const tV2 d1 = Richtung(derScheitel, derSchenkelpunkt1);
    const tV2 d2 = Richtung(derScheitel, derSchenkelpunkt2);
    BerechneWinkelgeometrie(derScheitel, d1, d2);
}

std::string tkvWinkelmass::einMassStrng(bool, bool, bool& fuenf, float wert) {
    fuenf = false;
    const int32_t n = dieMassProps.dieNachkommastellen;
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%*.*f", n, n, static_cast<double>(RadInGrad(wert)));
    std::string s = puffer;
    if (!dieMassProps.ohneMasseinheit) s += '\xB0';
    return s;
}

void tkvWinkelmass::MaleInDCExt(HDC dc, const tWeltAbbildung& a, bool selektiertZeigen, bool texte, bool blass) {
    using namespace winkelmass_intern;
    if (!dc) return;
    const bool markiert = selektiertZeigen && FuerMalenSelektiert();
    COLORREF farbe = markiert ? Markierungsfarbe()
                              : RGB(std::lround(dieLinienart.Farbe[0] * 255), std::lround(dieLinienart.Farbe[1] * 255),
                                    std::lround(dieLinienart.Farbe[2] * 255));
    if (blass && !markiert) farbe = ((farbe >> 2) & 0x3F3F3F) | 0xC0C0C0;
    const bool kopieren = ::GetROP2(dc) == R2_COPYPEN;
    HPEN stift = ::CreatePen(PS_SOLID, 0, farbe);
    HGDIOBJ alt = ::SelectObject(dc, stift);
    for (const tV2* p : {&derSchenkelpunkt1, &derSchenkelpunkt2})
        if (!kopieren || !KonstLinieZeichnen(derScheitel, *p, dieLinienart.Art, dieLinienart.Breite, farbe, dc, a))
            WeltLinieZeichnen(dc, a, derScheitel, *p);
    for (size_t i = 1; i < dieBogenpunkte.size(); ++i) WeltLinieZeichnen(dc, a, dieBogenpunkte[i - 1], dieBogenpunkte[i]);
    ::SelectObject(dc, alt);
    ::DeleteObject(stift);
    if (!texte || derMassString.empty()) return;
    // The value beside the bisector, moved so that it lies outside the angle's legs.
    HFONT schrift = ::CreateFontIndirectA(&dieTextProps.Schrift);
    HGDIOBJ altSchrift = ::SelectObject(dc, schrift);
    const int altModus = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF altFarbe = ::SetTextColor(dc, markiert ? Markierungsfarbe() : dieTextProps.Farbe);
    tV2 mitte;
    V2Mitte(derSchenkelpunkt1, derSchenkelpunkt2, mitte);
    const tV2 halb = Richtung(derScheitel, mitte);
    const float s = dieMassProps.dieSchenkellaenge / 2 + 0.2f;
    int32_t x, y;
    a.WeltZuBild({derScheitel.x + s * halb.x, derScheitel.y + s * halb.y}, x, y);
    ::TextOutA(dc, x, y, derMassString.c_str(), static_cast<int>(derMassString.size()));
    ::SetTextColor(dc, altFarbe);
    ::SetBkMode(dc, altModus);
    ::SelectObject(dc, altSchrift);
    ::DeleteObject(schrift);
}

bool tkvWinkelmass::anKlickOrt(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
    return V2Abstand(punkt, derScheitel) <= dieMassProps.dieSchenkellaenge + toleranz;
}

void tkvWinkelmass::VerschiebeHorizontal(const tV2& d) {
    for (tV2* p : {&derScheitel, &derSchenkelpunkt1, &derSchenkelpunkt2}) V2AddiereAuf(*p, d);
    diePunkte[0] = derScheitel;
    diePunkte[1] = derSchenkelpunkt1;
    dieMassEcken[0] = {};
    dieMassEcken[1] = {};
    neueLaenge();
}

void tkvWinkelmass::RotiereRelativ(const tV2& zentrum, float winkel) {
    for (tV2* p : {&derScheitel, &derSchenkelpunkt1, &derSchenkelpunkt2}) {
        tV2 r{p->x - zentrum.x, p->y - zentrum.y};
        V2Drehe(r, winkel);
        *p = {zentrum.x + r.x, zentrum.y + r.y};
    }
    diePunkte[0] = derScheitel;
    diePunkte[1] = derSchenkelpunkt1;
    WinkelBerechnen();
    neueLaenge();
}

bool tkvWinkelmass::inSpeicherSchreiben(tSpeicherCursor& c) {
    uint8_t satz[WinkelmassBildGroesse] = {};
    RecordSchreiben(satz);
    FeldLSetzen(satz, 120, 1);
    std::memset(satz + 206, 0, MassRecordGroesse - 206);   // the angle record ends at the arc radius
    FeldLSetzen(satz, 0, MassRecordGroesse);
    uint8_t* b = satz + MassRecordGroesse;
    FeldSSetzen(b, 0, derSchenkelpunkt2.x);
    FeldSSetzen(b, 4, derSchenkelpunkt2.y);
    FeldSSetzen(b, 8, derTextabstand);
    FeldSSetzen(b, 12, dieTextrichtung.x);
    FeldSSetzen(b, 16, dieTextrichtung.y);
    FeldSSetzen(b, 20, derGespeicherteTextwinkel);
    FeldLSetzen(b, 24, -1);
    FeldLSetzen(b, 28, -1);
    LinienstilSchreiben(dieLinienart, b + 32);
    return InSpeicherKopieren(c, satz, WinkelmassBildGroesse);
}

tkvWinkelmass* tkvWinkelmass::AusSpeicher(tkvAlleMasse* sammlung, tSpeicherCursor& c, tovpGebaeude* gebaeude,
                                          std::string& fehler) {
    uint8_t s[MassRecordGroesse];
    RecordVorgaben(s);
    TextPropsSchreiben(WinkelmassVorgaben().Text, s + 48);
    FeldLSetzen(s, 164, 1);
    FeldLSetzen(s, 116, 0);
    tSpeicherCursor k = c;
    uint8_t b[WinkelmassBlock2Groesse];
    if (!BlockAusSpeicherKopieren(s, k, MassRecordMindestens, MassRecordGroesse) ||
        !AusSpeicherKopieren(b, k, WinkelmassBlock2Groesse)) {
        fehler = "Winkelvermassung: Abbild zu kurz oder abgeschnitten";
        return nullptr;
    }
    c = k;
    tkvEinGeschoss* g = RecordGeschoss(s, gebaeude, fehler);
    if (!g) return nullptr;
    const tMassProps p = PropsAusRecord(s);
    const tMLInfo ml = MLAusRecord(s);
    const tV2 scheitel{FeldS(s, 22), FeldS(s, 26)}, schenkel1{FeldS(s, 30), FeldS(s, 34)};
    const tV2 schenkel2{FeldS(b, 0), FeldS(b, 4)};
    tMassEcke e0, e1;
    PunkteAnOeffnungenBinden(g, scheitel, e0, e1, schenkel1);
    tTextProps text;
    TextPropsLesen(s + 48, text);
    auto* w = new tkvWinkelmass(sammlung, p, e0, e1, scheitel, schenkel1, schenkel2, ml, g, text, false);
    w->dieObjektIDs[0] = FeldL(s, 168);
    w->dieObjektIDs[1] = FeldL(s, 172);
    w->derTextabstand = FeldS(b, 8);
    w->dieTextrichtung = {FeldS(b, 12), FeldS(b, 16)};
    w->derGespeicherteTextwinkel = FeldS(b, 20);
    LinienstilLesen(b + 32, w->dieLinienart);
    if (FeldL(s, 156) > 0) w->EIDUebernehmen(FeldL(s, 156));
    w->neueLaenge();
    return w;
}
