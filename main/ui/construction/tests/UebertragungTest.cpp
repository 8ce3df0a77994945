// The property transfer as one undo step: every marked target takes the source's properties,
// and a target that fails midway takes back what went across before it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Meldungsprotokoll.h"
#include "Selektierbares.h"
#include "Uebertragung.h"
#include "Undo.h"

namespace uebertragung_test {

constexpr int32_t kTyp = 99;

// An element at a point; a transfer moves it, as its own undo step.
class tPunkt : public tkvSelektierbares {
 public:
  explicit tPunkt(int32_t typ = kTyp) : tkvSelektierbares(typ, 0, nullptr, nullptr, 0), derTyp(typ) {}
  int32_t derTyp;
  tV2 derOrt;
  int32_t TypeInfoID() override { return derTyp; }
  void VerschiebeHorizontal(const tV2& d) override { derOrt.x += d.x, derOrt.y += d.y; }
  bool AllgemeinLoeschenIntern(bool& f) override { return f = false; }
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
  int32_t UndoResID() override { return 0; }
};

// Moves each target by (1, 0); the target named Scheitern raises after its move.
class tVerschiebeUebertrager : public tKUebertrager {
 public:
  tVerschiebeUebertrager() : tKUebertrager(kTyp) {}
  tkvSelektierbares* Scheitern = nullptr;
  void DatenUebernehmen(const tKUebertragOptionen& d, tKUebertragOptionen& a) override { a = d; }
  bool GleicherTypWieVorlage(tkvSelektierbares* z) override { return z->TypeInfoID() == derTyp; }
  bool UebertragenIntern(tkvSelektierbares* z, const tKUebertragOptionen&) override {
    z->VerschiebeHorizontalMitUNDO({1, 0});
    if (z == Scheitern) throw std::runtime_error("Ziel verweigert");
    return true;
  }
};

struct Uebertragung : ::testing::Test {
  tPunkt quelle, a, b, fremd{7};
  tVerschiebeUebertrager uebertrager;
  tKUebertragDialog dialog;
  void SetUp() override {
    dialog.derUebertrager = &uebertrager;
    dialog.dieQuelle = &quelle;
    dialog.derTyp = kTyp;
    uebertrager.dieQuelle = &quelle;
    uebertrager.dieZiele = {&a, &quelle, &fremd, &b};
  }
  void TearDown() override {
    dialog.derUebertrager = nullptr;
    dialog.dieQuelle = nullptr;
    UndoschritteFreigeben();
  }
  int32_t Schritte() const { return DieUndoschritte() ? DieUndoschritte()->Count : 0; }
};

// One step for all targets; the source is never one; the same-type filter drops the others.
TEST_F(Uebertragung, AlleZieleEinSchritt) {
  uebertrager.NurGleicherTyp = true;
  const int32_t vorher = Schritte();
  EXPECT_TRUE(dialog.Uebertragen({}));
  EXPECT_EQ(a.derOrt.x, 1);
  EXPECT_EQ(b.derOrt.x, 1);
  EXPECT_EQ(quelle.derOrt.x, 0);
  EXPECT_EQ(fremd.derOrt.x, 0);
  EXPECT_EQ(Schritte(), vorher + 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(a.derOrt.x, 0);
  EXPECT_EQ(b.derOrt.x, 0);
}

// The last target fails: the first is put back, and no step remains.
TEST_F(Uebertragung, FehlerMittendrinNimmtAllesZurueck) {
  uebertrager.Scheitern = &b;
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  const int32_t vorher = Schritte();
  EXPECT_FALSE(dialog.Uebertragen({}));
  protokoll.Ausschalten();
  EXPECT_EQ(a.derOrt.x, 0);
  EXPECT_EQ(b.derOrt.x, 0);
  EXPECT_EQ(fremd.derOrt.x, 0) << "without the filter the other kind is a target, and put back too";
  EXPECT_EQ(Schritte(), vorher);
  EXPECT_EQ(DieUndoschritte() ? DieUndoschritte()->Tiefe : 0, 0);
}

}  // namespace uebertragung_test
