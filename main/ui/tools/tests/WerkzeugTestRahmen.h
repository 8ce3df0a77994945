// The plan fixture of the construction tests with the real tool factory: a shown plan view over
// a storey of its own, the numeric bar in that view, the factory's tools made by mode changes,
// and the boxes of the program routed into a log.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Hilfe.h"
#include "KWerkzeug.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Numerikleiste.h"
#include "OvUtil.h"
#include "PlanTestRahmen.h"
#include "Wandzyklen.h"
#include "Werkzeugfabrik.h"

namespace werkzeugtest {

// Catches what the status line is asked to show while it lives: a help manager without window
// and the short-info hook.
struct tStatuszeilenMitschnitt {
  static std::string& Letzte() {
    static std::string text;
    return text;
  }
  tStatuszeilenMitschnitt() {
    HilfemanagerSetzen(new tHilfeManager(nullptr, 0));
    Letzte().clear();
    KurzinfoHookSetzen([](const char* text) {
      Letzte() = text ? text : "";
      return true;
    });
  }
  ~tStatuszeilenMitschnitt() { KurzinfoHookSetzen(nullptr); }
  bool Zeigt(const char* teil) const { return Letzte().find(teil) != std::string::npos; }
};

// The window and roof libraries report through the utility library (the absent dialog library
// once): while this lives, into a log in the temp folder, not a box that would hold the test.
struct tBibliothekenProtokollieren {
  tBibliothekenProtokollieren() {
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    OvUtil_SetWriteToLogfile(1, (std::string(temp) + "tools_tests_ovutil.log").c_str(), 0);
  }
  ~tBibliothekenProtokollieren() { OvUtil_SetWriteToLogfile(0, nullptr, 0); }
};

struct WerkzeugFixture : plantest::PlanFixture {
  tMeldungsprotokoll protokoll;
  tkvNumerischeLeiste* leiste = nullptr;

  void SetUp() override {
    PlanFixture::SetUp();
    if (HasFatalFailure()) return;
    ZyklusFabriken().Wand = nullptr;
    AktuellesWerkzeugSetzen(nullptr);
    WerkzeugfabrikInstallieren();
    AktivenPlanManagerVorgeben(M());
    Eingabearten() = tEingabearten{};
    WandAusrichtungStart = WandAusrichtungEnde = 1;
    protokoll.Einschalten();
    MeldungenUnterdruecken();
  }
  void TearDown() override {
    AktuellesWerkzeugSetzen(nullptr);
    // The view frees its bar; the program's bar is gone with the view.
    if (leiste && WerkzeugZustand().Leiste == leiste) WerkzeugZustand().Leiste = nullptr;
    leiste = nullptr;
    AktivenPlanManagerVorgeben(nullptr);
    StrgZustandVorgeben(-1);
    NumerikEinAus(false);
    MeldungenZulassen();
    protokoll.Ausschalten();
    PlanFixture::TearDown();
  }

  // Gives the view the numeric bar (the view owns it).
  void MitNumerikleiste() {
    if (!leiste) leiste = new tkvNumerischeLeiste(view, 100, 20);
  }
  // The construction mode through the manager, as the main window changes it.
  tkvWerkzeug* Modus(int32_t modus, uint8_t art) {
    Eingabearten().Art[modus] = art;
    M()->KonstruktionsmodusAendern(modus, 0, 0);
    return AktuellesWerkzeug();
  }
  int32_t Meldungen(const char* teil) const {
    int32_t n = 0;
    for (const std::string& z : protokoll.Zeilen())
      if (z.find(teil) != std::string::npos) ++n;
    return n;
  }
  // A click with keys held (MK_SHIFT, MK_CONTROL).
  void KlickMit(const tV2& p, WPARAM tasten) {
    Bewegen(p, tasten);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON | tasten, Pos(p));
    SendMessageA(Client(), WM_LBUTTONUP, tasten, Pos(p));
  }
  void Taste(UINT taste) {
    if (taste == VK_ESCAPE) M()->Escape();
  }
};

}  // namespace werkzeugtest
