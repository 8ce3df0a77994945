// The free-form stair's stringers and standard balustrade in 3D: bands above the side profiles
// (smoothed as cardinal splines and flattened), balusters set out evenly, rails, handrail, start,
// end and corner posts.
#include <windows.h>

#include <gdiplus.h>

#include <cmath>

#include "Orbi3D.h"
#include "OvUtilGfx.h"

namespace orbi {
namespace orbi3d_detail {

float AddWandQuad(kvareaobjtyp* b, Materialien& m, float z, float dz, Point2 P0, Point2 P1, float s,
                  const Matrix4* transform, bool flip, bool ohneTextur, const TexturLage& t) {
    const float L = Abstand(P0, P1);
    if (L < 1e-4f) return s + L;
    kvareaptyp v[4];
    if (transform) {
        // Divided by w only where the transform is projective there.
        auto ecke = [&](Point2 p, float h) {
            const float* a = transform->m;
            const float w = p.x * a[3] + p.y * a[7] + h * a[11] + a[15];
            const float k = w == 0 ? 1.0f : 1.0f / w;
            return kvareaptyp{(p.x * a[0] + p.y * a[4] + h * a[8] + a[12]) * k,
                              (p.x * a[1] + p.y * a[5] + h * a[9] + a[13]) * k,
                              (p.x * a[2] + p.y * a[6] + h * a[10] + a[14]) * k, 0, 0};
        };
        const kvareaptyp u0 = ecke(P0, z), u1 = ecke(P1, z), o1 = ecke(P1, z + dz), o0 = ecke(P0, z + dz);
        if (flip) v[0] = u0, v[1] = u1, v[2] = o1, v[3] = o0;
        else v[0] = o0, v[1] = o1, v[2] = u1, v[3] = u0;
    } else {
        const TexturLage keine;
        if (flip) {
            v[0] = Ecke(P0, z + dz, 0, 0, keine), v[1] = Ecke(P1, z + dz, 0, 0, keine);
            v[2] = Ecke(P1, z, 0, 0, keine), v[3] = Ecke(P0, z, 0, 0, keine);
        } else {
            v[0] = Ecke(P0, z, 0, 0, keine), v[1] = Ecke(P1, z, 0, 0, keine);
            v[2] = Ecke(P1, z + dz, 0, 0, keine), v[3] = Ecke(P0, z + dz, 0, 0, keine);
        }
    }
    // The texture runs on from the face before, by corner index whichever way the face is turned.
    if (!ohneTextur) {
        t.Abbilden(s, 0, v[0].u, v[0].v), t.Abbilden(s + L, 0, v[1].u, v[1].v);
        t.Abbilden(s + L, dz, v[2].u, v[2].v), t.Abbilden(s, dz, v[3].u, v[3].v);
    }
    kvAreaObjAddQuad(b, 0, &v[0], &v[1], &v[2], &v[3], 1, m.Nimm(3), nullptr);
    return s + L;
}

float AddQuadZweitziel(OrbiZweitziel* ziel, Point2 P, Point2 A, float h0, float h1, float h2, float h3, float s,
                       bool hoehenTextur) {
    const float L = Abstand(P, A);
    if (L < 1e-4f || !ziel) return s + L;
    const TexturLage keine;
    const kvareaptyp v[4] = {Ecke(P, h0, s, hoehenTextur ? h0 : P.y, keine), Ecke(A, h1, s + L, hoehenTextur ? h1 : A.y, keine),
                             Ecke(A, h3, s + L, hoehenTextur ? h3 : A.y, keine), Ecke(P, h2, s, hoehenTextur ? h2 : P.y, keine)};
    ziel->AddQuad(v);
    return s + L;
}

namespace {

// A point of a band outline in its plane: along the chord and up; a break ends a curve piece.
struct Ebenpunkt {
    float s = 0, z = 0;
    bool bruch = false;
};

// The plane of a profile's chord: origin at its first point, axis along it in plan.
struct Ebene {
    Point2 o, h;
    explicit Ebene(const std::vector<OrbiProfilPnt>& p)
        : o{p.front().oben.x, p.front().oben.y},
          h(EinheitZwischen(o, {p.back().oben.x, p.back().oben.y})) {}
    float S(const Point3& q) const { return Skalar(Point2{q.x, q.y} - o, h); }
    Point2 Plan(float s, float quer) const { return o + h * s + LinksNormale(h) * quer; }
    // (along, up, across) of the plane into the engine's (x, -height, y).
    Matrix4 Transform() const {
        const Point2 n = LinksNormale(h);
        Matrix4 a;
        a.m[0] = h.x, a.m[2] = h.y;
        a.m[5] = -1;
        a.m[8] = n.x, a.m[10] = n.y;
        a.m[12] = o.x, a.m[14] = o.y, a.m[15] = 1;
        return a;
    }
};

// Drops points that lie on the line through their neighbours: a face's triangles would leave
// them as T-junctions against the rim.
void OhneGerade(std::vector<Point2>& p) {
    for (bool weiter = true; weiter && p.size() > 3;) {
        weiter = false;
        for (size_t i = 0; i < p.size() && p.size() > 3; ++i) {
            const Point2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            const float l1 = Abstand(a, b), l2 = Abstand(b, c);
            if (l1 < 1e-6f || l2 < 1e-6f || std::fabs(Kreuz(b - a, c - b)) < 1e-6f * l1 * l2) {
                p.erase(p.begin() + std::ptrdiff_t(i));
                weiter = true;
            }
        }
    }
}

// Cardinal splines of tension 0.5 through each piece, flattened to 0.01.
// spannung 0 joins the points by straight lines.
bool Glaetten(const std::vector<Ebenpunkt>& p, bool geschlossen, float spannung, std::vector<Point2>& out) {
    out.clear();
    if (p.size() < 2) return false;
    gdiPlusInit();
    Gdiplus::GraphicsPath pfad;
    std::vector<Gdiplus::PointF> stueck;
    auto ende = [&] {
        if (stueck.size() >= 3) pfad.AddCurve(stueck.data(), INT(stueck.size()), spannung);
        else if (stueck.size() == 2) pfad.AddLine(stueck[0], stueck[1]);
        stueck.clear();
    };
    for (size_t i = 0; i < p.size(); ++i) {
        stueck.emplace_back(p[i].s, p[i].z);
        if (p[i].bruch && i + 1 < p.size()) {
            ende();
            stueck.emplace_back(p[i].s, p[i].z);
        }
    }
    ende();
    if (geschlossen) pfad.CloseFigure();
    if (pfad.Flatten(nullptr, 0.01f) != Gdiplus::Ok) return false;
    const INT n = pfad.GetPointCount();
    if (n <= 0 || n > 8000) return false;
    std::vector<Gdiplus::PointF> pts(static_cast<size_t>(n));
    pfad.GetPathPoints(pts.data(), n);
    for (const Gdiplus::PointF& q : pts) {
        const Point2 x{q.X, q.Y};
        if (out.empty() || Laenge2(x - out.back()) > 1e-12f) out.push_back(x);
    }
    if (out.size() > 1 && Laenge2(out.front() - out.back()) <= 1e-12f) out.pop_back();
    if (geschlossen) OhneGerade(out);
    return out.size() >= 2;
}

// One edge of the band, its heights limited, with break points where it crosses a limit.
void Kante(const Ebene& e, const std::vector<OrbiProfilPnt>& prof, bool rueckwaerts, float versatz, float grenze,
           bool unten, std::vector<Ebenpunkt>& out) {
    auto begrenzt = [&](float z) { return unten ? (z < grenze ? grenze : z) : (z > grenze ? grenze : z); };
    const size_t n = prof.size();
    Ebenpunkt vorher;
    float rohVorher = 0;
    for (size_t k = 0; k < n; ++k) {
        const OrbiProfilPnt& q = prof[rueckwaerts ? n - 1 - k : k];
        const float roh = q.oben.z + versatz;
        Ebenpunkt x{e.S(q.oben), begrenzt(roh), q.bPodest != 0};
        if (k > 0) {
            const bool a = unten ? rohVorher < grenze : rohVorher > grenze;
            const bool b = unten ? roh < grenze : roh > grenze;
            if (a != b && roh != rohVorher) {
                const float t = (grenze - rohVorher) / (roh - rohVorher);
                out.push_back({vorher.s + (x.s - vorher.s) * t, grenze, true});
            }
        }
        out.push_back(x);
        vorher = x;
        rohVorher = roh;
    }
}

void Flaeche(kvareaobjtyp* b, const matTyp* mat, std::vector<kvareaptyp>& ring, bool umgekehrt) {
    kvareaptyp* r = ring.data();
    int32_t n = umgekehrt ? -int32_t(ring.size()) : int32_t(ring.size());
    const kvareapoltyp pol{1, &r, &n};
    kvAreaObjAddPol(b, 0, &pol, 1, mat, nullptr);
}

int32_t BandMaterial(int32_t art) { return art == 4 ? 4 : (art == 5 ? 5 : 0); }

}  // namespace

void AddProfilBand(kvareaobjtyp* b, Materialien& m, const std::vector<OrbiProfilPnt>& oben,
                   const std::vector<OrbiProfilPnt>* unten, const BandWerte& w, const TexturLage& t) {
    if (oben.size() < 2) return;
    const std::vector<OrbiProfilPnt>& u = unten && unten->size() >= 2 ? *unten : oben;
    const Ebene e(oben);
    std::vector<Ebenpunkt> umriss;
    Kante(e, u, false, w.a - w.besteckUnten - w.t1, w.tiefste, true, umriss);
    umriss.back().bruch = true;
    Kante(e, oben, true, w.b + w.besteckOben, w.hoechste, false, umriss);
    umriss.back().bruch = true;
    std::vector<Point2> flach;
    if (!Glaetten(umriss, true, 0.5f, flach) || flach.size() < 3) return;
    const matTyp* mat = m.Nimm(BandMaterial(w.art));
    std::vector<kvareaptyp> vorn, hinten;
    for (const Point2& p : flach) {
        vorn.push_back(Ecke(e.Plan(p.x, w.seite), p.y, p.x, p.y, t));
        hinten.push_back(Ecke(e.Plan(p.x, w.seite + w.dicke), p.y, p.x, p.y, t));
    }
    Flaeche(b, mat, vorn, false);
    Flaeche(b, mat, hinten, true);
    const Matrix4 ebene = e.Transform();
    float s = 0;
    for (size_t i = 0; i < flach.size(); ++i)
        s = AddWandQuad(b, m, w.seite, w.dicke, flach[i], flach[(i + 1) % flach.size()], s, &ebene, true, false, t);
}

bool ProfilKurve(const std::vector<OrbiProfilPnt>& p, std::vector<Point3>& out) {
    out.clear();
    if (p.size() < 2) return false;
    const Ebene e(p);
    std::vector<Ebenpunkt> pts;
    for (const OrbiProfilPnt& q : p) pts.push_back({e.S(q.oben), q.oben.z, q.bPodest != 0});
    std::vector<Point2> flach;
    if (!Glaetten(pts, false, 0.5f, flach)) return false;
    for (const Point2& q : flach) {
        const Point2 x = e.Plan(q.x, 0);
        out.push_back({x.x, x.y, q.y});
    }
    return true;
}

void SetOutEvenly(std::vector<Point3>& row, float x) {
    if (x == 0 || row.size() < 2) return;
    const Point3 a = row.front();
    auto plan = [&](const Point3& q) { return Abstand({a.x, a.y}, {q.x, q.y}); };
    const float L = plan(row.back());
    std::vector<Point3> out;
    if (L >= x) {
        const float c = std::floor(L / x), abst = L / c;
        size_t j = 1;
        for (int k = 1; float(k) * abst < L - 1e-4f && k < 100000; ++k) {
            const float ziel = float(k) * abst;
            while (j < row.size() && plan(row[j]) < ziel) ++j;
            if (j >= row.size()) break;
            const Point3 v = row[j - 1], n = row[j];
            const float dv = plan(v), dn = plan(n);
            const float f = dn > dv ? (ziel - dv) / (dn - dv) : 0;
            out.push_back(v + (n - v) * f);
        }
    }
    row = out;
}

std::vector<float> SchienenOberkanten(const OrbiWerte& v) {
    std::vector<float> tops;
    if (v.SBZwischenElementeDist == 0) return tops;
    const float z0 = v.SubType != 0 ? 0.09f : 0.0f, F = v.SBHoehe - v.SBHandlaufH;
    const float r = std::floor((F - z0) / v.SBZwischenElementeDist);
    if (!(r >= 1) || r > 1000) return tops;
    const float s = (F - z0) / r;
    for (float top = z0 + s + v.SBZwischenElementeH / 2; top < F && tops.size() < 1000; top += s) tops.push_back(top);
    return tops;
}

namespace {

void AddPfosten(const OrbiWerte& v, kvareaobjtyp* b, Materialien& m, const OrbiProfilPnt& p, Point2 richtung,
                float zVersatz, float einzug, bool rechts, bool ende, const TexturLage& t) {
    const float B = v.SBAnAusPfostenB, T = v.SBAnAusPfostenH;
    const Point2 d = Einheit(richtung), n = LinksNormale(d), q{p.oben.x, p.oben.y};
    Point2 s = rechts ? q + n * (einzug - B) + n * 0.001f : q - n * einzug - n * 0.001f;
    s += d * (ende ? 0.001f : -0.001f);
    if (ende) s -= d * T;
    const float boden = v.NivUntenAuto ? 0.0f : v.NivUnten;
    float unten = p.oben.z + zVersatz;
    if (boden > unten) unten = boden;
    AddPrisma(b, m, 7, {s, s + d * T, s + d * T + n * B, s + n * B}, {}, {}, unten, p.oben.z + v.SBHoehe + 0.05f, t,
              true);
}

bool Seite(const OrbiWerte& v, const OrbiSeitenProfil& p) { return p.bRechts ? v.SBRechts != 0 : v.SBLinks != 0; }

Point2 Sehne(const OrbiSeitenProfil& p) {
    return {p.Pnts.back().oben.x - p.Pnts.front().oben.x, p.Pnts.back().oben.y - p.Pnts.front().oben.y};
}

bool Brauchbar(const OrbiSeitenProfil& p) { return p.Pnts.size() >= 2 && Laenge2(Sehne(p)) > 1e-8f; }

void Eckpfosten(const OrbiStairConstr& c, const std::vector<OrbiSeitenProfil>& pr, const OrbiWerte& v,
                const std::vector<Point2>& k, float pz, float frei, kvareaobjtyp* b, Materialien& m,
                const TexturLage& t) {
    const size_t n = k.size();
    for (size_t i = 0; i < n && i < pr.size(); ++i) {
        const size_t ip = i == 0 ? n - 1 : i - 1;
        if (pr[i].Pnts.empty() || pr[ip].Pnts.empty() || !Seite(v, pr[i])) continue;
        const Point2 K = k[i], P = k[ip], N = k[(i + 1) % n];
        const float z = pr[i].bRechts ? pr[i].Pnts.front().oben.z : pr[ip].Pnts.front().oben.z;
        float w1 = v.SBZwischenPfostenB, w2 = v.SBZwischenPfostenH;
        if (!pr[i].bRechts) std::swap(w1, w2);
        const Point2 s = EinheitZwischen(K, N), q = EinheitZwischen(K, P);
        const Point2 ns = RechtsNormale(s), nq = LinksNormale(q);
        Point2 tt = ns + nq;
        const bool gedreht = Skalar(tt, q) > 0;
        if (gedreht) tt = -tt;
        float a1, a2;
        Point2 C, J;
        if (!LinienSchnittGenau(K, K + tt, K - nq * frei, P - nq * frei, a1, a2, C)) continue;
        const Point2 E = C + nq * w1, H = C + ns * w2;
        if (!LinienSchnittGenau(E, E + q, H, H + s, a1, a2, J)) continue;
        const std::vector<Point2> plan =
            gedreht ? std::vector<Point2>{J, J - ns * w2, C, J - nq * w1} : std::vector<Point2>{C, E, J, H};
        AddPrisma(b, m, 7, plan, {}, {}, z + pz, z + v.SBHoehe, t, false);
    }
    (void)c;
}

}  // namespace

void Gelaender(const OrbiStairConstr& c, const OrbiStepResult& r, const OrbiWerte& v, int32_t part, float hub,
               float frei, kvareaobjtyp* b, Materialien& m, const TexturLage& t) {
    const auto& pr = r.innen;
    for (const OrbiSeitenProfil& p : pr) {
        if (part == 7 || !Brauchbar(p) || !Seite(v, p)) continue;
        const Point2 d = Einheit(Sehne(p));
        if (part == 4 && v.SBZwischenElementeB != 0 && v.SBZwischenElementeH != 0) {
            if (v.SBSubtype == 0) {
                std::vector<Point3> pos;
                if (!ProfilKurve(p.Pnts, pos)) continue;
                SetOutEvenly(pos, v.SBZwischenElementeDist);
                const Point2 e = RechtsNormale(d);
                const float basis = (v.SBHandlaufB - v.SBZwischenElementeB) / 2;
                const float w = p.bRechts ? basis - frei : basis - v.SBHandlaufB + frei;
                const float B = v.SBZwischenElementeB, H = v.SBZwischenElementeH;
                for (const Point3& x : pos) {
                    const Point2 q = Point2{x.x, x.y} + e * w;
                    const float z = x.z + (v.SubType != 0 ? 0.085f : 0.0f);
                    AddPrisma(b, m, 4, {q, q + e * B, q + e * B + d * H, q + d * H}, {}, {}, z, z + v.SBHoehe - 0.005f,
                              t, true);
                }
            } else if (v.SBSubtype == 1) {
                for (float top : SchienenOberkanten(v)) {
                    BandWerte w;
                    w.a = top - v.SBZwischenElementeH;
                    w.b = top;
                    w.seite = p.bRechts ? frei - v.SBZwischenElementeB : -frei;
                    w.dicke = v.SBZwischenElementeB;
                    w.art = 4;
                    AddProfilBand(b, m, p.Pnts, nullptr, w, t);
                }
            }
        }
        if (part == 5) {
            BandWerte w;
            w.seite = p.bRechts ? frei - v.SBHandlaufB : -frei;
            w.dicke = v.SBHandlaufB;
            w.art = 5;
            if (v.SBHandlaufB != 0 && v.SBHandlaufH != 0) {
                w.a = v.SBHoehe - v.SBHandlaufH;
                w.b = v.SBHoehe;
                AddProfilBand(b, m, p.Pnts, nullptr, w, t);
            }
            if (v.SubType != 0 && v.SBSubtype != 3 && v.SBSubtype != 4) {
                w.a = 0.08f;
                w.b = 0.09f;
                AddProfilBand(b, m, p.Pnts, nullptr, w, t);
            }
        }
    }
    if (part != 7 || v.SBSubtype == 3) return;
    const OrbiStairModel& md = c.Model;
    const float h = v.AnzSteig > 0 ? (md.fZOben - md.fZUnten) / float(v.AnzSteig) : 0.0f;
    const float pz = -h - v.StufenStaerke - v.BesteckMassUnten - hub;
    const std::vector<Point2>& k = md.Kontur;  // the construction's copy carries the outline edits
    const int32_t n = int32_t(pr.size());
    if (n == 0) return;
    auto at = [&](int32_t i) -> const OrbiSeitenProfil& { return pr[size_t(((i % n) + n) % n)]; };
    if (v.SBAnAusPfostenB != 0 && v.SBAnAusPfostenH != 0) {
        const int32_t s = md.nAntrittIdx, e = md.nAustrittIdx;
        struct Pfosten {
            const OrbiSeitenProfil& p;
            bool an, rechts, ende;
        } pfosten[] = {{at(s - 1), v.SBLinks != 0, false, false},
                       {at(s + 1), v.SBRechts != 0, true, false},
                       {at(e - 1), v.SBRechts != 0, true, true},
                       {at(e + 1), v.SBLinks != 0, false, true}};
        for (const Pfosten& f : pfosten) {
            if (!f.an || f.p.Pnts.size() < 2 || f.p.bRechts != f.rechts) continue;
            AddPfosten(v, b, m, f.ende ? f.p.Pnts.back() : f.p.Pnts.front(), Sehne(f.p), pz, frei, f.rechts, f.ende, t);
        }
    }
    if (v.SBZwischenPfostenB != 0 && v.SBZwischenPfostenH != 0) Eckpfosten(c, pr, v, k, pz, frei, b, m, t);
}

void Wangen(const OrbiStairConstr& c, const OrbiStepResult& r, const OrbiWerte& v, kvareaobjtyp* b, Materialien& m,
            const TexturLage& t) {
    if (v.SubType != 0 || v.Wangenstaerke == 0) return;
    const OrbiStairModel& md = c.Model;
    const float h = v.AnzSteig > 0 ? (md.fZOben - md.fZUnten) / float(v.AnzSteig) : 0.0f;
    const float frei = Freiraum(v);
    for (size_t i = 0; i < r.innen.size(); ++i) {
        const OrbiSeitenProfil& p = r.innen[i];
        if (!Brauchbar(p)) continue;
        BandWerte w;
        w.tiefste = md.fZUnten;
        w.hoechste = md.fZOben;
        w.a = -h - v.WangenBzwUnterbauDH;
        w.b = 0;
        w.t1 = v.StufenStaerke;
        w.besteckOben = v.BesteckMassOben;
        w.besteckUnten = v.BesteckMassUnten;
        w.seite = p.bRechts ? frei - v.Wangenstaerke : -frei;
        w.dicke = v.Wangenstaerke;
        w.art = 0;
        AddProfilBand(b, m, p.Pnts, i < r.aussen.size() ? &r.aussen[i].Pnts : nullptr, w, t);
    }
}

}  // namespace orbi3d_detail
}  // namespace orbi
