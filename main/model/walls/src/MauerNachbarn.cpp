// The neighbour walls of a contour wall and how they end against it. A wall whose faces carry
// user-shaped outlines is raised by itself, not mitred by the wall intersector; so it finds the
// walls that touch its faces, moves the ends of their face segments to the joint its end
// settings ask for, writes the covers that close the gaps at the joints, and builds from the
// lines met at its ends the outlines it cuts out of the ceiling and floor slabs.
#include <algorithm>
#include <cmath>

#include "Kontur.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "Strecken.h"
#include "Urmauer.h"
#include "Wand.h"

namespace mauernachbarn_intern {

tV2 Anfang(const tkvSegment* s) { return PunktVon(s->dieStartecke); }
tV2 Ende(const tkvSegment* s) { return PunktVon(s->dieEndecke); }

tkvSegment* Erstes(const tkvUrmauer& m, int32_t seite) {
    const tkvWand* w = m.Wandseite(seite);
    return w && w->nAktiveSegmente() > 0 ? w->Segment(0) : nullptr;
}
tkvSegment* Letztes(const tkvUrmauer& m, int32_t seite) {
    const tkvWand* w = m.Wandseite(seite);
    return w && w->nAktiveSegmente() > 0 ? w->Segment(w->nAktiveSegmente() - 1) : nullptr;
}

template <class F>
void JedesSegment(const tkvUrmauer& m, F f) {
    for (int32_t seite : {0, 2}) {
        const tkvWand* w = m.Wandseite(seite);
        for (int32_t j = 0; w && j < w->nAktiveSegmente(); ++j) f(w->Segment(j), seite, j, w->nAktiveSegmente());
    }
}

WandPunktSatz Satz(const tV2& p) {
    WandPunktSatz s;
    s.x = p.x, s.y = p.y;
    return s;
}

// P's end (or Q's start) moved to where line a-b crosses the segment's own line.
void EndeSchneiden(tkvSegment* s, int32_t ende, const tV2& a, const tV2& b) {
    tV2 x{};
    GeradenSchnittpunkt(a, b, Anfang(s), Ende(s), x);
    s->dieVerlaengertenEcken[ende] = Satz(x);
    s->hatVerlaengerteEcken = true;
}

tV2 VerlaengertesEnde(const tkvSegment* s, int32_t ende) { return PunktVon(s->dieVerlaengertenEcken[ende]); }

// The gap between p (P's end) and q (Q's start) closed half from each side.
void Abdecken(tkvSegment* P, const tV2& p, tkvSegment* Q, const tV2& q) {
    const float breite = V2Abstand(p, q);
    tV2 richtung{};
    V2Richtung(q, p, richtung);
    P->dieAbdeckungen[1] = {true, richtung, breite / 2};
    Q->dieAbdeckungen[0] = {true, {-richtung.x, -richtung.y}, breite / 2};
}

// What one row of an end table does.
enum class tGeo : uint8_t { PEndeAnX, PEndeAnY, QStartAnX, QStartAnY, Gehrung, Achse };
enum class tLinie : uint8_t { P, Q, PMitKontur, QMitKontur, Ecken };
enum class tGeradeRegel : uint8_t { Start, Ende, EndeWennBeideAussen, StartWennBeideAussen };
struct tZeile {
    bool StartSlot;   // Startart and start neighbour Q, else Endart and end neighbour P
    bool CIstY;
    tGeradeRegel Gerade;
    tGeo Geo;
    tLinie LinieMitAnfang, LinieMitEnde;   // N touching with its start, with its end
    int32_t l;
};
// [mode][0: the mode's condition holds, 1: otherwise]; mode 0 mitre, 1 inner side, 2 axis,
// 3 outer side.
constexpr tZeile kEndtabelle[4][2] = {
    {{true, true, tGeradeRegel::Start, tGeo::Gehrung, tLinie::Ecken, tLinie::Ecken, 2},
     {false, false, tGeradeRegel::Ende, tGeo::Gehrung, tLinie::Ecken, tLinie::Ecken, 0}},
    {{true, true, tGeradeRegel::EndeWennBeideAussen, tGeo::PEndeAnX, tLinie::P, tLinie::P, 2},
     {false, false, tGeradeRegel::Ende, tGeo::QStartAnY, tLinie::PMitKontur, tLinie::Q, 0}},
    {{false, false, tGeradeRegel::Ende, tGeo::Achse, tLinie::P, tLinie::P, 2},
     {true, true, tGeradeRegel::Start, tGeo::Achse, tLinie::Q, tLinie::Q, 0}},
    {{true, true, tGeradeRegel::Start, tGeo::QStartAnY, tLinie::Q, tLinie::PMitKontur, 0},
     {false, false, tGeradeRegel::Ende, tGeo::PEndeAnX, tLinie::QMitKontur, tLinie::QMitKontur, 2}},
};
constexpr tZeile kStarttabelle[4][2] = {
    {{false, true, tGeradeRegel::Ende, tGeo::Gehrung, tLinie::Ecken, tLinie::Ecken, 2},
     {true, false, tGeradeRegel::Start, tGeo::Gehrung, tLinie::Ecken, tLinie::Ecken, 0}},
    {{false, true, tGeradeRegel::StartWennBeideAussen, tGeo::QStartAnX, tLinie::Q, tLinie::Q, 2},
     {true, false, tGeradeRegel::Start, tGeo::PEndeAnY, tLinie::P, tLinie::P, 0}},
    {{true, false, tGeradeRegel::Start, tGeo::Achse, tLinie::Q, tLinie::Q, 2},
     {false, true, tGeradeRegel::Ende, tGeo::Achse, tLinie::P, tLinie::P, 0}},
    {{false, true, tGeradeRegel::Ende, tGeo::PEndeAnY, tLinie::QMitKontur, tLinie::QMitKontur, 0},
     {true, false, tGeradeRegel::Start, tGeo::QStartAnX, tLinie::PMitKontur, tLinie::PMitKontur, 2}},
};

}  // namespace mauernachbarn_intern

void tkvUrmauer::NachbarEinfuegen(tkvUrmauer* n, bool& neu) {
    neu = std::find(dieNachbarMauerliste.begin(), dieNachbarMauerliste.end(), n) == dieNachbarMauerliste.end();
    if (neu) dieNachbarMauerliste.push_back(n);
}

void tkvUrmauer::SammleNachbarn() {
    using namespace mauernachbarn_intern;
    dieNachbarnAmAnfang = dieNachbarnAmEnde = 0;
    dieNachbarMauerliste.clear();
    tkvMauerliste* liste = dieMauerliste;
    JedesSegment(*this, [&](tkvSegment* s, int32_t f, int32_t j, int32_t anzahl) {
        s->dasDeckenAbschlussPoly.clear();
        s->dieKappenPolys[0].clear(), s->dieKappenPolys[1].clear();
        const bool letztes = j == anzahl - 1;
        for (int32_t i = 0; liste && i < liste->Count; ++i) {
            tkvUrmauer* n = liste->Mauer(i);
            if (n == this) continue;
            JedesSegment(*n, [&](tkvSegment* t, int32_t g, int32_t, int32_t) {
                const tV2 sp[2] = {Anfang(s), Ende(s)}, tp[2] = {Anfang(t), Ende(t)};
                for (int a = 0; a < 2; ++a)
                    for (int b = 0; b < 2; ++b) {
                        if (!V2FastGleich(sp[a], tp[b])) continue;
                        // Where on this wall, and with which of its ends the neighbour touches.
                        uint8_t seite = 1;
                        if (a == 0 && j == 0) seite = f == 0 ? 0 : 2;
                        if (a == 1 && letztes) seite = f == 0 ? 2 : 0;
                        uint8_t ende = 1;
                        const int32_t ecke = g == 0 ? (b == 0 ? 0 : 1) : (b == 0 ? 2 : 3);
                        if (V2FastGleich(tp[b], PunktVon(n->dieEcken[ecke]))) ende = (ecke == 1 || ecke == 2) ? 2 : 0;
                        n->dieNachbarSeite = seite;
                        n->dasNachbarEnde = ende;
                        bool neu = false;
                        NachbarEinfuegen(n, neu);
                        if (neu && seite == 0) ++dieNachbarnAmAnfang;
                        if (neu && seite == 2) ++dieNachbarnAmEnde;
                    }
            });
        }
    });
}

void tkvUrmauer::LoescheNachbarMauerliste() {
    for (tkvUrmauer* n : dieNachbarMauerliste)
        // Only walls still standing in the storey: a neighbour may have gone since it was met.
        if (dieMauerliste && dieMauerliste->IndexOf(static_cast<TBPObject*>(n)) >= 0)
            mauernachbarn_intern::JedesSegment(*n, [](tkvSegment* s, int32_t, int32_t, int32_t) {
            s->hatVerlaengerteEcken = false;
            s->dieAbdeckungen[0].Gesetzt = s->dieAbdeckungen[1].Gesetzt = false;
        });
    dieNachbarMauerliste.clear();
}

// One end of this wall against neighbour n by the wall's end setting (a row of the end tables).
void tkvUrmauer::EndeBearbeiten(tkvUrmauer* n, bool amEnde, tNachbarLauf& lauf) {
    using namespace mauernachbarn_intern;
    const bool mitAnfang = n->dasNachbarEnde == 0;
    tkvSegment* P = mitAnfang ? Letztes(*n, 2) : Letztes(*n, 0);
    tkvSegment* Q = mitAnfang ? Erstes(*n, 0) : Erstes(*n, 2);
    tkvSegment* X = amEnde ? Letztes(*this, 0) : Erstes(*this, 0);
    tkvSegment* Y = amEnde ? Erstes(*this, 2) : Letztes(*this, 2);
    if (!P || !Q || !X || !Y) return;
    const int32_t modus = std::min<int32_t>(amEnde ? AbschlussartEnde : AbschlussartAnfang, 3);
    bool f1 = false, f2 = false;
    bool bedingung = false;
    switch (modus) {
        case 0: bedingung = Y->binAussen(); break;
        case 1: bedingung = !X->binAussen() || Y->binAussen(); break;
        case 2: bedingung = X->binAussen(); break;
        default: bedingung = Y->binAussen() && Y->binSegmentMitGehrung(f1, f2); break;
    }
    const tZeile& z = (amEnde ? kEndtabelle : kStarttabelle)[modus][bedingung ? 0 : 1];
    lauf.C = z.CIstY ? Y : X;
    if (z.StartSlot)
        lauf.Startart = modus, lauf.Startnachbar = Q;
    else
        lauf.Endart = modus, lauf.Endnachbar = P;
    if (n->ErweiterterMauerabschluss) {
        const bool beideAussen = X->binAussen() && Y->binAussen();
        bool ende = z.Gerade == tGeradeRegel::Ende;
        if (z.Gerade == tGeradeRegel::EndeWennBeideAussen) ende = beideAussen;
        if (z.Gerade == tGeradeRegel::StartWennBeideAussen) ende = !beideAussen;
        (ende ? lauf.endeGerade : lauf.startGerade) = true;
    }
    switch (z.Geo) {
        case tGeo::PEndeAnX:
        case tGeo::PEndeAnY: {
            const tkvSegment* an = z.Geo == tGeo::PEndeAnX ? X : Y;
            EndeSchneiden(P, 1, Anfang(an), Ende(an));
            Abdecken(P, VerlaengertesEnde(P, 1), Q, Anfang(Q));
            break;
        }
        case tGeo::QStartAnX:
        case tGeo::QStartAnY: {
            const tkvSegment* an = z.Geo == tGeo::QStartAnX ? X : Y;
            EndeSchneiden(Q, 0, Anfang(an), Ende(an));
            Abdecken(P, Ende(P), Q, VerlaengertesEnde(Q, 0));
            break;
        }
        case tGeo::Gehrung:
            Abdecken(P, Ende(P), Q, Anfang(Q));
            P->dieVerlaengertenEcken[1] = P->dieEndecke;
            Q->dieVerlaengertenEcken[0] = Q->dieStartecke;
            break;
        case tGeo::Achse:
            EndeSchneiden(P, 1, derAnfangspunkt, derEndpunkt);
            EndeSchneiden(Q, 0, derAnfangspunkt, derEndpunkt);
            Abdecken(P, VerlaengertesEnde(P, 1), Q, VerlaengertesEnde(Q, 0));
            break;
    }
    tLinie linie = mitAnfang ? z.LinieMitAnfang : z.LinieMitEnde;
    if (linie == tLinie::PMitKontur) linie = n->ErweiterterMauerabschluss ? tLinie::P : tLinie::Q;
    if (linie == tLinie::QMitKontur) linie = n->ErweiterterMauerabschluss ? tLinie::Q : tLinie::P;
    const tV2 a = linie == tLinie::Q ? Anfang(Q) : Anfang(P);
    const tV2 b = linie == tLinie::Ecken ? Anfang(Q) : linie == tLinie::Q ? Ende(Q) : Ende(P);
    const tV2 paar[2] = {linie == tLinie::Ecken ? Ende(P) : a, b};
    for (const tV2& p : paar)
        if (lauf.Gefuellt < 4) lauf.Punkte[lauf.Gefuellt++] = p;
    lauf.l = z.l;
}

// A neighbour meeting an end of this wall with its side, or several neighbours at one end.
void tkvUrmauer::TStossBearbeiten(tkvUrmauer* n, bool amEnde, bool& offen) {
    using namespace mauernachbarn_intern;
    tkvSegment* K = amEnde ? Letztes(*this, 0) : Erstes(*this, 0);
    tkvSegment* L = amEnde ? Erstes(*this, 2) : Letztes(*this, 2);
    if (!K || !L) return;
    const int32_t modus = amEnde ? AbschlussartEnde : AbschlussartAnfang;
    if (modus == 2) {
        const tV2 ecke0 = amEnde ? Ende(K) : Anfang(K), ecke2 = amEnde ? Anfang(L) : Ende(L);
        JedesSegment(*n, [&](tkvSegment* g, int32_t, int32_t, int32_t) {
            if (V2FastGleich(ecke0, amEnde ? Anfang(g) : Ende(g))) EndeSchneiden(g, amEnde ? 0 : 1, derEndpunkt, derAnfangspunkt);
            if (V2FastGleich(ecke2, amEnde ? Ende(g) : Anfang(g))) EndeSchneiden(g, amEnde ? 1 : 0, derEndpunkt, derAnfangspunkt);
            g->hatVerlaengerteEcken = true;
        });
        return;
    }
    const bool bearbeitet = K->KonturPolyBearbeitet;
    bool tauschen = ((modus == 0 || modus == 1) && bearbeitet) || (modus == 3 && !bearbeitet);
    if (tauschen) std::swap(K, L);
    // K's point at the joint: the end of face 0's last segment at the wall's end, the start of
    // face 0's first at its start; after the swap the other way round.
    const tV2 stoss = (amEnde != tauschen) ? Ende(K) : Anfang(K);
    bool gefunden = false;
    JedesSegment(*n, [&](tkvSegment* g, int32_t, int32_t, int32_t) {
        if (gefunden) return;
        const bool amAnfangG = V2FastGleich(stoss, Anfang(g)), amEndeG = V2FastGleich(stoss, Ende(g));
        if (!amAnfangG && !amEndeG) return;
        tV2 x{};
        GeradenSchnittpunkt(Anfang(L), Ende(L), Anfang(g), Ende(g), x);
        g->dieVerlaengertenEcken[amEndeG ? 1 : 0] = Satz(x);
        g->hatVerlaengerteEcken = true;
        gefunden = true;
    });
    if (gefunden) offen = false;
}

bool tkvUrmauer::BearbeiteAlleNachbarn(int32_t, bool, bool volleHoehe) {
    using namespace mauernachbarn_intern;
    dasDeckenloch.clear();
    dasBodenloch.clear();
    SammleNachbarn();
    tNachbarLauf lauf;
    bool endeOffen = true, startOffen = true;
    bool voll = dieNachbarMauerliste.empty() || dieNachbarnAmEnde != 1 || dieNachbarnAmAnfang != 1 ||
                (AbschlussartAnfang == 0 && AbschlussartEnde == 0);
    for (tkvUrmauer* n : dieNachbarMauerliste) {
        if (n->dieNachbarSeite == 1) {
            // A neighbour meeting a face between the ends: its own gap across the joint closed.
            const bool mitAnfang = n->dasNachbarEnde == 0;
            tkvSegment* s = mitAnfang ? Letztes(*n, 2) : Erstes(*n, 2);
            tkvSegment* gegen = mitAnfang ? Erstes(*n, 0) : Letztes(*n, 0);
            if (s && gegen && n->dasNachbarEnde != 1) {
                const tV2 von = mitAnfang ? Ende(s) : Anfang(s), nach = mitAnfang ? Anfang(gegen) : Ende(gegen);
                tV2 r{};
                V2Richtung(nach, von, r);
                s->dieAbdeckungen[mitAnfang ? 1 : 0] = {true, r, V2Abstand(von, nach)};
            }
        }
        if (endeOffen && dieNachbarnAmEnde == 1 && n->dieNachbarSeite == 2 && n->dasNachbarEnde != 1) {
            EndeBearbeiten(n, true, lauf);
            endeOffen = false;
        }
        if ((n->dieNachbarSeite == 2 && n->dasNachbarEnde == 1) || (endeOffen && dieNachbarnAmEnde > 1)) {
            voll = true;
            TStossBearbeiten(n, true, endeOffen);
        }
        if (startOffen && dieNachbarnAmAnfang == 1 && n->dieNachbarSeite == 0 && n->dasNachbarEnde != 1) {
            EndeBearbeiten(n, false, lauf);
            startOffen = false;
        }
        if ((n->dieNachbarSeite == 0 && n->dasNachbarEnde == 1) || (startOffen && dieNachbarnAmAnfang > 1)) {
            voll = true;
            TStossBearbeiten(n, false, startOffen);
        }
    }
    // Lines from fewer than two processed ends would leave points at the origin: the outline
    // then is the wall's own.
    if (voll || lauf.Gefuellt < 4) {
        DeckeLochErstellenKomplett();
        BodenLochErstellenKomplett();
    } else {
        DeckeLochErstellen(lauf.l, lauf.Punkte[0], lauf.Punkte[1], lauf.Punkte[2], lauf.Punkte[3]);
        BodenLochErstellen(lauf.l, lauf.Punkte[0], lauf.Punkte[1], lauf.Punkte[2], lauf.Punkte[3]);
    }
    derDeckenAbschluss = {};
    if (lauf.C && dieNachbarnAmAnfang == 1 && dieNachbarnAmEnde == 1) {
        derDeckenAbschluss.Segment = lauf.C;
        derDeckenAbschluss.Startnachbar = lauf.Startnachbar, derDeckenAbschluss.Endnachbar = lauf.Endnachbar;
        derDeckenAbschluss.Startart = lauf.Startart, derDeckenAbschluss.Endart = lauf.Endart;
        derDeckenAbschluss.startGerade = lauf.startGerade, derDeckenAbschluss.endeGerade = lauf.endeGerade;
        derDeckenAbschluss.volleHoehe = volleHoehe;
        lauf.C->DeckenAbschlussErstellen(lauf.Startnachbar, lauf.Endnachbar, lauf.Startart, lauf.Endart,
                                         lauf.startGerade, lauf.endeGerade, volleHoehe);
    }
    return true;
}

// ---- ceiling- and floor-hole outlines ----

namespace mauernachbarn_intern {

std::vector<tV2> VolleEcken(const tkvUrmauer& m) {
    const tkvSegment *a0 = Erstes(m, 0), *e0 = Letztes(m, 0), *a2 = Erstes(m, 2), *e2 = Letztes(m, 2);
    if (!a0 || !e0 || !a2 || !e2) return {};
    return {Anfang(a0), Ende(e0), Anfang(a2), Ende(e2)};
}

tV2 Schnitt(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2) {
    tV2 x{};
    GeradenSchnittpunkt(a1, a2, b1, b2, x);
    return x;
}

tV2 Links(const tkvSegment* s, float h) {
    tV2 d{}, n{};
    V2Richtung(Ende(s), Anfang(s), d);
    V2LinksNormale(d, n);
    return {n.x * h, n.y * h};
}

}  // namespace mauernachbarn_intern

std::vector<tV2> tkvUrmauer::LochAusNachbarlinien(int32_t l, const tV2& p0, const tV2& p1, const tV2& p2,
                                                  const tV2& p3) const {
    using namespace mauernachbarn_intern;
    const int32_t gegen = l == 0 ? 2 : 0;
    const tkvSegment *f0 = Erstes(*this, l), *f1 = Letztes(*this, l);
    const tkvSegment *g0 = Erstes(*this, gegen), *g1 = Letztes(*this, gegen);
    if (!f0 || !f1 || !g0 || !g1) return {};
    if (AbschlussartAnfang == 2 && AbschlussartEnde == 2) {
        // Both ends square to the axis: the wall's rectangle with its ends folded in to where
        // the neighbour lines cross the axis.
        const float h = DieDicke() / 2;
        const tV2 pt0 = Anfang(f0), n0 = Links(f0, h), pt1 = Ende(f1), n1 = Links(f1, h);
        const tV2 r0{pt0.x + n0.x, pt0.y + n0.y}, r1{pt1.x + n1.x, pt1.y + n1.y};
        const bool an1 = V2FastGleich(pt0, p0) || V2FastGleich(pt0, p1);
        const bool bn1 = V2FastGleich(pt1, p0) || V2FastGleich(pt1, p1);
        const tV2 pt7 = an1 ? Schnitt(r0, r1, p0, p1) : Schnitt(r0, r1, p2, p3);
        const tV2 pt2 = bn1 ? Schnitt(r0, r1, p0, p1) : Schnitt(r0, r1, p2, p3);
        const tV2 pt4 = Anfang(g0), m0 = Links(g0, h), pt5 = Ende(g1), m1 = Links(g1, h);
        return {pt0, pt1, pt2, {pt4.x + m0.x, pt4.y + m0.y}, pt4, pt5, {pt5.x + m1.x, pt5.y + m1.y}, pt7};
    }
    const tV2 q0 = Schnitt(Anfang(f0), Ende(f0), p0, p1);
    const tV2 q1 = Schnitt(Anfang(f1), Ende(f1), p2, p3);
    const tV2 m0 = Anfang(g0), m1 = Ende(g1);
    const bool umgekehrt = V2FastGleich(q1, p0) || V2FastGleich(q1, p1);
    const tV2 q2 = umgekehrt ? Schnitt(m0, m1, p0, p1) : Schnitt(m0, m1, p2, p3);
    const tV2 q3 = umgekehrt ? Schnitt(m0, m1, p2, p3) : Schnitt(m0, m1, p0, p1);
    return {q0, q1, q2, q3};
}

void tkvUrmauer::DeckeLochErstellen(int32_t l, const tV2& p0, const tV2& p1, const tV2& p2, const tV2& p3) {
    if (dasDeckenloch.empty()) dasDeckenloch = LochAusNachbarlinien(l, p0, p1, p2, p3);
}
void tkvUrmauer::BodenLochErstellen(int32_t l, const tV2& p0, const tV2& p1, const tV2& p2, const tV2& p3) {
    if (dasBodenloch.empty()) dasBodenloch = LochAusNachbarlinien(l, p0, p1, p2, p3);
}
void tkvUrmauer::DeckeLochErstellenKomplett() {
    if (dasDeckenloch.empty()) dasDeckenloch = mauernachbarn_intern::VolleEcken(*this);
}
void tkvUrmauer::BodenLochErstellenKomplett() {
    if (dasBodenloch.empty()) dasBodenloch = mauernachbarn_intern::VolleEcken(*this);
}
