// A 2D element pasted from the clipboard: read once, each click one copy with its corner average
// on the click; a record shorter than its 13-byte head or over-sized in its block makes no tool.
#include <cstring>

#include "Basispolygon.h"
#include "Element2DAusClipboard.h"
#include "ElementClipboard.h"
#include "Elemente2D.h"
#include "WerkzeugTestRahmen.h"

namespace element2dausclipboard_test {

using werkzeugtest::WerkzeugFixture;

struct Element2DFixture : WerkzeugFixture {
  void TearDown() override {
    Eingabearten().ClipboardEinfuegen = false;
    if (OpenClipboard(nullptr)) {
      EmptyClipboard();
      CloseClipboard();
    }
    WerkzeugFixture::TearDown();
  }
  // A triangle (0, 0), (3, 0), (0, 3) as the copy command puts it on the clipboard.
  std::vector<uint8_t> Dreieck() {
    const tV2 ecken[3] = {{0, 0}, {3, 0}, {0, 3}};
    t2DPoly p(&g->geschoss, Element2DPoly, tSimples2DPolygon::CreateAusPunkten(ecken, 2, 0, 1), tElement2DEigenschaften{});
    const int32_t n = p.nBytesZumSpeichern();
    std::vector<uint8_t> b(static_cast<size_t>(ClipboardKopfGroesse + n), 0);
    const int32_t kopf[3] = {Element2DTypeInfo, 1, n};
    std::memcpy(b.data(), kopf, sizeof kopf);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data() + ClipboardKopfGroesse, static_cast<size_t>(n));
    EXPECT_TRUE(p.inSpeicherSchreiben(c));
    return b;
  }
  void AufsClipboard(const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
    ASSERT_NE(SetClipboardData(ElementClipboardFormat(), h), nullptr);
    CloseClipboard();
  }
  tkvWerkzeug* Einfuegen() {
    Eingabearten().ClipboardEinfuegen = true;
    return Modus(kModusPolygon2D, 0);
  }
};

TEST_F(Element2DFixture, DreieckBehaeltSeineEcken) {
  AufsClipboard(Dreieck());
  auto* w = dynamic_cast<tkvKW_Element2DAusClipboard*>(Einfuegen());
  EXPECT_TRUE(protokoll.Zeilen().empty());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Art2D, Element2DPoly);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  for (const tV2& klick : {tV2{4, 4}, tV2{1, 2}}) {
    w->derLetzte = nullptr;
    Klicken(klick);
    ASSERT_NE(w->derLetzte, nullptr);
    const std::vector<tV2> ecken = w->derLetzte->Geometrie();
    ASSERT_EQ(ecken.size(), 3u) << "a triangle keeps its three corners";
    // The corner average (1, 1) lands on the click.
    const tV2 soll[3] = {{klick.x - 1, klick.y - 1}, {klick.x + 2, klick.y - 1}, {klick.x - 1, klick.y + 2}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(ecken[static_cast<size_t>(i)].x, soll[i].x, 1e-4f);
      EXPECT_NEAR(ecken[static_cast<size_t>(i)].y, soll[i].y, 1e-4f);
    }
  }
}

TEST_F(Element2DFixture, KurzeUndZuGrosseSaetzeWerdenAbgelehnt) {
  const std::vector<uint8_t> gut = Dreieck();
  std::vector<uint8_t> kurz(gut.begin(), gut.begin() + ClipboardKopfGroesse + 12);
  const int32_t zwoelf = 12;
  std::memcpy(kurz.data() + 8, &zwoelf, 4);
  std::vector<uint8_t> zuGross = gut;
  const int32_t mehr = static_cast<int32_t>(gut.size());
  std::memcpy(zuGross.data() + 8, &mehr, 4);
  for (const std::vector<uint8_t>* b : {&kurz, &zuGross}) {
    protokoll.Leeren();
    AufsClipboard(*b);
    EXPECT_EQ(Einfuegen(), nullptr);
    EXPECT_EQ(protokoll.Zeilen().size(), 1u);
  }
}

}  // namespace element2dausclipboard_test
