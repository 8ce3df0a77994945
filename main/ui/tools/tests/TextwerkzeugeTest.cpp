// The text and height-mark tools made by the factory, driven by clicks in a shown plan.
#include "Hoehenkoten.h"
#include "Textwerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace textwerkzeuge_test {

// What the text dialog answers in a test, and how often it was asked.
struct tDialogAntwort {
  int32_t Ergebnis = 1;
  std::string Text;
  float Winkel = 0;
  int32_t Aufrufe = 0;
  bool ImPlan = false;
};
tDialogAntwort g_antwort;

int32_t TestDialog(tTextProps&, std::string& text, uint8_t&, float& winkel, bool imPlan) {
  ++g_antwort.Aufrufe;
  g_antwort.ImPlan = imPlan;
  text = g_antwort.Text;
  winkel = g_antwort.Winkel;
  return g_antwort.Ergebnis;
}

struct TextFixture : werkzeugtest::WerkzeugFixture {
  void SetUp() override {
    WerkzeugFixture::SetUp();
    Leeren();
    g_antwort = {};
    TextDialogSetzen(&TestDialog);
  }
  void TearDown() override {
    AktuellesWerkzeugSetzen(nullptr);
    Leeren();
    TextDialogSetzen(nullptr);
    WerkzeugFixture::TearDown();
  }
  static void Leeren() {
    UndoschritteFreigeben();
    AlleGlobalenTexteFreigeben();
    AlleHoehenkotenFreigeben();
  }
};

TEST_F(TextFixture, TextNurMitBestaetigtemText) {
  struct Fall {
    const char* name;
    int32_t ergebnis;
    const char* text;
    int32_t texte;
  };
  const Fall faelle[] = {{"cancelled", 2, "abc", 0}, {"empty text", 1, "", 0}, {"confirmed", 1, "Wohnen", 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Leeren();
    ASSERT_NE(dynamic_cast<tkvKW_Text*>(Modus(OV_INPUTMODE_Text, 0)), nullptr);
    g_antwort.Ergebnis = f.ergebnis;
    g_antwort.Text = f.text;
    g_antwort.Winkel = 0.5f;
    Klicken({2, 3});
    EXPECT_EQ(GlobaleTexte().Count, f.texte);
    EXPECT_EQ(static_cast<tkvKWerkzeug*>(AktuellesWerkzeug())->Schritt, 0);
  }
  EXPECT_TRUE(g_antwort.ImPlan);
  tkvText* t = GlobaleTexte().Text(0);
  EXPECT_EQ(t->derText, "Wohnen");
  EXPECT_NEAR(t->derAnker.x, 2, 0.05f);
  EXPECT_NEAR(t->derAnker.y, 3, 0.05f);
  EXPECT_FLOAT_EQ(t->derFreieWinkel, 0.5f);
  EXPECT_EQ(t->dasGeschoss(), &g->geschoss);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(GlobaleTexte().Count, 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  EXPECT_EQ(GlobaleTexte().Count, 1);
}

TEST_F(TextFixture, OhneDialogKeinText) {
  TextDialogSetzen(nullptr);
  ASSERT_NE(Modus(OV_INPUTMODE_Text, 0), nullptr);
  Klicken({2, 3});
  EXPECT_EQ(GlobaleTexte().Count, 0);
}

TEST_F(TextFixture, KotenJeModusMitIhrerArt) {
  struct Fall {
    int32_t modus;
    uint8_t art;
  };
  const Fall faelle[] = {{OV_INPUTMODE_KoteRohkonstruktion, 0}, {OV_INPUTMODE_KoteFertigkonstruktion, 1},
                         {kModusKoteFertigZusatz, 2}, {kModusKoteRohZusatz, 3}};
  KotenByteVorgabe() = 2;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.modus);
    ASSERT_NE(dynamic_cast<tkvKW_KoteRoh*>(Modus(f.modus, 0)), nullptr);
    const int32_t vorher = AlleHoehenkoten().Count;
    Klicken({1, 1});
    ASSERT_EQ(AlleHoehenkoten().Count, vorher + 1);
    tovpHoehenkote* k = AlleHoehenkoten().Kote(vorher);
    EXPECT_EQ(k->dieProps.Art, f.art);
    EXPECT_EQ(k->dieProps.TextOben, 1);
    EXPECT_EQ(k->dieProps.Nachkommastellen, 2);
    EXPECT_NEAR(k->dieProps.Punkt.x, 1, 0.05f);
    EXPECT_FLOAT_EQ(k->dieProps.Linienende.x, k->dieProps.Punkt.x);
    EXPECT_EQ(k->dasGeschoss(), &g->geschoss);
    EXPECT_EQ(k->derZusatzText1 != nullptr, f.art >= 2);
  }
  KotenByteVorgabe() = 3;
  // Each mark is one step.
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleHoehenkoten().Count, 3);
}

}  // namespace textwerkzeuge_test
