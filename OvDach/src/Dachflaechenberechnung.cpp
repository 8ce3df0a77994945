// The roof face layout: the contour is raised through the roof in slabs, from one height to the
// next at which something happens (a slope break of an edge, or three planes meeting); each
// slab records the part of every edge's face inside it, and the polygon at its top, cleaned and
// split into closed loops, starts the next slabs. The slab pieces are merged into one face per
// edge and level afterwards.
#include "Dachflaechenberechnung.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace dfb {
constexpr double kPi = 3.14159265358979323846;
constexpr double kKeinTop = 1e11;

struct P3 {
    double x, y, z;
};
struct Ebene {
    double a, b, c, d;  // a x + b y + c z + d = 0
};

double Dist(const P3& p, const P3& q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

struct Profil {
    std::vector<double> hoehe, neigung;
};

struct Teilflaeche {
    int ebene = -1;
    int zustand = 0;  // -1 removed
    std::vector<int> v;
};

struct Ident {
    int nr = 0;
    int art = 0;  // 0 roof edge, 1 separator, -1 removed
};

struct Knoten {
    std::vector<int> v;
    std::vector<double> neigung;
    std::vector<int> geaendert;
    std::vector<Ident> id;
    double unten = 0;
    double top = 0;
};

struct Eintrag {
    int ebene, start, ende;
    Ident id;
};

struct TopKante {
    int start, ende;
    Ident id;
};

int g_grenze = 200000;
int g_letzteSchritte = 0;

// One computation: the point and plane pools and the face lists.
class Rechnung {
public:
    std::vector<P3> pts;
    std::vector<Ebene> ebenen;
    std::vector<std::vector<Teilflaeche>> listen;

    int Pool(const P3& p, double t) {
        const double t2 = t * t;
        for (size_t i = 0; i < pts.size(); ++i) {
            double dx = pts[i].x - p.x, dy = pts[i].y - p.y, dz = pts[i].z - p.z;
            if (dx * dx + dy * dy + dz * dz < t2) return static_cast<int>(i);
        }
        pts.push_back(p);
        return static_cast<int>(pts.size() - 1);
    }

    static bool Gleich(const Ebene& e, const Ebene& f) {
        const double ee[3] = {e.a, e.b, e.c}, ff[3] = {f.a, f.b, f.c};
        int k = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(ee[i]) > std::fabs(ee[k])) k = i;
        double s;
        if (std::fabs(ee[k] - ff[k]) < 0.001) s = 1;
        else if (std::fabs(ee[k] + ff[k]) < 0.001) s = -1;
        else return false;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(ee[i] - s * ff[i]) > 0.001) return false;
        if (std::fabs(e.d) <= 1) return std::fabs(e.d - s * f.d) <= 0.001;
        return std::fabs((e.d - s * f.d) / e.d) <= 0.001;
    }

    int EbenePool(const Ebene& e) {
        for (size_t i = 0; i < ebenen.size(); ++i)
            if (Gleich(e, ebenen[i])) return static_cast<int>(i);
        ebenen.push_back(e);
        return static_cast<int>(ebenen.size() - 1);
    }

    // The plane through edge p-q rising at pitch a to its left; -3 zero edge, -4 horizontal pitch.
    int EbeneDurchKante(const P3& p, const P3& q, double a, int* index) {
        double s = std::sin(a * kPi / 180.0), c = std::cos(a * kPi / 180.0);
        double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
        double g = dx * dx + dy * dy + dz * dz;
        if (g < 1e-12) return -3;
        if (std::fabs(s) < 1e-6) return -4;
        double r2 = g * s * s - c * c * dz * dz;
        double r = r2 > 0 ? std::sqrt(r2) : 0;
        double nx[2], ny[2];
        for (int k = 0; k < 2; ++k) {
            double sg = k == 0 ? 1.0 : -1.0;
            if (std::fabs(dx) > std::fabs(dy)) {
                ny[k] = (-dy * dz * c + sg * dx * r) / g;
                nx[k] = (dz * c + dy * ny[k]) / (-dx);
            } else {
                nx[k] = (-dx * dz * c + sg * dy * r) / g;
                ny[k] = (dz * c + dx * nx[k]) / (-dy);
            }
        }
        int w = (dx * ny[0] - dy * nx[0] <= 0) ? 0 : 1;
        Ebene e{nx[w], ny[w], c, -(nx[w] * p.x + ny[w] * p.y + c * p.z)};
        *index = EbenePool(e);
        return 0;
    }

    int EbeneSenkrecht(const P3& p, double winkel) {
        double nx = -std::sin(winkel), ny = std::cos(winkel);
        return EbenePool({nx, ny, 0, -(nx * p.x + ny * p.y)});
    }

    // The point of three planes (Cramer's rule); false when the determinant is below 1e-6.
    bool DreiEbenen(int i, int j, int k, P3* out) const {
        const Ebene& e1 = ebenen[i];
        const Ebene& e2 = ebenen[j];
        const Ebene& e3 = ebenen[k];
        long double det = static_cast<long double>(e1.a) * (static_cast<long double>(e2.b) * e3.c - static_cast<long double>(e2.c) * e3.b) -
                          static_cast<long double>(e1.b) * (static_cast<long double>(e2.a) * e3.c - static_cast<long double>(e2.c) * e3.a) +
                          static_cast<long double>(e1.c) * (static_cast<long double>(e2.a) * e3.b - static_cast<long double>(e2.b) * e3.a);
        if (std::fabs(static_cast<double>(det)) < 1e-6) return false;
        long double r1 = -e1.d, r2 = -e2.d, r3 = -e3.d;
        long double dx = r1 * (static_cast<long double>(e2.b) * e3.c - static_cast<long double>(e2.c) * e3.b) -
                         e1.b * (r2 * e3.c - static_cast<long double>(e2.c) * r3) + e1.c * (r2 * e3.b - static_cast<long double>(e2.b) * r3);
        long double dy = e1.a * (r2 * e3.c - static_cast<long double>(e2.c) * r3) -
                         r1 * (static_cast<long double>(e2.a) * e3.c - static_cast<long double>(e2.c) * e3.a) + e1.c * (e2.a * r3 - r2 * e3.a);
        long double dz = e1.a * (static_cast<long double>(e2.b) * r3 - r2 * e3.b) -
                         e1.b * (static_cast<long double>(e2.a) * r3 - r2 * e3.a) + r1 * (static_cast<long double>(e2.a) * e3.b - static_cast<long double>(e2.b) * e3.a);
        *out = {static_cast<double>(dx / det), static_cast<double>(dy / det), static_cast<double>(dz / det)};
        return true;
    }

    // Where the planes i and j meet the height h; false when they are parallel in plan.
    bool EckeAufHoehe(int i, int j, double h, P3* out) const {
        const Ebene& e1 = ebenen[i];
        const Ebene& e2 = ebenen[j];
        long double det = static_cast<long double>(e1.a) * e2.b - static_cast<long double>(e1.b) * e2.a;
        if (std::fabs(static_cast<double>(det)) < 1e-6) return false;
        long double r1 = -e1.c * static_cast<long double>(h) - e1.d, r2 = -e2.c * static_cast<long double>(h) - e2.d;
        *out = {static_cast<double>((r1 * e2.b - e1.b * r2) / det), static_cast<double>((e1.a * r2 - r1 * e2.a) / det), h};
        return true;
    }
};

bool Kollinear3(const P3& a, const P3& b, const P3& c) {
    double ab = Dist(a, b), bc = Dist(b, c), ac = Dist(a, c);
    return std::fabs(ab + bc - ac) < 1e-6 || std::fabs(ab + ac - bc) < 1e-6 || std::fabs(ac + bc - ab) < 1e-6;
}

// Plan parameter of x along p-q.
double Parameter(const P3& x, const P3& p, const P3& q) {
    if (std::fabs(q.y - p.y) > std::fabs(q.x - p.x)) return (x.y - p.y) / (q.y - p.y);
    if (q.x == p.x) return 0;
    return (x.x - p.x) / (q.x - p.x);
}

double PlanAbstand(const P3& x, const P3& p, const P3& q) {
    double dx = q.x - p.x, dy = q.y - p.y, l = std::hypot(dx, dy);
    if (l == 0) return std::hypot(x.x - p.x, x.y - p.y);
    return std::fabs(-(x.y - p.y) * dx / l + (x.x - p.x) * dy / l);
}

// Line intersection in plan: 1 and the point, 0 collinear, -1 parallel.
int Schnitt(const P3& p1, const P3& p2, const P3& p3, const P3& p4, P3* out) {
    double d1x = p2.x - p1.x, d1y = p2.y - p1.y, d2x = p4.x - p3.x, d2y = p4.y - p3.y;
    double den = d1y * d2x - d1x * d2y;
    if (std::fabs(den) >= 1e-6 * Dist(p1, p2) * Dist(p3, p4)) {
        double s = ((p3.y - p1.y) * d2x - (p3.x - p1.x) * d2y) / den;
        *out = {p1.x + s * d1x, p1.y + s * d1y, p1.z};
        return 1;
    }
    return PlanAbstand(p3, p1, p2) <= 1e-6 ? 0 : -1;
}

bool GleichGerichtetKollinear(const P3& a1, const P3& a2, const P3& b1, const P3& b2) {
    double la = Dist(a1, a2), lb = Dist(b1, b2);
    if (la == 0 || lb == 0) return false;
    double dot = ((a2.x - a1.x) * (b2.x - b1.x) + (a2.y - a1.y) * (b2.y - b1.y)) / (la * lb);
    return std::fabs(dot - 1) <= 1e-6 && PlanAbstand(b1, a1, a2) <= 1e-6;
}

void OhneWiederholung(std::vector<int>& v) {
    std::vector<int> r;
    r.reserve(v.size());
    for (int i : v)
        if (std::find(r.begin(), r.end(), i) == r.end()) r.push_back(i);
    v.swap(r);
}

class Sweep {
public:
    Sweep(Rechnung& r, const std::vector<Profil>& profile) : r_(r), prof_(profile) {}

    int Laufen(const std::vector<int>& polygon) {
        // Equal level starts within 0.01 become one height exactly.
        std::vector<double> gesehen;
        for (Profil& p : prof_)
            for (double& h : p.hoehe) {
                bool treffer = false;
                for (double g : gesehen)
                    if (std::fabs(g - h) <= 0.01) {
                        h = g;
                        treffer = true;
                        break;
                    }
                if (!treffer) gesehen.push_back(h);
            }
        r_.listen.assign(prof_.size(), {});
        auto wurzel = std::make_unique<Knoten>();
        wurzel->v = polygon;
        for (size_t k = 0; k < polygon.size(); ++k) {
            wurzel->neigung.push_back(prof_[k].neigung[0]);
            wurzel->geaendert.push_back(0);
            wurzel->id.push_back({static_cast<int>(k), 0});
        }
        // Depth first, with an explicit stack so that deep roofs cannot exhaust the call stack.
        std::vector<std::unique_ptr<Knoten>> stapel;
        stapel.push_back(std::move(wurzel));
        int schritte = 0;
        while (!stapel.empty()) {
            std::unique_ptr<Knoten> k = std::move(stapel.back());
            stapel.pop_back();
            if (++schritte > g_grenze) {
                g_letzteSchritte = schritte;
                return -1;
            }
            std::vector<std::unique_ptr<Knoten>> kinder;
            int rc = Schicht(*k, &kinder);
            if (rc != 0 && rc != 1) {
                g_letzteSchritte = schritte;
                return rc;
            }
            for (auto it = kinder.rbegin(); it != kinder.rend(); ++it) stapel.push_back(std::move(*it));
        }
        g_letzteSchritte = schritte;
        return 0;
    }

    std::vector<Profil>& Profile() { return prof_; }

private:
    int Schicht(Knoten& k, std::vector<std::unique_ptr<Knoten>>* kinder) {
        const int n = static_cast<int>(k.v.size());
        if (n < 2) return 1;
        std::vector<P3>& pts = r_.pts;
        // 1. Planes and separators.
        std::vector<Eintrag> e;
        e.reserve(2 * n);
        for (int i = 0; i < n; ++i) {
            int a = k.v[i], b = k.v[(i + 1) % n], c = k.v[(i + 2) % n];
            int ebene = -1;
            int rc = r_.EbeneDurchKante(pts[a], pts[b], k.neigung[i], &ebene);
            if (rc != 0) return rc;
            e.push_back({ebene, a, b, k.id[i]});
            if (n > 2 && Kollinear3(pts[a], pts[b], pts[c])) {
                double w1 = std::atan2(pts[a].y - pts[b].y, pts[a].x - pts[b].x);
                double w2 = std::atan2(pts[c].y - pts[b].y, pts[c].x - pts[b].x);
                e.push_back({r_.EbeneSenkrecht(pts[b], (w1 + w2) / 2), b, b, {-1, 1}});
            }
        }
        const int m = static_cast<int>(e.size());
        // 2. Next break above the bottom.
        double top = kKeinTop;
        for (const Eintrag& x : e) {
            if (x.id.art != 0) continue;
            const Profil& p = prof_[x.id.nr];
            for (size_t l = 1; l < p.hoehe.size(); ++l)
                if (p.hoehe[l] > k.unten) {
                    top = std::min(top, p.hoehe[l]);
                    break;
                }
        }
        // 3. Event height.
        double h = top;
        for (int c = 0; c < m; ++c) {
            int a = e[(c + m - 1) % m].ebene, b = e[c].ebene;
            for (int j = 0; j < m; ++j) {
                if (j == c || j == (c + m - 1) % m) continue;
                P3 q;
                if (r_.DreiEbenen(a, b, e[j].ebene, &q) && q.z > k.unten + 1e-6 && q.z < h) h = q.z;
            }
        }
        if (h >= kKeinTop) return 1;
        // 4. Top polygon.
        std::vector<int> ecke(m, -1);
        for (int c = 0; c < m; ++c) {
            P3 q;
            if (r_.EckeAufHoehe(e[(c + m - 1) % m].ebene, e[c].ebene, h, &q)) ecke[c] = r_.Pool(q, 1e-6);
        }
        std::vector<TopKante> top0;
        for (int c = 0; c < m; ++c) {
            if (ecke[c] < 0) continue;
            int d = (c + 1) % m;
            while (ecke[d] < 0 && d != c) d = (d + 1) % m;
            top0.push_back({ecke[c], ecke[d], e[c].id});
        }
        // 5. Faces of the slab.
        for (int i = 0; i < m; ++i) {
            if (e[i].id.art != 0 || ecke[i] < 0 || ecke[(i + 1) % m] < 0) continue;
            Teilflaeche f;
            f.ebene = e[i].ebene;
            f.v = {e[i].ende, ecke[(i + 1) % m], ecke[i], e[i].start};
            OhneWiederholung(f.v);
            if (f.v.size() >= 3) r_.listen[e[i].id.nr].push_back(std::move(f));
        }
        // 6. Cleaning the top polygon.
        TJunctions(top0);
        std::vector<TopKante> top1;
        for (const TopKante& t : top0)
            if (t.start != t.ende) top1.push_back(t);
        std::vector<char> weg(top1.size(), 0);
        for (size_t i = 0; i < top1.size(); ++i) {
            if (weg[i]) continue;
            for (size_t j = i + 1; j < top1.size(); ++j)
                if (!weg[j] && top1[i].start == top1[j].ende && top1[i].ende == top1[j].start) {
                    weg[i] = weg[j] = 1;
                    break;
                }
        }
        std::vector<TopKante> liste;
        for (size_t i = 0; i < top1.size(); ++i)
            if (!weg[i]) liste.push_back(top1[i]);
        // 7. Loops.
        std::vector<std::vector<TopKante>> schleifen;
        bool weiter = true;
        while (weiter) {
            weiter = false;
            for (size_t p = 0; p < liste.size() && !weiter; ++p)
                for (size_t r = 0; r <= p; ++r) {
                    if (liste[p].ende != liste[r].start) continue;
                    bool kette = true;
                    for (size_t q = r; q < p; ++q) kette &= liste[q].ende == liste[q + 1].start;
                    if (!kette) continue;
                    schleifen.emplace_back(liste.begin() + r, liste.begin() + p + 1);
                    liste.erase(liste.begin() + r, liste.begin() + p + 1);
                    weiter = true;
                    break;
                }
        }
        k.top = h;
        if (schleifen.empty()) return 1;
        for (auto& s : schleifen) {
            auto kind = std::make_unique<Knoten>();
            kind->unten = h;
            for (const TopKante& t : s) {
                kind->v.push_back(t.start);
                kind->id.push_back(t.id);
                kind->geaendert.push_back(0);
                kind->neigung.push_back(90);
            }
            Neigungen(*kind, h);
            TrennerEntfernen(*kind);
            GemeinsameNeigung(*kind, h);
            if (kind->v.size() >= 3) kinder->push_back(std::move(kind));
        }
        return 0;
    }

    void TJunctions(std::vector<TopKante>& t) {
        const std::vector<P3>& pts = r_.pts;
        for (size_t i = 0; i < t.size(); ++i) {
            bool geteilt = true;
            while (geteilt) {
                geteilt = false;
                if (t[i].start == t[i].ende) break;
                const P3& a = pts[t[i].start];
                const P3& b = pts[t[i].ende];
                for (size_t j = 0; j < t.size(); ++j) {
                    if (j == i) continue;
                    const P3& v = pts[t[j].start];
                    if (t[j].start == t[i].start || t[j].start == t[i].ende) continue;
                    if (PlanAbstand(v, a, b) > 1e-6) continue;
                    double s = Parameter(v, a, b);
                    if (s <= 1e-6 || s >= 0.999999) continue;
                    TopKante rest{t[j].start, t[i].ende, t[i].id};
                    t[i].ende = t[j].start;
                    t.insert(t.begin() + static_cast<long>(i) + 1, rest);
                    geteilt = true;
                    break;
                }
            }
        }
    }

    void Neigungen(Knoten& k, double h) {
        for (size_t i = 0; i < k.v.size(); ++i) {
            if (k.id[i].art != 0) {
                k.neigung[i] = 90;
                continue;
            }
            Profil& p = prof_[k.id[i].nr];
            double n = p.neigung[0];
            for (size_t l = 1; l < p.hoehe.size(); ++l) {
                if (std::fabs(p.hoehe[l] - h) <= 1e-6) {
                    n = p.neigung[l];
                    p.hoehe[l] = h;
                    k.geaendert[i] = 1;
                    break;
                }
                if (p.hoehe[l] > h) break;
                n = p.neigung[l];
            }
            k.neigung[i] = n;
        }
    }

    void Entfernen(Knoten& k, size_t kante, size_t ecke) {
        k.v.erase(k.v.begin() + static_cast<long>(ecke));
        k.neigung.erase(k.neigung.begin() + static_cast<long>(kante));
        k.geaendert.erase(k.geaendert.begin() + static_cast<long>(kante));
        k.id.erase(k.id.begin() + static_cast<long>(kante));
    }

    // Separators lying in line with a neighbouring edge of the same direction are removed.
    void TrennerEntfernen(Knoten& k) {
        const std::vector<P3>& pts = r_.pts;
        bool weiter = true;
        while (weiter && k.v.size() > 3) {
            weiter = false;
            const size_t n = k.v.size();
            for (size_t j = 0; j < n && !weiter; ++j) {
                size_t a = (j + 1) % n;  // a starts where j ends
                const P3& j1 = pts[k.v[j]];
                const P3& j2 = pts[k.v[a]];
                const P3& a2 = pts[k.v[(a + 1) % n]];
                if (!GleichGerichtetKollinear(j1, j2, j2, a2)) continue;
                if (k.id[a].art == 1) Entfernen(k, a, a), weiter = true;
                else if (k.id[j].art == 1) Entfernen(k, j, a), weiter = true;
            }
        }
    }

    // Runs of edges along one line share a pitch, so that a face does not step where a level of
    // one of them begins.
    void GemeinsameNeigung(Knoten& k, double h) {
        const std::vector<P3>& pts = r_.pts;
        const size_t n = k.v.size();
        std::vector<char> inKette(n, 0);
        for (size_t i = 0; i < n; ++i) {
            if (inKette[i] || k.id[i].art != 0) continue;
            const P3& a1 = pts[k.v[i]];
            const P3& a2 = pts[k.v[(i + 1) % n]];
            std::vector<size_t> kette{i};
            for (size_t j = 0; j < n; ++j) {
                if (j == i || inKette[j] || k.id[j].art != 0) continue;
                const P3& b1 = pts[k.v[j]];
                const P3& b2 = pts[k.v[(j + 1) % n]];
                if (GleichGerichtetKollinear(a1, a2, b1, b2)) kette.push_back(j);
            }
            if (kette.size() < 2) continue;
            for (size_t j : kette) inKette[j] = 1;
            double dx = a2.x - a1.x, dy = a2.y - a1.y;
            std::sort(kette.begin(), kette.end(), [&](size_t p, size_t q) {
                return (pts[k.v[p]].x - a1.x) * dx + (pts[k.v[p]].y - a1.y) * dy <
                       (pts[k.v[q]].x - a1.x) * dx + (pts[k.v[q]].y - a1.y) * dy;
            });
            size_t s = 0;
            while (s < kette.size()) {
                size_t e = s;
                while (e + 1 < kette.size() && k.v[(kette[e] + 1) % n] == k.v[kette[e + 1]]) ++e;
                if (e > s) Lauf(k, std::vector<size_t>(kette.begin() + static_cast<long>(s), kette.begin() + static_cast<long>(e) + 1), h);
                s = e + 1;
            }
        }
    }

    void Setzen(Knoten& k, size_t i, double neigung, double h) {
        k.neigung[i] = neigung;
        Profil& p = prof_[k.id[i].nr];
        size_t l = 0;
        for (size_t q = 0; q < p.hoehe.size(); ++q)
            if (p.hoehe[q] <= h + 1e-6) l = q;
        p.neigung[l] = neigung;
    }

    void Lauf(Knoten& k, const std::vector<size_t>& lauf, double h) {
        std::vector<size_t> markiert;
        for (size_t i : lauf)
            if (k.geaendert[i]) markiert.push_back(i);
        if (markiert.size() == 1) {
            for (size_t i : lauf) Setzen(k, i, k.neigung[markiert[0]], h);
            return;
        }
        // Stretches of unflagged edges (the whole run when none is flagged) take their largest pitch below 90.
        size_t s = 0;
        while (s < lauf.size()) {
            if (k.geaendert[lauf[s]]) {
                ++s;
                continue;
            }
            size_t e = s;
            while (e + 1 < lauf.size() && !k.geaendert[lauf[e + 1]]) ++e;
            if (e > s) {
                double best = -1;
                for (size_t q = s; q <= e; ++q)
                    if (k.neigung[lauf[q]] < 90) best = std::max(best, k.neigung[lauf[q]]);
                if (best >= 0)
                    for (size_t q = s; q <= e; ++q) Setzen(k, lauf[q], best, h);
            }
            s = e + 1;
        }
    }

    Rechnung& r_;
    std::vector<Profil> prof_;
};

// ---- clean-up ------------------------------------------------------------------------------------

bool Spitzen(Teilflaeche& f) {
    std::vector<std::pair<int, int>> stapel;
    const size_t n = f.v.size();
    for (size_t q = n; q-- > 0;) {
        std::pair<int, int> e{f.v[q], f.v[(q + 1) % n]};
        if (e.first == e.second) continue;
        if (!stapel.empty() && stapel.back().first == e.second && stapel.back().second == e.first) {
            stapel.pop_back();
            continue;
        }
        stapel.push_back(e);
    }
    f.v.clear();
    for (auto it = stapel.rbegin(); it != stapel.rend(); ++it) f.v.push_back(it->second);
    if (f.v.size() < 3) f.zustand = -1;
    return f.zustand != -1;
}

void KollineareWeg(Teilflaeche& f, const std::vector<P3>& pts) {
    const size_t n = f.v.size();
    std::vector<char> raus(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const P3& a = pts[f.v[(i + n - 1) % n]];
        const P3& b = pts[f.v[i]];
        const P3& c = pts[f.v[(i + 1) % n]];
        raus[i] = std::fabs(Dist(a, b) + Dist(b, c) - Dist(a, c)) < 1e-6;
    }
    std::vector<int> r;
    for (size_t i = 0; i < n; ++i)
        if (!raus[i]) r.push_back(f.v[i]);
    f.v.swap(r);
    if (f.v.size() < 3) f.zustand = -1;
}

// A absorbs B when B has the edge (x, y) and A the edge (y, x).
bool Aufnehmen(Teilflaeche& a, Teilflaeche& b) {
    const size_t na = a.v.size(), nb = b.v.size();
    for (size_t i = 0; i < na; ++i) {
        int y = a.v[i], x = a.v[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            if (b.v[j] != x || b.v[(j + 1) % nb] != y) continue;
            std::vector<int> neu;
            for (size_t q = 0; q <= i; ++q) neu.push_back(a.v[q]);
            for (size_t q = 2; q < nb; ++q) neu.push_back(b.v[(j + q) % nb]);
            for (size_t q = i + 1; q < na; ++q) neu.push_back(a.v[q]);
            a.v.swap(neu);
            b.zustand = -1;
            b.v.clear();
            return true;
        }
    }
    return false;
}

void TJunctionsFlaechen(std::vector<std::vector<Teilflaeche>>& listen, const std::vector<P3>& pts) {
    std::vector<Teilflaeche*> alle;
    for (auto& l : listen)
        for (Teilflaeche& f : l)
            if (f.zustand != -1) alle.push_back(&f);
    for (Teilflaeche* a : alle) {
        bool neu = true;
        while (neu) {
            neu = false;
            for (size_t i = 0; i < a->v.size() && !neu; ++i) {
                int p = a->v[i], q = a->v[(i + 1) % a->v.size()];
                for (Teilflaeche* b : alle) {
                    if (b->ebene != a->ebene) continue;
                    for (int v : b->v) {
                        if (v == p || v == q) continue;
                        if (std::fabs(Dist(pts[p], pts[v]) + Dist(pts[v], pts[q]) - Dist(pts[p], pts[q])) > 1e-6) continue;
                        if (std::find(a->v.begin(), a->v.end(), v) != a->v.end()) continue;
                        a->v.insert(a->v.begin() + static_cast<long>(i) + 1, v);
                        neu = true;
                        break;
                    }
                    if (neu) break;
                }
            }
        }
    }
}

void Nachbearbeiten(Rechnung& r, size_t kantenListen) {
    std::vector<std::vector<Teilflaeche>>& listen = r.listen;
    TJunctionsFlaechen(listen, r.pts);
    for (auto& l : listen) {
        bool weiter = true;
        while (weiter) {
            weiter = false;
            for (size_t i = 0; i < l.size() && !weiter; ++i)
                for (size_t j = i + 1; j < l.size() && !weiter; ++j)
                    if (l[i].zustand != -1 && l[j].zustand != -1 && l[i].ebene == l[j].ebene && Aufnehmen(l[i], l[j]))
                        weiter = true;
        }
    }
    for (size_t li = 0; li < listen.size(); ++li) {
        bool weiter = true;
        while (weiter) {
            weiter = false;
            for (Teilflaeche& a : listen[li]) {
                if (a.zustand == -1) continue;
                for (size_t lj = li + 1; lj < listen.size() && !weiter; ++lj)
                    for (Teilflaeche& b : listen[lj])
                        if (b.zustand != -1 && b.ebene == a.ebene && Aufnehmen(a, b)) {
                            Spitzen(a);
                            weiter = true;
                            break;
                        }
                if (weiter) break;
            }
        }
    }
    for (auto& l : listen)
        for (Teilflaeche& f : l) {
            if (f.zustand == -1) continue;
            if (!Spitzen(f)) continue;
            OhneWiederholung(f.v);
            KollineareWeg(f, r.pts);
        }
    // Only the faces of the contour edges' lists remain; points closer than 0.01 become one.
    listen.resize(kantenListen);
    Rechnung neu;
    for (auto& l : listen) {
        std::vector<Teilflaeche> bleiben;
        for (Teilflaeche& f : l) {
            if (f.zustand == -1 || std::fabs(r.ebenen[f.ebene].c) < 0.001) continue;
            for (int& v : f.v) v = neu.Pool(r.pts[v], 0.01);
            OhneWiederholung(f.v);
            if (f.v.size() > 2) bleiben.push_back(std::move(f));
        }
        l.swap(bleiben);
    }
    r.pts.swap(neu.pts);
}

// ---- gable runs ----------------------------------------------------------------------------------

struct Giebelflaeche {
    int kante;
    std::vector<int> v;
};

// Edges with a pitch of 0 or less are gable runs: the eaves on both sides are extended over them.
int GiebelfolgenAufloesen(Rechnung& r, const std::vector<int>& poly, const std::vector<Profil>& prof,
                          std::vector<int>* redPoly, std::vector<Profil>* redProf, std::vector<int>* redNr,
                          std::vector<Giebelflaeche>* giebel) {
    const int n = static_cast<int>(poly.size());
    auto istGiebel = [&](int i) { return prof[i].neigung[0] <= 0; };
    int erste = -1;
    for (int i = 0; i < n && erste < 0; ++i)
        if (!istGiebel(i)) erste = i;
    if (erste < 0) return -1;
    bool keine = true;
    for (int i = 0; i < n; ++i) keine &= !istGiebel(i);
    if (keine) {
        *redPoly = poly;
        *redProf = prof;
        for (int i = 0; i < n; ++i) redNr->push_back(i);
        return 0;
    }
    std::vector<P3>& pts = r.pts;
    int ersatzStart = -1;  // the meeting point that replaces the start of the next eave
    for (int s = 0; s < n;) {
        int e1 = (erste + s) % n;
        redPoly->push_back(ersatzStart >= 0 ? ersatzStart : poly[e1]);
        ersatzStart = -1;
        redProf->push_back(prof[e1]);
        redNr->push_back(e1);
        int z = s + 1;
        std::vector<int> lauf{poly[(e1 + 1) % n]};
        int mE1 = 0;
        while (z < n && istGiebel((erste + z) % n)) {
            int g = (erste + z) % n;
            if (static_cast<int>(-prof[g].neigung[0] - 1) == e1) ++mE1;
            lauf.push_back(poly[(g + 1) % n]);
            ++z;
        }
        if (z == s + 1) {
            s = z;
            continue;
        }
        int e2 = (erste + z) % n;
        int eb1 = -1, eb2 = -1;
        int rc = r.EbeneDurchKante(pts[poly[e1]], pts[poly[(e1 + 1) % n]], prof[e1].neigung[0], &eb1);
        if (rc == 0) rc = r.EbeneDurchKante(pts[poly[e2]], pts[poly[(e2 + 1) % n]], prof[e2].neigung[0], &eb2);
        if (rc != 0) return rc;
        const P3 p0 = pts[poly[e1]], p1 = pts[poly[(e1 + 1) % n]], p2 = pts[poly[e2]], p3 = pts[poly[(e2 + 1) % n]];
        P3 x;
        int art = Schnitt(p0, p1, p2, p3, &x);
        int ersatz = -1;
        if (art < 0) return -1;
        if (art == 0) {
            const P3& rp = pts[lauf[static_cast<size_t>(mE1)]];
            double dx = p3.x - p0.x, dy = p3.y - p0.y, l2 = dx * dx + dy * dy;
            double t = l2 > 0 ? ((rp.x - p0.x) * dx + (rp.y - p0.y) * dy) / l2 : 0;
            if (t < -1e-6 || t > 1.000001) return -1;
            int f = r.Pool({p0.x + t * dx, p0.y + t * dy, p0.z}, 1e-6);
            ersatz = f;
            Giebelflaeche g1{e1, {}}, g2{e2, {}};
            for (int q = 0; q <= mE1; ++q) g1.v.push_back(lauf[q]);
            g1.v.push_back(f);
            for (size_t q = static_cast<size_t>(mE1); q < lauf.size(); ++q) g2.v.push_back(lauf[q]);
            g2.v.push_back(f);
            giebel->push_back(g1);
            giebel->push_back(g2);
        } else {
            int xi = r.Pool(x, 1e-6);
            ersatz = xi;
            lauf.push_back(xi);
            double t1 = Parameter(pts[xi], p0, p1);
            if (t1 < 1e-6) return -1;
            if (t1 < 1.000001) {
                giebel->push_back({e2, lauf});
            } else {
                double t2 = Parameter(pts[xi], p3, p2);
                if (t2 < 1e-6) return -1;
                if (t2 < 1.000001) {
                    giebel->push_back({e1, lauf});
                } else {
                    const Ebene& a = r.ebenen[eb1];
                    const Ebene& b = r.ebenen[eb2];
                    P3 d{a.b * b.c - a.c * b.b, a.c * b.a - a.a * b.c, 0};
                    P3 xe{pts[xi].x + d.x, pts[xi].y + d.y, 0};
                    for (size_t q = 0; q + 2 < lauf.size(); ++q) {
                        P3 y;
                        if (Schnitt(pts[xi], xe, pts[lauf[q]], pts[lauf[q + 1]], &y) != 1) continue;
                        double t = Parameter(y, pts[lauf[q]], pts[lauf[q + 1]]);
                        if (t < -1e-6 || t > 1.000001) continue;
                        int yi = r.Pool(y, 1e-6);
                        Giebelflaeche g1{e1, {}}, g2{e2, {}};
                        for (size_t u = 0; u <= q; ++u) g1.v.push_back(lauf[u]);
                        g1.v.push_back(yi);
                        g1.v.push_back(xi);
                        g2.v.push_back(yi);
                        for (size_t u = q + 1; u < lauf.size(); ++u) g2.v.push_back(lauf[u]);
                        giebel->push_back(g1);
                        giebel->push_back(g2);
                        break;
                    }
                }
            }
        }
        // The start of E2 becomes the meeting point (the first point when the run wraps past the start).
        if (z >= n) (*redPoly)[0] = ersatz;
        else ersatzStart = ersatz;
        s = z;
    }
    // Repeated points leave the reduced polygon (with the edges that start there).
    for (size_t i = 0; i < redPoly->size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if ((*redPoly)[i] == (*redPoly)[j]) {
                redPoly->erase(redPoly->begin() + static_cast<long>(i));
                redProf->erase(redProf->begin() + static_cast<long>(i));
                redNr->erase(redNr->begin() + static_cast<long>(i));
                --i;
                break;
            }
    for (Giebelflaeche& g : *giebel) OhneWiederholung(g.v);
    return 0;
}
}  // namespace dfb

void DachflaechenberechnungSchrittgrenze(int32_t grenze) { dfb::g_grenze = grenze > 0 ? grenze : 200000; }
int32_t DachflaechenberechnungLetzteSchritte() { return dfb::g_letzteSchritte; }

void DachflaechenlisteFreigeben(Dachflaechenliste* liste) {
    if (!liste) return;
    for (int32_t i = 0; liste->flaechen && i < liste->anzahl; ++i) delete[] liste->flaechen[i].punkte;
    delete[] liste->flaechen;
    liste->flaechen = nullptr;
    liste->anzahl = 0;
}

namespace dfb {
int Rechnen(KonturMitKnicken* ein, Dachflaechenliste* aus) {
    const int n = ein->n;
    if (n < 3 || !ein->ecken) return 1;
    KonturEcke* k = ein->ecken;
    // 1. Counter-clockwise.
    double flaeche = 0;
    for (int i = 0; i < n; ++i) flaeche += k[i].x * k[(i + 1) % n].y - k[i].y * k[(i + 1) % n].x;
    if (flaeche < 0) {
        std::vector<KonturEcke> alt(k, k + n);
        for (int i = 0; i < n; ++i) {
            const KonturEcke& p = alt[(n - i) % n];
            const KonturEcke& s = alt[(n - i - 1 + n) % n];
            k[i].x = p.x;
            k[i].y = p.y;
            k[i].spare = p.spare;
            k[i].anzahl = s.anzahl;
            k[i].stufen = s.stufen;
        }
        for (int i = 0; i < n; ++i)
            for (int l = 0; l < k[i].anzahl; ++l)
                if (k[i].stufen[l].Stufentyp == 2) {
                    int rr = static_cast<int>(k[i].stufen[l].Stufenneigung);
                    k[i].stufen[l].Stufenneigung = ((n - rr - 1) % n + n) % n;
                }
    }
    // 2. Base height.
    double h0 = 1e300;
    for (int i = 0; i < n; ++i)
        if (k[i].anzahl > 0 && k[i].stufen[0].Stufentyp == 1) h0 = std::min(h0, k[i].stufen[0].Starthoehe);
    if (h0 >= 1e299) return 1;
    auto istGiebelRef = [&](int i) { return k[i].anzahl > 0 && k[i].stufen[0].Stufentyp == 2; };
    for (int i = 0; i < n; ++i) {
        if (istGiebelRef(i)) continue;
        for (int l = 0; l < k[i].anzahl; ++l) k[i].stufen[l].Starthoehe -= h0;
        if (k[i].anzahl > 0) {
            Knickstufe& s = k[i].stufen[0];
            if (std::fabs(s.Stufenneigung - 90) <= 0.001) s.Starthoehe = 0;
            if (std::fabs(s.Starthoehe) < 0.001) s.Starthoehe = 0;
        }
    }
    // 3. Working polygon and profiles.
    Rechnung r;
    std::vector<int> poly;
    std::vector<Profil> prof(n);
    for (int i = 0; i < n; ++i) {
        int idx = r.Pool({k[i].x, k[i].y, 0}, 0.01);
        if (idx != i) return -9;
        poly.push_back(idx);
        if (k[i].anzahl < 1) return -1;
        if (istGiebelRef(i)) {
            prof[i].hoehe.push_back(0);
            prof[i].neigung.push_back(-(k[i].stufen[0].Stufenneigung + 1));
            continue;
        }
        if (k[i].stufen[0].Starthoehe > 1e-6) prof[i].hoehe.push_back(0), prof[i].neigung.push_back(90);
        for (int l = 0; l < k[i].anzahl; ++l) {
            prof[i].hoehe.push_back(k[i].stufen[l].Starthoehe);
            prof[i].neigung.push_back(k[i].stufen[l].Stufenneigung);
        }
    }
    // 4. Gable runs.
    std::vector<int> redPoly, redNr;
    std::vector<Profil> redProf;
    std::vector<Giebelflaeche> giebel;
    int rc = GiebelfolgenAufloesen(r, poly, prof, &redPoly, &redProf, &redNr, &giebel);
    if (rc != 0) return rc;
    if (redPoly.size() < 3) return -1;
    // 5. Sweep and clean-up.
    Sweep sweep(r, redProf);
    rc = sweep.Laufen(redPoly);
    if (rc != 0) return rc;
    const size_t kantenListen = r.listen.size();
    for (const Giebelflaeche& g : giebel) {
        if (std::find(redNr.begin(), redNr.end(), g.kante) == redNr.end() || g.v.size() < 3) continue;
        int eb = -1;
        int e2 = (g.kante + 1) % n;
        if (r.EbeneDurchKante(r.pts[poly[g.kante]], r.pts[poly[e2]], prof[g.kante].neigung[0], &eb) != 0) continue;
        const Ebene& e = r.ebenen[eb];
        if (std::fabs(e.c) < 1e-6) continue;
        Teilflaeche f;
        f.ebene = eb;
        for (int v : g.v) {
            P3 p = r.pts[v];
            p.z = -(e.a * p.x + e.b * p.y + e.d) / e.c;
            f.v.push_back(r.Pool(p, 1e-6));
        }
        r.listen.emplace_back();
        r.listen.back().push_back(std::move(f));
    }
    Nachbearbeiten(r, kantenListen);
    // 6. Output.
    int32_t anzahl = 0;
    for (const auto& l : r.listen) anzahl += static_cast<int32_t>(l.size());
    aus->anzahl = 0;
    aus->flaechen = anzahl > 0 ? new Dachflaeche3D[anzahl]() : nullptr;
    for (size_t red = 0; red < r.listen.size(); ++red)
        for (size_t f = 0; f < r.listen[red].size(); ++f) {
            const Teilflaeche& t = r.listen[red][f];
            Dachflaeche3D& d = aus->flaechen[aus->anzahl++];
            d.anzahl = static_cast<int32_t>(t.v.size());
            d.punkte = new double[t.v.size() * 3];
            for (size_t q = 0; q < t.v.size(); ++q) {
                d.punkte[3 * q] = r.pts[t.v[q]].x;
                d.punkte[3 * q + 1] = r.pts[t.v[q]].y;
                d.punkte[3 * q + 2] = r.pts[t.v[q]].z + h0;
            }
            d.Kante = redNr[red];
            d.Stufe = static_cast<int32_t>(f);
        }
    // 7. Link the levels to their faces.
    for (int i = 0; i < n; ++i)
        for (int l = 0; l < k[i].anzahl; ++l) {
            Knickstufe& s = k[i].stufen[l];
            s.Flaechennummer = -1;
            if (s.Stufentyp == 2 || std::fabs(s.Stufenneigung - 90) <= 0.001) continue;
            for (int32_t q = 0; q < aus->anzahl; ++q)
                if (aus->flaechen[q].Kante == i && aus->flaechen[q].Stufe == l) s.Flaechennummer = q;
        }
    for (int i = 0; i < n; ++i)
        if (istGiebelRef(i)) {
            int rr = static_cast<int>(k[i].stufen[0].Stufenneigung);
            if (rr >= 0 && rr < n && k[rr].anzahl > 0) k[i].stufen[0].Flaechennummer = k[rr].stufen[0].Flaechennummer;
        }
    // 8. Heights back.
    for (int i = 0; i < n; ++i)
        if (!istGiebelRef(i))
            for (int l = 0; l < k[i].anzahl; ++l) k[i].stufen[l].Starthoehe += h0;
    return 0;
}
}  // namespace dfb

int Dachflaechenberechnung(KonturMitKnicken* eingabe, Dachflaechenliste* ausgabe) {
    if (!eingabe || !ausgabe) return 0;
    ausgabe->anzahl = 0;
    ausgabe->flaechen = nullptr;
    try {
        int rc = dfb::Rechnen(eingabe, ausgabe);
        if (rc != 0) {
            DachflaechenlisteFreigeben(ausgabe);
            return 0;
        }
        return 1;
    } catch (const std::bad_alloc&) {
        DachflaechenlisteFreigeben(ausgabe);
        return 0;
    }
}
