// The GDI drawer of the free-form stair, the stair's plan drawing through it, and the plan export
// lists it hands out.
#include "OrbiDrawer.h"

#include <cmath>
#include <cstring>

namespace orbi {

void OrbiLBSSchreiben(const OrbiLBS& l, uint8_t* out) {
    auto f = [&](size_t at, float v) { std::memcpy(out + at, &v, 4); };
    f(0, l.start.x), f(4, l.start.y), f(8, l.end.x), f(12, l.end.y);
    out[32] = l.bArc;
    if (!l.bArc) return;
    f(16, l.arcStart.x), f(20, l.arcStart.y), f(24, l.arcEnd.x), f(28, l.arcEnd.y);
    f(33, l.fRadius), f(37, l.fAngle), f(41, l.centre.x), f(45, l.centre.y);
}

COrbiDrawer::COrbiDrawer(const float* t, HDC dc) : m_dc(dc) { SetMatrix(t); }

void COrbiDrawer::SetMatrix(float sx, float sy, float ox, float oy) {
    m_sx = sx, m_sy = sy, m_ox = ox, m_oy = oy;
}

namespace orbidrawer_detail {

// GDI takes coordinates within 27 bits; anything further out (or not a number) is pinned.
constexpr float kGrenze = 67108864.0f;

LONG Klemme(float v) {
    if (!(v > -kGrenze)) return v != v ? 0 : -LONG(kGrenze);
    if (v > kGrenze) return LONG(kGrenze);
    return LONG(v);
}

// Selects a pen for one call and puts the old one back.
struct StiftWahl {
    HDC dc;
    HPEN pen, alt;
    StiftWahl(HDC d, HPEN p) : dc(d), pen(p), alt(p ? HPEN(SelectObject(d, p)) : nullptr) {}
    ~StiftWahl() {
        if (!pen) return;
        SelectObject(dc, alt);
        DeleteObject(pen);
    }
};

}  // namespace orbidrawer_detail

POINT COrbiDrawer::Abbilden(Point2 p) const {
    using orbidrawer_detail::Klemme;
    return {Klemme(p.x * m_sx + m_ox), Klemme(p.y * m_sy + m_oy)};
}

HPEN COrbiDrawer::Stift(float breite, int32_t stil) const {
    const COLORREF farbe = RGB(m_r, m_g, m_b);
    if (stil == 1) return CreatePen(PS_DOT, 1, farbe);
    const float b = breite > 0 && breite < 1000 ? breite : 0;
    return CreatePen(PS_SOLID, int(b), farbe);
}

HRGN COrbiDrawer::BeginClip(const Point2* p, uint32_t n) {
    if (!m_dc || !p || n < 3) return nullptr;
    std::vector<POINT> d(n);
    for (uint32_t i = 0; i < n; ++i) d[i] = Abbilden(p[i]);
    HRGN rgn = CreatePolygonRgn(d.data(), int(n), WINDING);
    if (rgn) SelectClipRgn(m_dc, rgn);
    return rgn;
}

void COrbiDrawer::EndClip(HRGN rgn) {
    if (m_dc) SelectClipRgn(m_dc, nullptr);
    if (rgn) DeleteObject(rgn);
}

void COrbiDrawer::DrawHotSpot(Point2 p, int32_t, bool, uint32_t) {
    if (!m_dc) return;
    const POINT c = Abbilden(p);
    const POINT d[5] = {{c.x, c.y - 10}, {c.x + 10, c.y}, {c.x, c.y + 10}, {c.x - 10, c.y}, {c.x, c.y - 10}};
    Polyline(m_dc, d, 5);
}

void COrbiDrawer::DrawLine(Point2 a, Point2 b, float breite, int32_t, int32_t stil, int32_t) {
    if (!m_dc) return;
    orbidrawer_detail::StiftWahl s(m_dc, Stift(breite, stil));
    const POINT d[2] = {Abbilden(a), Abbilden(b)};
    Polyline(m_dc, d, 2);
}

void COrbiDrawer::DrawClippedLine(HRGN, Point2 a, Point2 b, float breite, int32_t farbe, int32_t stil, int32_t r) {
    DrawLine(a, b, breite, farbe, stil, r);
}

void COrbiDrawer::DrawArc(Point2 start, Point2 mitte, float winkel, float breite, int32_t, int32_t stil,
                          int32_t) {
    if (!m_dc) return;
    const float r = Abstand(mitte, start);
    const Point2 ende = mitte + Drehen(start - mitte, winkel);
    const POINT a = Abbilden({mitte.x - r, mitte.y + r}), b = Abbilden({mitte.x + r, mitte.y - r});
    const POINT ps = Abbilden(start), pe = Abbilden(ende);
    orbidrawer_detail::StiftWahl s(m_dc, Stift(breite, stil));
    if (winkel >= 0) Arc(m_dc, a.x, a.y, b.x, b.y, ps.x, ps.y, pe.x, pe.y);
    else Arc(m_dc, a.x, a.y, b.x, b.y, pe.x, pe.y, ps.x, ps.y);
}

void COrbiDrawer::DrawPolygon(const Point2* p, uint32_t n, float breite, int32_t, int32_t stil, int32_t) {
    if (!m_dc || !p || n == 0) return;
    std::vector<POINT> d(n);
    for (uint32_t i = 0; i < n; ++i) d[i] = Abbilden(p[i]);
    orbidrawer_detail::StiftWahl s(m_dc, Stift(breite, stil));
    Polygon(m_dc, d.data(), int(n));
}

// ---- export lists ----

namespace orbidrawer_detail {

struct Neubau {
    OrbiWerte v;
    OrbiStairConstr c;
    std::vector<OrbiStufe> steps;
    bool Konstruktion(const OrbiWerte& werte, const OrbiStairModel& m) {
        v = werte;
        return BaueKonstruktion(&v, m, nullptr, c) == 0;
    }
    bool Stufen(const OrbiWerte& werte, const OrbiStairModel& m) {
        if (!Konstruktion(werte, m)) return false;
        steps = GetSteps(c);
        return !steps.empty();
    }
};

}  // namespace orbidrawer_detail

bool COrbiDrawer::GetExportPol(int32_t modus, float, float, const OrbiStairModel& m, bool oben,
                               std::vector<Point2>& out) {
    if (oben) {
        if (modus != 1 && modus != 3) return false;
        out = ListeA;
        return true;
    }
    if (modus == 0) {
        if (m.Kontur.empty()) return false;
        out = m.Kontur;
        return true;
    }
    out = ListeB;
    return true;
}

bool COrbiDrawer::GetExportLines(int32_t, const OrbiWerte& v, const OrbiStairModel& m, bool,
                                 std::vector<Point2>& out) {
    out.clear();
    orbidrawer_detail::Neubau n;
    if (!n.Stufen(v, m)) return false;
    out.reserve(n.steps.size() * 2);
    for (const OrbiStufe& s : n.steps) {
        out.push_back(s.TrefferL.pntAussen);
        out.push_back(s.TrefferR.pntAussen);
    }
    return true;
}

bool COrbiDrawer::GetExportLLPunkt(int32_t, const OrbiWerte& v, const OrbiStairModel& m, Point2* mitte,
                                   Point2* rand) {
    if (!mitte || !rand) return false;
    orbidrawer_detail::Neubau n;
    if (!n.Stufen(v, m)) return false;
    *mitte = n.steps.front().p;
    *rand = {mitte->x - v.StartKreisDurchmesser / 2 * float(GetSymbolScale()), mitte->y};
    return true;
}

bool COrbiDrawer::GetExportLauflinie(int32_t, const OrbiWerte& v, const OrbiStairModel& m,
                                     std::vector<OrbiLBS>& out) {
    orbidrawer_detail::Neubau n;
    if (!n.Konstruktion(v, m)) return false;
    out.clear();
    for (const OrbiLaufStueck& s : n.c.Stuecke) {
        OrbiLBS l;
        l.start = s.Weg.start;
        l.end = s.Weg.end;
        l.bArc = s.bEckBogen || s.bEckPodest;
        if (l.bArc) {
            l.arcStart = s.Ecke.start;
            l.arcEnd = s.Ecke.end;
            l.fRadius = s.Ecke.radius;
            l.fAngle = s.Ecke.winkel;
            l.centre = s.Ecke.mitte;
        }
        out.push_back(l);
    }
    return true;
}

bool COrbiDrawer::GetExportLLPfeil(int32_t, const OrbiWerte& v, const OrbiStairModel& m, Point2* spitze,
                                   Point2* a, Point2* b) {
    if (!spitze || !a || !b) return false;
    orbidrawer_detail::Neubau n;
    if (!n.Stufen(v, m)) return false;
    const OrbiStufe& s = n.steps.back();
    const Point2 u = s.dir, nn = LinksNormale(u);
    const float L = 50 * v.PfeilFaktor;
    *spitze = s.p;
    *a = s.p - nn * (4 * L) - u * L;
    *b = s.p - nn * (4 * L) + u * L;
    return true;
}

// ---- plan drawing ----

std::vector<Point2> OffsetPolyline(const std::vector<Point2>& p, float abstand, bool offen) {
    const size_t n = p.size();
    if (n < 2) return p;
    auto normale = [&](size_t i) {  // of the segment from i to i + 1 (cyclic)
        return RechtsNormale(EinheitZwischen(p[i], p[(i + 1) % n])) * abstand;
    };
    std::vector<Point2> out(n);
    for (size_t i = 0; i < n; ++i) {
        const bool erster = i == 0, letzter = i + 1 == n;
        if (offen && erster) {
            out[i] = p[i] + normale(0);
            continue;
        }
        if (offen && letzter) {
            out[i] = p[i] + normale(i - 1);
            continue;
        }
        const size_t ip = erster ? n - 1 : i - 1;
        // The closing segment stays where it is: its ends slide along it.
        const Point2 nIn = (!offen && erster) ? Point2{} : normale(ip);
        const Point2 nOut = (!offen && letzter) ? Point2{} : normale(i);
        const Point2 nx = p[(i + 1) % n];
        float s, t;
        Point2 x;
        out[i] = LinienSchnittGenau(p[ip] + nIn, p[i] + nIn, p[i] + nOut, nx + nOut, s, t, x) ? x : p[i] + nIn;
    }
    return out;
}

void DrawHotSpots(const OrbiStairConstr& c, CORBIDrawInterface& d, const std::vector<OrbiStufe>& steps) {
    const OrbiStairModel& m = c.Model;
    if (m.bKonturEditierbar)
        for (size_t i = 0; i < m.Kontur.size(); ++i) d.DrawHotSpot(m.Kontur[i], 0, true, kPartIdBasis + 0x1000 + uint32_t(i));
    if (m.bLaufEditierbar)
        for (size_t i = 0; i < m.LaufPnts.size(); ++i)
            d.DrawHotSpot(m.LaufPnts[i].pos, 0, true, kPartIdBasis + 0x5000 + uint32_t(i));
    if (m.bStufenEditierbar)
        for (size_t i = 0; i < steps.size(); ++i) {
            d.DrawHotSpot(steps[i].p, 0, false, kPartIdBasis + 0x2000 + uint32_t(i));
            d.DrawHotSpot(steps[i].TrefferL.pntAussen, 0, false, kPartIdBasis + 0x3000 + uint32_t(i));
            d.DrawHotSpot(steps[i].TrefferR.pntAussen, 0, false, kPartIdBasis + 0x4000 + uint32_t(i));
        }
}

namespace orbidrawer_detail {

struct Kreuzung {
    bool da = false;
    Point3 p;
    Point2 sehne;
};

void Kreuzungen(const std::vector<OrbiSeitenProfil>& prof, float d, Kreuzung& l, Kreuzung& r) {
    for (const OrbiSeitenProfil& pr : prof) {
        Kreuzung& k = pr.bRechts ? r : l;
        if (k.da || pr.Pnts.size() < 2) continue;
        for (size_t i = 0; i + 1 < pr.Pnts.size(); ++i) {
            const Point3 a = pr.Pnts[i].oben, b = pr.Pnts[i + 1].oben;
            if (!((a.z <= d && b.z >= d) || (a.z >= d && b.z <= d))) continue;
            const float t = b.z != a.z ? (d - a.z) / (b.z - a.z) : 0.0f;
            k.da = true;
            k.p = a + (b - a) * t;
            const Point3 s = pr.Pnts.back().oben - pr.Pnts.front().oben;
            k.sehne = {s.x, s.y};
            break;
        }
        if (l.da && r.da) return;
    }
}

bool Zeigen(int32_t v, int32_t lod) { return v == 0 || (v == 1 && lod != 0) || (v == 2 && lod == 2); }

void Kette(const OrbiStairConstr& c, std::vector<Point2>& out) {
    out.clear();
    for (size_t i = c.SeiteL.size() - 2; i >= 1; --i) out.push_back(c.SeiteL[i].pos);
    for (size_t i = 1; i + 1 < c.SeiteR.size(); ++i) out.push_back(c.SeiteR[i].pos);
}

// The outline up to a cut whose side hits are hl and hr.
void BisSchnitt(const OrbiStairConstr& c, const OrbiTreffer& hl, const OrbiTreffer& hr, std::vector<Point2>& out) {
    out = {hl.pntAussen};
    for (int32_t i = hl.nSeg; i >= 1; --i) out.push_back(c.SeiteL[size_t(i)].pos);
    for (int32_t i = 1; i <= hr.nSeg; ++i) out.push_back(c.SeiteR[size_t(i)].pos);
    out.push_back(hr.pntAussen);
}

void AbSchnitt(const OrbiStairConstr& c, const OrbiTreffer& hl, const OrbiTreffer& hr, std::vector<Point2>& out) {
    out = {hr.pntAussen};
    for (size_t i = size_t(hr.nSeg) + 1; i + 1 < c.SeiteR.size(); ++i) out.push_back(c.SeiteR[i].pos);
    for (size_t i = c.SeiteL.size() - 2; i > size_t(hl.nSeg); --i) out.push_back(c.SeiteL[i].pos);
    out.push_back(hl.pntAussen);
}

}  // namespace orbidrawer_detail

void DrawPlan(const OrbiStairConstr& c, CORBIDrawInterface& d, const std::vector<OrbiStufe>& steps, int pass,
              const std::vector<OrbiSeitenProfil>& innen) {
    using namespace orbidrawer_detail;
    if (!c.pVals || c.SeiteL.size() < 3 || c.SeiteR.size() < 3) return;
    const OrbiWerte& v = *c.pVals;
    int32_t L = d.GetLODValue();
    if (L < 0 || L > 2) L = 0;
    const float scale = float(d.GetSymbolScale());
    float hoehe = v.SchnittHoehe;
    if (const OrbiCutLevel* cl = d.GetCutLevel()) hoehe = cl->hoehe - v.Bezugsniveau + v.SchnittHoehe;
    const bool darueber = v.NivUnten > hoehe;
    const int32_t modus = v.SchnittModus;

    Kreuzung kl, kr;
    Kreuzungen(innen, hoehe, kl, kr);
    bool mitSchnitt = false;
    Point2 sp, sd;
    if (v.SchnittAuswahl && kr.da) {
        sd = Einheit(Drehen(kr.sehne, -(3.14159265f - v.SchnittWinkel)));
        sp = Point2{kr.p.x, kr.p.y} - sd * 0.01f;
        mitSchnitt = true;
    } else if (!v.SchnittAuswahl && kl.da) {
        sd = Einheit(Drehen(kl.sehne, -v.SchnittWinkel));
        sp = Point2{kl.p.x, kl.p.y} + sd * 0.01f;
        mitSchnitt = true;
    }

    d.ListeA.clear();
    d.ListeB.clear();
    OrbiTreffer h1L, h1R, h2L, h2R;
    bool erster = false, zweiter = false;
    if (mitSchnitt && modus != 0) {
        SchnittStufeSeitenKurz(c, sp, sd, true, h1L, h1R);
        erster = h1L.bOk && h1R.bOk;
        if (erster) {
            BisSchnitt(c, h1L, h1R, d.ListeB);
            Point2 mitte = (h1L.pntAussen + h1R.pntAussen) / 2;
            Point2 nrm = LinksNormale(sd);
            if (Skalar(nrm, c.Stuecke.empty() ? nrm : c.Stuecke[0].dir) < 0) nrm = -nrm;
            if (modus != 1) mitte += nrm * (v.SchnittAbstand * scale);
            SchnittStufeSeitenKurz(c, mitte, sd, true, h2L, h2R);
            zweiter = h2L.bOk && h2R.bOk;
            if (zweiter) AbSchnitt(c, h2L, h2R, d.ListeA);
            else Kette(c, d.ListeA);
        } else {
            Kette(c, d.ListeB);
        }
    } else {
        Kette(c, darueber ? d.ListeA : d.ListeB);
    }

    if (pass == 0 && v.Schraffiert && !d.ListeB.empty())
        d.HatchPolygon(d.ListeB.data(), uint32_t(d.ListeB.size()), v.SchraffurArt, v.SchraffurWert1,
                       v.SchraffurWert2, 0);

    auto stil = [&](int gruppe) -> const OrbiLinienStil& { return v.Linienstile[gruppe * 3 + L]; };
    HRGN clip = nullptr;
    if (modus != 0) {
        float rand = (v.StartKreisDurchmesser / 2 * scale + v.StufenUeberlappung) * 1.1f;
        rand = std::max(rand, v.StufenUeberlappung * 1.1f);
        rand = std::max(rand, 0.01f);
        const OrbiLinienStil& s0 = stil(0);
        if (pass == 0) {
            if (!d.ListeB.empty()) {
                if (erster)
                    d.DrawLine(h1L.pntAussen, h1R.pntAussen, s0.Breite, s0.Farbe, modus == 3 ? 0 : s0.Stil, 0);
                const std::vector<Point2> r = OffsetPolyline(d.ListeB, rand, false);
                clip = d.BeginClip(r.data(), uint32_t(r.size()));
            } else if (darueber) {
                return;
            }
        } else {
            if (d.ListeA.empty()) return;
            if (zweiter && modus != 1)
                d.DrawLine(h2L.pntAussen, h2R.pntAussen, s0.Breite, s0.Farbe, modus == 3 ? 0 : 1, 0);
            const std::vector<Point2> r = OffsetPolyline(d.ListeA, rand, false);
            clip = d.BeginClip(r.data(), uint32_t(r.size()));
        }
    }

    const bool oben = pass == 1;
    auto linie = [&](Point2 a, Point2 b, const OrbiLinienStil& s, int32_t st) {
        if (clip) d.DrawClippedLine(clip, a, b, s.Breite, s.Farbe, st, 0);
        else d.DrawLine(a, b, s.Breite, s.Farbe, st, 0);
    };
    if (!steps.empty()) {
        const bool lauf = Zeigen(v.DetailStufe[0], L);
        const OrbiLinienStil& sl = stil(1);
        const int32_t laufStil = oben ? (modus == 1 ? 1 : 0) : sl.Stil;
        const OrbiLinienStil& aktuell = lauf ? sl : stil(0);
        if (lauf)
            for (const OrbiLaufStueck& p : c.Stuecke) {
                if (p.Weg.bBogen) {
                    const float w = p.bLinks ? p.Weg.winkel : -p.Weg.winkel;
                    d.DrawArc(p.Weg.start, p.Weg.mitte, w, sl.Breite, sl.Farbe, laufStil, 0);
                } else {
                    linie(p.Weg.start, p.Weg.end, sl, laufStil);
                }
                if (p.bEckBogen || p.bEckPodest) {
                    const float sinn = Kreuz(p.Ecke.start - p.Ecke.mitte, p.Ecke.end - p.Ecke.mitte) >= 0 ? 1.0f : -1.0f;
                    d.DrawArc(p.Ecke.start, p.Ecke.mitte, sinn * std::fabs(p.Ecke.winkel), sl.Breite, sl.Farbe,
                              laufStil, 0);
                }
            }
        if (Zeigen(v.DetailStufe[1], L)) {
            const OrbiStufe& s = steps.back();
            const float Lp = v.PfeilFaktor * 50;
            const Point2 wdir = LinksNormale(s.dir);
            const Point2 a = s.p - wdir * (4 * Lp) - s.dir * Lp, b = s.p - wdir * (4 * Lp) + s.dir * Lp;
            const int32_t st = oben ? (modus == 1 ? 1 : aktuell.Stil) : aktuell.Stil;
            d.DrawLine(s.p, a, aktuell.Breite, aktuell.Farbe, st, 0);
            d.DrawLine(a, b, aktuell.Breite, aktuell.Farbe, st, 0);
            d.DrawLine(b, s.p, aktuell.Breite, aktuell.Farbe, st, 0);
            if (v.PfeilGefuellt) {
                const Point2 drei[3] = {s.p, a, b};
                d.FillPolygon(drei, 3, aktuell.Farbe, 0);
            }
        }
        const bool tritte = Zeigen(v.DetailStufe[5], L);
        if (Zeigen(v.DetailStufe[2], L)) {
            Point2 m = steps.front().p;
            Point2 rand = m - Point2{v.StartKreisDurchmesser / 2 * scale, 0};
            if (tritte) {
                const Point2 runter = RechtsNormale(steps.front().dir) * v.StufenUeberlappung;
                m += runter;
                rand += runter;
            }
            d.DrawArc(rand, m, 6.2831853f, aktuell.Breite, aktuell.Farbe, laufStil, 0);
            if (v.StartKreisGefuellt) d.FillArc(rand, m, 6.2831853f, aktuell.Farbe, 0);
        }
        if (Zeigen(v.DetailStufe[3], L)) {
            const OrbiLinienStil& s2 = stil(2);
            const int32_t st = modus == 3 ? 0 : (oben ? 1 : s2.Stil);
            for (const OrbiStufe& s : steps) linie(s.TrefferL.pntAussen, s.TrefferR.pntAussen, s2, st);
        }
        if (tritte) {
            const OrbiLinienStil& s4 = stil(4);
            const int32_t st = oben ? 0 : s4.Stil;
            for (const OrbiStufe& s : steps) d.DrawLine(s.TrefferL.pntTritt, s.TrefferR.pntTritt, s4.Breite, s4.Farbe, st, 0);
            const OrbiStufe& f = steps.front();
            d.DrawLine(f.TrefferL.pntTritt, f.TrefferL.pntAussen, s4.Breite, s4.Farbe, st, 0);
            d.DrawLine(f.TrefferR.pntTritt, f.TrefferR.pntAussen, s4.Breite, s4.Farbe, st, 0);
        }
        if (Zeigen(v.DetailStufe[4], L) && v.SubType == 0) {
            const OrbiLinienStil& s3 = stil(3);
            const int32_t st = oben ? 1 : s3.Stil;
            for (int seite = 0; seite < 2; ++seite) {
                const auto& sp2 = seite ? c.SeiteR : c.SeiteL;
                std::vector<Point2> pts;
                for (size_t i = 1; i + 1 < sp2.size(); ++i) pts.push_back(sp2[i].pos);
                const std::vector<Point2> o = OffsetPolyline(pts, seite ? -v.Wangenstaerke : v.Wangenstaerke, true);
                for (size_t i = 0; i + 1 < o.size(); ++i) d.DrawLine(o[i], o[i + 1], s3.Breite, s3.Farbe, st, 0);
            }
        }
    }
    if (clip) d.EndClip(clip);
}

}  // namespace orbi
