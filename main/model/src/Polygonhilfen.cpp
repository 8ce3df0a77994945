// Rings of points: see Polygonhilfen.h for the conventions.
#include "Polygonhilfen.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "Strecken.h"

namespace polygonhilfen_intern {

constexpr double kPiD = 3.14159265358979323846;

inline tV2 Dif(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
inline tV2 Sum(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
inline tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }
inline float Kreuz(const tV2& u, const tV2& v) { return u.x * v.y - u.y * v.x; }
inline float Punkt(const tV2& u, const tV2& v) { return u.x * v.x + u.y * v.y; }
inline int32_t Nach(int32_t i, int32_t last) { return i == last ? 0 : i + 1; }
inline int32_t Vor(int32_t i, int32_t last) { return i == 0 ? last : i - 1; }
inline tV2 Einheit(const tV2& v) {
    tV2 r = v;
    V2Normieren(r);
    return r;
}

// The turning angle of the edge a -> b seen from p.
double Drehwinkel(double ax, double ay, double bx, double by) {
    return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

// The edges i -> i+1 and j -> j+1 meet with both parameters within [0, 1].
bool KantenTreffen(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2) {
    float s = 0, t = 0;
    return GeradenSchnittParameter(a1, a2, b1, b2, s, t) && s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

// Distance of q from the line through a and b; negative when a and b coincide.
float AbstandZurGeraden(const tV2& q, const tV2& a, const tV2& b) {
    const tV2 d = Dif(b, a);
    const float l = V2Laenge(d);
    if (!(l > 0)) return -1;
    return std::fabs(Kreuz(d, Dif(q, a))) / l;
}

// One mitred offset as the ring walk computes it; keeps the previous normal for a zero edge.
tV2 Normale(const tV2& a, const tV2& b, const tV2& vorige) {
    tV2 n;
    return V2KantenNormale(a, b, n) ? n : vorige;
}

}  // namespace polygonhilfen_intern

namespace ph = polygonhilfen_intern;

// ---- orientation, area and centre ----
float V2PolygonFlaeche(const tV2* p, int32_t last) {
    if (!p || last < 2) return 0;
    float s = 0;
    for (int32_t i = 0; i <= last; ++i) {
        const tV2& a = p[i];
        const tV2& b = p[ph::Nach(i, last)];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

double V2PolygonFlaecheBetrag(const tV2* p, int32_t last) {
    if (!p || last < 2) return 0;
    double s = 0;
    for (int32_t i = 0; i <= last; ++i) {
        const tV2& a = p[i];
        const tV2& b = p[ph::Nach(i, last)];
        s += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(s / 2);
}

bool V2PolygonLinksrum(const tV2* p, int32_t last) { return V2PolygonFlaeche(p, last) >= 0; }

void V2PolygonUmdrehen(tV2* p, int32_t last) {
    if (!p) return;
    for (int32_t i = 0, j = last; i < j; ++i, --j) V2Tauschen(p[i], p[j]);
}

float EXPolyFlaeche(tEXPoly2D& poly) {
    const int32_t n = poly.nPunkte();
    if (n < 3) return 0;
    float s = 0;
    tV2 a, b;
    for (int32_t i = 0; i < n; ++i) {
        poly.p(i, a);
        poly.p((i + 1) % n, b);
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}
bool EXPolyLinksrum(tEXPoly2D& poly) { return EXPolyFlaeche(poly) >= 0; }

void tEXPoly3DEx::p(int32_t i, tV2& r) {
    r = {V3Skalarprodukt(AchseU, Punkte[i]), V3Skalarprodukt(AchseV, Punkte[i])};
}

bool V3PolygonLinksrum(const tV3* p, int32_t last) {
    if (!p) return true;
    tEXPoly3D e(p, last);
    return EXPolyLinksrum(e);
}

void V2PolygonMittelpunkt(const tV2* p, int32_t last, tV2& r) {
    r = {0, 0};
    if (!p || last < 0) return;
    double x = 0, y = 0;
    for (int32_t i = 0; i <= last; ++i) {
        x += p[i].x;
        y += p[i].y;
    }
    r = {static_cast<float>(x / (last + 1)), static_cast<float>(y / (last + 1))};
}

void V3PolygonSchwerpunkt(const tV3* p, int32_t n, float& flaeche, tV2& r) {
    r = {0, 0};
    flaeche = 0;
    if (!p || n < 3) return;
    double a = 0, cx = 0, cy = 0;
    for (int32_t i = 0; i < n; ++i) {
        const tV3& u = p[i];
        const tV3& v = p[(i + 1) % n];
        const double k = static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
        a += k;
        cx += (u.x + v.x) * k;
        cy += (u.y + v.y) * k;
    }
    a /= 2;
    flaeche = static_cast<float>(a);
    if (a == 0) return;
    r = {static_cast<float>(cx / (6 * a)), static_cast<float>(cy / (6 * a))};
}

void V2PolygonRechteck(const tV2* p, int32_t last, tRechteck2D& r, bool abEins) {
    if (!p || last < 0) return;
    int32_t i = 0;
    if (abEins) {
        r.Min = r.Max = p[0];
        i = 1;
    }
    for (; i <= last; ++i) {
        V2Minimum(r.Min, p[i]);
        V2Maximum(r.Max, p[i]);
    }
}

void V2PolygonRechteckMitte(const tV2* p, int32_t last, tV2& r) {
    tRechteck2D b;
    V2PolygonRechteck(p, last, b, true);
    V2Mitte(b.Min, b.Max, r);
}

int32_t V2NaechsterPunkt(const tV2* p, int32_t last, const tV2& q, float& abstand) {
    int32_t beste = -1;
    abstand = Unendlich;
    if (!p) return -1;
    for (int32_t i = 0; i <= last; ++i) {
        const float d = V2Abstand(p[i], q);
        if (d < abstand) {
            abstand = d;
            beste = i;
            if (d == 0) break;
        }
    }
    return beste;
}

// ---- relations and tests ----
bool V2PunktImPolygon(const tV2& q, const tV2* p, int32_t last) {
    if (!p || last < 2) return false;
    double summe = 0;
    for (int32_t k = 0; k <= last; ++k) {
        const int32_t i = k == 0 ? last : k - 1;   // closing edge first
        summe += ph::Drehwinkel(p[i].x - q.x, p[i].y - q.y, p[k].x - q.x, p[k].y - q.y);
    }
    return std::fabs(summe) > ph::kPiD;
}

bool V3PunktImPolygon(const tV3& q, const tV3* p, int32_t last) {
    if (!p || last < 2) return false;
    double summe = 0;
    for (int32_t k = 0; k <= last; ++k) {
        const int32_t i = k == 0 ? last : k - 1;
        summe += ph::Drehwinkel(p[i].x - q.x, p[i].y - q.y, p[k].x - q.x, p[k].y - q.y);
    }
    return std::fabs(summe) > ph::kPiD;
}

bool V2PunktAufRand(const tV2& q, const tV2* p, int32_t last) { return V2KanteMitPunkt(q, p, last) >= 0; }

int32_t V2KanteMitPunkt(const tV2& q, const tV2* p, int32_t last) {
    if (!p || last < 1) return -1;
    for (int32_t i = 0; i <= last; ++i)
        if (V2AufStrecke(p[ph::Vor(i, last)], q, p[i])) return i;
    return -1;
}

bool V2PolygonUeberschneidetSich(const tV2* p, int32_t last) {
    if (!p || last < 3) return false;
    for (int32_t i = 0; i <= last; ++i)
        for (int32_t j = i + 2; j <= last; ++j) {
            if (i == 0 && j == last) continue;   // the two edges at point 0
            if (ph::KantenTreffen(p[i], p[ph::Nach(i, last)], p[j], p[ph::Nach(j, last)])) return true;
        }
    return false;
}

bool V2PolygonKantenSchneiden(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB) {
    if (!a || !b || lastA < 1 || lastB < 1) return false;
    for (int32_t i = 0; i <= lastA; ++i)
        for (int32_t j = 0; j <= lastB; ++j)
            if (ph::KantenTreffen(a[i], a[ph::Nach(i, lastA)], b[j], b[ph::Nach(j, lastB)])) return true;
    return false;
}

bool V2PolygonInnerhalb(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB) {
    return !V2PolygonKantenSchneiden(a, lastA, b, lastB) && a && V2PunktImPolygon(a[0], b, lastB);
}

bool V2PolygoneDisjunkt(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB) {
    return V2PolygonLage(a, lastA, b, lastB) == 0;
}

int32_t V2PolygonLage(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB) {
    if (!a || !b || lastA < 0 || lastB < 0) return 0;
    if (V2PolygonKantenSchneiden(a, lastA, b, lastB)) return 3;
    if (V2PunktImPolygon(a[0], b, lastB)) return 1;
    if (V2PunktImPolygon(b[0], a, lastA)) return 2;
    return 0;
}

bool V2PolygoneGleichVerschoben(const tV2* a, int32_t lastA, const tV2* b, int32_t lastB, float toleranz) {
    if (!a || !b || lastA != lastB || lastA < 0) return false;
    float d = 0;
    const int32_t k = V2NaechsterPunkt(b, lastB, a[0], d);
    if (k < 0 || d > toleranz) return false;
    const int32_t n = lastA + 1;
    for (int32_t j = 0; j < n; ++j)
        if (V2Abstand(a[j], b[(k + j) % n]) > toleranz) return false;
    return true;
}

bool V2StrahlTrifftPolygon(const tV2* p, int32_t last, const tV2& a, const tV2& b, float von, float bis) {
    if (!p || last < 1) return false;
    for (int32_t i = 0; i <= last; ++i) {
        float s = 0, t = 0;
        if (GeradenSchnittParameter(a, b, p[i], p[ph::Nach(i, last)], s, t) && s >= von && s <= bis && t >= 0 &&
            t <= 1)
            return true;
    }
    return false;
}

bool V2GeradeSchneidetPolygonEX(const tV2& a, const tV2& b, bool aufStrecke, bool auchEcken, tV2& von, tV2& bis,
                                tV2& s, const tV2* p, int32_t last) {
    if (!p || last < 1) return false;
    for (int32_t k = 0; k <= last; ++k) {
        const int32_t i = k == 0 ? last : k - 1;   // the closing edge first
        const int32_t j = k == 0 ? 0 : k;
        tV2 q;
        if (!GeradenSchnittpunkt(p[i], p[j], a, b, q)) continue;
        if (aufStrecke && !V2AufStrecke(a, q, b)) continue;
        if (!auchEcken && (V2FastGleich(q, a) || V2FastGleich(q, b))) continue;
        von = p[i];
        bis = p[j];
        s = q;
        return true;
    }
    return false;
}

bool V2GeradeSchneidetPolygon(const tV2& a, const tV2& b, bool aufStrecke, tV2& von, tV2& bis, tV2& s,
                              const tV2* p, int32_t last) {
    return V2GeradeSchneidetPolygonEX(a, b, aufStrecke, true, von, bis, s, p, last);
}

// ---- thinning ----
bool V2PunktUeberfluessig(const tV2& a, const tV2& b, const tV2& c, float winkel, float laenge) {
    if (V2Abstand(a, b) < laenge || V2Abstand(b, c) < laenge || V2Abstand(a, c) < laenge) return true;
    const tV2 u = ph::Dif(a, b), v = ph::Dif(c, b);
    const double innen = std::fabs(std::atan2(static_cast<double>(ph::Kreuz(u, v)), ph::Punkt(u, v)));
    return std::fabs(ph::kPiD - innen) < winkel;
}

namespace polygonhilfen_intern {
// The thinning walk shared by the three variants; the hooks move or clear per-point data.
template <class Kopieren, class Markieren, class Schieben>
bool Ausduennen(tV2* p, int32_t last, int32_t& anzahl, float winkel, float laenge, Kopieren kopieren,
                Markieren markieren, Schieben schieben) {
    anzahl = last + 1;
    if (!p || last < 1) return false;
    int32_t c = 1;
    for (int32_t i = 2; i <= last; ++i) {
        if (!V2PunktUeberfluessig(p[c - 1], p[c], p[i], winkel, laenge))
            ++c;
        else
            markieren(c);
        p[c] = p[i];
        kopieren(c, i);
    }
    if (c > 1 && V2PunktUeberfluessig(p[c - 1], p[c], p[0], winkel, laenge)) --c;
    if (c > 1 && V2PunktUeberfluessig(p[c], p[0], p[1], winkel, laenge)) {
        for (int32_t i = 0; i < c; ++i) {
            p[i] = p[i + 1];
            schieben(i, i + 1);
        }
        --c;
    }
    anzahl = c + 1;
    return anzahl < last + 1;
}
}  // namespace polygonhilfen_intern

bool V2PunkteAusduennen(tV2* p, int32_t last, int32_t& anzahl, float winkel, float laenge) {
    auto nichts2 = [](int32_t, int32_t) {};
    return ph::Ausduennen(p, last, anzahl, winkel, laenge, nichts2, [](int32_t) {}, nichts2);
}

bool V2PunkteAusduennenMitMarken(tV2* p, int32_t last, int32_t& anzahl, float winkel, float laenge,
                                 uint8_t* marken) {
    auto nichts2 = [](int32_t, int32_t) {};
    return ph::Ausduennen(
        p, last, anzahl, winkel, laenge, nichts2,
        [marken](int32_t c) {
            if (marken) marken[c] = 0;
        },
        nichts2);
}

bool V2PunkteAusduennenMitWerten(tV2* p, int32_t last, float* werte, uint8_t* kennungen, int32_t& anzahl,
                                 float winkel, float laenge) {
    auto bewegen = [werte, kennungen](int32_t ziel, int32_t quelle) {
        if (werte) werte[ziel] = werte[quelle];
        if (kennungen) kennungen[ziel] = kennungen[quelle];
    };
    return ph::Ausduennen(p, last, anzahl, winkel, laenge, bewegen, [](int32_t) {}, bewegen);
}

bool V2IndexketteAusduennen(const tV2* p, int32_t* idx, int32_t& anzahl, float abstand, float winkel) {
    if (!p || !idx || anzahl < 2) return false;
    bool weg = false;
    int32_t i = 1;
    while (i < anzahl) {
        const tV2& a = p[idx[i - 1]];
        const tV2& b = p[idx[i]];
        const tV2& c = p[idx[i + 1]];
        const tV2 u = ph::Dif(a, b), v = ph::Dif(c, b);
        const double innen = std::fabs(std::atan2(static_cast<double>(ph::Kreuz(u, v)), ph::Punkt(u, v)));
        float d = 0;
        const bool nahe = V2AbstandZurStrecke(b, a, c, d, 10) && d < abstand;
        if (std::fabs(ph::kPiD - innen) < winkel || nahe) {
            std::memmove(idx + i, idx + i + 1, sizeof(int32_t) * (anzahl - i));
            --anzahl;
            weg = true;
        } else {
            ++i;
        }
    }
    return weg;
}

bool V2PolygonKonvexAusduennen(tV2* p, int32_t last, tV2*& neu, int32_t& anzahl) {
    neu = nullptr;
    anzahl = 0;
    if (!p || last < 0) return true;
    if (!V2PolygonLinksrum(p, last)) V2PolygonUmdrehen(p, last);
    std::vector<tV2> ring(p, p + last + 1);
    bool entfernt = true;
    for (int32_t durchgang = 0; durchgang < 10 && entfernt && ring.size() >= 3; ++durchgang) {
        entfernt = false;
        std::vector<tV2> rest;
        rest.reserve(ring.size());
        const int32_t n = static_cast<int32_t>(ring.size());
        for (int32_t i = 0; i < n; ++i) {
            const tV2& vor = ring[(i + n - 1) % n];
            const tV2& nach = ring[(i + 1) % n];
            const float d = V2Winkel(ph::Dif(nach, ring[i])) - V2Winkel(ph::Dif(vor, ring[i]));
            if ((d > 0 && d <= ph::kPiD) || d <= -ph::kPiD)
                entfernt = true;
            else
                rest.push_back(ring[i]);
        }
        ring.swap(rest);
    }
    anzahl = static_cast<int32_t>(ring.size());
    neu = new tV2[ring.empty() ? 1 : ring.size()];
    std::copy(ring.begin(), ring.end(), neu);
    return true;
}

namespace polygonhilfen_intern {
struct Nischenknoten {
    tV2 p;
    int32_t index = 0;
    bool nische = false, behalten = true, besucht = false;
    Nischenknoten *vor = nullptr, *nach = nullptr;
};

// Whether the run between s and e (exclusive) may be cut off.
bool NischeAbschneidbar(Nischenknoten* s, Nischenknoten* e, bool g, float maxFlaeche, const tNischenErlaubnis* erlaubt) {
    Nischenknoten* vorS = s->vor;
    if (vorS == e || vorS == e->nach) return false;
    Nischenknoten* erster = s->nach;
    Nischenknoten* letzter = e->vor;
    if (erster == e) return false;
    auto seiteOk = [&](const tV2& q) {
        const bool links = V2LinksVon(q, s->p, e->p);
        if (!g) return links;
        return !links || Kreuz(Dif(e->p, s->p), Dif(q, s->p)) == 0;   // right of or on
    };
    if (!seiteOk(letzter->p) || !seiteOk(erster->p)) return false;
    std::vector<tV2> ring;
    for (Nischenknoten* k = s;; k = k->nach) {
        ring.push_back(k->p);
        if (k == e) break;
    }
    if (V2PolygonFlaecheBetrag(ring.data(), static_cast<int32_t>(ring.size()) - 1) > maxFlaeche) return false;
    const float d1 = AbstandZurGeraden(e->p, vorS->p, s->p), d2 = AbstandZurGeraden(e->nach->p, vorS->p, s->p);
    const float d3 = AbstandZurGeraden(s->p, e->nach->p, e->p), d4 = AbstandZurGeraden(vorS->p, e->nach->p, e->p);
    for (float d : {d1, d2, d3, d4})
        if (d < 0 || !(d < 0.005f)) return false;
    return !erlaubt || !erlaubt->Frage || erlaubt->Frage(erlaubt->Objekt, s->index, e->index);
}
}  // namespace polygonhilfen_intern

bool V2PolygonNischenEntfernen(const tV2* p, int32_t last, tV2*& neu, const tNischenErlaubnis* erlaubt,
                               int32_t& anzahl, bool rechtsrum, float maxFlaeche) {
    neu = nullptr;
    anzahl = 0;
    if (!p || last < 4) return false;
    const int32_t n = last + 1;
    const bool g = rechtsrum != !V2PolygonLinksrum(p, last);
    std::vector<ph::Nischenknoten> k(n);
    int32_t nischen = 0;
    for (int32_t i = 0; i < n; ++i) {
        const tV2& vor = p[(i + n - 1) % n];
        const tV2& c = p[i];
        const tV2& nach = p[(i + 1) % n];
        k[i].p = c;
        k[i].index = i;
        k[i].nische = g ? V2LinksVon(nach, vor, c) : V2LinksVon(nach, c, vor);
        k[i].vor = &k[(i + n - 1) % n];
        k[i].nach = &k[(i + 1) % n];
        if (k[i].nische) ++nischen;
    }
    if (nischen == 0 || nischen >= n - 1) return false;
    ph::Nischenknoten* c = &k[0];
    for (;;) {
        while (c->nische && !c->besucht) c = c->nach;                 // (a)
        if (c->besucht) break;                                        // (b)
        while (!c->nische && !c->besucht) c = c->nach;                // (c)
        if (c->besucht) break;
        ph::Nischenknoten* s = c->vor;                                // (d)
        ph::Nischenknoten* e = c;
        while (e->nische && !e->besucht) {
            e->besucht = true;
            e = e->nach;
        }
        if (e->nische) break;   // came round onto visited notch corners only
        if (ph::NischeAbschneidbar(s, e, g, maxFlaeche, erlaubt)) {   // (e)
            for (ph::Nischenknoten* x = s->nach; x != e; x = x->nach) x->behalten = false;
            s->nach = e;
            e->vor = s;
            s->nische = e->nische = true;
            s->besucht = e->besucht = true;
            c = e->nach;
        } else {
            c = e;
        }
        if (c->besucht) break;                                        // (f)
    }
    int32_t behalten = 0, hoechster = -1;
    for (int32_t i = 0; i < n; ++i)
        if (k[i].behalten) {
            ++behalten;
            hoechster = i;
        }
    anzahl = behalten;
    if (behalten <= 2 || behalten >= n) return false;
    neu = new (std::nothrow) tV2[behalten];
    if (!neu) return false;
    ph::Nischenknoten* x = &k[hoechster];
    for (int32_t i = 0; i < behalten; ++i, x = x->nach) neu[i] = x->p;
    return true;
}

void V2PolygonAnpassen(tV2* a, int32_t lastA, const tV2* b, int32_t lastB, float schwelle, float toleranz) {
    if (!a || !b || lastA != lastB || lastA < 0) return;
    const int32_t n = lastA + 1;
    float best = Unendlich;
    int32_t bi = 0, bj = 0;
    for (int32_t i = 0; i < n && best > 0; ++i)
        for (int32_t j = 0; j < n; ++j) {
            const float d = V2Abstand(a[i], b[j]);
            if (d < best) {
                best = d;
                bi = i;
                bj = j;
                if (d == 0) break;
            }
        }
    if (best > schwelle) return;
    const int32_t versatz = (bj - bi + n) % n;
    int32_t m = 0, z = 0;
    for (int32_t i = 0; i < n; ++i) {
        const float d = V2Abstand(a[i], b[(i + versatz) % n]);
        if (d > 0 && d <= toleranz) ++m;
        if (d <= schwelle) ++z;
    }
    if (z <= 1 || m == 0) return;
    for (int32_t i = 0; i < n; ++i)
        if (V2Abstand(a[i], b[(i + versatz) % n]) <= toleranz) a[i] = b[(i + versatz) % n];
}

// ---- offsetting ----
bool V2KantenNormale(const tV2& a, const tV2& b, tV2& n) {
    n = {-(b.y - a.y), b.x - a.x};
    const float l = V2Laenge(n);
    if (!(l > 0)) return false;
    n = {n.x / l, n.y / l};
    return true;
}

void V2GehrungsVersatz(const tV2& na, const tV2& nb, tV2& r, float d) {
    const float k = ph::Punkt(na, nb) + 1;
    if (std::fabs(k) <= 1e-10f) {
        r = na;
        return;
    }
    r = ph::Mal(ph::Sum(na, nb), d / k);
}

void V2PolygonVersetzen(tV2* p, int32_t last, float d) {
    if (!p || last <= 1 || d == 0) return;
    auto verschiebe = [&](int32_t i) {
        tV2 nIn{0, 0}, nOut{0, 0};
        V2KantenNormale(p[ph::Vor(i, last)], p[i], nIn);
        V2KantenNormale(p[i], p[ph::Nach(i, last)], nOut);
        tV2 s = ph::Sum(nIn, nOut);
        if (!V2Normieren(s)) return;
        p[i] = ph::Sum(p[i], ph::Mal(s, -d));
    };
    verschiebe(last);
    for (int32_t i = 0; i < last; ++i) verschiebe(i);
}

bool V2PolygonParallel(const tV2* p, int32_t last, tV2* ziel, float d, int32_t zielLast) {
    if (!p || !ziel || zielLast < last) return false;
    if (last < 0) return true;
    if (std::fabs(d) < 0.0001f) {
        std::memmove(ziel, p, sizeof(tV2) * (last + 1));
        return true;
    }
    tV2 nIn = ph::Normale(p[ph::Vor(last, last)], p[last], {0, 1});
    int32_t r = last;
    for (int32_t k = 0; k <= last; ++k) {
        const int32_t nach = ph::Nach(r, last);
        const tV2 nOut = ph::Normale(p[r], p[nach], nIn);
        tV2 versatz;
        V2GehrungsVersatz(nIn, nOut, versatz, d);
        ziel[r] = ph::Sum(p[r], versatz);
        nIn = nOut;
        r = nach;
    }
    return true;
}

bool V2PolygonParallelGeprueft(const tV2* p, int32_t last, float& d, int32_t anzahl, tV2* ziel, int32_t zielLast) {
    if (static_cast<uint32_t>(anzahl) < static_cast<uint32_t>(last) ||
        static_cast<uint32_t>(zielLast) < static_cast<uint32_t>(last))
        return false;
    return V2PolygonParallel(p, last, ziel, d, zielLast);
}

bool V2PolygonParallelAnOrt(tV2* p, int32_t last, float d) {
    if (d == 0) return true;
    if (!p || last < 0) return false;
    std::vector<tV2> kopie;
    try {
        kopie.assign(p, p + last + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return V2PolygonParallel(kopie.data(), last, p, d, last);
}

void V2EckeVersetzen(const tV2& vor, const tV2& ecke, const tV2& nach, float d, tV2& r) {
    r = ecke;
    if (std::fabs(d) < 0.0001f) return;
    tV2 na{0, 0}, nb{0, 0}, v;
    V2KantenNormale(vor, ecke, na);
    V2KantenNormale(ecke, nach, nb);
    V2GehrungsVersatz(na, nb, v, d);
    r = ph::Sum(ecke, v);
}

void V2EckeVersetzenOffen(const tV2* vor, const tV2& ecke, const tV2* nach, float d, tV2& r) {
    r = ecke;
    tV2 n{0, 0};
    if (vor && nach) {
        V2EckeVersetzen(*vor, ecke, *nach, d, r);
    } else if (vor) {
        if (V2KantenNormale(*vor, ecke, n)) r = ph::Sum(ecke, ph::Mal(n, d));
    } else if (nach) {
        if (V2KantenNormale(ecke, *nach, n)) r = ph::Sum(ecke, ph::Mal(n, d));
    }
}

void V2PolygonVersetzenNach(const tV2* p, int32_t last, tV2* ziel, float d) {
    if (!p || !ziel || last < 1) return;
    std::vector<tV2> q(p, p + last + 1);   // ziel may be p
    for (int32_t i = 0; i <= last; ++i) {
        const tV2& c = q[i];
        const tV2 u = ph::Einheit(ph::Dif(q[ph::Vor(i, last)], c));
        const tV2 w{-u.y, u.x};
        const tV2 b = ph::Einheit(ph::Sum(u, ph::Einheit(ph::Dif(q[ph::Nach(i, last)], c))));
        const float bw = ph::Punkt(b, w);
        tV2 r = ph::Sum(c, ph::Mal(w, d));
        if (std::fabs(bw) > 1e-12f) r = ph::Sum(r, ph::Mal(u, ph::Punkt(b, u) * d / bw));
        ziel[i] = r;
    }
}

void V2PolygonVersetzenJeKante(const tV2* p, int32_t last, tV2* ziel, const float* abstaende) {
    if (!p || !ziel || !abstaende || last < 1) return;
    const int32_t n = last + 1;
    std::vector<tV2> a(n), b(n);   // the moved edges
    for (int32_t i = 0; i < n; ++i) {
        const tV2 r = ph::Einheit(ph::Dif(p[ph::Nach(i, last)], p[i]));
        const tV2 rechts{r.y, -r.x};
        a[i] = ph::Sum(p[i], ph::Mal(rechts, abstaende[i]));
        b[i] = ph::Sum(p[ph::Nach(i, last)], ph::Mal(rechts, abstaende[i]));
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = ph::Vor(i, last);
        tV2 s;
        ziel[i] = GeradenSchnittpunkt(a[v], b[v], a[i], b[i], s) ? s : a[i];
    }
}

namespace polygonhilfen_intern {
// The ring offset by v must exist and must not cross itself.
bool VersatzTraegt(const tV2* p, int32_t last, float v, std::vector<tV2>& puffer) {
    return V2PolygonParallel(p, last, puffer.data(), v, last) && !V2PolygonUeberschneidetSich(puffer.data(), last);
}

float GrenzePruefen(const tV2* p, int32_t last, float v, std::vector<tV2>& puffer) {
    if (VersatzTraegt(p, last, v, puffer)) return v;
    for (int32_t i = 1; i <= 20; ++i) {
        const float w = v * (1 - 0.005f * i);
        if (VersatzTraegt(p, last, w, puffer)) return w;
    }
    float grenze = 0, b = v / 2, c = v / 4;
    for (int32_t test = 0; test < 11; ++test) {
        if (VersatzTraegt(p, last, b, puffer)) {
            grenze = b;
            b += c;
        } else {
            b -= c;
        }
        c /= 2;
        if (c < 0.001f) break;   // compared with its sign: a negative step ends at once
    }
    return grenze;
}
}  // namespace polygonhilfen_intern

void V2PolygonMaxVersatz(const tV2* p, int32_t last, float rand, tMaxVersatz& r) {
    r = {};
    if (!p || last < 3) return;
    const int32_t n = last + 1;
    std::vector<tV2> versatz(n);
    for (int32_t i = 0; i < n; ++i) {
        const tV2 na = ph::Normale(p[ph::Vor(i, last)], p[i], {0, 1});
        const tV2 nb = ph::Normale(p[i], p[ph::Nach(i, last)], na);
        V2GehrungsVersatz(na, nb, versatz[i], 1);
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = ph::Nach(i, last);
        const tV2 kante = ph::Dif(p[j], p[i]);
        const float g = V2Laenge(kante);
        if (!(g > 1e-13f)) continue;
        const float t = ph::Punkt(ph::Mal(kante, 1 / g), ph::Dif(versatz[j], versatz[i]));
        if (std::fabs(t) <= 1e-13f) continue;
        const float kandidat = -std::max(g - rand, 0.0f) / t;
        if (t < 0) {
            if (!r.MitPositiv || kandidat < r.Positiv) r.Positiv = kandidat;
            r.MitPositiv = true;
        } else {
            if (!r.MitNegativ || kandidat > r.Negativ) r.Negativ = kandidat;
            r.MitNegativ = true;
        }
    }
    std::vector<tV2> puffer(n);
    if (r.MitNegativ) r.Negativ = ph::GrenzePruefen(p, last, r.Negativ, puffer);
    if (r.MitPositiv) r.Positiv = ph::GrenzePruefen(p, last, r.Positiv, puffer);
}

// ---- clamping ----
void V2XBegrenzen(tV2* p, int32_t last, float lo, float hi) {
    for (int32_t i = 0; p && i <= last; ++i) p[i].x = std::fmin(std::fmax(p[i].x, lo), hi);
}
void V2YBegrenzen(tV2* p, int32_t last, float lo, float hi) {
    for (int32_t i = 0; p && i <= last; ++i) p[i].y = std::fmin(std::fmax(p[i].y, lo), hi);
}
void V2XEndenSetzen(tV2* p, int32_t last, float altMin, float altMax, float neuMin, float neuMax) {
    for (int32_t i = 0; p && i <= last; ++i) {
        if (p[i].x == altMin)
            p[i].x = neuMin;
        else if (p[i].x == altMax)
            p[i].x = neuMax;
    }
}
void V2YEndenSetzen(tV2* p, int32_t last, float altMin, float altMax, float neuMin, float neuMax) {
    for (int32_t i = 0; p && i <= last; ++i) {
        if (p[i].y == altMin)
            p[i].y = neuMin;
        else if (p[i].y == altMax)
            p[i].y = neuMax;
    }
}

// ---- 3D helpers ----
void V3PolygonGrenzen(const tV3* p, int32_t last, tV3& min, tV3& max, bool abEins) {
    if (!p || last < 0) return;
    int32_t i = 0;
    if (abEins) {
        min = max = p[0];
        i = 1;
    }
    for (; i <= last; ++i) {
        V3Minimum(min, p[i]);
        V3Maximum(max, p[i]);
    }
}

namespace polygonhilfen_intern {
tV3 AufHoehe(const tV3& a, const tV3& b, float h) {
    if (std::fabs(b.z - a.z) < 0.00001f) return a;
    const float t = (h - a.z) / (b.z - a.z);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), h};
}

// Keeps the run of corners that the test accepts (around the first such corner) plus one corner
// before and after it, moved along their edges to height h. Unchanged when no corner or every
// corner passes.
void HoeheSchneiden(std::vector<tV3>& ring, float h, bool (*drin)(float z, float h)) {
    const int32_t n = static_cast<int32_t>(ring.size());
    int32_t k = -1;
    for (int32_t i = 0; i < n; ++i)
        if (drin(ring[i].z, h)) {
            k = i;
            break;
        }
    if (k < 0) return;
    int32_t anfang = k, ende = k, laenge = 1;
    while (laenge < n && drin(ring[(anfang + n - 1) % n].z, h)) {
        anfang = (anfang + n - 1) % n;
        ++laenge;
    }
    while (laenge < n && drin(ring[(ende + 1) % n].z, h)) {
        ende = (ende + 1) % n;
        ++laenge;
    }
    if (laenge >= n) return;
    std::vector<tV3> neu;
    neu.reserve(laenge + 2);
    const int32_t vor = (anfang + n - 1) % n, nach = (ende + 1) % n;
    neu.push_back(AufHoehe(ring[vor], ring[anfang], h));
    for (int32_t i = 0, j = anfang; i < laenge; ++i, j = (j + 1) % n) neu.push_back(ring[j]);
    neu.push_back(AufHoehe(ring[nach], ring[ende], h));
    ring.swap(neu);
}
}  // namespace polygonhilfen_intern

bool V3PolygonHoehenClippen(const tV3* p, int32_t last, tV3*& neu, int32_t& anzahl, float unten, float oben) {
    neu = nullptr;
    anzahl = 0;
    if (!p || last < 0) return false;
    tV3 mi, ma;
    V3PolygonGrenzen(p, last, mi, ma, true);
    if (mi.z >= oben || ma.z <= unten) return false;
    std::vector<tV3> ring(p, p + last + 1);
    if (mi.z < unten)
        ph::HoeheSchneiden(ring, unten, [](float z, float h) { return z > h + 0.00001f; });
    if (ma.z > oben)
        ph::HoeheSchneiden(ring, oben, [](float z, float h) { return z < h - 0.00001f; });
    anzahl = static_cast<int32_t>(ring.size());
    if (anzahl <= 2) return false;
    neu = new tV3[anzahl];
    std::copy(ring.begin(), ring.end(), neu);
    return true;
}

void V3PolygonEbene(const tV3* p, int32_t last, tV3& u, tV3& v, tV3& n) {
    bool gefunden = false;
    if (p && last >= 2) {
        for (int32_t i = 1; i <= last && !gefunden; ++i) {
            V3Differenz(p[i], p[0], u);
            if (V3Laenge(u) <= 0.0001f) continue;
            for (int32_t j = last; j >= 2; --j) {
                V3Differenz(p[j], p[0], v);
                V3KreuzproduktAus(u, v, n);
                if (V3Laenge(n) > 0.0001f) {
                    gefunden = true;
                    break;
                }
            }
            break;
        }
    }
    if (!gefunden) {
        u = AchseX;
        v = AchseY;
        n = AchseZ;
        return;
    }
    V3Normieren(u);
    V3Normieren(v);
    V3Normieren(n);
    tEXPoly3DEx e(p, v, u, last);
    if (!EXPolyLinksrum(e)) V3Negiere(n);
}

// ---- rotated rectangle ----
void EckenBerechnen(const tRechteckProps& props, tV2 ecken[4], float faktor, float versatz) {
    const float hx = faktor * props.Breite / 2 + versatz, hy = faktor * props.Tiefe / 2 + versatz;
    const tV2 lokal[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int32_t i = 0; i < 4; ++i) {
        tV2 e = lokal[i];
        V2Drehe(e, props.Winkel);
        ecken[i] = ph::Sum(e, props.Mitte);
    }
}

void EckenAusProps(const tRechteckProps& props, tV2 ecken[4]) {
    if (props.EckenGueltig) {
        for (int32_t i = 0; i < 4; ++i) ecken[i] = props.Ecken[i];
        return;
    }
    EckenBerechnen(props, ecken, 1, 0);
}

void PropsAusEcken(tRechteckProps& props, const tV2* p, int32_t n) {
    if (!p || n < 0) return;
    props.EckenGueltig = n >= 3;
    if (props.EckenGueltig)
        for (int32_t i = 0; i < 4; ++i) props.Ecken[i] = p[i];
    tRechteck2D r;
    V2PolygonRechteck(p, n, r, true);
    V2Mitte(r.Min, r.Max, props.Mitte);
    props.Breite = r.Max.x - r.Min.x;
    props.Tiefe = r.Max.y - r.Min.y;
    props.Winkel = 0;
}

bool PropsGleich(const tRechteckProps& a, const tRechteckProps& b) {
    if (a.Oben != b.Oben || a.Unten != b.Unten || a.Breite != b.Breite || a.Tiefe != b.Tiefe || a.Winkel != b.Winkel)
        return false;
    for (int32_t i = 0; i < 5; ++i)
        if (a.Schalter[i] != b.Schalter[i]) return false;
    return a.EckenGueltig == b.EckenGueltig && a.Weiterer == b.Weiterer;
}

bool PropsPruefen(tRechteckProps& props, const uint8_t maske[3]) {
    bool geaendert = false;
    for (int32_t i = 0; i < 3; ++i)
        if (maske && maske[i] && props.Schalter[i]) {
            props.Schalter[i] = false;
            geaendert = true;
        }
    for (float* w : {&props.Breite, &props.Tiefe}) {
        const float alt = *w;
        *w = std::fmin(std::fmax(*w, 1.0f), 1000.0f);
        geaendert = geaendert || alt != *w;
    }
    if (props.Oben < props.Unten) {
        props.Oben = props.Unten = (props.Oben + props.Unten) / 2;
        geaendert = true;
    }
    return geaendert;
}
