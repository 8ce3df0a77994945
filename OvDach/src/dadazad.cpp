// The roof timber model behind a handle of the timber interface: a roof's contour with its
// overhangs and breaks and its general data in metres, free faces and members built point by
// point, and the timber computation; closing writes the model back into the roof.
#include "DadaZadModell.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "DachIntern.h"
#include "DadaZadIntern.h"
#include "HolzIntern.h"

namespace dadazad {
[[noreturn]] void Fehler(const char* text) { throw DadaZadFehler{text}; }
double Runden5(double v) { return holz::Runden(v); }
int32_t& Wort596(DACH_Generelles& g) { return *reinterpret_cast<int32_t*>(g.frei592 + 4); }
}  // namespace dadazad

CDadaZad::CDadaZad(DACH_Struktur* dach) : dach_(dach) {
    try {
        if (dach_ && dach_->art == kDachSolid) {
            dach_->neuBerechnen = 1;
            BerechneDasDachNeu(dach_, 0);
        }
        if (dach_ && dach_->konturAnzahl > 0) {
            SetzeAnzahlKonturPunkte(dach_->konturAnzahl);
            for (int32_t s = 1; s <= dach_->konturAnzahl; ++s) {
                const DACH_Konturseite& k = dach_->kontur[s - 1];
                SetzeKonturPunkt(s, k.p1[0] * 0.01, k.p1[1] * 0.01);
                SetzeUeberstand(s, k.ueberstand * 0.01);
                SetzeAnzahlKnicke(s, k.knickAnzahl);
                for (int32_t i = 1; i <= k.knickAnzahl && k.knicke; ++i) {
                    const DACH_Knick& b = k.knicke[i - 1];
                    SetzeKnickNeigung(s, i, b.neigung);
                    SetzeKnickHoehe(s, i, b.hoehe * 0.01);
                    SetzeKnickWerte(s, i, b.wert88 * 0.01, b.wert80 * 0.01, b.wert104 * 0.01, b.wert96 * 0.01);
                }
            }
        }
    } catch (const DadaZadFehler&) {
        Freigeben();
        dadazad::Fehler("Fehler im Konstruktor von CDadaZad!");
    }
    if (dach_) {
        DatenAusGenerelles(dach_->gen);
        return;
    }
    int err = 0;
    if (const DACH_Generelles* g = DachAktuelleGenerelles(&err)) DatenAusGenerelles(*g);
}

CDadaZad::~CDadaZad() { Freigeben(); }

void CDadaZad::Freigeben() {
    for (DACH_Konturseite& s : seiten_) delete[] s.knicke;
    seiten_.clear();
    punkte_.clear();
    oeffnungen_.clear();
    entwurf_.Zuruecksetzen();
}

void CDadaZad::NewDachstruktur(bool frei) {
    if (dach_) dadazad::Fehler("Das Dach wurde bereits allociert");
    DACH_Struktur* d = DachNeuerBlock();
    if (!d) dadazad::Fehler("Speicherfehler (NewDachstruktur)!");
    DachZuruecksetzen(d);
    d->art = frei ? kDachSolid : kDachFrei;
    d->neuBerechnen = 1;
    dach_ = d;
}

// ---- contour ---------------------------------------------------------------------------------

DACH_Konturseite& CDadaZad::Seite(int32_t seite) {
    if (seiten_.empty()) dadazad::Fehler("Die Dachkontur wurde noch nicht definiert !");
    if (seite < 1) dadazad::Fehler("unzulässige Seite ( < 1 ) !");
    if (seite > static_cast<int32_t>(seiten_.size())) dadazad::Fehler("die Nummer der Konturseite ist zu groß !");
    return seiten_[static_cast<size_t>(seite - 1)];
}

DACH_Knick& CDadaZad::Knick(int32_t seite, int32_t knick) {
    DACH_Konturseite& s = Seite(seite);
    if (!s.knicke) dadazad::Fehler("Die Konturseite wurde noch nicht defniert !");
    if (knick < 1) dadazad::Fehler("unzulässiger Knick ( < 1) !");
    if (knick > s.knickAnzahl) dadazad::Fehler("die Nummer der Dachknicke ist zu groß !");
    return s.knicke[knick - 1];
}

void CDadaZad::SetzeAnzahlKonturPunkte(int32_t n) {
    if (!seiten_.empty() || !punkte_.empty()) {
        Freigeben();
        // A new contour replaces the roof: it is made again from the contour at closing.
        if (dach_) Zozo32FreeHandle(&dach_);
        dach_ = nullptr;
        aktuelleFlaeche_ = -1;
    }
    if (n < 1) dadazad::Fehler("unzulässige Anzahl der Konturpunkte!");
    punkte_.assign(static_cast<size_t>(n), {0.0f, 0.0f});
    seiten_.assign(static_cast<size_t>(n), DACH_Konturseite{});
}

void CDadaZad::SetzeKonturPunkt(int32_t seite, double x, double y) {
    Seite(seite);
    punkte_[static_cast<size_t>(seite - 1)] = {static_cast<float>(x), static_cast<float>(y)};
}

void CDadaZad::HoleKonturPunkt(int32_t seite, double* x, double* y) {
    Seite(seite);
    *x = dadazad::Runden5(punkte_[static_cast<size_t>(seite - 1)][0]);
    *y = dadazad::Runden5(punkte_[static_cast<size_t>(seite - 1)][1]);
}

void CDadaZad::SetzeUeberstand(int32_t seite, double m) { Seite(seite).ueberstand = m * 100; }
double CDadaZad::HoleUeberstand(int32_t seite) { return Seite(seite).ueberstand * 0.01; }

void CDadaZad::SetzeAnzahlKnicke(int32_t seite, int32_t n) {
    DACH_Konturseite& s = Seite(seite);
    delete[] s.knicke;
    s.knicke = nullptr;
    s.knickAnzahl = n;
    if (n < 1) return;
    s.knicke = new DACH_Knick[static_cast<size_t>(n) + 1]();
    for (int32_t i = 0; i < n; ++i) s.knicke[i].referenz = -1;
}

int32_t CDadaZad::HoleAnzahlKnicke(int32_t seite) {
    DACH_Konturseite& s = Seite(seite);
    if (!s.knicke) dadazad::Fehler("Der Dachknick wurde noch nicht definiert !");
    return s.knickAnzahl;
}

void CDadaZad::SetzeKnickNeigung(int32_t seite, int32_t knick, double grad) {
    DACH_Knick& k = Knick(seite, knick);
    if (knick > 1 && std::fabs(std::fabs(grad) - 90) > 1e-4 &&
        std::fabs(grad - Seite(seite).knicke[knick - 2].neigung) < 0.01)
        dadazad::Fehler("Unzulässige Dachneigung, sie ist identisch mit dem Knick[lKnick - 1] !");
    k.neigung = grad;
    std::memcpy(k.frei20 + 4, "\x01\0\0\0", 4);
}

double CDadaZad::HoleKnickNeigung(int32_t seite, int32_t knick) { return Knick(seite, knick).neigung; }

void CDadaZad::SetzeKnickHoehe(int32_t seite, int32_t knick, double m) {
    DACH_Knick& k = Knick(seite, knick);
    if (knick > 1 && m * 100 < Seite(seite).knicke[knick - 2].hoehe + 0.001)
        dadazad::Fehler("Unzulässige Höhe des Knickes, sie ist kleiner oder gleich dem Knick[lKnick - 1] !");
    k.hoehe = m * 100;
    std::memcpy(k.frei20 + 8, "\x01\0\0\0", 4);
}

double CDadaZad::HoleKnickHoehe(int32_t seite, int32_t knick) { return Knick(seite, knick).hoehe * 0.01; }

void CDadaZad::SetzeKnickWerte(int32_t seite, int32_t knick, double a, double b, double c, double d) {
    DACH_Knick& k = Knick(seite, knick);
    k.wert88 = a * 100, k.wert80 = b * 100, k.wert104 = c * 100, k.wert96 = d * 100;
    std::memcpy(k.frei20 + 8, "\x01\0\0\0", 4);
}

void CDadaZad::SetzeUeberAlleGebaeude(int32_t v) {
    if (dach_) dach_->gen.ueberAlleGebaeude = v == 1 ? 1 : 0;
}
int32_t CDadaZad::HoleUeberAlleGebaeude() { return dach_ ? dach_->gen.ueberAlleGebaeude : -1; }
double CDadaZad::HoleAbstandZumKniestock() { return dach_ ? dach_->gen.kniestockAbstand : 0; }
int32_t CDadaZad::HoleAnzahlKonturPunkte() { return dach_ ? dach_->konturAnzahl : 0; }

// ---- data blocks -------------------------------------------------------------------------------

void CDadaZad::DatenAusGenerelles(const DACH_Generelles& g) {
    allg_ = {g.konstruktionsdicke * 0.01, g.eindeckungsdicke * 0.01, g.rinnenDurchmesser * 0.01, g.transparent,
             g.horizontalBegrenzen == 1 ? 1 : 0, g.schnitthoehe * 0.01};
    DACH_OcxDetails& d = details_;
    d.dachrinnen = g.mitDachrinnen == 1 ? 1 : 0;
    d.gesims = g.mitGesimskasten == 2 || g.sparrenkopftyp != 0 ? 1 : 0;
    d.gesimsArt = 0;
    if (d.gesims) {
        if (g.sparrenkopftyp != 0) d.gesimsArt = 1;
        if (g.gesimskastentyp >= 201 && g.gesimskastentyp <= 203) d.gesimsArt = g.gesimskastentyp - 199;
    }
    d.firststeine = g.firstAbschluss == 3 ? 1 : 0;
    d.pfettenkoepfe = g.pfettenkoepfeSichtbar == 1 ? 1 : 0;
    d.pfettenkopftyp = g.pfettenkopftyp;
    d.verjuengungLaenge = g.verjuengungLaenge * 0.01, d.verjuengungTiefe = g.verjuengungTiefe * 0.01;
    d.stirnHoehe = g.stirnHoehe * 0.01, d.stirnNeigung = dachgeo::Bogen(g.stirnNeigung);
    DACH_OcxHlzKonst& k = konst_;
    auto eins = [](int32_t v) { return v == 1 ? 1 : 0; };
    k.sparren = eins(g.mitSparren), k.kehlbalken = eins(g.mitKehlbalken), k.gratKehlsparren = eins(g.mitGratKehlsparren);
    k.fusspfetten = eins(g.mitFusspfetten), k.firstpfetten = eins(g.mitFirstpfetten);
    k.mittelpfetten = eins(g.mitMittelpfetten);
    k.ukMittelpfetten = g.mittelpfetten1 * 0.01, k.ukKehlbalken = (g.hoeheOKKehlbalken - g.kehlbalkendicke) * 0.01;
    k.sparrenabstand = g.sparrenabstand * 0.01, k.ortgangAbstand = g.abstandOrtgang * 0.01;
    k.pfettenueberstand = g.pfettenueberstand * 0.01;
    const double* m[14] = {&g.sparrenbreite,     &g.sparrendicke,     &g.kehlbalkenbreite, &g.kehlbalkendicke,
                           &g.gratsparrenbreite, &g.gratsparrendicke, &g.fusspfettenbreite, &g.fusspfettendicke,
                           &g.pfettenbreite,     &g.pfettendicke,     &g.firstbreite,       &g.firstdicke,
                           &g.kehlbohlendicke,   &g.kehlbohlenbreite};
    for (int i = 0; i < 14; ++i) abmes_.werte[i] = *m[i] * 0.01;
}

void CDadaZad::DatenInGenerelles(DACH_Struktur* dach) {
    DACH_Generelles& g = dach->gen;
    g.konstruktionsdicke = allg_.konstruktionsdicke * 100, g.eindeckungsdicke = allg_.eindeckungsdicke * 100;
    g.rinnenDurchmesser = allg_.rinnendurchmesser * 100, g.transparent = allg_.transparent;
    g.horizontalBegrenzen = allg_.horizontalBegrenzen, g.schnitthoehe = allg_.schnitthoehe * 100;
    const DACH_OcxDetails& d = details_;
    g.mitDachrinnen = d.dachrinnen ? 1 : 0;
    if (!d.gesims) {
        g.mitGesimskasten = 0, g.sparrenkopftyp = 0, g.gesimskastentyp = 0;
    } else if (d.gesimsArt == 1) {
        g.mitGesimskasten = 2, g.sparrenkopftyp = 201, g.gesimskastentyp = 0;
    } else if (d.gesimsArt >= 2 && d.gesimsArt <= 4) {
        g.mitGesimskasten = 2, g.gesimskastentyp = 199 + d.gesimsArt, g.sparrenkopftyp = 0;
    } else {
        g.mitGesimskasten = 0, g.sparrenkopftyp = 0;
    }
    g.firstAbschluss = g.firstAbschluss2 = d.firststeine ? 3 : 0;
    g.pfettenkoepfeSichtbar = d.pfettenkoepfe, g.pfettenkopftyp = d.pfettenkopftyp;
    g.verjuengungLaenge = d.verjuengungLaenge * 100, g.verjuengungTiefe = d.verjuengungTiefe * 100;
    g.stirnHoehe = d.stirnHoehe * 100, g.stirnNeigung = dachgeo::Grad(d.stirnNeigung);
    const DACH_OcxHlzKonst& k = konst_;
    g.mitSparren = k.sparren, g.mitKehlbalken = k.kehlbalken, g.mitGratKehlsparren = k.gratKehlsparren;
    g.mitFusspfetten = k.fusspfetten, g.mitFirstpfetten = k.firstpfetten, g.mitMittelpfetten = k.mittelpfetten;
    g.mittelpfetten1 = k.ukMittelpfetten * 100;
    // The collar beams' top from their underside and the thickness as it stands before the
    // dimensions are written back.
    g.hoeheOKKehlbalken = k.ukKehlbalken * 100 + g.kehlbalkendicke;
    g.sparrenabstand = k.sparrenabstand * 100, g.abstandOrtgang = k.ortgangAbstand * 100;
    g.pfettenueberstand = k.pfettenueberstand * 100;
    double* m[14] = {&g.sparrenbreite,     &g.sparrendicke,     &g.kehlbalkenbreite, &g.kehlbalkendicke,
                     &g.gratsparrenbreite, &g.gratsparrendicke, &g.fusspfettenbreite, &g.fusspfettendicke,
                     &g.pfettenbreite,     &g.pfettendicke,     &g.firstbreite,       &g.firstdicke,
                     &g.kehlbohlendicke,   &g.kehlbohlenbreite};
    for (int i = 0; i < 14; ++i) *m[i] = abmes_.werte[i] * 100;
    g.wert112 = g.sparrendicke - 3;
}

void CDadaZad::SetzeDatenDetails(const DACH_OcxDetails& b) {
    DACH_OcxDetails neu = b;
    if (dach_) {
        // Negative head types are commands, not values.
        switch (b.pfettenkopftyp) {
        case -1: dadazad::Wort596(dach_->gen) = 1; break;
        case -2: dadazad::Wort596(dach_->gen) = 0; break;
        default: break;
        }
        if (b.pfettenkopftyp >= -4 && b.pfettenkopftyp <= -1) neu.pfettenkopftyp = details_.pfettenkopftyp;
    }
    details_ = neu;
}

// ---- closing ------------------------------------------------------------------------------------

void CDadaZad::KonturInDach(DACH_Struktur* d) {
    if (static_cast<int32_t>(seiten_.size()) < d->konturAnzahl) dadazad::Fehler("Undefinierte Dachseite !");
    for (int32_t i = 0; i < d->konturAnzahl; ++i) {
        DACH_Konturseite& m = seiten_[static_cast<size_t>(i)];
        DACH_Konturseite& r = d->kontur[i];
        r.ueberstand = m.ueberstand;
        delete[] r.knicke;
        r.knicke = nullptr;
        r.knickAnzahl = 0;
        if (!m.knicke || m.knickAnzahl < 1) {
            delete[] m.knicke;
            m.knicke = new DACH_Knick[2]();
            m.knickAnzahl = 1;
            m.knicke[0].neigung = 45;
        }
        r.knicke = new (std::nothrow) DACH_Knick[static_cast<size_t>(m.knickAnzahl) + 1]();
        if (!r.knicke) dadazad::Fehler("Speicherplatzfehler !");
        r.knickAnzahl = m.knickAnzahl;
        for (int32_t k = 0; k < m.knickAnzahl; ++k) r.knicke[k] = m.knicke[k];
    }
    d->neuBerechnen = 1;
}

bool CDadaZad::KonturAusModell(DACH_Struktur* d) {
    std::vector<double> x, y;
    for (const auto& p : punkte_) x.push_back(dadazad::Runden5(p[0]) * 100), y.push_back(dadazad::Runden5(p[1]) * 100);
    return KonturAusPunkten(d, static_cast<int32_t>(x.size()), x.data(), y.data());
}

DACH_Struktur* CDadaZad::Schliessen() {
    if (!dach_) {
        if (punkte_.empty() || seiten_.empty()) dadazad::Fehler("Es wurde noch keine Dachkontur definiert !");
        std::vector<float> p;
        for (const auto& q : punkte_)
            p.push_back(static_cast<float>(dadazad::Runden5(q[0]))), p.push_back(static_cast<float>(dadazad::Runden5(q[1])));
        if (!Zozo32CreateHandle(static_cast<int32_t>(punkte_.size()), p.data(), &dach_))
            dadazad::Fehler("Fehlerhafte Konturdaten (Zozo32CreateHandle_) !");
        KonturInDach(dach_);
    } else if (dach_->art != kDachSolid) {
        for (const DACH_Konturseite& s : seiten_)
            if (s.knickAnzahl < 1 || !s.knicke) dadazad::Fehler("Undefinierte Dachseite !");
        // Contour points moved through the model move the roof's contour too.
        if (static_cast<int32_t>(punkte_.size()) == dach_->konturAnzahl)
            for (int32_t i = 0; i < dach_->konturAnzahl; ++i)
                for (int j = 0; j < 2; ++j) dach_->kontur[i].p1[j] = dadazad::Runden5(punkte_[static_cast<size_t>(i)][j]) * 100;
        KonturInDach(dach_);
    } else if (punkte_.size() > 2) {
        if (!KonturAusModell(dach_)) dadazad::Fehler("Fehler im Grundrisspolygon!");
        KonturInDach(dach_);
    } else if (dach_->aussen && dach_->traufAnzahl == 0 && dach_->aussen->punkteAnzahl > 2) {
        // A free roof without contour gets the rectangle round its faces.
        double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
        for (int32_t i = 0; i < dach_->aussen->punkteAnzahl; ++i) {
            const DACH_Punkt& p = dach_->aussen->punkte[i];
            lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
            hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
        }
        const double x[4] = {lo[0], hi[0], hi[0], lo[0]}, y[4] = {lo[1], lo[1], hi[1], hi[1]};
        if (!KonturAusPunkten(dach_, 4, x, y)) dadazad::Fehler("Fehler im Grundrisspolygon!");
    }
    DatenInGenerelles(dach_);
    return dach_;
}

// ---- free faces --------------------------------------------------------------------------------

DachHaut* CDadaZad::Haut() {
    if (!dach_ || !dach_->aussen) dadazad::Fehler("Das Dach wurde noch nicht init.");
    return dach_->aussen;
}

void CDadaZad::NeueFlaeche(int32_t art) {
    DachHaut* h = Haut();
    if (art > 9998 && aktuelleFlaeche_ >= 0) {
        h->flaechen[aktuelleFlaeche_].vater = art - 10000;
        return;
    }
    if (art < 0) return;
    if (art == 1) vaterFlaeche_ = h->flaechenAnzahl;
    int err = 0;
    DACH_Flaeche* f = pDachFlaechenZeiger(h->flaechenAnzahl, h, &err);
    if (!f) dadazad::Fehler("Eine neue Flaeche kann nicht angelegt werden !");
    *f = DACH_Flaeche{};
    f->art = art;
    f->gaube = -1;
    f->kantenAnzahl = 0;
    f->sichtbar = 1;
    f->vater = art == 8 || art == 10 || art == 12 ? vaterFlaeche_ : -1;
    aktuelleFlaeche_ = h->flaechenAnzahl++;
    flaecheBegonnen_ = true;
}

void CDadaZad::SetzePunkt(double x, double y, double z) {
    DachHaut* h = Haut();
    if (aktuelleFlaeche_ < 0 || aktuelleFlaeche_ >= h->flaechenAnzahl) dadazad::Fehler("Es wurde noch keine Flaeche erzeugt !");
    int err = 0;
    const int32_t E = h->kantenAnzahl, P = h->punkteAnzahl;
    DACH_Kante* e = pDachKantenZeiger(E, h, &err);
    if (!e) dadazad::Fehler("Eine neue Kante kann nicht angelegt werden !");
    DACH_Punkt* p = pDachPunktZeiger(P, h, &err);
    if (!p) dadazad::Fehler("Ein Dachflaechenpunkt kann nicht angelegt werden !");
    DACH_Flaeche& f = h->flaechen[aktuelleFlaeche_];
    *e = DACH_Kante{};
    e->flaeche = aktuelleFlaeche_;
    if (flaecheBegonnen_) {
        e->start = P, e->ende = P + 1;
        f.ersteKante = E, f.kantenAnzahl = 1;
        flaecheBegonnen_ = false;
    } else {
        // Every point closes the face again: the last edge ends at it, a new one runs back.
        h->kanten[E - 1].ende = P;
        e->start = P, e->ende = h->kanten[f.ersteKante].start;
        ++f.kantenAnzahl;
    }
    ++h->kantenAnzahl;
    p->x = x * 100, p->y = y * 100, p->z = z * 100;
    ++h->punkteAnzahl;
}

void CDadaZad::SetFlaechenID(int32_t id) {
    DachHaut* h = Haut();
    if (aktuelleFlaeche_ < 0 || aktuelleFlaeche_ >= h->flaechenAnzahl) dadazad::Fehler("Es wurde noch keine Flaeche erzeugt !");
    std::memcpy(h->flaechen[aktuelleFlaeche_].frei96 + 4, &id, 4);
}

int32_t CDadaZad::AnzahlFlaechen() {
    if (!dach_) dadazad::Fehler("Das Dach wurde noch nicht berechnet!");
    if (dadazad::Wort596(dach_->gen) == 1) {
        dach_->neuBerechnen = 1;
        BerechneDasDachNeu(dach_, 0);
        dadazad::Wort596(dach_->gen) = 0;
    }
    return dach_->aussen ? dach_->aussen->flaechenAnzahl : 0;
}

const DACH_Flaeche* CDadaZad::FlaecheNr(int32_t f) {
    if (f < 1) dadazad::Fehler("unzlaessiger Flaechenindex  ( < 1) !");
    DachHaut* h = Haut();
    return f > h->flaechenAnzahl ? nullptr : &h->flaechen[f - 1];
}

int32_t CDadaZad::AnzahlKanten(int32_t f) {
    const DACH_Flaeche* fl = FlaecheNr(f);
    if (!fl) dadazad::Fehler("Feldindex (Dachflaechen) überschritten!");
    return fl->kantenAnzahl;
}

int32_t CDadaZad::FlaechenWert(int32_t f, int welcher) {
    const DACH_Flaeche* fl = FlaecheNr(f);
    if (!fl) return welcher == 3 ? -1 : 0;
    int32_t id = 0;
    switch (welcher) {
    case 0: return fl->art;
    case 1: return fl->vater + 1;
    case 2: return fl->gaube + 1;
    default: std::memcpy(&id, fl->frei96 + 4, 4); return id;
    }
}

double CDadaZad::FlaechenNeigung(int32_t f) {
    const DACH_Flaeche* fl = FlaecheNr(f);
    return fl ? fl->neigung : 0;
}

double CDadaZad::FlaechenRichtung(int32_t f) {
    if (!FlaecheNr(f)) return 0;
    double w = 0;
    int err = 0;
    if (!DachFlaechenAzimut(f - 1, dach_->aussen, &w, &err)) dadazad::Fehler("Fehler bei der Brechung der Traufrichtung!");
    return w;
}

const DACH_Kante& CDadaZad::KanteNr(int32_t f, int32_t k) {
    const int32_t n = AnzahlKanten(f);
    if (k < 1) dadazad::Fehler("unzlaessiger Kantenindex  ( < 1) !");
    if (k > n) dadazad::Fehler("Feldindex (Dachkanten) überschritten!");
    return dach_->aussen->kanten[dach_->aussen->flaechen[f - 1].ersteKante + k - 1];
}

void CDadaZad::KantenPunkt(int32_t f, int32_t k, bool ende, float* p) {
    const DACH_Kante& e = KanteNr(f, k);
    const int32_t i = ende ? e.ende : e.start;
    if (i < 0 || i >= dach_->aussen->punkteAnzahl) dadazad::Fehler("Feldindex (Dachkanten) überschritten!");
    const DACH_Punkt& q = dach_->aussen->punkte[i];
    p[0] = static_cast<float>(q.x * 0.01), p[1] = static_cast<float>(q.y * 0.01), p[2] = static_cast<float>(q.z * 0.01);
}
