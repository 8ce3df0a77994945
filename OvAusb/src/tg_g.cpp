// Straight stair: one flight of treads between two stringers (timber) or on a sloping slab with
// tread coverings (solid), with the railings of either side. The landing stairs build their
// flights with it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "TreppenWindung.h"

namespace tg_g_impl {

const char kQuelle[] = "tg_g";
constexpr double kGrad = 180.0 / treppe::kPi;

// What every builder of the flight derives first.
struct FlugMasse {
    int n = 0;        // risers
    double g = 0;     // going
    double r = 0;     // rise
    double A = 0;     // pitch (radians)
    double z0 = 0;    // top of the first tread
    double hA = 0;    // hoeheAbzug
};

bool FlugBerechnen(Treppen32Daten* t, FlugMasse& f) {
    TreppeGerade& b = t->gerade;
    if (b.auftritt < treppe::kEps || !treppe::AnzahlBaubar(b.anzSteigungen, kQuelle, 40))
        return false;
    f.n = int(std::trunc(b.anzSteigungen));
    if (f.n < 1) return false;
    pele_set_frame(0, 0, 0, 0, 0, 0);
    f.g = b.auftritt;
    f.r = (b.hoehe - b.hoeheAbzug + b.hoeheZugabe) / f.n;
    b.steigung = f.r;
    f.A = std::atan2(f.r, f.g);
    f.hA = b.hoeheAbzug;
    f.z0 = f.r + f.hA;
    return true;
}

bool Fehlschlag(int* fehler) {
    treppe::Meldung("Fehler !", kQuelle, 60);
    *fehler = 1;
    return false;
}

// A bar built along x, stood upright and set down at (x, y, z).
void Aufstellen(PolyEle* e, double x, double y, double z) {
    pele_rotate(-90, -90, 0, e);
    pele_translate(x, y, z, e);
}

void Markieren(const treppe::Listen& l, int ab, int seite) {
    for (int i = ab; i < *l.anzElemente; ++i) (*l.elemente)[i].subKind = seite;
}

void Verschieben(const treppe::Listen& l, int ab, double dx, double dy, double dz) {
    for (int i = ab; i < *l.anzElemente; ++i) pele_translate(dx, dy, dz, *l.elemente + i);
}

// Balusters between two x positions along the pitch; `z0` is the base height at x = 0.
bool Staebe(const Gelaenderdaten& s, int anzahl, double x0, double spanne, double y, double z0,
            double laenge, double A, const treppe::Listen& l, int* fehler) {
    for (int i = 1; i < anzahl; ++i) {
        const double x = x0 + i * spanne / anzahl;
        PolyEle* e = treppe::TreppeStab(s.stabForm, laenge, s.stabBreite, s.stabDicke, A * kGrad,
                                        0, l, fehler);
        if (*fehler) return false;
        if (e) Aufstellen(e, x, y, std::tan(A) * x + z0);
    }
    return true;
}

bool HolzGelaender(Treppen32Daten* t, const FlugMasse& f, int seite, const treppe::Listen& l,
                   int* fehler) {
    const TreppeGerade& b = t->gerade;
    const Gelaenderdaten& s = seite == 1 ? t->seite1 : t->seite2;
    const double k = seite == 1 ? 1 : 0;
    const double ys = (b.laufbreite + s.pfostenDicke) * k - s.pfostenDicke / 2;
    const double cosA = std::cos(f.A), tanA = std::tan(f.A);
    const int ab = *l.anzElemente;
    if (s.pfostenBreite > treppe::kEps && s.pfostenForm != 4) {
        const double laenge = tanA * (s.pfostenBreite / 2 - b.wangenAnfang) + f.z0 + s.hoehe -
                              s.handlaufDicke / cosA + s.pfostenZugabe;
        PolyEle* e = treppe::TreppeKeil(laenge, s.pfostenBreite, s.pfostenDicke, 0, f.A, 153, l,
                                        fehler);
        if (*fehler) return Fehlschlag(fehler);
        if (e) Aufstellen(e, s.pfostenBreite / 2 - b.wangenAnfang, ys, 0);
    }
    const double zOben = f.n * f.r + f.hA - f.r;  // the flight's last nosing
    if (s.endpfostenBreite > treppe::kEps && s.endpfostenForm != 4) {
        const double d = (std::sin(f.A) * (b.stufenDicke / tanA + b.ueberstand + f.g) +
                          b.wangenZugabe) / cosA +
                         (s.endpfostenBreite - b.wangenEnde) * tanA + b.wangenUeberstand;
        PolyEle* e = treppe::TreppeKeil(s.hoehe + d + s.endpfostenZugabe, s.endpfostenBreite,
                                        s.endpfostenDicke, 0, 0, 154, l, fehler);
        if (*fehler) return Fehlschlag(fehler);
        if (e) Aufstellen(e, (f.n - 1) * f.g - s.endpfostenBreite / 2 + b.wangenEnde, ys, zOben - d);
    }
    const double D = (b.wangenEnde - s.endpfostenBreite) + (f.n - 1) * f.g + b.wangenAnfang;
    PolyEle* e = treppe::TreppeKeil(D / cosA, s.handlaufDicke, s.handlaufBreite, -f.A, -f.A, 5, l,
                                    fehler);
    if (*fehler) return Fehlschlag(fehler);
    if (e) {
        pele_rotate(0, -f.A * kGrad, 0, e);
        pele_translate(-b.wangenAnfang, ys,
                       f.z0 - tanA * b.wangenAnfang + s.hoehe - s.handlaufDicke / (2 * cosA), e);
    }
    if (s.stabAbstand > treppe::kEps) {
        const double anzahl = std::trunc(D / s.stabAbstand);
        if (anzahl > 2 && treppe::AnzahlBaubar(anzahl, kQuelle, 130)) {
            const double x0 = s.pfostenBreite - b.wangenAnfang;
            const double spanne = (f.n - 1) * f.g + b.wangenEnde - s.endpfostenBreite - x0;
            const double laenge = s.hoehe - (b.wangenHoehe + s.handlaufDicke) / cosA + 2 * b.wangenEinstand;
            const double y = (b.laufbreite + b.wangenDicke) * k - b.wangenDicke / 2;
            // k - 2 balusters share the span in k - 1 gaps.
            if (!Staebe(s, int(anzahl) - 1, x0, spanne, y,
                        f.z0 + b.wangenHoehe / cosA - b.wangenEinstand, laenge, f.A, l, fehler))
                return Fehlschlag(fehler);
        }
    }
    Markieren(l, ab, seite);
    return true;
}

// The n - 1 boxes of treads or coverings, each turned across the run and set under its nosing
// at x = (i + 1) x going + dx.
bool Tritte(int art, double breite, double tiefe, double dicke, double dx, double dy,
            const FlugMasse& f, const treppe::Listen& l, int* fehler) {
    for (int i = 0; i < f.n - 1; ++i) {
        treppe::TreppeQuader(0, -dicke, breite, tiefe, art, l, fehler);
        if (*fehler) return Fehlschlag(fehler);
        PolyEle* e = treppe::LetztesElement(l);
        pele_rotate(0, 0, 90, e);
        pele_translate((i + 1) * f.g + dx, dy, (i + 1) * f.r + f.hA, e);
    }
    return true;
}

bool GeradeHolzTreppe(Treppen32Daten* t, const treppe::Listen& l, int* fehler) {
    *fehler = 1;
    FlugMasse f;
    if (!FlugBerechnen(t, f)) return false;
    const TreppeGerade& b = t->gerade;
    const double breite = 2 * b.wangenEinstand + b.laufbreite;
    if (!Tritte(1, breite, f.g + b.ueberstand, b.stufenDicke, b.ueberstand, -b.wangenEinstand, f, l,
                fehler))
        return false;
    if (b.austrittTiefe > treppe::kEps) {
        treppe::TreppeQuader(0, -b.stufenDicke, breite, b.ueberstand + b.austrittTiefe, 1, l, fehler);
        if (*fehler) return Fehlschlag(fehler);
        PolyEle* e = treppe::LetztesElement(l);
        pele_rotate(0, 0, 90, e);
        pele_translate((f.n - 1) * f.g + b.ueberstand + b.austrittTiefe, -b.wangenEinstand,
                       f.n * f.r + f.hA, e);
    }
    for (int seite = 2; seite >= 1; --seite) {
        const Gelaenderdaten& s = seite == 1 ? t->seite1 : t->seite2;
        double h = b.wangenAnfang, laenge = b.wangenEnde;
        if (s.gelaenderArt == 2) {
            h -= s.pfostenBreite;
            laenge -= s.endpfostenBreite;
        }
        PolyEle* e = treppe::TreppeWange(f.n - 1, f.g, b.ueberstand, f.r, f.r + f.hA, b.wangenDicke,
                                         b.wangenHoehe, b.wangenUeberstand, b.wangenZugabe, h,
                                         laenge, l, fehler);
        if (*fehler) return Fehlschlag(fehler);
        if (!e) continue;
        e->subKind = seite;
        if (seite == 1) pele_translate(0, b.laufbreite + b.wangenDicke, 0, e);
    }
    for (int seite = 2; seite >= 1; --seite) {
        const Gelaenderdaten& s = seite == 1 ? t->seite1 : t->seite2;
        if (s.gelaenderArt == 2 && !HolzGelaender(t, f, seite, l, fehler)) return false;
    }
    *fehler = 0;
    return true;
}

bool GeradeMassivLauf(Treppen32Daten* t, const treppe::Listen& l, int* fehler) {
    *fehler = 1;
    FlugMasse f;
    if (!FlugBerechnen(t, f)) return false;
    const TreppeGerade& b = t->gerade;
    const double zs = f.z0 - b.stufenDicke;
    // The slab's underside lies below the line of the structural steps, across the pitch.
    double ux1, uz1, ux2, uz2;
    const double xl = std::max(f.n - 1, 1) * f.g;
    if (!StreckeParallelVerschieben(0, zs, xl, zs + std::max(f.n - 1, 1) * f.r,
                                    f.r * std::cos(f.A) + b.wangenDicke, 1e-6, &ux1, &uz1, &ux2,
                                    &uz2))
        return Fehlschlag(fehler);
    const double m = (uz2 - uz1) / (ux2 - ux1);
    auto unterseite = [&](double x) { return uz1 + m * (x - ux1); };
    double xStart = 0;
    if (unterseite(0) < -1e-6) {
        double sx, sz;
        if (!SchnittpunktZweierGeraden(ux1, uz1, ux2, uz2, 0, 0, 1, 0, &sx, &sz, 1e-6))
            return Fehlschlag(fehler);
        xStart = sx;
    }
    for (int i = 0; i < f.n - 1; ++i) {
        const double xa = i * f.g, xb = (i + 1) * f.g, zt = (i + 1) * f.r + f.hA - b.stufenDicke;
        double xs[5], zsP[5];
        int k = 0;
        if (i == 0 && xStart > 1e-6) {
            xs[k] = 0, zsP[k++] = 0;
            xs[k] = std::min(xStart, xb), zsP[k++] = 0;
        } else {
            xs[k] = xa, zsP[k++] = unterseite(xa);
        }
        xs[k] = xb, zsP[k++] = unterseite(xb);
        xs[k] = xb, zsP[k++] = zt;
        xs[k] = xa, zsP[k++] = zt;
        treppe::TreppeProfilPrisma(7, k, xs, zsP, 0, b.laufbreite, l, fehler);
        if (*fehler) return Fehlschlag(fehler);
    }
    if (b.austrittTiefe > treppe::kEps) {
        const double xa = (f.n - 1) * f.g, xb = xa + b.austrittTiefe;
        const double zt = f.n * f.r + f.hA - b.stufenDicke;
        const double xs[4] = {xa, xb, xb, xa};
        const double zsP[4] = {unterseite(xa), zt - f.r - b.wangenDicke, zt, zt};
        treppe::TreppeProfilPrisma(1, 4, xs, zsP, 0, b.laufbreite, l, fehler);
        if (*fehler) return Fehlschlag(fehler);
    }
    *fehler = 0;
    return true;
}

bool GeradeMassivBelaege(Treppen32Daten* t, const treppe::Listen& l, int* fehler) {
    *fehler = 1;
    FlugMasse f;
    const TreppeGerade& b = t->gerade;
    if (!FlugBerechnen(t, f) || b.stufenDicke < treppe::kEps) return false;
    const double breite = 2 * b.versatz + b.laufbreite;
    if (!Tritte(9, breite, b.ueberstand + f.g, b.stufenDicke, 0, -b.versatz, f, l, fehler))
        return false;
    if (b.austrittTiefe > treppe::kEps) {
        treppe::TreppeQuader(0, -std::max(b.stufenDicke, b.wangenEinstand), breite,
                             b.ueberstand + b.austrittTiefe, 9, l, fehler);
        if (*fehler) return Fehlschlag(fehler);
        PolyEle* e = treppe::LetztesElement(l);
        pele_rotate(0, 0, 90, e);
        pele_translate((f.n - 1) * f.g + b.austrittTiefe, -b.versatz, f.n * f.r + f.hA, e);
    }
    *fehler = 0;
    return true;
}

bool MassivGelaenderSeite(Treppen32Daten* t, const FlugMasse& f, int seite, int zweiterLauf,
                          int seitenTag, const treppe::Listen& l, int* fehler) {
    const TreppeGerade& b = t->gerade;
    const Gelaenderdaten& s = seite == 1 ? t->seite1 : t->seite2;
    const double cosA = std::cos(f.A), tanA = std::tan(f.A);
    const double y = seite == 1 ? b.laufbreite - s.handlaufBreite / 2 : s.handlaufBreite / 2;
    const int ab = *l.anzElemente;
    const double xEnde = (f.n - 1) * f.g, zEnde = f.n * f.r + f.hA - f.r;
    const bool endpfosten = s.endpfostenBreite > treppe::kEps && s.endpfostenDicke > treppe::kEps;
    if (endpfosten) {
        PolyEle* e = treppe::TreppeKeil(s.hoehe + s.endpfostenZugabe, s.endpfostenBreite,
                                        s.endpfostenDicke, 0, 0, zweiterLauf ? 156 : 154, l,
                                        fehler);
        if (*fehler) return Fehlschlag(fehler);
        if (e) Aufstellen(e, xEnde + s.endpfostenBreite / 2, y, zEnde - s.endpfostenZugabe);
    }
    const double x0 = s.pfostenBreite - b.wangenAnfang;
    const double laengeSchraeg = std::max(xEnde - x0, 0.0);
    // Handrail along the pitch at the railing height, then its level piece over the end post.
    PolyEle* e = treppe::TreppeKeil(laengeSchraeg / cosA, s.handlaufDicke, s.handlaufBreite, -f.A,
                                    -f.A, 5, l, fehler);
    if (*fehler) return Fehlschlag(fehler);
    if (e) {
        pele_rotate(0, -f.A * kGrad, 0, e);
        pele_translate(x0, y, f.z0 + tanA * x0 + s.hoehe, e);
    }
    if (endpfosten) {
        e = treppe::TreppeKeil(s.endpfostenBreite, s.handlaufDicke, s.handlaufBreite, 0, 0, 5, l,
                               fehler);
        if (*fehler) return Fehlschlag(fehler);
        if (e) pele_translate(xEnde, y, zEnde + s.hoehe, e);
    }
    if (s.pfostenDicke > treppe::kEps) {
        e = treppe::TreppeKeil(laengeSchraeg / cosA, s.pfostenDicke, s.fusslaufDicke > treppe::kEps
                                                                         ? s.fusslaufDicke
                                                                         : s.pfostenBreite,
                               -f.A, -f.A, 5, l, fehler);
        if (*fehler) return Fehlschlag(fehler);
        if (e) {
            pele_rotate(0, -f.A * kGrad, 0, e);
            pele_translate(x0, y, f.z0 + tanA * x0 + b.wangenHoehe / cosA, e);
        }
    }
    if (s.stabAbstand > treppe::kEps) {
        const double anzahl = std::trunc(laengeSchraeg / s.stabAbstand + 0.51);
        if (anzahl > 1 && treppe::AnzahlBaubar(anzahl, kQuelle, 280)) {
            const double laenge =
                s.hoehe - (s.handlaufDicke + b.wangenHoehe) / cosA + 2 * b.wangenEinstand;
            if (!Staebe(s, int(anzahl), x0, laengeSchraeg, y, f.z0 + b.wangenHoehe / cosA, laenge,
                        f.A, l, fehler))
                return Fehlschlag(fehler);
        }
    }
    Markieren(l, ab, seitenTag);
    return true;
}

}  // namespace tg_g_impl

namespace treppe {

void GeradeMassivGelaender(Treppen32Daten* t, int zweiterLauf, int podestSeite, const Listen& l,
                           int* fehler) {
    using namespace tg_g_impl;
    *fehler = 0;
    auto mitGelaender = [](const Gelaenderdaten& s) {
        return s.gelaenderArt == 2 || s.gelaenderArt == 19;
    };
    if (!mitGelaender(t->seite1) && !mitGelaender(t->seite2)) return;
    FlugMasse f;
    if (!FlugBerechnen(t, f)) return;  // no flight: nothing to rail, and no failure
    for (int seite = 2; seite >= 1; --seite) {
        if (!mitGelaender(seite == 1 ? t->seite1 : t->seite2)) continue;
        const int tag = podestSeite ? 3 - seite : seite;
        if (!MassivGelaenderSeite(t, f, seite, zweiterLauf, tag, l, fehler)) return;
    }
}

void treppe_gerade_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                      PolyKoor** koordinaten, int* fehler) {
    using namespace tg_g_impl;
    *fehler = 0;
    if (TreppeAuftritt(t) < kEps || TreppeSteigung(t) < kEps) {
        *fehler = 1;
        return;
    }
    const TreppeGerade& b = t->gerade;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    if (std::fabs(b.winkelAntritt) > 1e-4 || std::fabs(b.winkelAustritt) > 1e-4) {
        treppe_gerade_verzogen_3d(t, anzElemente, elemente, anzKoor, koordinaten, fehler);
        return;
    }
    const int ab = *anzElemente;
    if (t->bauart == 1 || t->bauart == 2) {
        if (!GeradeHolzTreppe(t, l, fehler)) {
            *fehler = 1;
            return;
        }
        Verschieben(l, ab, 0, std::max(b.wangenDicke, t->seite1.handlaufBreite), 0);
    } else if (t->bauart == 3 || t->bauart == 4) {
        if (!GeradeMassivLauf(t, l, fehler) || !GeradeMassivBelaege(t, l, fehler)) {
            *fehler = 1;
            return;
        }
        GeradeMassivGelaender(t, 0, 0, l, fehler);
        if (*fehler) return;
        Verschieben(l, ab, 0, b.versatz, 0);
    } else {
        Meldung("Unbekannter Treppentyp im Programm ** treppe_gerade_3d **", kQuelle, 360);
        *fehler = 1;
    }
}

Treppen32Daten FlugDatensatz(const Treppen32Daten& t) {
    Treppen32Daten f;
    std::memset(&f, 0, sizeof f);
    f.typ = 1;
    f.bauart = t.bauart;
    f.seite1 = t.seite1;
    f.seite2 = t.seite2;
    return f;
}

int FlugErzeugen(Treppen32Daten& f, const Listen& l, const char* text, const char* quelle,
                 int zeile, int* fehler) {
    const int ab = *l.anzElemente;
    treppe_gerade_3d(&f, l.anzElemente, l.elemente, l.anzKoor, l.koordinaten, fehler);
    if (*fehler) {
        Meldung(text, quelle, zeile);
        return -1;
    }
    return ab;
}

void ElementePlatzieren(const Listen& l, int ab, double winkel, double x, double y, double z) {
    for (int i = ab; i < *l.anzElemente; ++i) {
        PolyEle* e = *l.elemente + i;
        if (winkel != 0) pele_rotate(0, 0, winkel, e);
        pele_translate(x, y, z, e);
    }
}

bool AnRahmenSchieben(const Listen& l, int ab, int boxIndex, double rahmen, double dz) {
    double box[6];
    int fehler = 0;
    pele_bounding_box(*l.anzElemente, *l.elemente, *l.anzKoor, *l.koordinaten, box, &fehler);
    pele_set_frame(0, 0, 0, 0, 0, 0);
    if (fehler) return false;
    ElementePlatzieren(l, ab, 0, -(box[boxIndex] - rahmen), 0, dz);
    return true;
}

PolyEle* TreppeRechteck(int art, double breite, double tiefe, double laenge, double a1, double a2,
                        double a3, double a4, const Listen& l) {
    return pele_create_rectangle(art, breite, tiefe, laenge, a1, a2, a3, a4, l.anzElemente,
                                 l.elemente, l.anzKoor, l.koordinaten);
}

int GeradeVorgaben(Treppen32Daten* t, int erzeugung) {
    if (erzeugung != 0 && erzeugung != 1) return 0;
    const bool holz = erzeugung == 0;
    TreppeGerade& b = t->gerade;
    b.stufenDicke = 4;
    b.ueberstand = 4;
    b.versatz = 0;
    b.wangenHoehe = holz ? 4 : 10;
    b.wangenAnfang = holz ? -4 : 0;
    b.wangenEnde = holz ? 4 : 0;
    b.wangenZugabe = holz ? 4 : 0;
    b.wangenUeberstand = holz ? 4 : 0;
    b.austrittTiefe = holz ? 4 : 0;
    b.winkelAntritt = b.winkelAustritt = 0;
    b.wangenDicke = holz ? 5 : 12;
    b.wangenEinstand = holz ? 2 : 0.5;
    GeradeGelaenderVorgaben(t, holz);
    return 1;
}

void GeradeGelaenderVorgaben(Treppen32Daten* t, bool holz) {
    for (Gelaenderdaten* s : {&t->seite1, &t->seite2}) {
        s->hoehe = 90;
        s->handlaufBreite = 6;
        s->handlaufDicke = holz ? 7 : 1;
        s->stabDicke = holz ? 3 : 2;
        s->stabBreite = holz ? 4 : 2;
        s->stabAbstand = 15;
        s->pfostenDicke = holz ? 6 : 3;
        s->pfostenBreite = holz ? 16 : 3;
        s->endpfostenDicke = holz ? 6 : 3;
        s->endpfostenBreite = holz ? 12 : 3;
        s->endpfostenZugabe = holz ? 5 : 0;
        s->pfostenLaenge = s->endpfostenLaenge = 90;
    }
}

}  // namespace treppe
