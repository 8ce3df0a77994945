// Roofs whose eave contour carries barrel segments are laid out by the outside roof library:
// the roof feeds it one profile per side (creases for further breaks), lets it clip the faces,
// and reads the areas back into its skins; a second library roof offset by the construction
// thickness gives the inner skin.
#include <cmath>
#include <array>
#include <map>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "WRoof.h"

namespace dwroof {
CWRoof*& Bib(DACH_Struktur* d) { return reinterpret_cast<CWRoof*&>(d->gen.holzModell1); }
CWRoof*& Schicht(DACH_Struktur* d) { return reinterpret_cast<CWRoof*&>(d->gen.holzModell2); }
const CWRoof* Bib(const DACH_Struktur* d) { return static_cast<const CWRoof*>(d->gen.holzModell1); }
const CWRoof* Schicht(const DACH_Struktur* d) { return static_cast<const CWRoof*>(d->gen.holzModell2); }

// 1 after a computation in state 0, 0 after one in state 3; kept between calls.
int32_t g_clipSchalter = 1;

bool HatTonnenKnick(const DACH_Konturseite* seiten, int32_t anzahl) {
    for (int32_t i = 0; seiten && i < anzahl; ++i)
        for (int32_t k = 0; seiten[i].knicke && k < seiten[i].knickAnzahl; ++k)
            if (seiten[i].knicke[k].art == 16) return true;
    return false;
}

// Library edge codes as the edge kinds of the analysis.
int32_t KantenArt(int32_t code) {
    static const int32_t arten[12] = {0, kKanteOrtgang, kKanteTraufe, kKanteOben, kKanteFirst, kKanteKnick,
                                      kKanteGrat, kKanteGratAnKehle, kKanteKehle, kKanteGaubenKehle,
                                      kKanteGaubenAnschluss, kKanteOeffnung};
    return code >= 1 && code <= 11 ? arten[code] : 0;
}

// Feeds the eave contour to the library roof: 1 done, 0 a side refused (the ordinary layout
// takes over), -1 an error.
int Einspeisen(DACH_Struktur* d, CWRoof* r) {
    r->Create();
    for (int32_t i = 0; i < d->traufAnzahl; ++i) {
        const DACH_Konturseite& s = d->traufen[i];
        const DACH_Konturseite& n = d->traufen[(i + 1) % d->traufAnzahl];
        if (s.knickAnzahl < 1 || !s.knicke) return -1;
        int32_t item = -1;
        for (int32_t k = 0; k < s.knickAnzahl; ++k) {
            const DACH_Knick& b = s.knicke[k];
            WRoofProfile p;
            r->ProfileInit(&p);
            if (k == 0) {
                p.grundwert = s.ueberstand;
                p.hoehe64 = b.hoehe;
                p.start[0] = s.p1[0], p.start[1] = s.p1[1];
                p.ende[0] = n.p1[0], p.ende[1] = n.p1[1];
                if (b.art == 16) {
                    p.wert8 = b.halbeSpannweite;
                    p.form48 = b.radius;
                    p.wert96 = b.wert120;
                    p.wert104 = b.wert128;
                    p.variante = 4;
                } else {
                    p.neigung = b.neigung;
                    p.flag248 = 1, p.variante = 0, p.flag268 = 1;
                }
                item = r->ProfileAdd(&p);
            } else {
                p.neigung = b.neigung;
                p.hoehe16 = b.hoehe;
                p.grundwert = 0;
                p.flag248 = 1, p.variante = 0, p.flag268 = 0;
                item = r->ProfileAddCrease(item, &p);
            }
            if (item < 0) {
                DachMeldung("Fehler !", "dmansard", 1320);
                return 0;
            }
        }
    }
    return 1;
}

// One face of the skin from a polygon of the library: points and edges run round it.
bool FlaecheAnlegen(DachHaut* h, const std::vector<std::array<double, 3>>& punkte, const std::vector<int32_t>& codes,
                    const std::vector<int32_t>& nachbarn, int32_t art, int32_t unterart, int32_t gaube, int* err) {
    if (punkte.size() < 3) return false;
    DACH_Flaeche* f = pDachFlaechenZeiger(h->flaechenAnzahl, h, err);
    if (!f) return false;
    *f = DACH_Flaeche{};
    f->art = art;
    f->unterart = unterart;
    f->ersteKante = h->kantenAnzahl;
    f->kantenAnzahl = static_cast<int32_t>(punkte.size());
    f->ebene = f->konturseite = -1;
    f->gaube = gaube;
    const int32_t flaeche = h->flaechenAnzahl++;
    const int32_t erster = h->punkteAnzahl;
    const int32_t n = static_cast<int32_t>(punkte.size());
    for (int32_t j = 0; j < n; ++j) {
        DACH_Punkt* p = pDachPunktZeiger(h->punkteAnzahl, h, err);
        if (!p) return false;
        *p = {punkte[j][0], punkte[j][1], punkte[j][2]};
        ++h->punkteAnzahl;
        DACH_Kante* k = pDachKantenZeiger(h->kantenAnzahl, h, err);
        if (!k) return false;
        *k = DACH_Kante{};
        k->start = erster + j;
        k->ende = erster + (j + 1) % n;
        k->art = j < static_cast<int32_t>(codes.size()) ? KantenArt(codes[j]) : 0;
        k->flaeche = flaeche;
        k->nachbar = j < static_cast<int32_t>(nachbarn.size()) ? nachbarn[j] : -1;
        ++h->kantenAnzahl;
    }
    return true;
}

// Reads the library roof's areas into the skin: mode 0 the outer skin, 1 the inner skin.
bool FlaechenUebernehmen(const CWRoof& r, int modus, DachHaut* h, int* err) {
    DachHautLeeren(h);
    std::map<int32_t, int32_t> flaecheZuBereich;  // area -> last face made for it
    std::vector<int32_t> bereichDerFlaeche;
    const int32_t bereiche = r.GetCntRoofAreas();
    for (int32_t a = 0; a < bereiche; ++a) {
        const int32_t typ = r.GetRoofAreaType(a);
        if (typ == 1 || typ == 3) continue;
        const int32_t profil = r.GetRoofAreaParentProfileItem(a);
        int32_t gaube = -1, art = modus == 1 ? 2 : 1;
        if (typ == 2) {
            double anzahl = 0;
            if (!r.GetProfileAttribDouble(profil, "DormerCount", &anzahl)) continue;
            gaube = static_cast<int32_t>(anzahl);
            art = modus == 1 ? 7 : 6;
        }
        if (std::fabs(std::cos(r.GetProfilePitch(profil) * 3.14159265358979323846 / 180)) < 1e-6) continue;
        const int32_t sprossen = r.GetRoofAreaCnt3dRungs(a);
        const int32_t vorher = h->flaechenAnzahl;
        if (sprossen >= 1) {
            for (int32_t s = 0; s < sprossen; ++s) {
                std::vector<std::array<double, 3>> punkte;
                const int32_t n = r.GetRoofRungCntPoints(a, s);
                for (int32_t i = 0; n >= 3 && i < n; ++i) {
                    double p[3];
                    if (r.GetRoofRungPoint(a, s, i, p)) punkte.push_back({p[0], p[1], p[2]});
                }
                if (FlaecheAnlegen(h, punkte, {}, {}, art, 3, gaube, err)) bereichDerFlaeche.push_back(a);
                if (*err) return false;
            }
        } else {
            std::vector<std::array<double, 3>> punkte;
            std::vector<int32_t> codes, nachbarn;
            const int32_t n = r.GetCntRoofAreaEdges(a);
            for (int32_t e = 0; n >= 3 && e < n; ++e) {
                double p[3];
                if (!r.GetRoofEdgeStartPoint(a, e, p)) continue;
                int32_t erster = -1, zweiter = -1;
                r.GetRoofAreaEdgeNeighbours(a, e, &erster, &zweiter);
                punkte.push_back({p[0], p[1], p[2]});
                codes.push_back(r.GetRoofAreaEdgeTyp(a, e));
                nachbarn.push_back(erster == a ? zweiter : erster);
            }
            if (FlaecheAnlegen(h, punkte, codes, nachbarn, art, 0, gaube, err)) bereichDerFlaeche.push_back(a);
            if (*err) return false;
            // The openings of a plain roof area: an opening face and its construction opening.
            if (h->flaechenAnzahl > vorher && (typ == 0 || typ == 16)) {
                const int32_t vater = h->flaechenAnzahl - 1;
                const int32_t loecher = r.GetRoofAreaGetHoles(a);
                for (int32_t l = 0; l < loecher; ++l) {
                    const int32_t loch = r.GetRoofAreaGetHoleItem(a, l);
                    if (loch < 0) continue;
                    std::vector<std::array<double, 3>> lp;
                    const int32_t m = r.GetCntRoofAreaEdges(loch);
                    for (int32_t e = 0; m >= 3 && e < m; ++e) {
                        double p[3];
                        if (r.GetRoofEdgeStartPoint(loch, e, p)) lp.push_back({p[0], p[1], p[2]});
                    }
                    for (int32_t lochArt : {8, modus == 1 ? 9 : 10}) {
                        if (FlaecheAnlegen(h, lp, {}, {}, lochArt, 0, -1, err)) {
                            h->flaechen[h->flaechenAnzahl - 1].vater = vater;
                            bereichDerFlaeche.push_back(loch);
                        }
                        if (*err) return false;
                    }
                }
            }
        }
        if (h->flaechenAnzahl > vorher) flaecheZuBereich[a] = h->flaechenAnzahl - 1;
    }
    // Neighbours named by area become faces; every face gets its normal, pitch and area.
    for (int32_t k = 0; k < h->kantenAnzahl; ++k) {
        DACH_Kante& e = h->kanten[k];
        auto it = flaecheZuBereich.find(e.nachbar);
        e.nachbar = e.nachbar >= 0 && it != flaecheZuBereich.end() ? it->second : -1;
    }
    DachHautFlaechenAbschliessen(h);
    return true;
}
}  // namespace dwroof

void DachWRoofFreigeben(DACH_Struktur* d) {
    for (CWRoof** r : {&dwroof::Bib(d), &dwroof::Schicht(d)}) {
        if (!*r) continue;
        (*r)->Close();
        delete *r;
        *r = nullptr;
    }
}

bool DachWRoofKopieren(DACH_Struktur* dst, const DACH_Struktur* src) {
    dwroof::Bib(dst) = dwroof::Schicht(dst) = nullptr;
    const CWRoof* quellen[2] = {dwroof::Bib(src), dwroof::Schicht(src)};
    CWRoof** ziele[2] = {&dwroof::Bib(dst), &dwroof::Schicht(dst)};
    for (int i = 0; i < 2; ++i) {
        if (!quellen[i]) continue;
        auto* neu = new (std::nothrow) CWRoof();
        if (!neu) return false;
        neu->CopyFrom(*quellen[i]);
        *ziele[i] = neu;
    }
    return true;
}

int DachWRoofFlaechenBerechnen(DACH_Struktur* d, int* err) {
    *err = 0;
    int32_t& zustand = d->gen.mansardZustand;
    if (zustand == 0) dwroof::g_clipSchalter = 1;
    if (zustand == 3) dwroof::g_clipSchalter = 0;
    if (zustand == 1) return 1;
    if (zustand == 0 || zustand == 3) {
        // Ordinary roofs leave here before their contour is touched.
        if (!dwroof::HatTonnenKnick(d->kontur, d->konturAnzahl)) {
            DachWRoofFreigeben(d);
            return 0;
        }
        DachkonturenBerechnenMitToleranz(1, 1.5, 0.05, d, err);
        if (*err) return 1;
    } else {
        DachkonturenBerechnen(1, d, err);
        if (*err) return 1;
    }
    CWRoof*& bib = dwroof::Bib(d);
    if (!bib) bib = new (std::nothrow) CWRoof();
    if (!bib) {
        *err = 1;
        return 1;
    }
    if (!RoofLibrariesBound()) {
        char ordner[1024] = {}, meldung[1024] = {};
        if (!GetProgramFolder(ordner, sizeof ordner)) ordner[0] = '\0';
        if (!LoadRoofLibraries(ordner, meldung)) {
            if (meldung[0]) DachMeldung(meldung, "dmansard", 1300);
            *err = 1;
            return 1;
        }
        bib->Create();
    }
    if (bib->GetCntProfile() <= 0 || zustand == 0 || zustand == 2 || zustand == 3) {
        const int r = dwroof::Einspeisen(d, bib);
        if (r < 0) {
            *err = 1;
            return 1;
        }
        if (r == 0) return 0;
    }
    if (!bib->Clip(dwroof::g_clipSchalter)) {
        *err = 1;
        return 1;
    }
    if (d->gauben && d->gauben->anzahl > 0 && zustand == 2) {
        // The dormers' own profiles on a library roof are not built in this library: such a roof
        // with dormers cannot be computed.
        DachMeldung("Fehler !", "dmansard", 1340);
        *err = 1;
        return 1;
    }
    if (!dwroof::FlaechenUebernehmen(*bib, 0, d->aussen, err)) {
        DachMeldung("Fehler !", "dmansard", 1350);
        *err = 1;
        return 1;
    }
    zustand = 1;
    if (d->gen.konstruktionsdicke > 0.001 && d->gen.transparent != 1) {
        CWRoof*& schicht = dwroof::Schicht(d);
        if (!schicht) schicht = new (std::nothrow) CWRoof();
        if (!schicht || !schicht->CreateRoofLayer(*bib, d->gen.konstruktionsdicke) ||
            !dwroof::FlaechenUebernehmen(*schicht, 1, d->innen, err)) {
            DachMeldung("Fehler !", "dmansard", 1360);
            *err = 1;
            return 1;
        }
    }
    OeffnungsRingeErneuern(d->aussen, d->gen.eindeckungsdicke, err);
    if (!*err) OeffnungsRingeErneuern(d->innen, 1, err);
    return 1;
}
