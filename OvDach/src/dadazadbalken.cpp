// Members described through the timber interface, read back as solid parts, and the timber
// computation of the model's roof: face analysis, automatic timber, trimmers, a foot purlin
// along a line, and openings dropped onto their parent faces.
#include <cmath>
#include <cstring>
#include <new>

#include "DachIntern.h"
#include "DadaZadIntern.h"
#include "DadaZadModell.h"
#include "geo.h"

namespace dadazadbalken {
[[noreturn]] void Fehler(const char* text) { throw DadaZadFehler{text}; }

void Drehung(int achse, double bogen, double* m) {
    double r[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const double c = std::cos(bogen), s = std::sin(bogen);
    const int u = (achse + 1) % 3, v = (achse + 2) % 3;
    // Rows (cos, -sin), (sin, cos) in the plane of the two other axes.
    r[u * 3 + u] = c, r[u * 3 + v] = -s, r[v * 3 + u] = s, r[v * 3 + v] = c;
    std::memcpy(m, r, sizeof r);
}
float* Punkte(const CPointList& l, const double* lage) {
    float* f = new (std::nothrow) float[static_cast<size_t>(l.Count()) * 3];
    if (!f) Fehler("Fehler in CDadaZad::NeuerBalken(calloc)");
    for (int32_t i = 0; i < l.Count(); ++i) {
        CPointList::Punkt p{};
        l.GetPoint(i, &p);
        double q[3] = {p.x, p.y, p.z};
        if (lage) {
            const double r[3] = {q[0], q[1], q[2]};
            holz::PunktAbbilden(lage, r, q);
        }
        for (int j = 0; j < 3; ++j) f[3 * i + j] = static_cast<float>(q[j]);
    }
    return f;
}
}  // namespace dadazadbalken

void DACH_OcxBalkenEntwurf::Zuruecksetzen() {
    a1.Clear(), a2.Clear(), b1.Clear(), b2.Clear();
    rollen = kippen = drehen = 0;
    const double eins[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::memcpy(lage, eins, sizeof lage);
    name.clear();
    hatName = false;
    art = 0;
    lageGesetzt = false;
}

bool CDadaZad::NeuerBalken(int32_t art, const char* name, double breite, double hoehe) {
    using namespace dadazadbalken;
    if (!dach_) return true;
    DACH_OcxBalkenEntwurf& e = entwurf_;
    int err = 0;
    if (e.art == 9877 && (e.a1.Count() > 0 || e.b1.Count() > 0)) {
        // The axes of the solid frame member made by the previous call.
        if (dach_->balkenAnzahl > 0) {
            DACH_Balken& r = dach_->balken[dach_->balkenAnzahl - 1];
            const float x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
            std::memcpy(r.anfang, x, sizeof x), std::memcpy(r.ende, y, sizeof y);
            CPointList::Punkt p{}, q{};
            if (e.a1.Count() == 1 && e.a2.Count() == 1 && e.a1.GetPoint(0, &p) && e.a2.GetPoint(0, &q)) {
                r.anfang[0] = p.x, r.anfang[1] = p.y, r.anfang[2] = p.z;
                r.ende[0] = q.x, r.ende[1] = q.y, r.ende[2] = q.z;
            }
        }
    } else if (e.a1.Count() > 2 || e.b1.Count() > 2) {
        DACH_Balken* b = pDachBalkenZeiger(dach_->balkenAnzahl, dach_, &err);
        if (!b) Fehler("Fehler in CDadaZad::NeuerBalken");
        DachBalkenFreigeben(b);
        *b = DACH_Balken{};
        dach_->gen.balkenGespeichert = 1;
        b->typ = kBalkenFrei;
        CPointList::Punkt p{};
        (e.a1.Count() >= 3 ? e.a1 : e.b1).GetPoint(0, &p);
        b->anfang[0] = p.x, b->anfang[1] = p.y, b->anfang[2] = p.z;
        b->breite = static_cast<float>(e.breite), b->hoehe = static_cast<float>(e.hoehe);
        if (e.hatName) {
            b->daten = new (std::nothrow) uint8_t[e.name.size() + 1];
            if (!b->daten) Fehler("Fehler in CDadaZad::NeuerBalken(calloc)(pcName)");
            std::memcpy(b->daten, e.name.c_str(), e.name.size() + 1);
            b->datenLaenge = static_cast<int32_t>(e.name.size() + 1);
        }
        double rollen = dachgeo::Grad(e.rollen), kippen = dachgeo::Grad(e.kippen), drehen = dachgeo::Grad(e.drehen);
        if (e.lageGesetzt) {
            double m[12], r[12];
            Drehung(0, e.rollen, m);
            Drehung(1, e.kippen, r);
            holz::MatrixMal(m, r, m);
            Drehung(2, e.drehen, r);
            holz::MatrixMal(m, r, m);
            m[9] = m[10] = m[11] = 0;
            holz::MatrixMal(m, e.lage, m);
            const double o0[3] = {0, 0, 0}, x0[3] = {1, 0, 0}, y0[3] = {0, 1, 0};
            double O[3], X[3], Y[3];
            holz::PunktAbbilden(m, o0, O), holz::PunktAbbilden(m, x0, X), holz::PunktAbbilden(m, y0, Y);
            const double dv[3] = {X[0] - O[0], X[1] - O[1], X[2] - O[2]};
            const double h = std::hypot(dv[0], dv[1]);
            rollen = kippen = drehen = 0;
            if (std::sqrt(h * h + dv[2] * dv[2]) >= 1e-6) {
                if (h > 1e-6) {
                    drehen = dachgeo::Grad(std::atan2(dv[1], dv[0]));
                    kippen = dachgeo::Grad(std::atan2(dv[2], h));
                } else {
                    kippen = dv[2] > 1e-6 ? 90 : -90;
                }
                double t[12], u[12];
                Drehung(2, -dachgeo::Bogen(drehen), t);
                Drehung(1, dachgeo::Bogen(kippen), u);
                holz::MatrixMal(t, u, t);
                const double yv[3] = {Y[0] - O[0], Y[1] - O[1], Y[2] - O[2]};
                double y2[3];
                holz::PunktAbbilden(t, yv, y2);
                rollen = dachgeo::Grad(std::atan2(y2[2], y2[1]));
            }
        }
        b->drehung = static_cast<float>(rollen), b->neigung = static_cast<float>(kippen);
        b->richtung = static_cast<float>(drehen);
        b->art = e.art;
        const double* lage = e.lageGesetzt ? e.lage : nullptr;
        if (e.a1.Count() == e.a2.Count() && e.a1.Count() > 2) {
            b->umrissA1 = Punkte(e.a1, lage);
            b->umrissA2 = Punkte(e.a2, lage);
            b->n = e.a1.Count();
        }
        if (e.b1.Count() == e.b2.Count() && e.b1.Count() > 2) {
            b->umrissB1 = Punkte(e.b1, lage);
            b->umrissB2 = Punkte(e.b2, lage);
            b->m = e.b1.Count();
        }
        ++dach_->balkenAnzahl;
    }
    e.Zuruecksetzen();
    e.hatName = name && *name;
    if (e.hatName) e.name = name;
    e.breite = breite, e.hoehe = hoehe, e.art = art;
    if (art != 9876 && art != 9877) return true;
    // A file member carries the file its name gives; without it nothing is added.
    dach_->gen.balkenGespeichert = 1;
    std::vector<uint8_t> block;
    if (e.hatName && !DadaZadDateiLesen(e.name, &block)) return false;
    DACH_Balken* b = pDachBalkenZeiger(dach_->balkenAnzahl, dach_, &err);
    if (!b) return false;
    DachBalkenFreigeben(b);
    *b = DACH_Balken{};
    b->typ = kBalkenFrei, b->art = art;
    if (art == 9877) b->anfang[0] = 1, b->ende[1] = 1;
    if (!block.empty()) {
        b->daten = new (std::nothrow) uint8_t[block.size()];
        if (!b->daten) return false;
        std::memcpy(b->daten, block.data(), block.size());
        b->datenLaenge = static_cast<int32_t>(block.size());
    }
    ++dach_->balkenAnzahl;
    return true;
}

void CDadaZad::BalkenSetzeGeo(int32_t flag, double a, double b, double c) {
    using namespace dadazadbalken;
    DACH_OcxBalkenEntwurf& e = entwurf_;
    CPointList* listen[4] = {&e.a1, &e.a2, &e.b1, &e.b2};
    if (flag >= 0 && flag <= 3) {
        listen[flag]->AddPoint(static_cast<float>(a * 100), static_cast<float>(b * 100), static_cast<float>(c * 100));
    } else if (flag == 4) {
        e.rollen = a, e.kippen = b, e.drehen = c;
    } else if (flag == 5) {
        double t[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, a * 100, b * 100, c * 100};
        holz::MatrixMal(e.lage, t, e.lage);
        e.lageGesetzt = true;
    } else if (flag == 6) {
        double r[12];
        Drehung(0, -a, r);
        holz::MatrixMal(e.lage, r, e.lage);
        Drehung(1, b, r);
        holz::MatrixMal(e.lage, r, e.lage);
        Drehung(2, -c, r);
        holz::MatrixMal(e.lage, r, e.lage);
        e.lageGesetzt = true;
    } else if (flag == 7 || flag == 8) {
        listen[flag - 7]->AddPoint(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c));
    } else {
        Fehler("Unbekanntes Flag in CDadaZad::BalkenSetzeGeo");
    }
}

void CDadaZad::GetBalken(int32_t index, DACH_OcxBalken* out) {
    *out = DACH_OcxBalken{};
    if (!dach_ || index < 0 || index >= dach_->balkenAnzahl)
        dadazadbalken::Fehler("Unzulaessiger Dachbalkenindex (DadaZadGetBalken) !");
    const DACH_Balken& b = dach_->balken[index];
    DachPolyListen l;
    double w = 0, t = 0;
    const int32_t art = DadaZadBalkenGeometrie(b, &w, &t, &l);
    if (art == 0) return;
    out->art = art, out->breite = w, out->dicke = t, out->wert36 = b.laenge * 0.01;
    out->laenge = DadaZadBalkenLaenge(l) * 0.01, out->neigung = b.neigung, out->wert8 = b.flaeche;
    out->teile = new (std::nothrow) DACH_OcxSlap[l.elemente.size() ? l.elemente.size() : 1]();
    if (!out->teile) dadazadbalken::Fehler("Speicherfehler (DadaZadGetBalken)!");
    out->teileAnzahl = static_cast<int32_t>(l.elemente.size());
    for (size_t i = 0; i < l.elemente.size(); ++i) {
        const DachPolyElement& e = l.elemente[i];
        DACH_OcxSlap& s = out->teile[i];
        if (e.ersteKoor < 0 || e.ersteKoor + e.koorAnzahl > static_cast<int32_t>(l.koor.size()))
            dadazadbalken::Fehler("Fehler beim Zugriff auf eine PolyElementkoordinate (DadaZadGetBalken)!");
        s.anzahl = e.koorAnzahl;
        for (int j = 0; j < 9; ++j) s.drehung[j] = e.matrix[j];
        for (int j = 0; j < 3; ++j) s.verschiebung[j] = e.matrix[9 + j] * 0.01;
        s.erste = new (std::nothrow) float[static_cast<size_t>(e.koorAnzahl) * 3];
        s.zweite = new (std::nothrow) float[static_cast<size_t>(e.koorAnzahl) * 3];
        if (!s.erste || !s.zweite) dadazadbalken::Fehler("Speicherfehler (DadaZadGetBalken)!");
        for (int32_t k = 0; k < e.koorAnzahl; ++k)
            for (int j = 0; j < 3; ++j) {
                s.erste[3 * k + j] = static_cast<float>(l.koor[e.ersteKoor + k].oben[j] * 0.01);
                s.zweite[3 * k + j] = static_cast<float>(l.koor[e.ersteKoor + k].unten[j] * 0.01);
            }
    }
}

// ---- the timber computation -------------------------------------------------------------------

void CDadaZad::FlaechenAnalyse() {
    DachHaut* h = Haut();
    DatenInGenerelles(dach_);
    DachHaut kopie;
    if (!Zozo32CopyDachHautIntern(h, &kopie)) dadazadbalken::Fehler("Fehler (CDadaZad::FlaechenAnalyse)");
    DachHautLeeren(h);
    aktuelleFlaeche_ = -1;
    int err = 0;
    // Every face gets its own chain of edges and points.
    for (int32_t f = 0; f < kopie.flaechenAnzahl; ++f) {
        const DACH_Flaeche& alt = kopie.flaechen[f];
        if (alt.kantenAnzahl < 2) continue;
        DACH_Flaeche* neu = pDachFlaechenZeiger(h->flaechenAnzahl, h, &err);
        if (!neu) break;
        *neu = alt;
        neu->ecken = nullptr;
        neu->ersteKante = h->kantenAnzahl;
        ++h->flaechenAnzahl;
        const int32_t p0 = h->punkteAnzahl;
        for (int32_t j = 0; j < alt.kantenAnzahl && !err; ++j) {
            const DACH_Kante& ak = kopie.kanten[alt.ersteKante + j];
            DACH_Kante* k = pDachKantenZeiger(h->kantenAnzahl, h, &err);
            DACH_Punkt* p = k ? pDachPunktZeiger(h->punkteAnzahl, h, &err) : nullptr;
            if (!p || ak.start < 0 || ak.start >= kopie.punkteAnzahl) {
                err = 1;
                break;
            }
            *k = DACH_Kante{};
            k->art = ak.art, k->flaeche = ak.flaeche, k->nachbar = ak.nachbar, k->wort20 = ak.wort20;
            k->start = h->punkteAnzahl;
            k->ende = j + 1 == alt.kantenAnzahl ? p0 : h->punkteAnzahl + 1;
            *p = kopie.punkte[ak.start];
            ++h->kantenAnzahl, ++h->punkteAnzahl;
        }
        if (err) break;
    }
    DachHautLeeren(&kopie);
    if (err) dadazadbalken::Fehler("Fehler (CDadaZad::FlaechenAnalyse)");
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        DACH_Flaeche& fl = h->flaechen[f];
        if (!DachFlaechenNormale(f, h, fl.normale)) {
            const double s = std::sqrt(0.5);
            fl.normale[0] = 0, fl.normale[1] = -s, fl.normale[2] = s;
        }
        fl.neigung = NormalenNeigung(fl.normale);
        fl.flaeche = DachFlaechenFlaeche(f, dach_);
    }
    DachAnalysieren(dach_, &err);
    if (err) dadazadbalken::Fehler("Fehler bei der Dachkantenanalyse (CDadaZad::BerechneHolzkonstruktion)");
}

void CDadaZad::DachAnalyse(int32_t mitInnen) {
    FlaechenAnalyse();
    // The interior finishing of free roofs is not built here: without it the construction has
    // no thickness.
    if (mitInnen != 1) dach_->gen.konstruktionsdicke = 0;
}

void CDadaZad::OeffnungenHolen() {
    oeffnungen_.clear();
    const DachHaut* h = dach_->aussen;
    const double ed = dach_->gen.eindeckungsdicke, kd = dach_->gen.konstruktionsdicke;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const DACH_Flaeche& o = h->flaechen[f];
        if (o.art != 12) continue;
        HolzOeffnung w;
        w.flaeche = o.vater;
        const DACH_Flaeche* v = o.vater >= 0 && o.vater < h->flaechenAnzahl ? &h->flaechen[o.vater] : &o;
        const double* n = v->normale;
        const double c = std::cos(dachgeo::Bogen(v->neigung));
        for (int32_t k = 0; k < o.kantenAnzahl; ++k) {
            const int32_t pi = h->kanten[o.ersteKante + k].start;
            if (pi < 0 || pi >= h->punkteAnzahl) dadazadbalken::Fehler("Fehler (CDadaZad::GetOeffnungenFuerSparrenWechsel)");
            const DACH_Punkt& p = h->punkte[pi];
            w.umriss1.push_back({static_cast<float>((p.x + n[0] * c * ed) * 0.01), static_cast<float>((p.y + n[1] * c * ed) * 0.01),
                                 static_cast<float>((p.z + n[2] * c * ed) * 0.01)});
            // The trimmers take the outline at the underside of the construction.
            w.umriss2.push_back({static_cast<float>((p.x - n[0] * kd) * 0.01), static_cast<float>((p.y - n[1] * kd) * 0.01),
                                 static_cast<float>((p.z - n[2] * kd) * 0.01)});
        }
        oeffnungen_.push_back(std::move(w));
    }
}

void CDadaZad::BerechneHolzkonstruktion() {
    FlaechenAnalyse();
    OeffnungenHolen();
    int32_t& gespeichert = dach_->gen.balkenGespeichert;
    const int32_t vorher = gespeichert;
    gespeichert = 0;
    const int32_t fest = dach_->holzkonstruktionFest;
    dach_->holzkonstruktionFest = 0;
    int err = 0;
    HolzkonstruktionAutomatischVerlegen(dach_, &err);
    dach_->holzkonstruktionFest = fest;
    if (err) dadazadbalken::Fehler("Fehler (CDadaZad::BerechneHolzkonstruktion)");
    gespeichert = vorher;
    SparrenAuswechslungen(oeffnungen_, dach_, &err);
    if (err) dadazadbalken::Fehler("Fehler (CDadaZad::SparrenAuswechslungen)");
}

bool CDadaZad::SetFussPfette(const double* linie) {
    if (!dach_) {
        NewDachstruktur(false);
        DatenInGenerelles(dach_);
    }
    int err = 0;
    DACH_Balken* b = pDachZusatzBalkenZeiger(dach_->zusatzBalkenAnzahl, dach_, &err);
    if (!b) return false;
    DachBalkenFreigeben(b);
    *b = DACH_Balken{};
    b->typ = kBalkenFusspfette;
    b->anfang[0] = static_cast<float>(linie[0] * 100), b->anfang[1] = static_cast<float>(linie[1] * 100);
    b->ende[0] = static_cast<float>(linie[2] * 100), b->ende[1] = static_cast<float>(linie[3] * 100);
    b->breite = static_cast<float>(dach_->gen.fusspfettenbreite);
    b->hoehe = static_cast<float>(dach_->gen.fusspfettendicke);
    b->schnitt[0] = static_cast<float>(linie[4] * 100);
    b->schnitt[6] = static_cast<float>(linie[5] * 100);
    ++dach_->zusatzBalkenAnzahl;
    DACH_Balken bezug = *b;
    // A line too short for the purlin places nothing: its record goes again.
    if (!FussPfetteAnBezugskantePlazieren(&bezug, dach_, &err) || err) {
        --dach_->zusatzBalkenAnzahl;
        return false;
    }
    return true;
}

bool CDadaZad::SetzeOeffnungskoordinaten() {
    if (!dach_ || !dach_->aussen) return false;
    DachHaut* h = dach_->aussen;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) DachFlaechenNormale(f, h, h->flaechen[f].normale);
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const DACH_Flaeche& o = h->flaechen[f];
        if (o.art != 10 || o.vater < 0 || o.vater >= h->flaechenAnzahl) continue;
        const DACH_Flaeche& v = h->flaechen[o.vater];
        if (v.kantenAnzahl < 1) return false;
        const DACH_Punkt& q = h->punkte[h->kanten[v.ersteKante].start];
        const double qp[3] = {q.x, q.y, q.z};
        for (int32_t k = 0; k < o.kantenAnzahl; ++k) {
            const int32_t pi = h->kanten[o.ersteKante + k].start;
            if (pi < 0 || pi >= h->punkteAnzahl) return false;
            DACH_Punkt& p = h->punkte[pi];
            const double a[3] = {p.x, p.y, 0}, b[3] = {p.x, p.y, 100};
            double s[3];
            if (geo_line_plane_intersection(a, b, qp, v.normale, s)) p.z = s[2];
        }
    }
    return true;
}
