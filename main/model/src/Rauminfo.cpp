// The walk that fills the area classes' lists, and the room-book queries answered from them.
#include "Rauminfo.h"

#include <algorithm>
#include <functional>
#include <new>

#include "Din277.h"
#include "Geschoss.h"

namespace rauminfo_intern {

tRauminfoQuelle* g_quelle = nullptr;

// The lists hold each reference once, ordered by address as the room book's lists are.
void Eintragen(std::vector<void*>& liste, void* p) {
    if (!p) return;
    auto it = std::lower_bound(liste.begin(), liste.end(), p, std::less<void*>());
    if (it == liste.end() || *it != p) liste.insert(it, p);
}

bool Enthaelt(const std::vector<void*>& liste, void* p) {
    return p && std::binary_search(liste.begin(), liste.end(), p, std::less<void*>());
}

// A usage group u passes the usage filter a: any for 0, groups 2 to 7 for 1, else exactly a.
bool NutzungPasst(int32_t a, int32_t u) { return a == 0 || a == u || (a == 1 && u >= 2 && u <= 7); }

int32_t Ansicht() { return RaumbuchAbfrage.Ansicht >= 0 && RaumbuchAbfrage.Ansicht < RIAnsichten ? RaumbuchAbfrage.Ansicht : -1; }

}  // namespace rauminfo_intern

namespace rii = rauminfo_intern;

void RauminfoQuelleSetzen(tRauminfoQuelle* quelle) { rii::g_quelle = quelle; }
tRauminfoQuelle* RauminfoQuelle() { return rii::g_quelle; }

// ---- one class ----

void tFlaechenachDIN277::RauminfoExit() {
    for (int32_t v = 0; v < RIAnsichten; ++v) {
        Raeume[v].clear();
        Balkone[v].clear();
        Geschosse[v].clear();
        GebaeudeListe[v].clear();
        Einheiten[v].clear();
    }
}

bool tFlaechenachDIN277::RauminfoInit(const std::vector<tRauminfoGebaeude>& projekt, int32_t wohneinheiten) {
    RauminfoExit();
    try {
        const size_t gebaeude = projekt.size();
        for (int32_t v = 0; v < RIAnsichten; ++v) {
            GebaeudeListe[v].reserve(gebaeude);
            Einheiten[v].reserve(static_cast<size_t>(std::max(wohneinheiten, 0)));
            Geschosse[v].reserve(4 * gebaeude);
            Raeume[v].reserve(16 * gebaeude);
            Balkone[v].reserve(16 * gebaeude);
        }
        const int32_t a = Nutzungsfilter, r = aktUA;
        for (const tRauminfoGebaeude& g : projekt)
            for (const tRauminfoGeschoss& s : g.Geschosse) {
                for (const tRauminfoRaum& raum : s.Raeume) {
                    if (raum.NichtInsRaumbuch) continue;
                    if ((r != 0 && r != raum.Region) || !rii::NutzungPasst(a, raum.Gruppe)) continue;
                    for (int32_t v = 0; v < RIAnsichten; ++v) {
                        if ((raum.AnsichtenMitFlaechen & (1u << v)) == 0) continue;
                        rii::Eintragen(Raeume[v], raum.Datensatz);
                        rii::Eintragen(Geschosse[v], s.Geschoss);
                        rii::Eintragen(GebaeudeListe[v], g.Gebaeude);
                        rii::Eintragen(Einheiten[v], raum.Wohneinheit);
                    }
                }
                for (const tRauminfoBalkon& b : s.Balkone) {
                    if (b.NichtInsRaumbuch) continue;
                    if ((r != 0 && r != b.Region) || !rii::NutzungPasst(a, b.Gruppe)) continue;
                    // View 1 shows the rooms' own areas only.
                    for (int32_t v = 0; v < RIAnsichten; ++v)
                        if (v != 1) rii::Eintragen(Balkone[v], b.Balkon);
                }
            }
        return true;
    } catch (...) {
        RauminfoExit();
        return false;
    }
}

int32_t tFlaechenachDIN277::Durchzaehlen(std::vector<void*> (tFlaechenachDIN277::*liste)[RIAnsichten], tKennt kennt,
                                         tAbbildung abbildung, tZusatztest test, void* a, void* b, void* gesucht) {
    const int32_t v = rii::Ansicht();
    if (v < 0) return 0;
    tbpNumerierObjekt *k1 = static_cast<tbpNumerierObjekt*>(a), *k2 = static_cast<tbpNumerierObjekt*>(b);
    const int32_t n = KontextOrdnen(k1, k2);
    tbpNumerierObjekt* test1 = n == 0 ? this : k1;
    tbpNumerierObjekt* test2 = n == 2 ? k2 : nullptr;
    int32_t zahl = 0;
    for (void* eintrag : (this->*liste)[v]) {
        void* teil = abbildung ? abbildung(eintrag) : eintrag;
        if (!teil || !kennt(test1, teil) || (test2 && !kennt(test2, teil))) continue;
        if (test && !test(RaumbuchAbfrage.Zusatzdaten, teil)) continue;
        ++zahl;
        if (gesucht && teil == gesucht) return zahl;
    }
    return gesucht ? 0 : zahl;
}

namespace rauminfo_intern {

void* RaumDesEintrags(void* e) { return g_quelle ? g_quelle->RaumDesEintrags(e) : nullptr; }
bool KenntRaum(tbpNumerierObjekt* k, void* r) { return k->RB_KenntRaum(static_cast<tRaumbuchTeil*>(r)); }
bool KenntBalkon(tbpNumerierObjekt* k, void* b) { return k->RB_KenntBalkon(static_cast<tRaumbuchTeil*>(b)); }
bool KenntGeschoss(tbpNumerierObjekt* k, void* g) { return k->RB_KenntGeschoss(static_cast<tkvEinGeschoss*>(g)); }
bool KenntGebaeude(tbpNumerierObjekt* k, void* g) { return k->RB_KenntGebaeude(static_cast<tovpGebaeude*>(g)); }
bool KenntEinheit(tbpNumerierObjekt* k, void* e) { return k->RB_KenntEinheit(e); }

}  // namespace rauminfo_intern

// The extra tests of the query state apply to rooms; the other lists take no extra test here.
int32_t tFlaechenachDIN277::RB_AnzahlRaeume(void* a, void* b) {
    return Durchzaehlen(&tFlaechenachDIN277::Raeume, rii::KenntRaum, rii::RaumDesEintrags, RaumbuchAbfrage.Zusatztest,
                        a, b, nullptr);
}
int32_t tFlaechenachDIN277::RB_RaumNr(void* a, void* b, void* c) {
    return Durchzaehlen(&tFlaechenachDIN277::Raeume, rii::KenntRaum, rii::RaumDesEintrags, RaumbuchAbfrage.Zusatztest,
                        a, b, c);
}
int32_t tFlaechenachDIN277::RB_AnzahlBalkone(void* a, void* b) {
    return Durchzaehlen(&tFlaechenachDIN277::Balkone, rii::KenntBalkon, nullptr, nullptr, a, b, nullptr);
}
int32_t tFlaechenachDIN277::RB_BalkonNr(void* a, void* b, void* c) {
    return Durchzaehlen(&tFlaechenachDIN277::Balkone, rii::KenntBalkon, nullptr, nullptr, a, b, c);
}
int32_t tFlaechenachDIN277::RB_AnzahlGeschosse(void* a, void* b) {
    return Durchzaehlen(&tFlaechenachDIN277::Geschosse, rii::KenntGeschoss, nullptr, nullptr, a, b, nullptr);
}
int32_t tFlaechenachDIN277::RB_GeschossNr(void* a, void* b, void* c) {
    return Durchzaehlen(&tFlaechenachDIN277::Geschosse, rii::KenntGeschoss, nullptr, nullptr, a, b, c);
}
int32_t tFlaechenachDIN277::RB_AnzahlGebaeude(void* a, void* b) {
    return Durchzaehlen(&tFlaechenachDIN277::GebaeudeListe, rii::KenntGebaeude, nullptr, nullptr, a, b, nullptr);
}
int32_t tFlaechenachDIN277::RB_GebaeudeNr(void* a, void* b, void* c) {
    return Durchzaehlen(&tFlaechenachDIN277::GebaeudeListe, rii::KenntGebaeude, nullptr, nullptr, a, b, c);
}
int32_t tFlaechenachDIN277::RB_AnzahlEinheiten(void* a, void* b) {
    return Durchzaehlen(&tFlaechenachDIN277::Einheiten, rii::KenntEinheit, nullptr, nullptr, a, b, nullptr);
}
int32_t tFlaechenachDIN277::RB_WohneinheitNr(void* a, void* b, void* c) {
    return Durchzaehlen(&tFlaechenachDIN277::Einheiten, rii::KenntEinheit, nullptr, nullptr, a, b, c);
}

void tFlaechenachDIN277::RB_Flaechenart(void* kontext1, tFlaechenartZeile& zeile, void* kontext2) {
    zeile.Kurzname = NutzungsgruppenName(Nutzungsfilter, true);
    zeile.Region = RegionBuchstabe(aktUA);
    zeile.Raeume = RB_AnzahlRaeume(kontext1, kontext2);
    zeile.Balkone = RB_AnzahlBalkone(kontext1, kontext2);
    zeile.Geschosse = RB_AnzahlGeschosse(kontext1, kontext2);
    zeile.Gebaeude = RB_AnzahlGebaeude(kontext1, kontext2);
    zeile.Einheiten = RB_AnzahlEinheiten(kontext1, kontext2);
    zeile.Frei = 0;
    zeile.Klasse = this;
}

bool tFlaechenachDIN277::RB_KenntRaum(tRaumbuchTeil* raum) {
    const int32_t v = rii::Ansicht();
    if (!raum || !rii::g_quelle || v < 0 || raum->NichtInsRaumbuch() || !rii::g_quelle->HatFlaechen(raum, v))
        return false;
    return rii::Enthaelt(Raeume[v], rii::g_quelle->DatensatzDesRaums(raum));
}

bool tFlaechenachDIN277::RB_KenntBalkon(tRaumbuchTeil* balkon) {
    const int32_t v = rii::Ansicht();
    if (!balkon || v < 0 || balkon->NichtInsRaumbuch()) return false;
    return rii::Enthaelt(Balkone[v], balkon);
}

bool tFlaechenachDIN277::KenntTeil(const std::vector<void*> (&liste)[RIAnsichten], void* teil) {
    const int32_t v = rii::Ansicht();
    if (!teil || !rii::g_quelle || v < 0) return false;
    return rii::g_quelle->EsGibtFlaechen(teil, aktUA, v) && rii::Enthaelt(liste[v], teil) &&
           !rii::g_quelle->NichtInsRaumbuch(teil);
}

bool tFlaechenachDIN277::RB_KenntGeschoss(tkvEinGeschoss* geschoss) { return KenntTeil(Geschosse, geschoss); }
bool tFlaechenachDIN277::RB_KenntGebaeude(tovpGebaeude* gebaeude) { return KenntTeil(GebaeudeListe, gebaeude); }
bool tFlaechenachDIN277::RB_KenntEinheit(void* einheit) { return KenntTeil(Einheiten, einheit); }

// ---- all classes ----

void tAlleFlaechenachDIN277::RauminfoExit(tbpNumerierObjekt* numerierer) {
    for (tFlaechenachDIN277* k : klassen_) k->RauminfoExit();
    if (numerierer) numerierer->dieRIArtenFreigeben();
}

bool tAlleFlaechenachDIN277::RauminfoInit(tRauminfoQuelle& quelle) {
    tbpNumerierObjekt* numerierer = quelle.ProjektNumerierer();
    RauminfoExit(numerierer);
    if (!numerierer) return false;
    std::vector<tRauminfoGebaeude> projekt;
    int32_t wohneinheiten = 0;
    if (!quelle.Projekt(projekt, wohneinheiten)) return false;
    tRIArtenTabelle* tabelle = numerierer->dieRIArten();
    bool ok = tabelle != nullptr;
    for (int32_t i = 0; ok && i < RIArten; ++i)
        for (int32_t j = 0; ok && j < RIAnsichten; ++j) {
            (*tabelle)[i][j] = new (std::nothrow) tGWGRListe(10);
            ok = (*tabelle)[i][j] != nullptr;
        }
    for (size_t n = 0; ok && n < klassen_.size(); ++n) {
        tFlaechenachDIN277* k = klassen_[n];
        ok = k->RauminfoInit(projekt, wohneinheiten);
        for (int32_t v = 0; ok && v < RIAnsichten; ++v)
            if (!k->ListenLeer(v)) (*tabelle)[k->aktUA][v]->Insert(static_cast<tRIFlaeche*>(k));
    }
    if (!ok) RauminfoExit(numerierer);
    return ok;
}

bool RauminfoAktualisieren() {
    RauminfoBeenden();
    NutzungsartenLaden();
    tRauminfoQuelle* q = rii::g_quelle;
    if (!q) return true;
    AlleFlaechenachDIN277().RauminfoInit(*q);
    q->WeitereRauminfoInit();
    return true;
}

void RauminfoBeenden() {
    tRauminfoQuelle* q = rii::g_quelle;
    if (q) q->WeitereRauminfoExit();
    AlleFlaechenachDIN277().RauminfoExit(q ? q->ProjektNumerierer() : nullptr);
}
