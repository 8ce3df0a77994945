// The dormers of a roof through its computation: the roof owns copies of its dormers and one
// face list per dormer; the pass re-links each dormer to its roof face, computes its faces,
// carries them into the roof's skins and cuts the openings, and afterwards the dormer openings
// are cut out of the roof's plan outline.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "DachElemente.h"
#include "GaubeIntern.h"
#include "OvDach.h"

void DachGaubenWorksFreigeben(DACH_Struktur* dach) {
    DACH_Gaubenliste* l = dach ? dach->gauben : nullptr;
    if (!l || !l->works) return;
    for (int32_t i = 0; i < l->anzahl; ++i) {
        if (!l->works[i]) continue;
        GaubenFlaechenFreigeben(l->works[i]);
        delete l->works[i];
    }
    delete[] l->works;
    l->works = nullptr;
}

void DachGaubenHandlesFreigeben(DACH_Struktur* dach) {
    DACH_Gaubenliste* l = dach ? dach->gauben : nullptr;
    if (!l) return;
    DachGaubenWorksFreigeben(dach);
    for (int32_t i = 0; l->gauben && i < l->anzahl; ++i) GaubeLoeschen(l->gauben[i]);
    delete[] l->gauben;
    l->gauben = nullptr;
    l->anzahl = 0;
}

bool DachGaubenKopieren(const DACH_Struktur* src, DACH_Struktur* dst) {
    DACH_Gaubenliste* l = dst->gauben;
    l->gauben = nullptr;
    l->works = nullptr;
    l->anzahl = 0;
    const DACH_Gaubenliste* q = src->gauben;
    if (!q || q->anzahl <= 0 || !q->gauben) return true;
    l->gauben = new (std::nothrow) GAUBE*[q->anzahl]();
    if (!l->gauben) return false;
    for (int32_t i = 0; i < q->anzahl; ++i) {
        if (!GaubenCopyHandle(q->gauben[i], &l->gauben[i])) {
            l->anzahl = i;
            return false;
        }
        l->gauben[i]->dach = dst;
        l->anzahl = i + 1;
    }
    return true;
}

namespace dachgaube {
bool WorksAnlegen(DACH_Struktur* dach, int* err) {
    DachGaubenWorksFreigeben(dach);
    DACH_Gaubenliste* l = dach->gauben;
    l->works = new (std::nothrow) GAUBE_Flaechen*[l->anzahl]();
    if (!l->works) {
        DachMeldung("Fehler in 'DachGaubenMallocDieWorks': kein Speicher!", "dachgaube", 100);
        *err = 1;
        return false;
    }
    for (int32_t i = 0; i < l->anzahl; ++i) {
        l->works[i] = new (std::nothrow) GAUBE_Flaechen{};
        if (!l->works[i]) {
            DachMeldung("Fehler !", "dachgaube", 110);
            *err = 1;
            return false;
        }
    }
    return true;
}

bool FlaechenBerechnen(DACH_Struktur* dach, int* err) {
    DACH_Gaubenliste* l = dach->gauben;
    bool alle = true;
    for (int32_t i = 0; i < l->anzahl; ++i) {
        GAUBE* g = l->gauben[i];
        GAUBE_Flaechen* w = l->works ? l->works[i] : nullptr;
        if (!g || !w) continue;
        g->listenIndex = i;
        g->dach = dach;
        GaubeBerechnen(g, w, dach, err);
        if (*err || g->status == 1) {
            DachMeldung("Fehler!", "dachgaube", 200);
            *err = 1;
            return false;
        }
        GaubenDachAnlegen(g, w, err);
        if (*err) {
            DachMeldung("Fehler!", "dachgaube", 210);
            return false;
        }
        alle &= g->status == 0;
    }
    l->alleEingepasst = alle ? 1 : 0;
    return true;
}

// Runs one insertion per dormer that has faces; terraces first when asked.
bool ProGaube(DACH_Struktur* dach, void (*schritt)(GAUBE*, GAUBE_Flaechen*, DACH_Struktur*, int*), bool terrassenZuerst,
              int* err) {
    DACH_Gaubenliste* l = dach->gauben;
    for (int runde = terrassenZuerst ? 0 : 1; runde < 2; ++runde) {
        for (int32_t i = 0; i < l->anzahl; ++i) {
            GAUBE* g = l->gauben[i];
            GAUBE_Flaechen* w = l->works ? l->works[i] : nullptr;
            if (!g || !w) continue;
            if (terrassenZuerst && (g->typ == kGaubeTerrasse) != (runde == 0)) continue;
            schritt(g, w, dach, err);
            if (*err) return false;
        }
    }
    return true;
}
}  // namespace dachgaube

int32_t Zozo32lVaterFlaechenAktualisieren(DACH_Struktur* dach) {
    DACH_Gaubenliste* l = dach->gauben;
    if (!l || l->anzahl <= 0) return 0;
    std::vector<int32_t> flaechen;
    try {
        flaechen.resize(static_cast<size_t>(l->anzahl));
    } catch (...) {
        DachMeldung("Speicherfehler", "dachgaube", 300);
        return 2;
    }
    for (int32_t i = 0; i < l->anzahl; ++i) {
        flaechen[i] = l->gauben[i] ? GaubenVaterflaecheSuchen(l->gauben[i], dach) : -1;
        if (flaechen[i] < 0) return 1;
    }
    for (int32_t i = 0; i < l->anzahl; ++i) l->gauben[i]->dachflaeche = flaechen[i];
    return 0;
}

void DachGaubenPassRechnen(DACH_Struktur* dach, int* err) {
    *err = 0;
    if (!dach->gauben || dach->gauben->anzahl <= 0) return;
    if (Zozo32lVaterFlaechenAktualisieren(dach) != 0) {
        *err = 1;
        return;
    }
    if (!dachgaube::WorksAnlegen(dach, err)) return;
    if (dach->gen.mansardZustand == 1) {
        dach->gen.mansardZustand = 2;
        DachFlaechenBerechnen(dach, err);
        return;
    }
    if (!dachgaube::FlaechenBerechnen(dach, err)) return;
    if (!dachgaube::ProGaube(dach, GaubeInAussenhautEinfuegen, false, err)) return;
    if (!dachgaube::ProGaube(dach, GaubenSeitenEinfuegen, false, err)) return;
    if (!dachgaube::ProGaube(dach, GaubenOeffnungInDachflaeche, true, err)) return;
    // The cuts leave faces sharing edges and points; each face gets its own ring again.
    AussenhautSanieren(dach, err);
}

void DachGaubenInInnenhautEinfuegen(DACH_Struktur* dach, DACH_Struktur* innen, int* err) {
    *err = 0;
    DACH_Gaubenliste* l = dach->gauben;
    if (!l || !l->works) return;
    for (int32_t i = 0; i < l->anzahl && !*err; ++i)
        if (l->gauben[i] && l->works[i]) GaubeInInnenhautEinfuegen(l->gauben[i], l->works[i], innen, err);
}

namespace dachgaube {
// The terrace's trapezoid in plan, each corner with the overhang of the side starting there.
DachPolygon Terrasse(const GAUBE* g, const GAUBE_Flaechen* w) {
    DachPolygon r;
    const double t = g->tiefe + g->terrassenVersatz;
    if (!(g->verjuengungLinks <= g->breite - g->verjuengungRechts + 1e-6 && g->breite >= -1e-6 && g->tiefe >= 0.001))
        return r;
    const double x[4] = {0, g->breite, g->breite - g->verjuengungRechts, g->verjuengungLinks};
    const double y[4] = {0, 0, t, t};
    const double ueber[4] = {g->ueberstandUnten, g->ueberstandRechts, g->ueberstand, g->ueberstandLinks};
    std::vector<int> behalten;
    for (int i = 0; i < 4; ++i) {
        if (!behalten.empty()) {
            const int v = behalten.back(), n = (i + 1) % 4;
            if (std::hypot(x[i] - x[v], y[i] - y[v]) <= 0.001) continue;
            if (dachgeo::AbstandVonGerade(x[v], y[v], x[n], y[n], x[i], y[i]) <= 0.001) continue;
        }
        behalten.push_back(i);
    }
    if (behalten.size() < 3) return r;
    for (int i : behalten) {
        const gaubgeo::P p = gaubgeo::Transformieren(w->nachGrundriss, {x[i], y[i], 0});
        r.push_back({p.x, p.y, ueber[i], 0});
    }
    return r;
}
}  // namespace dachgaube

void DachGaubenOeffMitGrundrissVerschneiden(DACH_Struktur* dach, int* err) {
    *err = 0;
    DACH_Gaubenliste* l = dach->gauben;
    if (!l || l->anzahl <= 0 || !l->works) return;
    std::vector<DachPolygon> polys;
    DachPolygon plan;
    try {
        polys.reserve(2 * static_cast<size_t>(l->anzahl));
        for (int32_t i = 0; i < dach->traufAnzahl; ++i)
            plan.push_back({dach->traufen[i].p1[0], dach->traufen[i].p1[1], dach->traufen[i].ueberstand, 1});
        for (int32_t i = 0; i < l->anzahl; ++i) {
            GAUBE* g = l->gauben[i];
            GAUBE_Flaechen* w = l->works[i];
            if (!g || !w) continue;
            if (g->typ == kGaubeTerrasse) {
                polys.push_back(dachgaube::Terrasse(g, w));
                continue;
            }
            DachPolygon o;
            for (int32_t k = 0; k < w->anzahl; ++k) {
                const GAUBE_Flaeche& f = w->flaechen[k];
                if (f.flaechenArt != 10) continue;
                for (int32_t j = 0; j < f.anzahl; ++j) {
                    const gaubgeo::P p = gaubgeo::Transformieren(w->nachGrundriss, f.punkte[j]);
                    o.push_back({p.x, p.y, 0, 0});
                }
                break;
            }
            polys.push_back(o);
            DachPolygon streifen;
            if (g->mitTraufunterbrechung == 1 && GaubenTraufunterbrechung(1, g, w, plan, &streifen))
                polys.push_back(streifen);
        }
    } catch (...) {
        DachMeldung("Fehler in 'DachGaubenOeffMitGrundrissVerschneiden': kein Speicher!", "dachgaube", 400);
        *err = 1;
        return;
    }
    if (plan.size() < 3) {
        DachMeldung("Fehler!", "dachgaube", 410);
        *err = 1;
        return;
    }
    // Empty records (terraces too shallow, dormers without opening) take no part.
    std::vector<DachPolygon> nichtLeer;
    for (DachPolygon& p : polys)
        if (!p.empty()) nichtLeer.push_back(std::move(p));
    GrundrissMitGaubenVerschneiden(plan, static_cast<int32_t>(nichtLeer.size()), nichtLeer.data(), dach, err);
    if (*err) DachMeldung("Fehler!", "dachgaube", 420);
}

bool DachGaubenUebernehmen(DACH_Struktur* dach, int32_t anzahl, GAUBE** gauben, bool* ersetzt) {
    *ersetzt = false;
    DACH_Gaubenliste* l = dach->gauben;
    if (anzahl != l->anzahl) dach->neuBerechnen = 1;
    if (anzahl <= 0 || !gauben) {
        DachGaubenHandlesFreigeben(dach);
        return true;
    }
    if (!dach->neuBerechnen) return true;
    for (int32_t i = 0; i < anzahl; ++i)
        if (!GaubeLebt(gauben[i])) return false;
    DachGaubenHandlesFreigeben(dach);
    l->gauben = new (std::nothrow) GAUBE*[anzahl]();
    if (!l->gauben) {
        DachMeldung("Fehler in 'DachPolyElementeErzeugen': kein Speicher!", "dachlmp", 5030);
        return false;
    }
    for (int32_t i = 0; i < anzahl; ++i) {
        if (!GaubenCopyHandle(gauben[i], &l->gauben[i])) {
            DachMeldung("Fehler in 'DachPolyElementeErzeugen': kein Speicher!", "dachlmp", 5032);
            l->anzahl = i;
            return false;
        }
        l->anzahl = i + 1;
        l->gauben[i]->dach = dach;
        gauben[i]->dach = nullptr;
    }
    *ersetzt = true;
    return true;
}

void DachGaubenZurueckgeben(DACH_Struktur* dach, int32_t anzahl, GAUBE** gauben, bool gespiegeltBehalten) {
    DACH_Gaubenliste* l = dach->gauben;
    for (int32_t i = 0; gauben && i < anzahl && i < l->anzahl; ++i) {
        if (!GaubeLebt(gauben[i])) continue;
        const int32_t gespiegelt = gauben[i]->gespiegelt;
        GaubenCopyHandleDirect(l->gauben[i], &gauben[i]);
        if (gespiegeltBehalten) gauben[i]->gespiegelt = gespiegelt;
        gauben[i]->dach = dach;
    }
}

OVDACH_API int32_t Zozo32bTestGaubeAnpassen(DACH_Struktur* roof) {
    if (!DachLebt(roof) || !roof->gauben) return 0;
    for (int32_t i = 0; i < roof->gauben->anzahl; ++i)
        if (roof->gauben->gauben[i] && roof->gauben->gauben[i]->status > 1) return 1;
    return 0;
}

OVDACH_API int32_t Zozo32bGaubenEventuellAnpassen(DACH_Struktur* roof) {
    if (!DachLebt(roof) || !roof->gauben || roof->gauben->anzahl <= 0) return 0;
    DACH_Gaubenliste* l = roof->gauben;
    for (int32_t i = 0; i < l->anzahl; ++i) {
        GAUBE_Flaechen* w = l->works ? l->works[i] : nullptr;
        if (!w || !l->gauben[i]) continue;
        int err = 0;
        GaubeKorrekturSchleife(l->gauben[i], w, roof, &err);
        if (err) {
            GaubenFlaechenFreigeben(w);
            delete w;
            l->works[i] = nullptr;
            return 0;
        }
    }
    return 1;
}

void DachGaubenPolyElementeErzeugen(DACH_Struktur* dach, DachPolyListen* l, int* err) {
    *err = 0;
    DACH_Gaubenliste* g = dach->gauben;
    for (int32_t i = 0; g && g->works && i < g->anzahl && !*err; ++i)
        if (g->gauben[i] && g->works[i]) GaubenPolyElementeErgaenzen(g->gauben[i], g->works[i], dach, l, err);
}
