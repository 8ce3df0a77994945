// Numbered objects: room-book queries, area tables and the number display formats.
#include "Numerierobjekt.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Geschoss.h"
#include "Meldungen.h"
#include "ResTexte.h"
#include "Texte.h"

tRaumbuchAbfrage RaumbuchAbfrage;

int32_t tGWGRListe::Compare(void* a, void* b) {
    const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool tGWGRListe::Enthaelt(void* p) {
    int32_t i;
    return p && Search(KeyOf(p), i);
}

tGWGRListe* tGWGRListe::CreateMit(void* item) {
    try {
        tGWGRListe* liste = new tGWGRListe(1);
        liste->AtInsert(0, item);
        return liste;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

tGWGRListe* tGWGRListe::NeueLeereListe(int32_t limit) { return new tGWGRListe(limit); }

tGWGRListe* tGWGRListe::Kopie() {
    tGWGRListe* kopie = nullptr;
    try {
        kopie = NeueLeereListe(Count);
        // The items are already in order: appending keeps it and skips a search per item.
        for (int32_t i = 0; i < Count; ++i) kopie->AtInsert(i, Items[i]);
    } catch (const std::bad_alloc&) {
        FreeAndNilBP(kopie);
    }
    return kopie;
}

tbpNumerierObjekt::~tbpNumerierObjekt() {
    LoescheEsGibtFlaechen();
    dieRIArtenFreigeben();
}

int32_t tbpNumerierObjekt::RB_AnzahlEinheiten(void*, void*) { return 0; }
int32_t tbpNumerierObjekt::RB_WohneinheitNr(void*, void*, void*) { return 0; }
bool tbpNumerierObjekt::RB_KenntEinheit(void*) { return true; }
int32_t tbpNumerierObjekt::RB_AnzahlGebaeude(void*, void*) { return 0; }
int32_t tbpNumerierObjekt::RB_GebaeudeNr(void*, void*, void*) { return 0; }
bool tbpNumerierObjekt::RB_KenntGebaeude(tovpGebaeude*) { return true; }
int32_t tbpNumerierObjekt::RB_AnzahlGeschosse(void*, void*) { return 0; }
int32_t tbpNumerierObjekt::RB_GeschossNr(void*, void*, void*) { return 0; }
bool tbpNumerierObjekt::RB_KenntGeschoss(tkvEinGeschoss* g) {
    return g && RB_KenntGebaeude(g->dasGebaeude) && !g->NichtInsRaumbuch();
}
int32_t tbpNumerierObjekt::RB_AnzahlRaeume(void*, void*) { return 0; }
int32_t tbpNumerierObjekt::RB_RaumNr(void*, void*, void*) { return 0; }
bool tbpNumerierObjekt::RB_KenntRaum(tRaumbuchTeil* r) {
    return r && !r->NichtInsRaumbuch() && RB_KenntGeschoss(r->RaumbuchGeschoss());
}
int32_t tbpNumerierObjekt::RB_WandNr(void*, void*) { return 0; }
int32_t tbpNumerierObjekt::RB_FensterNr(void*) { return 0; }
int32_t tbpNumerierObjekt::RB_TuerNr(void*) { return 0; }
int32_t tbpNumerierObjekt::RB_StuetzeNr(void*) { return 0; }
int32_t tbpNumerierObjekt::RB_KaminNr(void*) { return 0; }
int32_t tbpNumerierObjekt::RB_ObjektNr(void*) { return 0; }
int32_t tbpNumerierObjekt::RB_FTWLNr(void*, void*) { return 0; }
int32_t tbpNumerierObjekt::RB_AnzahlBalkone(void*, void*) { return 0; }
int32_t tbpNumerierObjekt::RB_BalkonNr(void*, void*, void*) { return 0; }
bool tbpNumerierObjekt::RB_KenntBalkon(tRaumbuchTeil* b) {
    return b && !b->NichtInsRaumbuch() && RB_KenntGeschoss(b->RaumbuchGeschoss());
}

bool tbpNumerierObjekt::RB_KenntFlaechenart(tRIFlaeche* f) {
    try {
        const int32_t j = RaumbuchAbfrage.Ansicht, i = RaumbuchAbfrage.Flaechenart;
        const int32_t u = RaumbuchAbfrage.Nutzungsfilter;
        if (!f || j < 0 || j >= RIAnsichten || i < 0 || i >= RIArten) return false;
        const int32_t nutzung = f->Nutzungsindex();
        if (f->ListenLeer(j) || nutzung < 2) return false;
        if (u != 0 && !(nutzung == u || (u == 1 && nutzung >= 2 && nutzung <= 7))) return false;
        if (!RIArtenTabelle) return false;
        tGWGRListe* liste = (*RIArtenTabelle)[i][j];
        return liste && liste->Enthaelt(f);
    } catch (...) {
        return false;
    }
}

tRIArtenTabelle* tbpNumerierObjekt::dieRIArten() {
    if (!RIArtenTabelle) {
        RIArtenTabelle = new (std::nothrow) tRIArtenTabelle[1];
        if (RIArtenTabelle) std::memset(RIArtenTabelle, 0, sizeof(tRIArtenTabelle));
    }
    return RIArtenTabelle;
}

void tbpNumerierObjekt::dieRIArtenFreigeben() {
    if (!RIArtenTabelle) return;
    for (auto& zeile : *RIArtenTabelle)
        for (tGWGRListe*& l : zeile) FreeAndNilBP(l);
    delete[] RIArtenTabelle;
    RIArtenTabelle = nullptr;
}

uint8_t* tbpNumerierObjekt::EsGibtFlaechen() {
    if (!FlaechenVorhanden) FlaechenVorhanden = new (std::nothrow) uint8_t[RIArten * RIAnsichten]();
    return FlaechenVorhanden;
}

void tbpNumerierObjekt::LoescheEsGibtFlaechen() {
    delete[] FlaechenVorhanden;
    FlaechenVorhanden = nullptr;
}

namespace {
// Picks the tests by the given contexts: none, this object's; one, that one's; two, both.
void TestsWaehlen(tbpNumerierObjekt* selbst, tbpNumerierObjekt* k1, tbpNumerierObjekt* k2,
                  tbpNumerierObjekt*& test1, tbpNumerierObjekt*& test2) {
    const int32_t n = KontextOrdnen(k1, k2);
    test1 = n == 0 ? selbst : k1;
    test2 = n == 2 ? k2 : nullptr;
}
}  // namespace

void tbpNumerierObjekt::RB_AnzahlFlaechenarten(int32_t* tabelle, tbpNumerierObjekt* kontext1,
                                               tbpNumerierObjekt* kontext2) {
    const tRaumbuchAbfrage gesichert = RaumbuchAbfrage;
    try {
        for (int32_t k = 0; k < RBNutzungen; ++k)
            for (int32_t i = 0; i < RIArten; ++i)
                for (int32_t j = 0; j < RIAnsichten; ++j) {
                    RaumbuchAbfrage.Nutzungsfilter = k;
                    RaumbuchAbfrage.Flaechenart = i;
                    RaumbuchAbfrage.Ansicht = j;
                    int32_t& eintrag = tabelle[i * 108 + k * 9 + j];
                    tGWGRListe* liste = RIArtenTabelle ? (*RIArtenTabelle)[i][j] : nullptr;
                    if (!liste) {
                        eintrag = 0;
                        continue;
                    }
                    tbpNumerierObjekt *t1, *t2;
                    TestsWaehlen(this, kontext1, kontext2, t1, t2);
                    eintrag = AnzahlGefiltert(liste, 0, ElementSelbst, RaumbuchAbfrage.Zusatztest,
                                              RaumbuchAbfrage.Zusatzdaten, t2, t1);
                }
    } catch (...) {
    }
    RaumbuchAbfrage = gesichert;
}

void* tbpNumerierObjekt::RB_FlaechenartNr(tbpNumerierObjekt* kontext1, tbpNumerierObjekt* kontext2,
                                          int32_t art, int32_t n) {
    const int32_t j = RaumbuchAbfrage.Ansicht;
    if (!RIArtenTabelle || art < 0 || art >= RIArten || j < 0 || j >= RIAnsichten) return nullptr;
    tGWGRListe* liste = (*RIArtenTabelle)[art][j];
    if (!liste) return nullptr;
    tbpNumerierObjekt *t1, *t2;
    TestsWaehlen(this, kontext1, kontext2, t1, t2);
    return NtesGefiltert(n, liste, 0, ElementSelbst, RaumbuchAbfrage.Zusatztest, RaumbuchAbfrage.Zusatzdaten,
                         t2, t1);
}

int32_t KontextOrdnen(tbpNumerierObjekt*& erster, tbpNumerierObjekt*& zweiter) {
    const int32_t n = (erster ? 1 : 0) + (zweiter ? 1 : 0);
    if (n == 1 && !erster) {
        erster = zweiter;
        zweiter = nullptr;
    }
    return n;
}

namespace {
bool Besteht(void* p, tZusatztest zusatz, void* daten, tbpNumerierObjekt* test2, tbpNumerierObjekt* test1) {
    auto* f = static_cast<tRIFlaeche*>(p);
    if (test1 && !test1->RB_KenntFlaechenart(f)) return false;
    if (test2 && !test2->RB_KenntFlaechenart(f)) return false;
    if (zusatz && !zusatz(daten, p)) return false;
    return true;
}
}  // namespace

int32_t AnzahlGefiltert(TCollection* s, int32_t start, tEintragAbbildung abb, tZusatztest zusatz, void* daten,
                        tbpNumerierObjekt* test2, tbpNumerierObjekt* test1) {
    if (!s || start < 0) return 0;
    int32_t n = 0;
    for (int32_t i = start; i < s->Count; ++i)
        if (Besteht(abb ? abb(s->At(i)) : s->At(i), zusatz, daten, test2, test1)) ++n;
    return n;
}

void* NtesGefiltert(int32_t n, TCollection* s, int32_t start, tEintragAbbildung abb, tZusatztest zusatz,
                    void* daten, tbpNumerierObjekt* test2, tbpNumerierObjekt* test1) {
    if (!s || start < 0 || n < 0) return nullptr;
    for (int32_t i = start; i < s->Count; ++i) {
        void* p = abb ? abb(s->At(i)) : s->At(i);
        if (Besteht(p, zusatz, daten, test2, test1) && n-- == 0) return p;
    }
    return nullptr;
}

void* ElementSelbst(void* eintrag) { return eintrag; }
void* ElementSelbst2(void* eintrag) { return eintrag; }

int32_t AnrechnungsartAus(int32_t gespeichert, double faktor) {
    if (gespeichert >= 0 && gespeichert <= 3) return gespeichert;
    static const double faktoren[4] = {1.0, 0.5, 0.0, 0.25};
    int32_t beste = 0;
    for (int32_t k = 1; k < 4; ++k)
        if (std::fabs(faktoren[k] - faktor) < std::fabs(faktoren[beste] - faktor)) beste = k;
    return beste;
}

int32_t AnrechnungsartPosition(int32_t art) {
    static const int32_t positionen[4] = {0, 1, 3, 2};
    return art >= 0 && art < 4 ? positionen[art] : 0;
}

namespace {
constexpr int32_t MaxFormate = 16;
struct tFormattabelle {
    char* Formate[MaxFormate] = {};
    char* Beschreibungen[MaxFormate] = {};
    int32_t Anzahl = 0;
    bool Geladen = false;
};
tFormattabelle gFormate[3];

char* KopieVon(const char* a, size_t n) {
    char* p = new char[n + 1];
    std::memcpy(p, a, n);
    p[n] = 0;
    return p;
}

void TabelleLeeren(tFormattabelle& t) {
    for (int32_t i = 0; i < MaxFormate; ++i) {
        delete[] t.Formate[i];
        delete[] t.Beschreibungen[i];
        t.Formate[i] = t.Beschreibungen[i] = nullptr;
    }
    t.Anzahl = 0;
    t.Geladen = false;
}

void SicherGeladen() {
    if (!gFormate[0].Geladen) ZahlenformateAlleLaden();
}
}  // namespace

void ZahlenformateLaden(int32_t art, int32_t ersteResource) {
    if (art < 0 || art > 2) return;
    tFormattabelle& t = gFormate[art];
    TabelleLeeren(t);
    t.Geladen = true;
    char puffer[523];
    for (int32_t e = 0; e < MaxFormate; ++e) {
        if (!ResTextLaden(puffer, sizeof puffer, ersteResource + e)) break;
        const char* strich = std::strchr(puffer, '|');
        const size_t laenge = std::strlen(puffer);
        if (strich) {
            t.Formate[e] = KopieVon(puffer, static_cast<size_t>(strich - puffer));
            t.Beschreibungen[e] = KopieVon(strich + 1, std::strlen(strich + 1));
        } else {
            t.Formate[e] = KopieVon(puffer, laenge);
            t.Beschreibungen[e] = KopieVon(puffer, laenge);
        }
        ++t.Anzahl;
    }
}

void ZahlenformateAlleLaden() {
    ZahlenformateLaden(0, 16782);
    ZahlenformateLaden(1, 16798);
    ZahlenformateLaden(2, 16798);
}

void ZahlenformateFreigeben() {
    for (auto& t : gFormate) TabelleLeeren(t);
}

int32_t ZahlenformatAnzahl(int32_t art) {
    SicherGeladen();
    return art >= 0 && art <= 2 ? gFormate[art].Anzahl : 0;
}

const char* Zahlenformat(int32_t art, int32_t index) {
    SicherGeladen();
    if (art < 0 || art > 2 || index < 0 || index >= gFormate[art].Anzahl) return nullptr;
    return gFormate[art].Formate[index];
}

const char* ZahlenformatBeschreibung(int32_t art, int32_t index) {
    SicherGeladen();
    if (art < 0 || art > 2 || index < 0 || index >= gFormate[art].Anzahl) return nullptr;
    return gFormate[art].Beschreibungen[index];
}
