// External tools with test callbacks: groups and their command numbers, buttons with gaps and
// extra buttons, the current choice, the click answers, the snap hook and the handles.
#include <gtest/gtest.h>

#include "ExterneTools.h"
#include "FwMeldungen.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_rufe;
int32_t g_klickAntwort = 0;
int32_t g_klickSchritte = 0;

void Druck(tXHandle h) { g_rufe.push_back("druck " + std::to_string(h)); }
void Zustand(tXHandle h, int32_t an) { g_rufe.push_back("zustand " + std::to_string(h) + " " + std::to_string(an)); }
void Ende(tXHandle) { g_rufe.push_back("ende"); }
int32_t Klick(tXHandle, const int32_t*, const int32_t*, int32_t, int32_t, int32_t, int32_t* schritte, void*) {
  *schritte = g_klickSchritte;
  return g_klickAntwort;
}
int32_t Fang(tXHandle, void*, int32_t* p, int32_t) {
  p[0] = 100;
  return 1;
}

tExternesToolBeschreibung Beschreibung(int32_t id, bool mitFang = false) {
  tExternesToolBeschreibung b{};
  b.ToolId = id;
  b.Bubblehilfe = "Werkzeug";
  b.Druck = &Druck;
  b.Zustand = &Zustand;
  b.Ende = &Ende;
  b.Klick = &Klick;
  if (mitFang) b.Fang = &Fang;
  return b;
}

// The client's buttons: kind 3 is a gap of the width at offset 28, the rest push buttons.
tKnopf* Bauen(tSymbolleiste* leiste, const tExtraKnopfBeschreibung& b) {
  if (b.Wert(0) == 3) return new tZwischenraum(leiste, 20, b.Wert(28));
  tKnopfEigenschaften e;
  e.Meldung = static_cast<uint16_t>(b.Wert(8));
  return new tDruckknopf(leiste, e, ksAktiv | ksSichtbar);
}

struct ToolsFixture : ::testing::Test {
  tFenstermitParasiten* wirt = nullptr;
  static inline tSymbolleiste* elemente = nullptr;
  static inline tSymbolleiste* konstruktion = nullptr;
  static inline std::vector<int32_t> werkzeuge;
  void SetUp() override {
    MeldungenUnterdruecken();
    g_rufe.clear();
    werkzeuge.clear();
    wirt = new tFenstermitParasiten(nullptr, "Wirt");
    wirt->X = wirt->Y = 0, wirt->Width = 600, wirt->Height = 300;
    ASSERT_TRUE(wirt->CreateIt());
    elemente = new tSymbolleiste();
    elemente->InitIt(wirt, 0, true, 0, 0);
    wirt->NeuerParasit(elemente);
    konstruktion = new tSymbolleiste();
    konstruktion->InitIt(wirt, 2, true, 0, 0);
    wirt->NeuerParasit(konstruktion);
    tExterneToolsUmgebung u;
    u.Elementleiste = [] { return elemente; };
    u.Konstruktionsleiste = [] { return konstruktion; };
    u.ProjektOffen = [] { return true; };
    u.WerkzeugAuswaehlen = [](int32_t w) { werkzeuge.push_back(w); };
    u.ExtraKnopfBauen = &Bauen;
    ExterneToolsUmgebungSetzen(&u);
  }
  void TearDown() override {
    ExterneToolsFreigeben();
    ExterneToolsUmgebungSetzen(nullptr);
    TWindowsObject::Free(wirt);
    MeldungenZulassen();
  }
  // The element bar's buttons as text: "T<index>" for tool buttons, "L<width>" gaps, "X<msg>" extras.
  std::string Leiste() {
    std::string s;
    for (tKnopf* k : elemente->dieKnoepfe) {
      if (auto* t = dynamic_cast<tRemoteHOWRadioknopf*>(k)) s += "T" + std::to_string(t->RadioId) + " ";
      else if (dynamic_cast<tZwischenraum*>(k)) s += "L" + std::to_string(k->Breite()) + " ";
      else s += "X" + std::to_string(k->Eigenschaften.Meldung) + " ";
    }
    return s;
  }
  static tExtraKnopfBeschreibung Extra(int32_t art, int32_t zweiter, int32_t meldung) {
    tExtraKnopfBeschreibung b{};
    b.WertSetzen(0, art);
    b.WertSetzen(4, zweiter);
    b.WertSetzen(8, meldung);
    b.WertSetzen(44, 99);
    return b;
  }
};

TEST_F(ToolsFixture, GroupsNumberTheirCommandsAndTheHundredSixtyFirstIsRefused) {
  tAlleTools* alle = AlleExternenTools();
  tToolsammlungBeschreibung g{nullptr, "Gruppe", nullptr, nullptr};
  std::vector<uint16_t> kommandos;
  for (int i = 0; i < kMaxToolsammlungen; ++i) {
    tExterneToolsammlung* s = alle->NeueToolsammlung(g);
    ASSERT_NE(s, nullptr);
    kommandos.push_back(s->Kommando);
  }
  EXPECT_EQ(kommandos.front(), 3233);
  EXPECT_EQ(kommandos.back(), 3392);
  EXPECT_EQ(alle->NeueToolsammlung(g), nullptr);
}

TEST_F(ToolsFixture, ButtonsComeWithGapsAndExtraButtonsInTheirPlaces) {
  tAlleTools* alle = AlleExternenTools();
  tToolsammlungBeschreibung gb{nullptr, "Mauern", nullptr, nullptr};
  tExterneToolsammlung* g = alle->NeueToolsammlung(gb);
  ASSERT_TRUE(g->KnopfEinfuegen(Extra(1, 5, 700)));  // before the first tool
  ASSERT_TRUE(g->ToolEinfuegen(alle->NeuesTool(Beschreibung(1)), 1));  // gap 1: none
  ASSERT_TRUE(g->ToolEinfuegen(alle->NeuesTool(Beschreibung(2)), 2));  // gap 2 in front of it
  ASSERT_TRUE(g->KnopfEinfuegen(Extra(3, 3, 0)));                       // after the last tool
  EXPECT_FALSE(g->ToolEinfuegen(nullptr, 0));
  ASSERT_EQ(g->dieExtToolButtons.Eintraege.size(), 3u);
  EXPECT_EQ(g->dieExtToolButtons.Eintraege[0]->Beschreibung.Wert(4), 1);  // 5 stored as 1
  EXPECT_EQ(g->dieExtToolButtons.Eintraege[0]->Beschreibung.Wert(44), 0);
  EXPECT_EQ(g->dieExtToolButtons.Eintraege[2]->Beschreibung.Wert(4), 3);  // 3 kept
  EXPECT_EQ(g->dieExtToolButtons.Eintraege[1]->Beschreibung.Wert(4), 1);  // the gap's 2 as 1

  tMetaToolsammlung* m = alle->NeueMetaToolsammlung();
  ASSERT_TRUE(m->SammlungEinfuegen(g));
  int32_t start = 0;
  tRemoteWHATRadioknopf* was = alle->NeuenToolknopfErzeugen(m, nullptr, 0, false, 0, start, 0);
  ASSERT_NE(was, nullptr);
  EXPECT_EQ(m->Id, kErsteMetaId);
  EXPECT_EQ(was->RadioId, kErsteMetaId);
  EXPECT_EQ(was->Eigenschaften.Meldung, kMetaKnopfMeldung);
  EXPECT_EQ(Leiste(), "X700 T0 L2 T1 L0 ");
  EXPECT_EQ(alle->NeuenToolknopfErzeugen(m, nullptr, 0, false, 0, start, 0), was);  // made once
  tMetaToolsammlung fremd;
  EXPECT_EQ(alle->NeuenToolknopfErzeugen(&fremd, nullptr, 0, false, 0, start, 0), nullptr);
}

TEST_F(ToolsFixture, ChoosingAMetaGroupGroupAndToolSetsTheCurrentValues) {
  tAlleTools* alle = AlleExternenTools();
  tToolsammlungBeschreibung gb{nullptr, "G", nullptr, nullptr};
  tExterneToolsammlung* g0 = alle->NeueToolsammlung(gb);
  tExterneToolsammlung* g1 = alle->NeueToolsammlung(gb);
  g0->ToolEinfuegen(alle->NeuesTool(Beschreibung(10)), 0);
  g1->ToolEinfuegen(alle->NeuesTool(Beschreibung(20)), 0);
  tExternesTool* t21 = alle->NeuesTool(Beschreibung(21));
  g1->ToolEinfuegen(t21, 0);
  tMetaToolsammlung* m = alle->NeueMetaToolsammlung();
  m->SammlungEinfuegen(g0);
  m->SammlungEinfuegen(g1);
  int32_t start = 0;
  ASSERT_NE(alle->NeuenToolknopfErzeugen(m, nullptr, 0, false, 0, start, 0), nullptr);
  ExterneToolsWMExternesWerkzeug(97);  // no such meta group: nothing
  EXPECT_EQ(ExterneToolsAktuelleGruppe(), -1);
  ExterneToolsWMExternesWerkzeug(96);
  EXPECT_EQ(ExterneToolsAktuelleGruppe(), 3233);
  ExterneToolsBenutzen(1);
  EXPECT_EQ(ExterneToolsAktuelleGruppe(), 3234);
  ExterneToolsWaehlen(1);
  EXPECT_EQ(ExterneToolsAktuellesTool(), t21);
  EXPECT_EQ(ExterneToolsAktuellerIndex(), 1);
  tXToolGenerisch* w = ExterneToolsWerkzeugErzeugen();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(g_rufe, std::vector<std::string>{"zustand " + std::to_string(t21->Handle) + " 1"});
  tExternerToolStatus st{};
  t21->HoleStatus(st);
  EXPECT_EQ(st.ToolId, 21);
  EXPECT_EQ(st.Existiert, 1);
  EXPECT_EQ(st.Gruppe, SammlungHandle(g1));
  t21->ExternesWerkzeugEntfernen();
  EXPECT_EQ(g_rufe.back(), "zustand " + std::to_string(t21->Handle) + " 0");
  t21->HoleStatus(st);
  EXPECT_EQ(st.Existiert, 0);
  EXPECT_EQ(st.Gruppe, 0);
  ExterneToolsKeinWerkzeug();
  EXPECT_EQ(ExterneToolsAktuelleGruppe(), -1);
  EXPECT_EQ(ExterneToolsAktuellesTool(), nullptr);
}

TEST_F(ToolsFixture, ClickAnswersDecideTheCycle) {
  tExternesTool* t = AlleExternenTools()->NeuesTool(Beschreibung(1));
  tXToolGenerisch* w = t->ErzeugeExternesWerkzeug();
  ASSERT_NE(w, nullptr);
  const int32_t p[2] = {1, 2};
  const struct {
    int32_t antwort;
    tXToolGenerisch::tKlickFolge folge;
  } faelle[] = {{2, tXToolGenerisch::kWeiter}, {0, tXToolGenerisch::kEndeOk}, {7, tXToolGenerisch::kEndeOk},
                {1, tXToolGenerisch::kEndeAnders}};
  for (const auto& f : faelle) {
    g_klickAntwort = f.antwort;
    g_klickSchritte = 4;
    EXPECT_EQ(w->Klick(nullptr, p, p, 0, 0, 1), f.folge) << f.antwort;
    EXPECT_EQ(w->ZyklusLaeuft, f.antwort == 2) << f.antwort;
  }
  EXPECT_EQ(w->Schritte, 4);  // taken from the answer 2
}

TEST_F(ToolsFixture, OnlyAToolWithASnapCallbackBecomesTheSnapHook) {
  tAlleTools* alle = AlleExternenTools();
  int32_t p[2] = {1, 2};
  FangpunktAlsFadenkreuz() = true;
  tExternesTool* ohne = alle->NeuesTool(Beschreibung(1));
  ohne->ErzeugeExternesWerkzeug();
  EXPECT_FALSE(FangpunktAlsFadenkreuz());  // switched off while the tool lives
  EXPECT_FALSE(ExternerFang(nullptr, p, 0));
  ohne->ExternesWerkzeugEntfernen();
  EXPECT_TRUE(FangpunktAlsFadenkreuz());
  tExternesTool* mit = alle->NeuesTool(Beschreibung(2, true));
  mit->ErzeugeExternesWerkzeug();
  EXPECT_TRUE(ExternerFang(nullptr, p, 0));
  EXPECT_EQ(p[0], 100);
  mit->ExternesWerkzeugEntfernen();
  p[0] = 1;
  EXPECT_FALSE(ExternerFang(nullptr, p, 0));
  EXPECT_EQ(p[0], 1);
}

TEST_F(ToolsFixture, HandlesAreIdsAndAStaleOrForeignOneFindsNothing) {
  tAlleTools* alle = AlleExternenTools();
  tExternesTool* t = alle->NeuesTool(Beschreibung(1));
  tToolsammlungBeschreibung gb{nullptr, "G", nullptr, nullptr};
  tExterneToolsammlung* g = alle->NeueToolsammlung(gb);
  EXPECT_EQ(ToolAusHandle(ToolHandle(t)), t);
  EXPECT_EQ(SammlungAusHandle(SammlungHandle(g)), g);
  EXPECT_EQ(ToolAusHandle(SammlungHandle(g)), nullptr);  // foreign
  EXPECT_EQ(SammlungAusHandle(ToolHandle(t)), nullptr);
  EXPECT_EQ(ToolAusHandle(0), nullptr);
  const tXHandle alt = ToolHandle(t);
  ExterneToolsFreigeben();
  EXPECT_EQ(ToolAusHandle(alt), nullptr);  // stale
}

TEST_F(ToolsFixture, RemovingAWhatButtonChoosesNoToolOnlyWhenItWasDown) {
  tAlleTools* alle = AlleExternenTools();
  tToolsammlungBeschreibung gb{nullptr, "G", nullptr, nullptr};
  auto machen = [&]() {
    tExterneToolsammlung* g = alle->NeueToolsammlung(gb);
    g->ToolEinfuegen(alle->NeuesTool(Beschreibung(1)), 0);
    tMetaToolsammlung* m = alle->NeueMetaToolsammlung();
    m->SammlungEinfuegen(g);
    int32_t start = 0;
    return alle->NeuenToolknopfErzeugen(m, nullptr, 0, false, 0, start, 0);
  };
  tRemoteWHATRadioknopf* oben = machen();
  ASSERT_NE(oben, nullptr);
  ExterneToolsKnopfEntfernen(oben);
  EXPECT_TRUE(werkzeuge.empty());
  EXPECT_EQ(Leiste(), "");                    // the group's how buttons went with it
  EXPECT_EQ(alle->dieSammlungen.Count, 1);    // the group stays registered
  tRemoteWHATRadioknopf* unten = machen();
  ASSERT_NE(unten, nullptr);
  unten->Status |= ksUnten;
  ExterneToolsKnopfEntfernen(unten);
  EXPECT_EQ(werkzeuge, std::vector<int32_t>{0});
  tKnopfEigenschaften e;
  auto* anderer = new tDruckknopf(konstruktion, e, ksAktiv);
  konstruktion->KnopfEinfuegen(anderer);
  ExterneToolsKnopfEntfernen(anderer);  // not a what button: left alone
  EXPECT_EQ(konstruktion->dieKnoepfe.back(), anderer);
}

}  // namespace
