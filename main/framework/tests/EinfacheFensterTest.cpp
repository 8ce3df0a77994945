// Simple windows made by the class registry from dialog templates.
#include <gtest/gtest.h>

#include "EinfacheFenster.h"
#include "FwMeldungen.h"
#include "OwlDialog.h"

namespace {

TEST(EinfacheFenster, TemplateItemsGetTheirObjectsAndAClassWithoutMakerIsReported) {
  EinfacheFensterInitialisieren();
  KlasseAnmelden(nullptr, &SimpleKlasseFuellen, "OhneMacher32", nullptr);
  MeldungenUnterdruecken();
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  HWND dlg = CreateDialogParamA(ProgrammInstanz(), MAKEINTRESOURCEA(310), nullptr,
                                [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  ASSERT_NE(dlg, nullptr);  // the program goes on with the object-less item
  HWND area = GetDlgItem(dlg, 201);
  auto* object = dynamic_cast<t3DFarbflaeche*>(SimplesFensterVonHandle(area));
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->Leer);
  object->SetzeFarbe(false, RGB(255, 0, 0));
  EXPECT_EQ(SimplesFensterVonHandle(GetDlgItem(dlg, 202)), nullptr);
  ASSERT_FALSE(protokoll.Zeilen().empty());
  EXPECT_NE(protokoll.Zeilen()[0].find("ohne Objekt"), std::string::npos);
  // The frame takes two pixels on every side.
  RECT w, c;
  GetWindowRect(area, &w);
  GetClientRect(area, &c);
  EXPECT_EQ(c.right, (w.right - w.left) - 4);
  DestroyWindow(dlg);
  EXPECT_EQ(SimplesFensterVonHandle(area), nullptr);
  protokoll.Ausschalten();
  MeldungenZulassen();
}

TEST(EinfacheFenster, CloseIsRefusedWhenCanCloseSaysNo) {
  EinfacheFensterInitialisieren();
  struct Stubborn : tsimplesFenster {
    using tsimplesFenster::tsimplesFenster;
    const char* GetClassName() override { return "Stur32"; }
    bool CanClose() override { return false; }
  };
  tsimplesFenster* s = SimplesFensterErzeugen(new Stubborn(), 0, "s", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr);
  HWND w = s->Fenster;
  SendMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(w));
  EXPECT_EQ(SimplesFensterVonHandle(w), s);
  DestroyWindow(w);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(SimplesFensterVonHandle(w), nullptr);
}

}  // namespace
