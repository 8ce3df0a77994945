// Pasting from the clipboard: the block is read once when the tool is made, each click inserts
// independent copies keeping their offsets; foreign, short or over-counted blocks make no tool.
#include <cstring>

#include "Clipboardwerkzeuge.h"
#include "Geschoss.h"
#include "Urmauer.h"
#include "Verschneider.h"
#include "WerkzeugTestRahmen.h"

namespace clipboardwerkzeuge_test {

using werkzeugtest::WerkzeugFixture;

struct ClipboardFixture : WerkzeugFixture {
  void TearDown() override {
    Eingabearten().ClipboardEinfuegen = false;
    if (OpenClipboard(nullptr)) {
      EmptyClipboard();
      CloseClipboard();
    }
    WerkzeugFixture::TearDown();
  }
  // Two walls, one metre apart, as copying them would put them on the clipboard.
  std::vector<uint8_t> ZweiWaende() {
    tClipBlock b;
    b.Ecken[0] = {0, 0}, b.Ecken[1] = {2, 0}, b.Ecken[2] = {2, 1}, b.Ecken[3] = {0, 1};
    const float y[2] = {0, 1};
    for (float wy : y) {
      std::unique_ptr<tkvUrmauer> w(g->Wand(0, wy, 2, wy));
      tClipElement e;
      e.Typ = MauerTypeInfo;
      e.Bezug = {0, wy - 0.5f};
      e.Abbild.assign(static_cast<size_t>(w->nBytesZumSpeichern()), 0);
      tSpeicherCursor c = tSpeicherCursor::Schreiben(e.Abbild.data(), e.Abbild.size());
      EXPECT_TRUE(w->inSpeicherSchreiben(c));
      b.Elemente.push_back(std::move(e));
    }
    return ClipBlockSchreiben(b);
  }
  void AufsClipboard(const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
    ASSERT_NE(SetClipboardData(RegisterClipboardFormatA(kClipFormatName), h), nullptr);
    CloseClipboard();
  }
  tkvWerkzeug* Gruppe() {
    Eingabearten().ClipboardEinfuegen = true;
    return Modus(kModusGruppeAusClipboard, 0);
  }
};

TEST_F(ClipboardFixture, JederKlickEineUnabhaengigeKopie) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  AufsClipboard(ZweiWaende());
  auto* w = dynamic_cast<tkvKW_GruppeAusClipBoard*>(Gruppe());
  ASSERT_NE(w, nullptr);
  Klicken({2, 2});
  EXPECT_EQ(w->Eingefuegt, 2);
  // The clipboard was read when the tool was made: emptied now, the next clicks still paste.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  Klicken({6, 2});
  ASSERT_EQ(g->liste->Count, 4);
  const tV2 mitten[4] = {{2, 1.5f}, {2, 2.5f}, {6, 1.5f}, {6, 2.5f}};
  for (int32_t i = 0; i < 4; ++i) {
    const tkvUrmauer* m = g->liste->Mauer(i);
    EXPECT_NEAR((m->derAnfangspunkt.x + m->derEndpunkt.x) / 2, mitten[i].x, 1e-4f) << i;
    EXPECT_NEAR(m->derAnfangspunkt.y, mitten[i].y, 1e-4f) << i;
    EXPECT_NEAR(m->dieLaenge, 2, 1e-4f) << i;
  }
  // Independent copies: undoing the last click leaves the first.
  ASSERT_TRUE(UndoAusfuehren(2));
  EXPECT_EQ(g->liste->Count, 2);
}

TEST_F(ClipboardFixture, FremdeKurzeUndUeberzaehlteBloeckeWerdenAbgelehnt) {
  const std::vector<uint8_t> gut = ZweiWaende();
  std::vector<uint8_t> ueberzaehlt = gut;
  ueberzaehlt[0] = 3;   // three elements announced, two there
  std::vector<uint8_t> kurz(gut.begin(), gut.begin() + 40);
  std::vector<uint8_t> fremd(gut.size(), 0xEE);
  for (const std::vector<uint8_t>* b : {&ueberzaehlt, &kurz, &fremd}) {
    protokoll.Leeren();
    AufsClipboard(*b);
    EXPECT_EQ(Gruppe(), nullptr);
    EXPECT_EQ(protokoll.Zeilen().size(), 1u);
    EXPECT_EQ(g->liste->Count, 0);
  }
  // Nothing of ours on the clipboard: no tool, nothing said.
  protokoll.Leeren();
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(Gruppe(), nullptr);
  EXPECT_TRUE(protokoll.Zeilen().empty());
}

TEST(ClipboardModus, TypenWaehlenIhrenModus) {
  const int32_t faelle[][2] = {{5, 3}, {28, 26}, {47, 44}, {59, 85}, {19, 2}, {99, 0}};
  for (const auto& f : faelle) EXPECT_EQ(ModusFuerClipboardTyp(f[0]), f[1]) << f[0];
}

}  // namespace clipboardwerkzeuge_test
