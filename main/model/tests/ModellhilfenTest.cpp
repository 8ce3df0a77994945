// Small model helpers: supervisor, picker and kind tables, multiple-copy placement, class
// codes, sectioned text files, numbered objects and number formats.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Element3D.h"
#include "ElementTestelement.h"
#include "Modellhilfen.h"
#include "Numerierobjekt.h"
#include "Picker.h"
#include "Supervisor.h"

std::vector<std::string>& ElementMeldungen();

namespace {
struct tTestWorker : tWorkerInterface {
    std::vector<std::string> log;
    bool zoom = false;
    void Walkmodus(void*, int32_t, int32_t, int32_t) override {}
    void StartStopWalking(void*, bool) override {}
    bool NaechsterSchritt(void*, const void*, int32_t, int32_t, int32_t, int32_t) override { return false; }
    void Redraw(void*, int32_t, int32_t, int32_t, int32_t) override { log.push_back("redraw"); }
    bool ZoomIt(void*, const void*, float) override { return zoom; }
    void UNDODefiniereUndoSchritt(tUndoObjekt*) override { log.push_back("def"); }
    void UNDOUndoSchrittBeenden(tUndoObjekt*, bool ok) override { log.push_back(ok ? "end1" : "end0"); }
};
}  // namespace

TEST(Supervisor, EventsReachTheInstalledWorkerOnly) {
    EXPECT_TRUE(SupervisorZoomIt(nullptr, nullptr, 2));
    EXPECT_FALSE(SupervisorProjektWurdeGeschlossen(nullptr));
    EXPECT_THROW(tSupervisor::MakeIt(nullptr), tStillerAbbruch);

    tTestWorker w1, w2;
    ASSERT_TRUE(SupervisorSetzen(tSupervisor::MakeIt(&w1)));
    EXPECT_EQ(w1.derSupervisor, InstallierterSupervisor());
    EXPECT_FALSE(SupervisorZoomIt(nullptr, nullptr, 2)) << "the worker vetoes";
    EXPECT_FALSE(SupervisorNaechsterSchritt(nullptr, nullptr, 0, 0, 0, 0));
    UndoschritteFreigeben();
    tUndoObjekt* u = new tUndoNurBenennen(0, 0, "x");
    UndoschrittDefinieren(u);
    UndoschrittBeenden(u, true);
    EXPECT_EQ(w1.log, (std::vector<std::string>{"def", "end1"}));

    tSupervisor* fremd = tSupervisor::MakeIt(&w2);
    SupervisorFreigeben(fremd);
    EXPECT_TRUE(SupervisorAktiv()) << "freeing another supervisor leaves the installed one";
    EXPECT_EQ(w2.derSupervisor, nullptr);

    ASSERT_TRUE(SupervisorSetzen(tSupervisor::MakeIt(&w2)));
    EXPECT_EQ(w1.derSupervisor, nullptr) << "the first was stopped and freed";
    SupervisorRedraw(nullptr, 0, 0, 0, 0);
    EXPECT_EQ(w2.log, (std::vector<std::string>{"redraw"}));
    tSupervisor* s = InstallierterSupervisor();
    SupervisorFreigeben(s);
    EXPECT_FALSE(SupervisorAktiv());
    UndoschritteFreigeben();
}

namespace {
struct tObjekt : tVerallgemeinertesObjekt {
    explicit tObjekt(float d) { Pickabstand = d; }
};
struct tSzene : tObjektsammlung {
    std::vector<tObjekt*> treffer;
    void Picken(tPickliste* l, bool, int32_t) override {
        for (tObjekt* o : treffer) l->Eintragen(o);
    }
};
}  // namespace

TEST(Picker, CyclesNearestFirstAndRestartsOnOtherHits) {
    tObjekt a(2), b(1), c(3), d(0.5f);
    tSzene szene;
    szene.treffer = {&a, &b, &c};
    tPicker p;
    std::vector<tVerallgemeinertesObjekt*> folge;
    for (int i = 0; i < 4; ++i) folge.push_back(p.naechstesObjektAn(0, {1, 1, 1}, &szene, 0));
    EXPECT_EQ(folge, (std::vector<tVerallgemeinertesObjekt*>{&b, &a, &c, &b}));
    EXPECT_EQ(p.naechstesObjektAn(0, {1.01f, 1, 1}, &szene, 0), &a) << "same hits keep cycling";
    szene.treffer = {&a, &d};
    EXPECT_EQ(p.naechstesObjektAn(0, {2, 1, 1}, &szene, 0), &d);
    szene.treffer.clear();
    EXPECT_EQ(p.naechstesObjektAn(0, {3, 1, 1}, &szene, 0), nullptr);
    EXPECT_EQ(p.alteListe, nullptr);

    uint8_t tabelle[34] = {};
    tabelle[6] = 1;
    tabelle[6 + 17] = 2;
    uint8_t x = 9, y = 9;
    EXPECT_FALSE(ElementartFlagsHolen(tabelle, 10, x, y));
    EXPECT_EQ(x, 9);
    EXPECT_TRUE(ElementartFlagsHolen(tabelle, 13, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_TRUE(ElementartInGruppe(46));
    EXPECT_FALSE(ElementartInGruppe(56));
}

TEST(Element3D, SwitchesTooltipsAndFlags) {
    tElementUmgebung u;
    tTestElement* e = u.Neu(0, 0);   // kind 13, slot 6
    std::memset(Element3DEinstellungen, 0, sizeof Element3DEinstellungen);
    EXPECT_FALSE(e->in3DSelektierbar());
    uint32_t flags = 0xFFFFFFFFu;
    e->ObjektOGLSetAnpassen(0, flags);
    EXPECT_EQ(flags, ~(0x800u | 0x100000u | 0x40000u | 0x1000u));
    Element3DEinstellungen[6 + 17] = 1;
    EXPECT_TRUE(e->in3DSelektierbar());
    EXPECT_TRUE(e->in3DVerschiebbar());
    EXPECT_FALSE(e->in3DDBLCLKbar(0));

    TypTooltipSetzen(TestArt, "Stütze", 5);
    const char* text = nullptr;
    int32_t cursor = 0;
    EXPECT_TRUE(e->CursorUndTextFuer3D(0, cursor, text));
    EXPECT_STREQ(text, "Stütze");
    EXPECT_EQ(cursor, 5);
    e->Setze3DTooltipUndCursor("eigen", 0);
    e->CursorUndTextFuer3D(0, cursor, text);
    EXPECT_STREQ(text, "eigen") << "the element's own tooltip wins";
    EXPECT_EQ(cursor, 5);
    TypTooltipsFreigeben();
    std::memset(Element3DEinstellungen, 0, sizeof Element3DEinstellungen);
}

TEST(Mehrfachkopie, Placements) {
    tMehrfachkopie r;
    r.Schritt = 2;
    r.Richtungsart = 1;
    tMatrix44 m;
    AusrichtungsMatrix2D(r, {0, 0}, 0, m);
    EXPECT_TRUE(MatrixIstEinheit(m)) << "copy 0 stays";
    AusrichtungsMatrix2D(r, {0, 0}, 1, m);
    EXPECT_FLOAT_EQ(m.m[3][0], 2);
    r.Zuwachs = 1;
    AusrichtungsMatrix2D(r, {0, 0}, 3, m);
    EXPECT_FLOAT_EQ(m.m[3][0], 3 * 2 + 3);

    // A quarter turn per copy: four copies trace a square back to the start.
    r.Zuwachs = 0;
    r.Drehung = 1.5707963f;
    tV2 ecken[5];
    for (int32_t n = 0; n <= 4; ++n) {
        AusrichtungsMatrix2D(r, {0, 0}, n, m);
        V2MitMatrix({0, 0}, m, ecken[n]);
    }
    for (int32_t n = 0; n < 4; ++n) EXPECT_NEAR(V2Abstand(ecken[n], ecken[n + 1]), 2, 1e-4) << n;
    EXPECT_NEAR(V2Abstand(ecken[0], ecken[4]), 0, 1e-4);
}

TEST(Modellhilfen, ClassCodesLimitsAndModes) {
    struct Fall { int32_t klasse; uint8_t b; int32_t l; };
    for (Fall f : {Fall{31, 31, static_cast<int32_t>(0x80000000u)}, Fall{32, 255, 32}, Fall{0, 0, 1}}) {
        uint8_t b;
        int32_t l;
        KlasseKodieren(b, l, f.klasse);
        EXPECT_EQ(b, f.b);
        EXPECT_EQ(l, f.l);
        EXPECT_EQ(KlasseDekodieren(b, l), f.klasse);
    }
    MaximaleDarstellungsstufe = 2;
    EXPECT_EQ(BegrenzeDarstellungsstufe(3), 2);
    EXPECT_EQ(BegrenzeDarstellungsstufe(4), 4);
    MaximaleDarstellungsstufe = 0;
    EXPECT_EQ(BegrenzeDarstellungsstufe(4), 0);
    MaximaleDarstellungsstufe = 4;
    EXPECT_NE(ModusEinstellung(17), nullptr);
    EXPECT_EQ(ModusEinstellung(5), nullptr);
}

TEST(Modellhilfen, SectionedTextFiles) {
    char pfad[MAX_PATH];
    ::GetTempPathA(MAX_PATH, pfad);
    std::string name = std::string(pfad) + "abschnitte_test.txt";
    std::FILE* f = std::fopen(name.c_str(), "wb");
    std::fputs("; Kommentar\n\n   falsch\n  [Erster]\nwert=1\n", f);
    std::fclose(f);
    f = std::fopen(name.c_str(), "rb");
    int32_t zeile = 0;
    char puffer[128];
    const char* start = nullptr;
    ElementMeldungen().clear();
    tElementUmgebung u;
    ASSERT_TRUE(NaechsterAbschnitt(f, zeile, puffer, "abschnitte_test.txt", true, start, false, sizeof puffer));
    EXPECT_STREQ(start, "[Erster]");
    EXPECT_EQ(zeile, 4);
    ASSERT_EQ(ElementMeldungen().size(), 1u);
    EXPECT_NE(ElementMeldungen()[0].find("Zeile 3:    falsch"), std::string::npos) << ElementMeldungen()[0];
    ASSERT_TRUE(NaechsteZeileLesen(f, zeile, puffer, sizeof puffer));
    EXPECT_STREQ(puffer, "wert=1");
    EXPECT_FALSE(NaechsteZeileLesen(f, zeile, puffer, sizeof puffer));
    std::fclose(f);
    std::remove(name.c_str());
}

namespace {
struct tFlaeche : tRIFlaeche {
    int32_t nutzung;
    explicit tFlaeche(int32_t n) : nutzung(n) {}
    int32_t Nutzungsindex() override { return nutzung; }
    bool ListenLeer(int32_t) override { return false; }
};
struct tNummer : tbpNumerierObjekt {
    tNummer() : tbpNumerierObjekt(0) {}
    int32_t TypeInfoID() override { return 0; }
};
}  // namespace

TEST(Numeriert, AreaQueriesAndHelpers) {
    tNummer o;
    tFlaeche f5(5), f9(9);
    tGWGRListe* liste = new tGWGRListe();
    liste->Insert(static_cast<tRIFlaeche*>(&f5));
    liste->Insert(static_cast<tRIFlaeche*>(&f9));
    (*o.dieRIArten())[0][0] = liste;
    struct Fall { int32_t filter; tFlaeche* f; bool kennt; };
    for (Fall c : {Fall{1, &f5, true}, Fall{5, &f5, true}, Fall{4, &f5, false}, Fall{1, &f9, false}, Fall{0, &f9, true}}) {
        RaumbuchAbfrage.Nutzungsfilter = c.filter;
        EXPECT_EQ(o.RB_KenntFlaechenart(c.f), c.kennt) << c.filter << " " << c.f->nutzung;
    }
    RaumbuchAbfrage = {};
    std::vector<int32_t> tabelle(432, -1);
    o.RB_AnzahlFlaechenarten(tabelle.data(), nullptr, nullptr);
    EXPECT_EQ(tabelle[0 * 108 + 0 * 9 + 0], 2);
    EXPECT_EQ(tabelle[0 * 108 + 1 * 9 + 0], 1) << "filter 1 keeps usage 5 only";
    EXPECT_EQ(tabelle[1 * 108 + 0 * 9 + 0], 0) << "no list: 0";
    EXPECT_EQ(RaumbuchAbfrage.Nutzungsfilter, 0) << "the query state is restored";

    tbpNumerierObjekt* a = nullptr;
    tbpNumerierObjekt* b = &o;
    EXPECT_EQ(KontextOrdnen(a, b), 1);
    EXPECT_EQ(a, &o);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(NtesGefiltert(0, liste, 0, ElementSelbst, nullptr, nullptr, nullptr, nullptr), liste->At(0));
    EXPECT_EQ(NtesGefiltert(2, liste, 0, ElementSelbst, nullptr, nullptr, nullptr, nullptr), nullptr);

    EXPECT_EQ(AnrechnungsartAus(7, 0.3), 3);
    EXPECT_EQ(AnrechnungsartAus(2, 1.0), 2);
    EXPECT_EQ(AnrechnungsartPosition(2), 3);

    EXPECT_EQ(ZahlenformatAnzahl(0), 5);
    EXPECT_EQ(ZahlenformatAnzahl(2), 7);
    EXPECT_STREQ(Zahlenformat(1, 3), "%.5g");
    EXPECT_EQ(std::string(ZahlenformatBeschreibung(0, 0)).rfind("Alle Ziffern", 0), 0u);
}

TEST(Numeriert, AFormatWithoutBarIsFormatAndDescription) {
    ZahlenformateLaden(2, 60102);
    EXPECT_EQ(ZahlenformatAnzahl(2), 1) << "loading stops at the first missing text";
    EXPECT_STREQ(Zahlenformat(2, 0), "%.1f");
    EXPECT_STREQ(ZahlenformatBeschreibung(2, 0), "%.1f");
    ZahlenformateAlleLaden();
}
