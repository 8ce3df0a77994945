// Polygon arithmetic: see Polyarithmetik.h.
#include "Polyarithmetik.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "Strecken.h"

namespace polyarithmetik_intern {

constexpr double kParameterToleranz = 0.0001;
constexpr double kPunktAbstand = 0.0005;
constexpr double kLinienAbstand = 0.01;
constexpr double kAufnahmeAbweichung = 0.0025;
constexpr double kPiD = 3.14159265358979323846;
const double kCosNormalen = std::cos(0.05 * kPiD / 180);

inline float S(double x) { return static_cast<float>(x); }

bool SchluesselKleiner(const tPASchluessel& a, const tPASchluessel& b) {
    if (a.n.x != b.n.x) return a.n.x < b.n.x;
    if (a.n.y != b.n.y) return a.n.y < b.n.y;
    return a.d < b.d;
}
bool SchluesselGleich(const tPASchluessel& a, const tPASchluessel& b) {
    return a.n.x == b.n.x && a.n.y == b.n.y && a.d == b.d;
}
bool PunktKleiner(const tV2& a, const tV2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

// Distance of q from the line of the key.
double AbstandZurLinie(const tPASchluessel& s, const tV2& q) {
    return std::fabs(static_cast<double>(s.n.x) * q.x + static_cast<double>(s.n.y) * q.y - s.d);
}

}  // namespace polyarithmetik_intern

namespace pai = polyarithmetik_intern;

bool PASchluesselAus(const tV2& a, const tV2& b, tPASchluessel& s) {
    tV2 n{-(b.y - a.y), b.x - a.x};
    const bool ok = V2Normieren(n);
    // The larger component of the normal is made positive, so nearly parallel lines of either
    // direction get nearly equal keys.
    const bool umkehren = std::fabs(n.y) > std::fabs(n.x) ? n.y < 0 : n.x < 0;
    if (umkehren) n = {-n.x, -n.y};
    s.n = n;
    s.d = V2Skalarprodukt(n, a);
    return ok;
}

// ---- sections, lines, points, contours ----
void tPAGeradenabschnitt::SetzeStrecke() {
    Von = dieGerade->Lambda(dieStrecke->A);
    Bis = dieGerade->Lambda(dieStrecke->B);
    Umgekehrt = Von > Bis;
    if (Umgekehrt) std::swap(Von, Bis);
}

void tPAGeradenabschnittRef::Abkoppeln() {
    if (derAbschnitt && derAbschnitt->Konturen[Seite] == dieKontur) derAbschnitt->Konturen[Seite] = nullptr;
}
tPAPunkt* tPAGeradenabschnittRef::Start() const { return Seite == 1 ? derAbschnitt->PunktA : derAbschnitt->PunktB; }

double tPAGerade::Lambda(const tV2& q) const {
    return static_cast<double>(Richtung.x) * q.x + static_cast<double>(Richtung.y) * q.y;
}
tV2 tPAGerade::PunktBei(double t) const {
    return {pai::S(static_cast<double>(Schluessel.n.x) * Schluessel.d + Richtung.x * t),
            pai::S(static_cast<double>(Schluessel.n.y) * Schluessel.d + Richtung.y * t)};
}
bool tPAGerade::Kombinierbar() const {
    for (const tPAGeradenabschnitt* a : Abschnitte)
        if (!a->dieStrecke->kombinierbar()) return false;
    return true;
}

float tPAPunkt::Abgangswinkel(const tPAGeradenabschnitt* s) const {
    double w = s->dieGerade->Winkel;
    if ((s->PunktA == this) == s->Umgekehrt) w += pai::kPiD;
    return WinkelNormieren(pai::S(w));
}
void tPAPunkt::Einfuegen(tPAGeradenabschnitt* s) {
    const float w = Abgangswinkel(s);
    auto it = std::upper_bound(Verbindungen.begin(), Verbindungen.end(), w,
                               [this](float x, const tPAGeradenabschnitt* a) { return x < Abgangswinkel(a); });
    Verbindungen.insert(it, s);
}
void tPAPunkt::Entfernen(tPAGeradenabschnitt* s) {
    auto it = std::find(Verbindungen.begin(), Verbindungen.end(), s);
    if (it != Verbindungen.end()) Verbindungen.erase(it);
}

void tPAKontur::Punkte(std::vector<tV2>& r) const {
    r.clear();
    r.reserve(Schritte.size());
    for (const tPAGeradenabschnittRef& s : Schritte) r.push_back(s.Start()->Ort);
}

// ---- the arithmetic object ----
tPolyArithmetikImpl* tPolyArithmetikImpl::Create() {
    try {
        auto* p = new tPolyArithmetikImpl();
        p->dieGeraden.reserve(20);
        return p;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

tPolyArithmetikImpl::~tPolyArithmetikImpl() = default;

int32_t tPolyArithmetikImpl::AnzahlAbschnitte() const {
    size_t n = 0;
    for (const tPAGerade* g : dieGeraden) n += g->Abschnitte.size();
    return static_cast<int32_t>(n);
}

tPAGerade* tPolyArithmetikImpl::PassendeGerade(const tPASchluessel& s, bool erzeugen) {
    auto it = std::lower_bound(dieGeraden.begin(), dieGeraden.end(), s,
                               [](const tPAGerade* g, const tPASchluessel& k) {
                                   return pai::SchluesselKleiner(g->Schluessel, k);
                               });
    if (it != dieGeraden.end() && pai::SchluesselGleich((*it)->Schluessel, s)) return *it;
    if (!erzeugen) return nullptr;
    tPAGerade& g = geradenSpeicher_.emplace_back();
    g.Schluessel = s;
    V2LinksNormale(s.n, g.Richtung);
    g.Winkel = V2Winkel(s.n);
    dieGeraden.insert(it, &g);
    return &g;
}

tPAGeradenabschnitt* tPolyArithmetikImpl::NeuerAbschnitt(tPAGerade* g, tPAStrecke* s) {
    tPAGeradenabschnitt& a = abschnittSpeicher_.emplace_back();
    a.dieGerade = g;
    a.dieStrecke = s;
    a.SetzeStrecke();
    return &a;
}

void tPolyArithmetikImpl::Freigeben(tPAGeradenabschnitt* a) { a->Lebendig = false; }

void tPolyArithmetikImpl::AbschnittEinfuegen(tPAGerade* g, tPAGeradenabschnitt* a) {
    a->dieGerade = g;
    auto it = std::upper_bound(g->Abschnitte.begin(), g->Abschnitte.end(), a->Von,
                               [](double v, const tPAGeradenabschnitt* x) { return v < x->Von; });
    g->Abschnitte.insert(it, a);
}

bool tPolyArithmetikImpl::StreckeEinfuegen(tPAStrecke* strecke) {
    if (!strecke) return false;
    tPAGerade* g = nullptr;
    try {
        g = PassendeGerade(strecke->Schluessel, true);
        NeueStrecke(g, strecke);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return g != nullptr;
}

void tPolyArithmetikImpl::NeueStrecke(tPAGerade* g, tPAStrecke* s) {
    tPAGeradenabschnitt* n = NeuerAbschnitt(g, s);
    if (g->Abschnitte.empty()) {
        g->Abschnitte.push_back(n);
        g->LambdaMin = pai::S(n->Von);
        g->LambdaMax = pai::S(n->Bis);
        return;
    }
    g->LambdaMin = pai::S(std::min(g->LambdaMin, n->Von));
    g->LambdaMax = pai::S(std::max(g->LambdaMax, n->Bis));
    std::vector<tPAGeradenabschnitt*> beiseite;
    bool verschoben = false;
    for (size_t i = 0; i < g->Abschnitte.size() && n;) {
        tPAGeradenabschnitt* o = g->Abschnitte[i];
        bool nWeg = false, oWeg = false;
        tPAGeradenabschnitt* abgeteilt = nullptr;
        const double vonVorher = o->Von;
        Ueberlappung(n, o, nWeg, oWeg, abgeteilt);
        if (abgeteilt) beiseite.push_back(abgeteilt);
        if (oWeg) {
            g->Abschnitte.erase(g->Abschnitte.begin() + i);
            Freigeben(o);
        } else {
            verschoben = verschoben || o->Von != vonVorher;
            ++i;
        }
        if (nWeg) {
            Freigeben(n);
            n = nullptr;
        }
    }
    if (verschoben)   // a trimmed section may now start later: keep the order by Von
        std::stable_sort(g->Abschnitte.begin(), g->Abschnitte.end(),
                         [](const tPAGeradenabschnitt* a, const tPAGeradenabschnitt* b) { return a->Von < b->Von; });
    for (tPAGeradenabschnitt* a : beiseite) AbschnittEinfuegen(g, a);
    if (n) AbschnittEinfuegen(g, n);
}

void tPolyArithmetikImpl::Ueberlappung(tPAGeradenabschnitt* n, tPAGeradenabschnitt* o, bool& nWeg, bool& oWeg,
                                       tPAGeradenabschnitt*& abgeteilt) {
    const bool kn = n->dieStrecke->kombinierbar(), ko = o->dieStrecke->kombinierbar();
    if (!kn && !ko) return;
    const double lo = pai::S(std::max(n->Von, o->Von));
    const double hi = pai::S(std::min(n->Bis, o->Bis));
    if (hi - pai::kParameterToleranz < lo) return;
    tPAGeradenabschnitt* y = nullptr;
    if (kn != ko)
        y = kn ? n : o;
    else
        y = o->Bis - n->Bis <= n->Bis - n->Von ? o : n;
    tPAGeradenabschnitt* x = y == n ? o : n;
    const double s = x->Von, e = x->Bis;
    const bool f = y->Von + pai::kParameterToleranz < s;
    const bool g = y->Bis - pai::kParameterToleranz > e;
    bool& yWeg = y == n ? nWeg : oWeg;
    if (!f && !g) {
        yWeg = true;
    } else if (f && g) {
        abgeteilt = TeilenBei(y, e);
        Schrumpfen(y, y->Von, s);
    } else if (f) {
        Schrumpfen(y, y->Von, s);
    } else {
        Schrumpfen(y, e, y->Bis);
    }
}

void tPolyArithmetikImpl::Schrumpfen(tPAGeradenabschnitt* a, double lo, double hi) {
    const tV2 p = a->dieGerade->PunktBei(lo), q = a->dieGerade->PunktBei(hi);
    const bool ok = a->Umgekehrt ? a->dieStrecke->Schrumpfen(q, p) : a->dieStrecke->Schrumpfen(p, q);
    if (ok) a->SetzeStrecke();
}

tPAGeradenabschnitt* tPolyArithmetikImpl::TeilenBei(tPAGeradenabschnitt* a, double t) {
    tPAStrecke* neu = a->dieStrecke->TeileBei(a->dieGerade->PunktBei(t));
    if (!neu) return nullptr;
    tPAGeradenabschnitt* b = NeuerAbschnitt(a->dieGerade, neu);
    a->SetzeStrecke();
    if (a->Von > b->Von) {
        std::swap(a->dieStrecke, b->dieStrecke);
        a->SetzeStrecke();
        b->SetzeStrecke();
    }
    return b;
}

tPAGeradenabschnitt* tPolyArithmetikImpl::AbschnittBei(tPAGerade* g, double t) {
    if (t <= g->LambdaMin - pai::kParameterToleranz || t >= g->LambdaMax + pai::kParameterToleranz) return nullptr;
    auto& v = g->Abschnitte;
    const size_t k = std::lower_bound(v.begin(), v.end(), t,
                                      [](const tPAGeradenabschnitt* a, double x) { return a->Von < x; }) -
                     v.begin();
    tPAGeradenabschnitt* gefunden = nullptr;
    for (size_t i = k == 0 ? 0 : k - 1; i <= k && i < v.size(); ++i) {
        tPAGeradenabschnitt* a = v[i];
        if (a->Von - pai::kParameterToleranz <= t && t <= a->Bis + pai::kParameterToleranz) {
            gefunden = a;
            if (a->Von <= t && t < a->Bis) break;
        }
    }
    return gefunden;
}

void tPolyArithmetikImpl::SchneideBei(tPAGerade* g, double t) {
    if (t < g->LambdaMin + pai::kParameterToleranz || t > g->LambdaMax - pai::kParameterToleranz) return;
    tPAGeradenabschnitt* s = AbschnittBei(g, t);
    if (!s || !(s->Von < t - pai::kParameterToleranz) || !(t + pai::kParameterToleranz < s->Bis)) return;
    tPAGeradenabschnitt* neu = TeilenBei(s, t);
    if (!neu) return;
    // The sections stay ordered by their start: the new piece goes after s, behind every later
    // section that starts before it (where a stable sort would put it).
    auto& v = g->Abschnitte;
    auto it = std::find(v.begin(), v.end(), s);
    it = it == v.end() ? it : it + 1;
    it = std::lower_bound(it, v.end(), neu->Von, [](const tPAGeradenabschnitt* a, double x) { return a->Von < x; });
    v.insert(it, neu);
}

namespace polyarithmetik_intern {

// The pairs i < j of lines whose extents (the range their sections cover, widened) meet, in
// ascending order: only those can have sections at their crossing, so the others need no
// test. Found by a sweep over the extents sorted by their left edge.
void BegegnendePaare(const std::vector<tPAGerade*>& geraden, std::vector<std::pair<uint32_t, uint32_t>>& paare) {
    constexpr float kRand = 0.01f;
    struct Ausdehnung {
        float x1, y1, x2, y2;
        uint32_t i;
    };
    std::vector<Ausdehnung> a;
    a.reserve(geraden.size());
    for (size_t i = 0; i < geraden.size(); ++i) {
        const tPAGerade* g = geraden[i];
        if (g->Abschnitte.empty()) continue;
        const tV2 p = g->PunktBei(g->LambdaMin), q = g->PunktBei(g->LambdaMax);
        a.push_back({std::min(p.x, q.x) - kRand, std::min(p.y, q.y) - kRand, std::max(p.x, q.x) + kRand,
                     std::max(p.y, q.y) + kRand, static_cast<uint32_t>(i)});
    }
    std::sort(a.begin(), a.end(), [](const Ausdehnung& l, const Ausdehnung& r) { return l.x1 < r.x1; });
    for (size_t k = 0; k < a.size(); ++k)
        for (size_t m = k + 1; m < a.size() && a[m].x1 <= a[k].x2; ++m)
            if (a[m].y1 <= a[k].y2 && a[k].y1 <= a[m].y2)
                paare.emplace_back(std::min(a[k].i, a[m].i), std::max(a[k].i, a[m].i));
    std::sort(paare.begin(), paare.end());
}

}  // namespace polyarithmetik_intern

void tPolyArithmetikImpl::SchnitteBerechnen() {
    std::vector<std::pair<uint32_t, uint32_t>> paare;
    pai::BegegnendePaare(dieGeraden, paare);
    for (const auto& [i, j] : paare) {
        tPAGerade* gi = dieGeraden[i];
        tPAGerade* gj = dieGeraden[j];
        const double nix = gi->Schluessel.n.x, niy = gi->Schluessel.n.y, di = gi->Schluessel.d;
        const double njx = gj->Schluessel.n.x, njy = gj->Schluessel.n.y, dj = gj->Schluessel.d;
        const double kreuz = nix * njy - niy * njx;
        if (std::fabs(kreuz) <= 1e-10) continue;
        // The crossing q: n_i . q = d_i, n_j . q = d_j; its parameters along both lines.
        const double qx = (di * njy - dj * niy) / kreuz, qy = (nix * dj - njx * di) / kreuz;
        const double ti = gi->Richtung.x * qx + gi->Richtung.y * qy;
        const double tj = gj->Richtung.x * qx + gj->Richtung.y * qy;
        tPAGeradenabschnitt* ai = AbschnittBei(gi, ti);
        if (!ai) continue;
        tPAGeradenabschnitt* aj = AbschnittBei(gj, tj);
        if (!aj || !(ai->dieStrecke->kombinierbar() || aj->dieStrecke->kombinierbar())) continue;
        SchneideBei(gi, ti);
        SchneideBei(gj, tj);
    }
    GeradenZusammenfassen();
}

void tPolyArithmetikImpl::GeradenZusammenfassen() {
    auto uebertragen = [this](tPAGerade* von, tPAGerade* nach) {
        std::vector<tPAGeradenabschnitt*> alt;
        alt.swap(von->Abschnitte);
        for (tPAGeradenabschnitt* a : alt) {
            tPAStrecke* s = a->dieStrecke;
            Freigeben(a);
            NeueStrecke(nach, s);
        }
        von->Lebendig = false;
    };
    for (size_t i = 0; i < dieGeraden.size(); ++i) {
        for (size_t j = i + 1; i < dieGeraden.size() && j < dieGeraden.size();) {
            tPAGerade* gi = dieGeraden[i];
            tPAGerade* gj = dieGeraden[j];
            const tPASchluessel &ki = gi->Schluessel, &kj = gj->Schluessel;
            const double dot = static_cast<double>(ki.n.x) * kj.n.x + static_cast<double>(ki.n.y) * kj.n.y;
            if (std::fabs(static_cast<double>(ki.d) - kj.d) > pai::kLinienAbstand || dot < pai::kCosNormalen ||
                (!gi->Kombinierbar() && !gj->Kombinierbar()) || gi->Abschnitte.empty() || gj->Abschnitte.empty()) {
                ++j;
                continue;
            }
            const double ti1 = pai::AbstandZurLinie(kj, gi->PunktBei(gi->LambdaMin));
            const double ti2 = pai::AbstandZurLinie(kj, gi->PunktBei(gi->LambdaMax));
            const double tj1 = pai::AbstandZurLinie(ki, gj->PunktBei(gj->LambdaMin));
            const double tj2 = pai::AbstandZurLinie(ki, gj->PunktBei(gj->LambdaMax));
            if (std::max({ti1, ti2, tj1, tj2}) > pai::kLinienAbstand) {
                ++j;
                continue;
            }
            const double t = std::max(ti1, ti2), u = std::max(tj1, tj2);
            if (t >= u && u < pai::kAufnahmeAbweichung) {
                uebertragen(gj, gi);
                dieGeraden.erase(dieGeraden.begin() + j);
            } else if (t < u && t < pai::kAufnahmeAbweichung) {
                uebertragen(gi, gj);
                dieGeraden.erase(dieGeraden.begin() + i);
                j = i + 1;   // go on with the line now at index i
            } else {
                ++j;
            }
        }
    }
}

void tPolyArithmetikImpl::UnsichtbaresEntfernen() {
    for (tPAGerade* g : dieGeraden) {
        auto& v = g->Abschnitte;
        auto ende = std::remove_if(v.begin(), v.end(), [this](tPAGeradenabschnitt* a) {
            if (a->dieStrecke->BleibtSichtbar()) return false;
            Freigeben(a);
            return true;
        });
        v.erase(ende, v.end());
    }
    auto ende = std::remove_if(dieGeraden.begin(), dieGeraden.end(), [](tPAGerade* g) {
        if (!g->Abschnitte.empty()) return false;
        g->Lebendig = false;
        return true;
    });
    dieGeraden.erase(ende, dieGeraden.end());
}

namespace polyarithmetik_intern {

// Cells of twice the joining distance: a point's partners lie in its own cell or the eight
// around it. Open addressing over a power-of-two table; each cell heads a chain of points.
class tPunktraster {
public:
    explicit tPunktraster(size_t punkte) {
        size_t n = 64;
        while (n < 2 * punkte) n *= 2;
        schluessel_.assign(n, kLeer);
        kopf_.assign(n, -1);
    }
    static int64_t Zelle(float v) { return static_cast<int64_t>(std::floor(v / (2 * kPunktAbstand))); }
    int32_t Kopf(int64_t cx, int64_t cy) const {
        const uint64_t k = Schluessel(cx, cy);
        for (size_t i = Hash(k);; i = (i + 1) & (schluessel_.size() - 1)) {
            if (schluessel_[i] == kLeer) return -1;
            if (schluessel_[i] == k) return kopf_[i];
        }
    }
    // Puts point index n at the head of its cell's chain; answers the previous head.
    int32_t Eintragen(int64_t cx, int64_t cy, int32_t n) {
        const uint64_t k = Schluessel(cx, cy);
        size_t i = Hash(k);
        while (schluessel_[i] != kLeer && schluessel_[i] != k) i = (i + 1) & (schluessel_.size() - 1);
        schluessel_[i] = k;
        const int32_t vorher = kopf_[i];
        kopf_[i] = n;
        return vorher;
    }

private:
    static constexpr uint64_t kLeer = ~0ull;
    static uint64_t Schluessel(int64_t cx, int64_t cy) {
        return (static_cast<uint64_t>(cx) & 0xFFFFFFFFull) << 32 | (static_cast<uint64_t>(cy) & 0xFFFFFFFFull);
    }
    size_t Hash(uint64_t k) const {
        return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 20) & (schluessel_.size() - 1);
    }
    std::vector<uint64_t> schluessel_;
    std::vector<int32_t> kopf_;
};

}  // namespace polyarithmetik_intern

tPAPunkt* tPolyArithmetikImpl::PassenderPunkt(const tV2& p, bool erzeugen) {
    if (!raster_) return nullptr;
    tPAPunkt* bester = nullptr;
    double besterAbstand = pai::kPunktAbstand;
    const int64_t cx = pai::tPunktraster::Zelle(p.x), cy = pai::tPunktraster::Zelle(p.y);
    for (int64_t x = cx - 1; x <= cx + 1; ++x)
        for (int64_t y = cy - 1; y <= cy + 1; ++y)
            for (int32_t k = raster_->Kopf(x, y); k >= 0; k = rasterKette_[static_cast<size_t>(k)]) {
                tPAPunkt* q = diePunkte[static_cast<size_t>(k)];
                const double d = V2Abstand(q->Ort, p);
                // Of equally near points the one first in x, then y, as a search along x finds it.
                if (d < besterAbstand || (d == besterAbstand && bester && pai::PunktKleiner(q->Ort, bester->Ort))) {
                    besterAbstand = d;
                    bester = q;
                }
            }
    if (bester || !erzeugen) return bester;
    tPAPunkt& neu = punktSpeicher_.emplace_back();
    neu.Ort = p;
    neu.Verbindungen.reserve(4);
    const auto n = static_cast<int32_t>(diePunkte.size());
    diePunkte.push_back(&neu);
    rasterKette_.push_back(raster_->Eintragen(cx, cy, n));
    return &neu;
}

void tPolyArithmetikImpl::PunkteSammeln() {
    diePunkte.clear();
    MitPunkten = true;
    const size_t enden = 2 * static_cast<size_t>(AnzahlAbschnitte());
    diePunkte.reserve(enden + 1);
    rasterKette_.clear();
    rasterKette_.reserve(enden + 1);
    pai::tPunktraster raster(enden);
    raster_ = &raster;
    for (tPAGerade* g : dieGeraden)
        for (tPAGeradenabschnitt* a : g->Abschnitte) {
            a->PunktA = PassenderPunkt(a->dieStrecke->A, true);
            a->PunktA->Einfuegen(a);
            a->PunktB = PassenderPunkt(a->dieStrecke->B, true);
            a->PunktB->Einfuegen(a);
        }
    raster_ = nullptr;
    rasterKette_.clear();
    rasterKette_.shrink_to_fit();
    // Ordered by x, then y, as the walk over the points and the removal of ends expect.
    std::sort(diePunkte.begin(), diePunkte.end(),
              [](const tPAPunkt* a, const tPAPunkt* b) { return pai::PunktKleiner(a->Ort, b->Ort); });
    EndenEntfernen();
}

void tPolyArithmetikImpl::EndenEntfernen() {
    size_t i = 0;
    while (i < diePunkte.size()) {
        tPAPunkt* p = diePunkte[i];
        if (p->Verbindungen.size() > 1) {
            ++i;
            continue;
        }
        size_t kandidat = SIZE_MAX;
        if (!p->Verbindungen.empty()) {
            tPAGeradenabschnitt* a = p->Verbindungen[0];
            tPAPunkt* anderer = a->PunktA == p ? a->PunktB : a->PunktA;
            if (anderer && anderer != p) {
                anderer->Entfernen(a);
                if (anderer->Verbindungen.size() <= 1) {
                    auto it = std::lower_bound(
                        diePunkte.begin(), diePunkte.end(), anderer->Ort,
                        [](const tPAPunkt* x, const tV2& q) { return pai::PunktKleiner(x->Ort, q); });
                    while (it != diePunkte.end() && *it != anderer) ++it;
                    if (it != diePunkte.end()) kandidat = it - diePunkte.begin();
                }
            }
            // The section leaves the walk: unlink it from its line as well.
            auto& v = a->dieGerade->Abschnitte;
            v.erase(std::remove(v.begin(), v.end(), a), v.end());
            Freigeben(a);
        }
        p->Lebendig = false;
        diePunkte.erase(diePunkte.begin() + i);
        if (kandidat != SIZE_MAX && kandidat > i) --kandidat;
        i = std::min(i, kandidat);
    }
}

bool tPolyArithmetikImpl::NaechsteVerbindung(tPAPunkt* q, tPAGeradenabschnitt* s, bool nurFreie,
                                             tPAGeradenabschnitt*& t, int32_t& seite) {
    auto& v = q->Verbindungen;
    const size_t n = v.size();
    const size_t pos = std::find(v.begin(), v.end(), s) - v.begin();
    if (pos == n) return false;
    for (size_t k = 1; k < n; ++k) {
        tPAGeradenabschnitt* c = v[(pos + k) % n];
        if (c == s) return false;
        if (!c->dieStrecke->binRelevant()) continue;
        seite = c->PunktA == q ? 1 : 0;
        if (!c->dieStrecke->MoeglicheVerbindung(seite) || (nurFreie && c->Konturen[seite])) return false;
        t = c;
        return true;
    }
    return false;
}

bool tPolyArithmetikImpl::KonturVerfolgen(tPAGeradenabschnitt* s, int32_t seite) {
    tPAKontur& k = konturSpeicher_.emplace_back();
    k.Schritte.reserve(8);
    auto abkoppeln = [&k]() {
        for (tPAGeradenabschnittRef& r : k.Schritte) r.Abkoppeln();
        k.Schritte.clear();
        return false;
    };
    for (;;) {
        k.Schritte.push_back({&k, s, static_cast<uint8_t>(seite)});
        s->Konturen[seite] = &k;
        tPAPunkt* q = seite == 1 ? s->PunktB : s->PunktA;
        tPAGeradenabschnitt* t = nullptr;
        int32_t ts = 0;
        if (NaechsteVerbindung(q, s, true, t, ts)) {
            s = t;
            seite = ts;
            continue;
        }
        const bool geschlossen = NaechsteVerbindung(q, s, false, t, ts) && t->Konturen[ts] == &k;
        if (!geschlossen || k.Schritte.size() < 3) return abkoppeln();
        dieKonturen.push_back(&k);
        return true;
    }
}

void tPolyArithmetikImpl::NeueKonturenAb(tPAPunkt* p) {
    for (size_t i = 0; i < p->Verbindungen.size(); ++i) {
        tPAGeradenabschnitt* s = p->Verbindungen[i];
        if (!s->dieStrecke->binRelevant()) continue;
        const int32_t seite = s->PunktA == p ? 1 : 0;
        if (s->Konturen[seite] || !s->dieStrecke->MoeglicheVerbindung(seite)) continue;
        KonturVerfolgen(s, seite);
    }
}

void tPolyArithmetikImpl::AlleKonturenGefunden(tPAKontur* k) {
    auto& st = k->Schritte;
    for (tPAGeradenabschnittRef& r : st) r.derAbschnitt->dieStrecke->InGueltigerKontur(r.Seite);
    const size_t n = st.size();
    for (size_t m = 0; m < n; ++m) {
        const tPAGeradenabschnittRef& v = st[(m + n - 1) % n];
        const tPAGeradenabschnittRef& s = st[m];
        const tPAGeradenabschnittRef& w = st[(m + 1) % n];
        s.derAbschnitt->dieStrecke->ErzeugeAnschluss(v.derAbschnitt->dieStrecke, w.derAbschnitt->dieStrecke, v.Seite,
                                                      s.Seite, w.Seite);
    }
}

void tPolyArithmetikImpl::KonturenBestimmen(bool neu) {
    if (!MitPunkten || diePunkte.size() < 3) return;
    if (neu) {
        for (tPAKontur* k : dieKonturen) k->Schritte.clear();
        dieKonturen.clear();
        konturSpeicher_.clear();
        for (tPAGerade* g : dieGeraden)
            for (tPAGeradenabschnitt* a : g->Abschnitte) a->Konturen[0] = a->Konturen[1] = nullptr;
    }
    const size_t vorher = dieKonturen.size();
    try {
        dieKonturen.reserve(vorher + diePunkte.size() / 2 + 1);
        for (tPAPunkt* p : diePunkte) NeueKonturenAb(p);
    } catch (const std::bad_alloc&) {
        // what was found so far stays
    }
    for (size_t i = vorher; i < dieKonturen.size(); ++i) AlleKonturenGefunden(dieKonturen[i]);
}
