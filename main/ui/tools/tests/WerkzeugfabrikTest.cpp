// The tool factory: the tool of a mode and its input kind, one tool at a time, the clipboard
// variant, modes without a tool, and a tool whose construction fails.
#include <typeinfo>

#include "Wandbearbeitungswerkzeuge.h"
#include "Wandwerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace werkzeugfabrik_test {

using werkzeugtest::WerkzeugFixture;

// Counts the live instances, to see that a failed construction leaves none behind.
struct tZaehlWerkzeug : tkvKWerkzeug {
  static inline int Lebend = 0;
  static inline int Eingerichtet = 0;
  explicit tZaehlWerkzeug(bool werfen) {
    ++Lebend;
    if (werfen) {
      --Lebend;   // the base part is destroyed by the exception; so is this count
      throw 1;
    }
  }
  ~tZaehlWerkzeug() override { --Lebend; }
  void Einrichten() override {
    ++Eingerichtet;
    tkvKWerkzeug::Einrichten();
  }
};

// Rows of the test modes are taken out again so the table stays as the program fills it.
struct FabrikFixture : WerkzeugFixture {
  static constexpr int32_t kTestModus = 83;
  void TearDown() override {
    WerkzeugZeileEintragen(kTestModus, nullptr);
    ClipboardZeileEintragen(kTestModus, nullptr);
    WerkzeugFixture::TearDown();
  }
};

TEST_F(FabrikFixture, WandartenGebenIhreWerkzeuge) {
  struct Fall {
    uint8_t art;
    const std::type_info& typ;
  };
  const Fall faelle[] = {{0, typeid(tkvKW_Wand_Mehrere)},   {1, typeid(tkvKW_Wand_Einzeln)},
                         {2, typeid(tkvKW_Wand_Senkrecht)}, {3, typeid(tkvKW_Wand_Winklig)},
                         {4, typeid(tkvKW_Wand_Parallel)},  {5, typeid(tkvKW_Wand_Mittig)},
                         {6, typeid(tkvKW_Wand_ParallelNumerisch)}, {7, typeid(tkvKW_Wand_Bandwurm)}};
  for (int32_t modus : {3, 17, 18, 26}) {
    for (const Fall& f : faelle) {
      tkvWerkzeug* w = Modus(modus, f.art);
      ASSERT_NE(w, nullptr) << modus << " " << int(f.art);
      EXPECT_EQ(typeid(*w), f.typ) << modus << " " << int(f.art);
    }
    EXPECT_EQ(Modus(modus, 8), nullptr) << "a kind without a column makes no tool";
  }
}

// Mode 19 has no row, nor has any mode above 88: no tool, and the numeric bar is cleared.
TEST_F(FabrikFixture, ModusOhneZeileLaesstKeinWerkzeug) {
  MitNumerikleiste();
  ASSERT_NE(Modus(3, 1), nullptr);
  const int vorher = leiste->Wegraeumungen;
  EXPECT_EQ(Modus(OV_INPUTMODE_Firewall, 0), nullptr);
  EXPECT_EQ(AktuellesWerkzeug(), nullptr);
  EXPECT_GT(leiste->Wegraeumungen, vorher);
  EXPECT_EQ(KonstruktionsWerkzeugErzeugen(89, 0), nullptr);
  EXPECT_EQ(KonstruktionsWerkzeugErzeugen(-1, 0), nullptr);
}

// The object mode without a tool returns to the selection instead of leaving the plan bare.
TEST_F(FabrikFixture, ObjektmodusOhneWerkzeugWaehltDieSelektion) {
  int32_t gewaehlt = -1;
  WerkzeugAuswaehlenSetzen([&](int32_t n) { gewaehlt = n; });
  WerkzeugZeileEintragen(kModusObjekt, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return nullptr; });
  KonstruktionsWerkzeugErzeugen(kModusObjekt, 0);
  WerkzeugZeileEintragen(kModusObjekt, nullptr);
  WerkzeugAuswaehlenSetzen(nullptr);
  EXPECT_EQ(gewaehlt, 0);
  // Other modes without a tool select nothing.
  gewaehlt = -1;
  WerkzeugAuswaehlenSetzen([&](int32_t n) { gewaehlt = n; });
  KonstruktionsWerkzeugErzeugen(OV_INPUTMODE_Firewall, 0);
  WerkzeugAuswaehlenSetzen(nullptr);
  EXPECT_EQ(gewaehlt, -1);
}

// While the clipboard switch is on the clipboard row wins whatever the kind says; a mode
// without a clipboard row keeps its ordinary tool.
TEST_F(FabrikFixture, ClipboardvarianteGewinnt) {
  int32_t gefragt = -1;
  WerkzeugZeileEintragen(kTestModus, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tZaehlWerkzeug(false); });
  ClipboardZeileEintragen(kTestModus, [&](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    gefragt = w.Art;
    return new tkvKW_Wand_Einzeln;
  });
  Eingabearten().ClipboardEinfuegen = true;
  Eingabearten().Art[kTestModus] = 5;
  EXPECT_EQ(typeid(*KonstruktionsWerkzeugErzeugen(kTestModus, 0)), typeid(tkvKW_Wand_Einzeln));
  EXPECT_EQ(gefragt, 5);
  // Walls have a clipboard tool: without a wall on the clipboard it cannot be made, and no
  // other tool takes its place. Wall editing has none: its ordinary tool comes.
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  EXPECT_EQ(Modus(3, 2), nullptr);
  tkvWerkzeug* bearbeiten = Modus(OV_INPUTMODE_BearbeitenWand, 0);
  ASSERT_NE(bearbeiten, nullptr);
  EXPECT_EQ(typeid(*bearbeiten), typeid(tkvKW_WandBearbeitenTrennen));
  Eingabearten().ClipboardEinfuegen = false;
  EXPECT_EQ(typeid(*KonstruktionsWerkzeugErzeugen(kTestModus, 0)), typeid(tZaehlWerkzeug));
}

// One tool at a time: the current one is destroyed before the next is made, and is set up once.
TEST_F(FabrikFixture, EinWerkzeugZurZeit) {
  tZaehlWerkzeug::Lebend = tZaehlWerkzeug::Eingerichtet = 0;
  int lebendBeimErzeugen = -1;
  WerkzeugZeileEintragen(kTestModus, [&](const tWerkzeugwahl&) -> tkvWerkzeug* {
    lebendBeimErzeugen = tZaehlWerkzeug::Lebend;
    return new tZaehlWerkzeug(false);
  });
  KonstruktionsWerkzeugErzeugen(kTestModus, 0);
  KonstruktionsWerkzeugErzeugen(kTestModus, 0);
  EXPECT_EQ(lebendBeimErzeugen, 0);
  EXPECT_EQ(tZaehlWerkzeug::Lebend, 1);
  EXPECT_EQ(tZaehlWerkzeug::Eingerichtet, 2);
  AktuellesWerkzeugSetzen(nullptr);
  EXPECT_EQ(tZaehlWerkzeug::Lebend, 0);
}

// A constructor that raises leaves no tool and nothing alive; no message is shown.
TEST_F(FabrikFixture, WerfenderKonstruktorLaesstKeinWerkzeug) {
  tZaehlWerkzeug::Lebend = 0;
  ASSERT_NE(Modus(3, 1), nullptr);
  WerkzeugZeileEintragen(kTestModus, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tZaehlWerkzeug(true); });
  const size_t zeilen = protokoll.Zeilen().size();
  EXPECT_EQ(KonstruktionsWerkzeugErzeugen(kTestModus, 0), nullptr);
  EXPECT_EQ(AktuellesWerkzeug(), nullptr);
  EXPECT_EQ(tZaehlWerkzeug::Lebend, 0);
  EXPECT_EQ(protokoll.Zeilen().size(), zeilen);
}

// The wall tools put both wall ends on the axis when they are made.
TEST_F(FabrikFixture, WandwerkzeugeZentrierenDieWandenden) {
  WandAusrichtungStart = 0;
  WandAusrichtungEnde = 2;
  Modus(3, 0);
  EXPECT_EQ(WandAusrichtungStart, 1);
  EXPECT_EQ(WandAusrichtungEnde, 1);
}

}  // namespace werkzeugfabrik_test
