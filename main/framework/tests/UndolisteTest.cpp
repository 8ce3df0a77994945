// The undo list under the undo button: choosing steps by dragging, the edges, the release.
#include <gtest/gtest.h>

#include "FwMeldungen.h"
#include "Undo.h"
#include "Undoliste.h"

#include <string>
#include <vector>

namespace {

class Schritt : public tUndoObjekt {
 public:
  explicit Schritt(const std::string& name) : tUndoObjekt(0, 0, name.c_str()) {}
  bool UNDOREDOStart() override { return true; }
};

class Wirt : public tFenstermitParasiten {
 public:
  Wirt() : tFenstermitParasiten(nullptr, "Wirt") {}
  std::vector<std::pair<WPARAM, LPARAM>> undo;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override {
    if (number == 1826) {
      undo.push_back({msg.WParam, msg.LParam});
      return;
    }
    tFenstermitParasiten::Dispatch(number, msg);
  }
};

void PumpUndo() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

struct UndolisteFixture : ::testing::Test {
  Wirt* wirt = nullptr;
  tSymbolleiste* leiste = nullptr;
  tKnopfMitUndoPalette* knopf = nullptr;
  void SetUp() override {
    MeldungenUnterdruecken();
    UndoschritteFreigeben();
    for (const char* n : {"Wand", "Tür", "Fenster", "Dach", "Treppe"}) EinzelnenUndoschrittEintragen(new Schritt(n));
    wirt = new Wirt();
    wirt->X = wirt->Y = 0, wirt->Width = 500, wirt->Height = 400;
    ASSERT_TRUE(wirt->CreateIt());
    ShowWindow(wirt->WindowHandle, SW_SHOW);
    leiste = tSymbolleiste::AusResource(wirt, MAKEINTRESOURCEA(11));
    wirt->NeuerParasit(leiste);
    wirt->WirtNeuAufteilen();
    knopf = dynamic_cast<tKnopfMitUndoPalette*>(leiste->dieKnoepfe.at(0));
    ASSERT_NE(knopf, nullptr);
  }
  void TearDown() override {
    TWindowsObject::Free(wirt);
    PumpUndo();
    UndoschritteFreigeben();
    MeldungenZulassen();
  }
  POINT KnopfMitte() const {
    return POINT{(knopf->Bereich.left + knopf->Bereich.right) / 2, (knopf->Bereich.top + knopf->Bereich.bottom) / 2};
  }
  // The middle of list entry i in the host's client coordinates.
  POINT Eintrag(int i) const {
    HWND liste = knopf->dasFEnster->dieUndoRedoListBox->WindowHandle;
    RECT r{};
    SendMessageA(liste, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    MapWindowPoints(liste, wirt->WindowHandle, &p, 1);
    return p;
  }
  std::string Status() const {
    char text[64] = {};
    GetDlgItemTextA(knopf->dasFEnster->WindowHandle, 513, text, sizeof text);
    return text;
  }
};

TEST_F(UndolisteFixture, ListOpensBelowTheButtonWithTheNewestStepFirst) {
  leiste->WMLButtonDown(KnopfMitte(), 0);
  ASSERT_NE(knopf->dasFEnster, nullptr);
  tUndoRedoListBox* liste = knopf->dasFEnster->dieUndoRedoListBox;
  ASSERT_EQ(liste->GetCount(), 5);
  char text[32];
  liste->GetText(0, text, sizeof text);
  EXPECT_STREQ(text, "Treppe");
  RECT f;
  GetWindowRect(knopf->dasFEnster->WindowHandle, &f);
  POINT links_unten{knopf->Bereich.left, knopf->Bereich.bottom + 2};
  ClientToScreen(wirt->WindowHandle, &links_unten);
  EXPECT_EQ(f.left, links_unten.x);
  EXPECT_EQ(f.top, links_unten.y);
  // The status text lies inside the window, below the list.
  RECT t, l;
  GetWindowRect(GetDlgItem(knopf->dasFEnster->WindowHandle, 513), &t);
  GetWindowRect(liste->WindowHandle, &l);
  EXPECT_GE(t.top, l.bottom);
  EXPECT_LE(t.bottom, f.bottom);
  EXPECT_EQ(Status(), "<Abbruch>");
  leiste->WMLButtonUp(KnopfMitte(), 0);
}

TEST_F(UndolisteFixture, ReleaseOnTheThirdEntryUndoesThreeSteps) {
  leiste->WMLButtonDown(KnopfMitte(), 0);
  ASSERT_NE(knopf->dasFEnster, nullptr);
  const POINT dritter = Eintrag(2);
  leiste->WMMouseMove(Eintrag(0), 0);
  EXPECT_EQ(Status(), "UNDO 1 Aktion");
  leiste->WMMouseMove(dritter, 0);
  EXPECT_EQ(knopf->dasFEnster->N, 3);
  EXPECT_EQ(Status(), "UNDO 3 Aktionen");
  HWND liste = knopf->dasFEnster->dieUndoRedoListBox->WindowHandle;
  EXPECT_EQ(SendMessageA(liste, LB_GETSELCOUNT, 0, 0), 3);
  EXPECT_GT(SendMessageA(liste, LB_GETSEL, 2, 0), 0);
  EXPECT_EQ(SendMessageA(liste, LB_GETSEL, 3, 0), 0);
  leiste->WMLButtonUp(dritter, 0);
  PumpUndo();
  EXPECT_EQ(knopf->dasFEnster, nullptr);
  EXPECT_EQ(wirt->undo, (std::vector<std::pair<WPARAM, LPARAM>>{{3, 0}}));
}

TEST_F(UndolisteFixture, OutsideTheListOrOnTheButtonNothingIsSent) {
  leiste->WMLButtonDown(KnopfMitte(), 0);
  leiste->WMMouseMove(Eintrag(1), 0);
  EXPECT_EQ(knopf->dasFEnster->N, 2);
  const POINT weg{450, 350};
  leiste->WMMouseMove(weg, 0);
  EXPECT_EQ(knopf->dasFEnster->N, 0);
  EXPECT_EQ(Status(), "<Abbruch>");
  leiste->WMLButtonUp(weg, 0);
  // Pressed and let go on the button itself: no step was chosen.
  leiste->WMLButtonDown(KnopfMitte(), 0);
  leiste->WMLButtonUp(KnopfMitte(), 0);
  PumpUndo();
  EXPECT_TRUE(wirt->undo.empty());
}

TEST_F(UndolisteFixture, RestingAtTheBottomEdgeAddsOneStepPerInterval) {
  leiste->WMLButtonDown(KnopfMitte(), 0);
  tFensterMitUndoliste* f = knopf->dasFEnster;
  ASSERT_NE(f, nullptr);
  HWND liste = f->dieUndoRedoListBox->WindowHandle;
  RECT c;
  GetClientRect(liste, &c);
  POINT rand{c.right / 2, c.bottom - 2};  // in the last entry's height at the bottom
  MapWindowPoints(liste, f->WindowHandle, &rand, 1);
  f->LetzterAutoSchritt = GetTickCount() - 200;
  f->Update(rand);
  EXPECT_EQ(f->N, 1);
  f->Update(rand);  // within 100 ms: unchanged
  EXPECT_EQ(f->N, 1);
  for (int i = 0; i < 8; ++i) {
    f->LetzterAutoSchritt = GetTickCount() - 200;
    f->Update(rand);
  }
  EXPECT_EQ(f->N, 5);  // not beyond the number of steps
  leiste->WMLButtonUp(POINT{450, 350}, 0);
}

}  // namespace
