// The plan symbol of a stair: its kind, kept in bits 2 to 6 of the flag word, the storey-above
// flag beside it, the build of each stair type's strokes and the release of a symbol's arrays.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "OvUtil.h"
#include "Treppe32Handle.h"
#include "TrKennGott.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"
#include "tr_surro2d.h"

namespace tr_surro2d_impl {

using namespace tr_surro2d;

constexpr uint32_t kArtBits = 0x04 | 0x08 | 0x10 | 0x20;
constexpr double kGrad = 3.14159265358979323846 / 180;

// A double of the stored record by its byte offset.
double D(const Treppen32Daten& t, size_t off) {
    double v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&t) + off, sizeof v);
    return v;
}

// Truncated to an integer; what a damaged record holds beyond the range gives 0.
int32_t Ganz(double v) { return v > -2e9 && v < 2e9 ? int32_t(v) : 0; }

struct Bau {
    Treppen32Daten& t;
    TreppeSurro2D& sym;
    int32_t art = 0;         // symbol kind
    bool lauflinie = true;   // the walking line is drawn
    Striche s;
    // The riser text first, then the stroke array with the type's capacity.
    bool Anfang(double anzahl, double steigung, double auftritt, double kapazitaet) {
        sym.AnzahlSteigungen = Ganz(anzahl);
        sym.Steigung = float(steigung);
        sym.AuftrittLauflinie = float(auftritt);
        return s.Anlegen(kapazitaet);
    }
    // Half the rise of a cut line tilted by 20 degrees across the run.
    double Kipp() const { return std::tan(20 * kGrad) * t.laufbreite / 2; }
    void Stufenkante(double x1, double y1, double x2, double y2) {
        s.Add(x1, y1, x2, y2);
        t.stufenlaengensumme += StrichLaenge({float(x1), float(y1), float(x2), float(y2), 0});
    }
    // Kind 1: a band 15 wide from P0-P1; kinds 2 and 3: the cut P0-P1 with the far part P2, P3.
    void Schnitt(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
        if (art < 1 || art > 3) return;
        if (art == 1) x2 = x1 + 15, y2 = y1, x3 = x0 + 15, y3 = y0;
        const SchnittPolygon p({x0, y0, x1, y1, x2, y2, x3, y3});
        StricheAnPolygonSchneiden(art == 1 ? 1 : art, s, p.get());
        s.Add(x0, y0, x1, y1);
        if (art == 1) s.Add(x2, y2, x3, y3);
    }
    void Pfeil(double x, double y, double richtung, double g) { PfeilAnfuegen(1.5 * g, g - 2, x, y, richtung, s); }
};

// The stair's outline from its ceiling opening, freed on leaving.
struct Umriss {
    OeffnungsDaten d{};
    bool ok = false;
    explicit Umriss(const Treppen32Daten& t) : ok(HoleTreppenOeffnung(&t, &d) != 0) {}
    ~Umriss() { EndeOeffnung(&d); }
    Umriss(const Umriss&) = delete;
    Umriss& operator=(const Umriss&) = delete;
    int n() const { return ok && d.punkte ? d.anzahl : 0; }
    double x(int i) const { return d.punkte[i].x; }
    double y(int i) const { return d.punkte[i].y; }
    void Zeichnen(Striche& s, double dx0 = 0, double dx5 = 0) const {
        for (int i = 0; i < n(); ++i) {
            const int j = (i + 1) % n();
            s.Add(x(i) + (i == 0 ? dx0 : i == 5 ? dx5 : 0), y(i), x(j) + (j == 0 ? dx0 : j == 5 ? dx5 : 0), y(j));
        }
    }
};

// L stair with landing: outline, walking line through the landing, both flights' step edges.
bool LPodest(Bau& b) {
    const Treppen32Daten& t = b.t;
    const double R1 = D(t, 264), R2 = D(t, 272), g = D(t, 280);
    if (!b.Anfang(R1 + R2, D(t, 312), g, 2 * (R1 + R2) + 50)) return false;
    const Umriss u(t);
    if (u.n() < 6) return false;
    const double zu = D(t, 360);
    u.Zeichnen(b.s, zu, zu);
    const double q0x = u.x(0) + zu, q5x = u.x(5) + zu;
    if (b.lauflinie) {
        const double sx = (q0x + q5x) / 2, sy = (u.y(0) + u.y(5)) / 2;
        const double mx = (u.x(1) + u.x(4)) / 2, my = (u.y(1) + u.y(4)) / 2;
        const double ex = (u.x(2) + u.x(3)) / 2, ey = (u.y(2) + u.y(3)) / 2;
        b.sym.StartX = float(sx), b.sym.StartY = float(sy);
        b.s.Add(sx, sy, mx, my);
        b.s.Add(mx, my, ex, ey);
        StartkreisAnfuegen(14, sx, sy, b.s);
        b.Pfeil(ex, ey, 90, g);
    }
    const double d = D(t, 200) + q0x > u.x(4) && R1 > 1 ? std::fabs(q0x - u.x(4)) / (R1 - 1) : g;
    for (int k = 1; k <= int(R1) - 1; ++k) b.Stufenkante(q0x + k * d, u.y(0), q0x + k * d, u.y(5));
    for (int k = 1; k <= int(R2) - 1; ++k) b.Stufenkante(u.x(3), u.y(3) - k * g, u.x(2), u.y(3) - k * g);
    const double h = std::fabs(q0x - u.x(4)) * 0.5, tk = b.Kipp();
    if (b.art == 1) {
        b.Schnitt(q0x + h + tk, u.y(0), q0x + h - tk, u.y(4), 0, 0, 0, 0);
    } else {
        const double e = u.y(4) + std::fabs(u.y(3) - u.y(4)) * 0.1;
        b.Schnitt(u.x(4), e, u.x(1), e + 2 * tk, u.x(2), u.y(2), u.x(3), u.y(3));
    }
    return true;
}

// U stair with landing: the outline of both flights round the well, walking line, step edges.
bool UPodest(Bau& b) {
    const Treppen32Daten& t = b.t;
    const double R1 = D(t, 264), R2 = D(t, 272), g = D(t, 280), w = t.laufbreite;
    if (!b.Anfang(R1 + R2, D(t, 328), g, 2 * (R1 + R2) + 80)) return false;
    const Umriss u(t);
    if (u.n() < 4) return false;
    const double q0x = u.x(0), q0y = u.y(0), q1x = u.x(1), q1y = u.y(1), q2x = u.x(2), q2y = u.y(2);
    const double q3x = u.x(3), q3y = u.y(3);
    const double zug[] = {q0x, q0y, q1x, q1y, q2x, q2y, q3x, q3y, q3x, q3y - w, q1x - w, q3y - w,
                          q1x - w, q0y + w, q0x, q0y + w, q0x, q0y};
    for (int i = 0; i < 8; ++i) b.s.Add(zug[2 * i], zug[2 * i + 1], zug[2 * i + 2], zug[2 * i + 3]);
    if (b.lauflinie) {
        const double sx = q0x, sy = q0y + w / 2, m1x = q1x - w / 2, m1y = (q1y + q0y + w) / 2;
        const double m2x = (q2x + q1x - w) / 2, m2y = (q2y + q3y - w) / 2, ex = q3x, ey = q3y - w / 2;
        b.sym.StartX = float(sx), b.sym.StartY = float(sy);
        b.s.Add(sx, sy, m1x, m1y);
        b.s.Add(m1x, m1y, m2x, m2y);
        b.s.Add(m2x, m2y, ex, ey);
        StartkreisAnfuegen(14, sx, sy, b.s);
        b.Pfeil(ex, ey, 180, g);
    }
    const double d = q1x - w < D(t, 200) + q0x && R1 > 1 ? std::fabs(q0x - (q1x - w)) / (R1 - 1) : g;
    for (int k = 1; k <= int(R1) - 1; ++k) b.Stufenkante(q0x + k * d, q0y, q0x + k * d, q0y + w);
    for (int k = 1; k <= int(R2) - 1; ++k) b.Stufenkante(q3x + k * d, q3y - w, q3x + k * d, q3y);
    const double tk = b.Kipp();
    if (b.art == 1) {
        const double m = q0x + std::fabs((q1x - w) - q0x) * 0.5;
        b.Schnitt(m + tk, q0y, m - tk, q0y + w, 0, 0, 0, 0);
    } else {
        const double l = (q1x - w) - std::fabs(q3x - (q1x - w)) * 0.1;
        b.Schnitt(l, q3y - w, l - 2 * tk, q2y, q3x, q3y, q3x, q3y - w);
    }
    return true;
}

// Ramp: outline and the mark from the start corners to the middle of the far edge.
bool Rampe(Bau& b) {
    const Treppen32Daten& t = b.t;
    if (!b.Anfang(1, D(t, 304), D(t, 224), 30)) return false;
    const Umriss u(t);
    if (u.n() < 4) return true;  // no outline: no strokes, no symbol
    u.Zeichnen(b.s);
    const double rx = (u.x(1) + u.x(2)) / 2, ry = (u.y(1) + u.y(2)) / 2;
    b.s.Add(u.x(0), u.y(0), rx, ry);
    b.s.Add(rx, ry, u.x(3), u.y(3));
    b.sym.StartX = float((u.x(0) + u.x(3)) / 2), b.sym.StartY = float((u.y(0) + u.y(3)) / 2);
    const double v = std::tan(20 * kGrad) * D(t, 32) / 2;
    const double p0x = (u.x(0) + u.x(1)) / 2 - v, p1x = (u.x(2) + u.x(3)) / 2 + v;
    b.Schnitt(p0x, u.y(0), p1x, u.y(3), u.x(2), u.y(2), u.x(1), u.y(1));
    return true;
}

// The points of a curve's walk from station von to bis.
std::vector<double> Kurvenstueck(CTreppenKurve& k, double von, double bis) {
    std::vector<double> xy;
    int erster = 0;
    double p[2];
    for (int n = 0; n < 100000 && k.NaechsterStufenPunkt(&erster, von, bis, p); ++n) {
        erster = 1;
        xy.push_back(p[0]), xy.push_back(p[1]);
    }
    return xy;
}

// The cross line at station s of the walking line, 100 long at the tilt; false beyond it.
bool Querlinie(const CTreppenKurve& w, double s, double kipp, double a[2], double b[2]) {
    return w.HolePunkt(s, &a[0], &a[1]) >= 0 && w.HolePunktSeitlich(s, kipp, 100, b) >= 0;
}

// Where a line meets both sides, with sides that run alike there (within 80 degrees).
bool Treffer(CTreppenKurve& sa, CTreppenKurve& sb, const double a[2], const double b[2], double& ta, double& tb) {
    double p[2], ra = 0, rb = 0;
    if (sa.SchneideLinie(a, b, &ta, p, 1e-6) < 0 || sb.SchneideLinie(a, b, &tb, p, 1e-6) < 0) return false;
    if (sa.HoleRichtung(ta, &ra) < 0 || sb.HoleRichtung(tb, &rb) < 0) return false;
    double d = std::fabs(ra - rb);
    d = std::fmin(d, 2 * 3.14159265358979323846 - d);
    return d <= 1.3962634015954636;
}

// The cut polygon between stations s and e of the walking line, bounded by the two sides: A's
// points in order, then B's backwards; the edges leaving points nA - 1 and n - 1 are the two cut
// lines. Offset slightly inwards so that strokes on the sides are not cut.
bool SchnittbandEntlangKurve(CTreppenKurve& sa, CTreppenKurve& sb, CTreppenKurve& w, double s, double e, double kipp,
                             std::vector<double>& poly, size_t& nA) {
    const double laenge0 = e - s;
    double sA = 0, sB = 0, tA = sa.Laenge, tB = sb.Laenge;
    for (int versuch = 0;; ++versuch) {
        double a[2], b[2];
        if (versuch > 10000 || !Querlinie(w, s, kipp, a, b)) {
            OvUtil_Message("Fehler!", nullptr, nullptr, "tr_surro2d", 2120);
            return false;
        }
        bool gut = Treffer(sa, sb, a, b, sA, sB);
        tA = sa.Laenge, tB = sb.Laenge;
        if (gut && e <= w.Laenge) {
            // The cross line moved on by the band's length, along the walking direction.
            double r = 0;
            w.HoleRichtung(s, &r);
            const double dx = std::cos(r) * laenge0, dy = std::sin(r) * laenge0;
            const double a2[2] = {a[0] + dx, a[1] + dy}, b2[2] = {b[0] + dx, b[1] + dy};
            gut = Treffer(sa, sb, a2, b2, tA, tB);
        }
        if (gut) break;
        s += 10, e += 10;
    }
    if (sA > tA) std::swap(sA, tA);
    if (sB > tB) std::swap(sB, tB);
    const std::vector<double> pa = Kurvenstueck(sa, sA, tA), pb = Kurvenstueck(sb, sB, tB);
    if (pa.size() / 2 + pb.size() / 2 < 3) {
        OvUtil_Message("Fehler!", nullptr, nullptr, "tr_surro2d", 2160);
        return false;
    }
    poly = pa;
    for (size_t i = pb.size() / 2; i-- > 0;) poly.push_back(pb[2 * i]), poly.push_back(pb[2 * i + 1]);
    nA = pa.size() / 2;
    const size_t n = poly.size() / 2;
    double summe = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        summe += (poly[2 * j + 1] + poly[2 * i + 1]) * (poly[2 * i] - poly[2 * j]);
    }
    SchnittPolygon roh(poly);
    GEOM2_Polygon versetzt;
    GEOM2_PolygonInitialisieren(&versetzt);
    int fehler = 1;
    GEOM2_PolygonParallelVerschieben(&roh.get(), &versetzt, summe < 1e-6 ? -0.01 : 0.01, &fehler);
    const bool ok = fehler == 0 && versetzt.valid && size_t(versetzt.count) == n;
    if (ok)
        for (size_t i = 0; i < n; ++i) poly[2 * i] = versetzt.points[i].x, poly[2 * i + 1] = versetzt.points[i].y;
    GEOM2_PolygonFreigeben(&versetzt);
    return ok;
}

// A curve's walk as strokes; the last point reached.
void KurveAlsStriche(CTreppenKurve& k, Striche& s, double letzter[2]) {
    double x0 = 0, y0 = 0, x = 0, y = 0;
    bool erster = true;
    for (int n = 0; n < 100000 && k.NaechsterPunkt(&x, &y); ++n) {
        if (!erster) s.Add(x0, y0, x, y);
        erster = false;
        x0 = x, y0 = y;
    }
    letzter[0] = x0, letzter[1] = y0;
}

// Polygonal winding stair (type 9) and the stair along a free outline (type 11): sides, walking
// line and step edges from the run object the type's outline builds.
bool Polygonal(Bau& b, bool og, int* fehler) {
    Treppen32Daten& t = b.t;
    const bool extra = t.typ == 11;
    std::unique_ptr<CTreppeUmrissLauf> m;
    int code = 0;
    if (extra) {
        m = std::make_unique<CTreppeExtra>();
        code = treppe::UmrissLaufFuellen(&t, treppe::ExtraUmriss(t), true, *m);
    } else {
        auto p = std::make_unique<CTreppePoly>();
        code = treppe::lTreppePolyBerechnen(&t, p.get());
        m = std::move(p);
    }
    if (code == 0) {
        try {
            m->VerteileSeitenStufen();
        } catch (int c) {
            code = c;
        }
    }
    if (code) {
        *fehler = code;
        return false;
    }
    int32_t punkte = 0;
    std::memcpy(&punkte, reinterpret_cast<const uint8_t*>(&t) + 192, 4);
    if (!b.Anfang(m->AnzahlSteigungen, m->Steigung, m->AuftrittLauflinie, double(punkte) * 30 + 50)) {
        *fehler = 1;
        return false;
    }
    CTreppenKurve *sa = m->HoleSeiteA(), *sb = m->HoleSeiteB(), *w = m->HoleLauflinie();
    if (!sa || !sb) {
        *fehler = kTrFehlerVerziehung;
        return false;
    }
    double endeA[2], endeB[2], endeW[2];
    KurveAlsStriche(*sa, b.s, endeA);
    KurveAlsStriche(*sb, b.s, endeB);
    if (w && (extra || b.lauflinie)) KurveAlsStriche(*w, b.s, endeW);
    bool voll = false;
    for (int i = 0; i < sa->HoleAnzahlStufen(); ++i) {
        const CKurvenPunkt *pa = sa->HoleStufe(i), *pb = sb->HoleStufe(i);
        if (!pa || !pb) break;
        if (b.s.s.size() >= b.s.kapazitaet) {
            voll = true;
            break;
        }
        b.Stufenkante(pa->X, pa->Y, pb->X, pb->Y);
    }
    if (!voll) b.s.Add(endeA[0], endeA[1], endeB[0], endeB[1]);
    if (w && (extra || !og)) {
        double x = 0, y = 0, r = 0;
        if (w->HolePunkt(0, &x, &y) >= 0) {
            StartkreisAnfuegen(14, x, y, b.s);
            b.sym.StartX = float(x), b.sym.StartY = float(y);
        }
        if (w->HolePunkt(w->Laenge, &x, &y) >= 0 && w->HoleRichtung(w->Laenge, &r) >= 0)
            b.Pfeil(x, y, r * 180 / 3.14159265358979323846, m->AuftrittLauflinie);
    }
    const double L = m->LauflinienLaenge;
    std::vector<double> poly;
    size_t nA = 0;
    if (w && b.art >= 1 && b.art <= 3 &&
        SchnittbandEntlangKurve(*sa, *sb, *w, 0.25 * L, b.art == 1 ? 0.25 * L + 15 : L + 10, 15, poly, nA)) {
        const size_t n = poly.size() / 2;
        const SchnittPolygon p(poly);
        StricheAnPolygonSchneiden(b.art, b.s, p.get());
        if (b.art == 1) {
            b.s.Add(poly[2 * (nA - 1)], poly[2 * (nA - 1) + 1], poly[2 * (nA % n)], poly[2 * (nA % n) + 1]);
            b.s.Add(poly[2 * (n - 1)], poly[2 * (n - 1) + 1], poly[0], poly[1]);
        } else {
            b.s.Add(poly[0], poly[1], poly[2 * (n - 1)], poly[2 * (n - 1) + 1]);
        }
    }
    float start[2] = {b.sym.StartX, b.sym.StartY};
    StricheTransformieren(0, 0, 0, b.s, start);
    b.sym.StartX = start[0], b.sym.StartY = start[1];
    return true;
}

// Kenngott catalogue stair: the model's plan lines and walking line, taken from the model's
// anchor corner and placed like the stair; every kind gives the same symbol, with no cut.
bool Kenngott(Bau& b) {
    Treppen32Daten& t = b.t;
    CTrKennGott* m = treppe::KenngottModellAktuell(&t);
    if (!m) return false;
    if (!b.Anfang(m->AnzahlSteigungen, m->Steigung, m->Auftritt, double(m->GrundrissStrecken.size()) + 50))
        return false;
    const int e = t.kenngott.bezugsEcke != 0 ? 1 : 0;
    const double ox = m->KlickX[e], oy = m->KlickY[e];
    for (const CTrStrecke& l : m->GrundrissStrecken) {
        if (l.Markierung)
            b.Stufenkante(l.X1 - ox, l.Y1 - oy, l.X2 - ox, l.Y2 - oy);
        else
            b.s.Add(l.X1 - ox, l.Y1 - oy, l.X2 - ox, l.Y2 - oy);
    }
    if (CTreppenKurve* w = m->Lauflinie.get()) {
        double x0 = 0, y0 = 0, x = 0, y = 0, r = 0;
        for (int n = 0; n < 100000 && w->NaechsterPunkt(&x, &y); ++n) {
            if (n > 0) b.s.Add(x0 - ox, y0 - oy, x - ox, y - oy);
            x0 = x, y0 = y;
        }
        if (w->HolePunkt(0, &x, &y) >= 0) {
            StartkreisAnfuegen(14, x - ox, y - oy, b.s);
            b.sym.StartX = float(x - ox), b.sym.StartY = float(y - oy);
        }
        if (w->HolePunkt(w->Laenge, &x, &y) >= 0 && w->HoleRichtung(w->Laenge, &r) >= 0)
            b.Pfeil(x - ox, y - oy, r * 180 / 3.14159265358979323846, m->Auftritt);
    }
    double x = 0, y = 0, a = 0;
    treppe::KenngottPlanLage(t, &x, &y, &a);
    float start[2] = {b.sym.StartX, b.sym.StartY};
    StricheTransformieren(a - 90, x, y, b.s, start);
    b.sym.StartX = start[0], b.sym.StartY = start[1];
    return true;
}

// The common body of the three builds: 1 when the stair's type gave lines.
int Bauen(Treppen32Handle h, const TreppeSurro2DAusschnitt* aus, TreppeSurro2D* sym, bool og, bool lauflinie) {
    if (!treppe32::IstTreppe(h) || !sym) return 0;
    sym->AnzahlLinienzuege = sym->AnzahlPunkte = 0;
    sym->StartX = sym->StartY = 0;
    sym->Punkte = nullptr;
    sym->PunkteJeLinienzug = sym->StiftJeLinienzug = nullptr;
    const int32_t art = TreppeSurro2D_GetTyp(h);
    sym->SymbolArt = uint32_t(art);
    Bau b{h->daten, *sym, art, !og || lauflinie, {}};
    bool ok = false;
    int fehler = 0;
    switch (h->daten.typ) {
    case 2: ok = LPodest(b); break;
    case 3: ok = UPodest(b); break;
    case 8: b.lauflinie = true; ok = Rampe(b); break;
    case 10: b.lauflinie = true; ok = Kenngott(b); break;
    case 9: case 11: ok = Polygonal(b, og && h->daten.typ == 9, &fehler); break;
    default: break;  // the other types' symbols are not built here
    }
    if (ok && art != 1000) StricheInSymbol(b.s, aus, *sym);
    sym->SymbolArt = uint32_t(art);
    return ok && fehler == 0 && sym->AnzahlLinienzuege > 0 ? 1 : 0;
}

}  // namespace tr_surro2d_impl

OVAUSB_API int TreppeSurro2D_Erzeugen(Treppen32Handle h, TreppeSurro2D* symbol) {
    return tr_surro2d_impl::Bauen(h, nullptr, symbol, false, true);
}

OVAUSB_API int TreppeSurro2D_ErzeugenEx(Treppen32Handle h, const TreppeSurro2DAusschnitt* aus, TreppeSurro2D* symbol) {
    return tr_surro2d_impl::Bauen(h, aus, symbol, false, true);
}

OVAUSB_API int TreppeSurro2D_ErzeugenFuerOG(Treppen32Handle h, int32_t mitLauflinie, TreppeSurro2D* symbol) {
    return tr_surro2d_impl::Bauen(h, nullptr, symbol, true, mitLauflinie != 0);
}

OVAUSB_API int TreppeSurro2D_GetTyp(Treppen32Handle h) {
    if (!treppe32::IstTreppe(h)) return 0;
    const uint32_t f = h->daten.flags;
    // The lowest bit set wins.
    if (f & 0x04) return 0;
    if (f & 0x08) return 1;
    if (f & 0x10) return 2;
    if (f & 0x20) return 3;
    if (f & 0x40) return 1000;
    return 0;
}

OVAUSB_API int TreppeSurro2D_SetTyp(int32_t art, Treppen32Handle h) {
    if (!treppe32::IstTreppe(h)) return 1;
    uint32_t& f = h->daten.flags;
    f &= ~tr_surro2d_impl::kArtBits;
    f |= art == 1 ? 0x08u : art == 2 ? 0x10u : art == 3 ? 0x20u : 0x04u;
    return 1;
}

OVAUSB_API int TreppeGet_ImGSOberhalbSichtbar(Treppen32Handle h) {
    return treppe32::IstTreppe(h) && (h->daten.flags & 0x80u) ? 1 : 0;
}

OVAUSB_API int TreppeSurro2D_HeapFree(TreppeSurro2D* s) {
    if (!s) return 0;
    // The pointers and counts keep their values: the caller rebuilds or drops the record.
    std::free(s->Punkte);
    std::free(s->PunkteJeLinienzug);
    std::free(s->StiftJeLinienzug);
    return 1;
}
