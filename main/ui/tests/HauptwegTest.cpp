// The main road as a user walks it: a new project, the wall tool, four clicks round a rectangle
// in the plan and back to the start give four walls and one room; saved and opened again they
// come back.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AlleSchnitte.h"
#include "Aussenansichten.h"
#include "Deckenplatte.h"
#include "GanzeWelt.h"
#include "GeschosseAnpassenDialog.h"
#include "KleineDialoge.h"
#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "KVPView.h"
#include "OvUtil.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Urmauer.h"
#include "Perspektive.h"
#include "Testbild.h"
#include "Programmrahmen.h"
#include "Projekt.h"
#include "Programmordner.h"
#include "Projektablauf.h"
#include "Programmzustand.h"
#include "Selektion.h"
#include "Symbolleiste.h"
#include "Tuerenverwalter.h"
#include "Verschneider.h"
#include "Wandoeffnung.h"
#include "Werkzeug.h"

namespace hauptwegtest {

// The question how the other storeys follow a deleted one is answered here: OK with the offered
// preselection, or Cancel; what was offered is kept for the test to look at.
struct tAnpassenAntwort {
  bool abbrechen = false;
  int gefragt = 0;
  uint8_t erlaubt = 0, vorwahl = 0;
};
tAnpassenAntwort gAnpassen;
// The dialogs of the visible storeys, buildings and units: OK with the mode set here.
struct tMengenAntwort {
  int gefragt = 0;
  size_t eintraege = 0;
  uint8_t modus = 0;
};
tMengenAntwort gMenge;
class HauptwegApp : public tKVPApplication {
 public:
  int32_t ExecDialog(TWindowsObject* dialog) override {
    if (auto* m = dynamic_cast<tdlgAngezeigteMenge*>(dialog)) {
      ++gMenge.gefragt;
      gMenge.eintraege = m->Eintraege.size();
      if (m->Modus) *m->Modus = gMenge.modus;
      TWindowsObject::Free(dialog);
      return IDOK;
    }
    auto* d = dynamic_cast<tdlgGeschosseAnpassen*>(dialog);
    if (!d) return tKVPApplication::ExecDialog(dialog);
    ++gAnpassen.gefragt;
    gAnpassen.erlaubt = d->Erlaubt;
    gAnpassen.vorwahl = d->Wahl;
    TWindowsObject::Free(dialog);
    return gAnpassen.abbrechen ? IDCANCEL : IDOK;
  }
};

struct HauptwegFixture : tProgrammFixture {
  std::string datei = TempDatei("orvanplus_hauptweg.ovpu");
  std::string sicherung = TempDatei("orvanplus_hauptweg_bak.ovpu");
  HauptwegFixture() : tProgrammFixture("orvanplus_hauptweg.ini") {}
  void SetUp() override {
    Beginnen();
    ProgrammteileAnmelden();
    // The recovery copy of the new project stays out of the program folder.
    Wiederherstellungsdatei() = sicherung;
  }
  bool mitTuerkatalog = false;
  void TearDown() override {
    Beenden();
    // The door catalogue outlives the program's tools, as at the program's end.
    if (mitTuerkatalog) TuerenverwalterFreigeben();
    Wiederherstellungsdatei().clear();
    DeleteFileA(datei.c_str());
    DeleteFileA(sicherung.c_str());
  }
  tKVPView* View() {
    return dynamic_cast<tKVPView*>(Main()->FirstThat([](TWindowsObject* c) { return IstKVPView(c); }));
  }
  tkvMauerliste* Waende() {
    tovpGebaeude* b = GebaeudeNr(0);
    return b && b->Count() > 0 ? dynamic_cast<tkvMauerliste*>(b->Geschoss(0)->dieMauerliste) : nullptr;
  }
  // A press and release as the system delivers them to the plan's client window.
  static void Klick(HWND client, POINT p, UINT unten = WM_LBUTTONDOWN, UINT oben = WM_LBUTTONUP) {
    const LPARAM lp = MAKELPARAM(p.x, p.y);
    PostMessageA(client, WM_MOUSEMOVE, 0, lp);
    PostMessageA(client, unten, unten == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, lp);
    PostMessageA(client, oben, 0, lp);
    Pumpen();
  }
  // The wall tool's clicks round the middle half of the plan, the right button ending the chain.
  static RECT RechteckZeichnen(HWND client) {
    RECT r;
    GetClientRect(client, &r);
    const LONG l = r.right / 4, o = r.bottom / 4, re = r.right * 3 / 4, u = r.bottom * 3 / 4;
    for (POINT p : {POINT{l, o}, POINT{re, o}, POINT{re, u}, POINT{l, u}, POINT{l, o}}) Klick(client, p);
    Klick(client, {l, o}, WM_RBUTTONDOWN, WM_RBUTTONUP);
    return {l, o, re, u};
  }
  // A new project with a rectangle of four walls drawn by the wall tool in its first plan view.
  struct tHaus {
    tKVPView* view = nullptr;
    HWND client = nullptr;
    RECT rechteck{};
    tkvMauerliste* waende = nullptr;
  };
  // A new project's first plan view: its manager (nil when the program made none).
  tMBManager* NeuesProjekt() {
    gAnpassen = {};
    gMenge = {};
    app = new HauptwegApp();
    Befehl(801, 1);
    return View() ? View()->AktiverMBManager() : nullptr;
  }
  tHaus NeuesHaus() {
    tHaus h;
    app = new tKVPApplication();
    Befehl(801, 1);
    h.view = View();
    if (!h.view) return h;
    h.client = h.view->Multifenster()->WindowHandle;
    SendMessageA(Main()->WindowHandle, 2049, 3, 0);   // the construction bar's wall button
    Pumpen();
    h.rechteck = RechteckZeichnen(h.client);
    h.waende = Waende();
    return h;
  }
};

TEST_F(HauptwegFixture, FourClicksWithTheWallToolMakeFourWallsAndARoomThatSurviveSaving) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  app = new tKVPApplication();
  ASSERT_NE(Main(), nullptr);
  Befehl(801, 1);
  ASSERT_NE(AktuellesProjekt(), nullptr);
  tKVPView* view = View();
  ASSERT_NE(view, nullptr);
  auto* plan = dynamic_cast<tkvKonstMBManager*>(view->AktiverMBManager());
  ASSERT_NE(plan, nullptr) << "a new project's first view is a construction plan";
  HWND client = view->Multifenster()->WindowHandle;
  SendMessageA(Main()->WindowHandle, 2049, 3, 0);   // the construction bar's wall button
  Pumpen();
  ASSERT_NE(AktuellesWerkzeug(), nullptr);

  RechteckZeichnen(client);
  EXPECT_FALSE(plan->inEinemZyklus()) << "no wall rubber band follows the mouse after the right click";
  EXPECT_EQ(Main()->PlanungLeer, 0) << "the plan is no longer empty: windows and doors can be inserted";

  tkvMauerliste* waende = Waende();
  ASSERT_NE(waende, nullptr);
  EXPECT_EQ(waende->Count, 4);
  EXPECT_EQ(waende->AnzahlRaeume(), 1);

  // F12 shows the design mode: the view draws the storey in 3D; F12 again brings the plan back.
  Befehl(2478, 1);
  EXPECT_EQ(Main()->Fenstermodus(), 1);
  tMBManager* entwurf = view->AktiverMBManager();
  ASSERT_NE(entwurf, nullptr);
  EXPECT_EQ(dynamic_cast<tkvKonstMBManager*>(entwurf), nullptr);
  EXPECT_EQ(entwurf, view->Multifenster()->derMBManager);
  ASSERT_TRUE(Main()->dieViewleiste->RadioKnopfmitID(2561, 2)->istSichtbar())
      << "the design mode shows the view bar's buttons";
  Main()->dieViewleiste->RadioKnopfmitID(2561, 2)->EsWurdeGedrueckt();   // the view bar's perspective button
  Pumpen();
  auto* perspektive = dynamic_cast<tkvMBManager*>(view->AktiverMBManager());
  ASSERT_NE(perspektive, nullptr);
  EXPECT_FALSE(perspektive->Szene().empty()) << "the walls drawn in the plan stand in the 3D scene";
  {
    // The window paints through its manager, which renders the buffer shown here. The walls
    // must stand where the view's projection puts them: the middle of the wall nearest the eye,
    // halfway up, shows a wall face, while the background runs on unbroken beside the house and
    // above it.
    RedrawWindow(view->Multifenster()->WindowHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT c;
    GetClientRect(view->Multifenster()->WindowHandle, &c);
    testbild::tBild bild(c.right, c.bottom);
    perspektive->BufferZeigen(bild.dc, 0);
    teineGanzeWelt* welt = perspektive->dieWelt;
    ASSERT_NE(welt, nullptr);
    tkvEinGeschoss* geschoss = GebaeudeNr(0)->Geschoss(0);
    const float unten = geschoss->dasNiveau(1), oben = geschoss->dasNiveau(3);
    ASSERT_GT(oben, unten);
    const tV3 auge{welt->Welt.eye.x, welt->Welt.eye.y, welt->Welt.eye.z};
    auto aufSchirm = [&](const tV2& p, float z) {
      tV3 s;
      welt->WeltNachBildschirm({p.x, p.y, z}, s);
      return POINT{static_cast<LONG>(std::lround(s.x)), static_cast<LONG>(std::lround(s.y))};
    };
    RECT haus{c.right, c.bottom, 0, 0};   // the projected bounds of the walls' corners
    tV2 vorne{};
    float naechste = 1e30f;
    for (int32_t i = 0; i < waende->Count; ++i) {
      const tkvUrmauer* m = waende->Mauer(i);
      for (const tV2& e : m->dieRohecken)
        for (float z : {unten, oben}) {
          const POINT s = aufSchirm(e, z);
          haus = {std::min(haus.left, s.x), std::min(haus.top, s.y), std::max(haus.right, s.x),
                  std::max(haus.bottom, s.y)};
        }
      const tV2 mitte{(m->derAnfangspunkt.x + m->derEndpunkt.x) / 2, (m->derAnfangspunkt.y + m->derEndpunkt.y) / 2};
      const float d = std::hypot(mitte.x - auge.x, mitte.y - auge.y);
      if (d < naechste) naechste = d, vorne = mitte;
    }
    ASSERT_GT(haus.left, 4) << "the house stands inside the picture";
    ASSERT_LT(haus.right, c.right - 4);
    ASSERT_GT(haus.top, 24);
    ASSERT_LT(haus.bottom, c.bottom);
    // The building came through the frame's cached exterior view, its scene built by this render.
    tovpAussenAnsicht* szene = AussenAnsichtHolen(perspektive->GlobaleDaten()->Sicht);
    ASSERT_NE(szene, nullptr);
    EXPECT_TRUE(szene->Satz(1).Gebaut);
    EXPECT_NE(szene->Satz(1).Raumliste, nullptr);
    const POINT wand = aufSchirm(vorne, (unten + oben) / 2);
    ASSERT_TRUE(PtInRect(&haus, wand));
    const COLORREF links = bild.Pixel(0, wand.y);
    EXPECT_NE(bild.Pixel(wand.x, wand.y), links) << "a wall face where the projection puts the front wall";
    EXPECT_EQ(bild.Anzahl(links, 0, wand.y, haus.left - 2, wand.y + 1), haus.left - 2)
        << "nothing drawn left of the house";
    EXPECT_EQ(bild.Anzahl(bild.Pixel(c.right - 1, wand.y), haus.right + 2, wand.y, c.right, wand.y + 1),
              c.right - haus.right - 2)
        << "nothing drawn right of the house";
    const int ueber = haus.top - 8;
    EXPECT_EQ(bild.Pixel((haus.left + haus.right) / 2, ueber), bild.Pixel(0, ueber)) << "nothing drawn above the house";
    // Across the house's middle row the wall faces cover most of what lies between its sides.
    const int zeile = (haus.top + haus.bottom) / 2;
    const int breite = haus.right - haus.left - 4;
    EXPECT_GT(breite - bild.Anzahl(bild.Pixel(0, zeile), haus.left + 2, zeile, haus.right - 2, zeile + 1), breite / 2);
  }
  Befehl(2478, 1);
  EXPECT_EQ(Main()->Fenstermodus(), 0);
  EXPECT_EQ(view->AktiverMBManager(), plan);
  EXPECT_EQ(view->Multifenster()->derMBManager, plan);

  ASSERT_TRUE(Main()->__ProjektSpeichernUnter(datei.c_str()));
  Befehl(805);
  ASSERT_EQ(AktuellesProjekt(), nullptr);
  Befehl(817);   // the first recent file
  ASSERT_NE(AktuellesProjekt(), nullptr);
  waende = Waende();
  ASSERT_NE(waende, nullptr);
  EXPECT_EQ(waende->Count, 4);
  EXPECT_EQ(waende->AnzahlRaeume(), 1);
}

// Insert > Window or Insert > Door, then a click on a wall: the opening stands in the wall, in
// the plan and in the storey's 3D objects; one undo takes it out again.
// A door takes a second click, inside the room, for the side it opens to.
void OeffnungAusDemMenue(HauptwegFixture& t, UINT befehl, uint8_t werkzeug, bool richtungKlick = false) {
  const HauptwegFixture::tHaus haus = t.NeuesHaus();
  ASSERT_NE(haus.view, nullptr);
  ASSERT_NE(haus.waende, nullptr);
  ASSERT_EQ(haus.waende->Count, 4);
  const RECT r = haus.rechteck;
  tkvMauerliste* waende = haus.waende;

  // Without the dialog library the window library reports its absence once, in a box that the
  // log takes here.
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string log = std::string(temp) + "orvanplus_hauptweg_ovutil.log";
  OvUtil_SetWriteToLogfile(1, log.c_str(), 0);
  t.Befehl(befehl);
  Pumpen();
  ASSERT_NE(AktuellesWerkzeug(), nullptr);
  EXPECT_EQ(Eingabemodus, werkzeug);
  t.Klick(haus.client, {(r.left + r.right) / 2, r.top});
  if (richtungKlick) t.Klick(haus.client, {(r.left + r.right) / 2 - 10, r.top + 20});
  ASSERT_EQ(OeffnungenVon(*waende).Anzahl(), 1) << "the click on the wall inserts one opening";
  EXPECT_EQ(waende->Count, 4) << "and no wall";
  std::vector<kviobjtyp*> instanzen;
  waende->Instanzen3D(instanzen);
  std::vector<kviobjtyp*> ohneOeffnung;

  t.Befehl(928);   // undo
  Pumpen();
  EXPECT_EQ(OeffnungenVon(*waende).Anzahl(), 0);
  waende->Instanzen3D(ohneOeffnung);
  // A window brings its 3D object along; a door stands in its wall's faces as its hole.
  if (!richtungKlick) {
    EXPECT_EQ(instanzen.size(), ohneOeffnung.size() + 1) << "the window brings its 3D object along";
  }
  EXPECT_EQ(waende->Count, 4);
  OvUtil_SetWriteToLogfile(0, nullptr, 0);
  DeleteFileA(log.c_str());
}

TEST_F(HauptwegFixture, FensterAusDemMenueSitztNachEinemKlickInDerWand) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  OeffnungAusDemMenue(*this, 1195, 4);   // Insert > Window
}

TEST_F(HauptwegFixture, TuerAusDemMenueSitztNachEinemKlickInDerWand) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  // The door catalogue the program finds at start: the standard door shipped beside it.
  mitTuerkatalog = TuerenverwalterAnlegen(VerzeichnisseBilden(ProgrammVerzeichnis(), "").Tabelle[7].c_str());
  ASSERT_GT(AnzahlTuertypen(), 0) << "the program ships with a door";
  OeffnungAusDemMenue(*this, 1196, 6, true);   // Insert > Door
}

// After drawing, Escape leaves the wall tool; a click selects a wall, the Delete key takes it
// away and Ctrl+Z's command brings it back.
TEST_F(HauptwegFixture, EineWandAnklickenLoeschenUndZurueckholen) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  const tHaus haus = NeuesHaus();
  ASSERT_NE(haus.view, nullptr);
  ASSERT_NE(haus.waende, nullptr);
  ASSERT_EQ(haus.waende->Count, 4);
  tKVPView* view = haus.view;
  HWND client = haus.client;
  const RECT r = haus.rechteck;
  tkvMauerliste* waende = haus.waende;
  for (int i = 0; i < 2; ++i) SendMessageA(view->WindowHandle, WM_KEYDOWN, VK_ESCAPE, 0);
  Pumpen();
  Klick(client, {(r.left + r.right) / 2, r.top});
  const DWORD ende = GetTickCount() + GetDoubleClickTime() + 500;
  while (GetTickCount() < ende) {   // a click on an element is decided at once, empty space waits
    Pumpen();
    Sleep(20);
  }
  ASSERT_NE(KSelektion(), nullptr);
  ASSERT_EQ(KSelektion()->nSelektierte(), 1) << "the click selects what lies under it";
  SendMessageA(view->WindowHandle, WM_KEYDOWN, VK_DELETE, 0);
  Pumpen();
  EXPECT_EQ(waende->Count, 3);
  Befehl(928, 1);   // Ctrl+Z
  EXPECT_EQ(waende->Count, 4);
}

// Storey by storey: a new storey on top becomes the view's current one and the title names it;
// a storey made above the ground floor lifts the ones above it.
TEST_F(HauptwegFixture, ANewStoreyIsShownAsTheCurrentOne) {
  app = new tKVPApplication();
  ASSERT_NE(Main(), nullptr);
  Befehl(801, 1);
  tKVPView* view = View();
  ASSERT_NE(view, nullptr);
  tMBManager* plan = view->AktiverMBManager();
  ASSERT_NE(plan, nullptr);
  tovpGebaeude* b = GebaeudeNr(0);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->Count(), 1);
  tkvEinGeschoss* erdgeschoss = b->Geschoss(0);
  EXPECT_EQ(plan->GlobaleDaten()->Sicht.aktG, erdgeschoss);

  Befehl(2214);
  ASSERT_EQ(b->Count(), 2);
  tkvEinGeschoss* oben = b->Geschoss(1);
  EXPECT_EQ(plan->GlobaleDaten()->Sicht.aktG, oben) << "the view shows the new storey";
  EXPECT_GT(oben->dasNiveau(1), erdgeschoss->dasNiveau(1));
  char titel[256] = {};
  GetWindowTextA(view->WindowHandle, titel, sizeof titel);
  EXPECT_NE(std::string(titel).find(oben->derGRec.derName), std::string::npos) << titel;

  // A second new storey on top, then one above the ground floor: the upper ones rise.
  Befehl(2214);
  ASSERT_EQ(b->Count(), 3);
  const float niveau = b->Geschoss(2)->dasNiveau(1);
  plan->AnzeigeAktuellesGeschoss(erdgeschoss, true, true);
  Befehl(2223);
  ASSERT_EQ(b->Count(), 4);
  EXPECT_EQ(plan->GlobaleDaten()->Sicht.aktG, b->Geschoss(1));
  EXPECT_GT(b->Geschoss(3)->dasNiveau(1), niveau);
}

// Deleting the current storey asks first, moves the view to a neighbour, and undo brings the
// storey back; the last storey of a building stays.
TEST_F(HauptwegFixture, TheCurrentStoreyIsDeletedAndComesBackWithUndo) {
  tMBManager* plan = NeuesProjekt();
  ASSERT_NE(plan, nullptr);
  tovpGebaeude* b = GebaeudeNr(0);
  ASSERT_NE(b, nullptr);
  tkvEinGeschoss* erdgeschoss = b->Geschoss(0);
  Befehl(2214);
  ASSERT_EQ(b->Count(), 2);

  Befehl(2213);   // answered No: nothing happens
  EXPECT_EQ(b->Count(), 2);
  EXPECT_EQ(gAnpassen.gefragt, 0) << "No asks nothing more";
  protokoll.AntwortSetzen(IDYES);
  gAnpassen.abbrechen = true;
  Befehl(2213);   // Yes, then Cancel in the question how the others follow: the storey stays
  EXPECT_EQ(b->Count(), 2);
  EXPECT_EQ(gAnpassen.gefragt, 1);
  // The top storey has one below and none above: choices 0, 4 and 5, the first preselected.
  EXPECT_EQ(gAnpassen.erlaubt, 0x31);
  EXPECT_EQ(gAnpassen.vorwahl, 0);
  gAnpassen.abbrechen = false;
  Befehl(2213);
  protokoll.AntwortSetzen(IDNO);   // closing the program must not save the project
  ASSERT_EQ(b->Count(), 1);
  EXPECT_EQ(plan->GlobaleDaten()->Sicht.aktG, erdgeschoss) << "the view moved to the storey below";

  Befehl(928, 1);   // Ctrl+Z
  ASSERT_EQ(b->Count(), 2);
  EXPECT_NE(b->Geschoss(1), nullptr);

  plan->AnzeigeAktuellesGeschoss(erdgeschoss, true, true);
  protokoll.AntwortSetzen(IDYES);
  Befehl(2213);   // deleting the ground floor leaves the upper one
  EXPECT_EQ(b->Count(), 1);
  Befehl(2213);   // the last storey stays
  EXPECT_EQ(b->Count(), 1);
  protokoll.AntwortSetzen(IDNO);
}

// The mode bar's storey list names the building's storeys from the top down with the view's
// current one chosen; choosing another makes the view show it. The building list names the
// building, and the storey menu offers deleting only while there is another storey.
TEST_F(HauptwegFixture, TheStoreyListShowsAndChoosesTheViewsStorey) {
  tMBManager* plan = NeuesProjekt();
  ASSERT_NE(plan, nullptr);
  tovpGebaeude* b = GebaeudeNr(0);
  ASSERT_NE(b, nullptr);
  auto fenster = [&](tKnopf* k) {
    auto* f = dynamic_cast<tKnopfMitFenster*>(k);
    return f ? f->dasSichereFenster() : nullptr;
  };
  HWND geschosse = fenster(Main()->dieAktuellesGeschossCB);
  HWND gebaeude = fenster(Main()->dieAktuellesGebaeudeCB);
  ASSERT_NE(geschosse, nullptr);
  ASSERT_NE(gebaeude, nullptr);
  auto eintrag = [](HWND liste, int i) {
    char t[128] = {};
    SendMessageA(liste, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
    return std::string(t);
  };
  HMENU menu = GetMenu(Main()->WindowHandle);
  auto menuepunktAn = [&](UINT id) {
    Main()->HauptmenueAuffrischen(menu);
    return !(GetMenuState(menu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
  };
  EXPECT_EQ(SendMessageA(geschosse, CB_GETCOUNT, 0, 0), 1);
  EXPECT_FALSE(menuepunktAn(2213)) << "the only storey cannot be deleted";
  char titel[256] = {};
  GetWindowTextA(View()->WindowHandle, titel, sizeof titel);
  EXPECT_NE(std::string(titel).find(b->Geschoss(0)->dieBezeichnung), std::string::npos)
      << "a new view names its storey from the start: " << titel;

  Befehl(2214);   // a new storey on top becomes the current one
  Pumpen();
  ASSERT_EQ(b->Count(), 2);
  ASSERT_EQ(SendMessageA(geschosse, CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(eintrag(geschosse, 0), b->Geschoss(1)->dieBezeichnung);
  EXPECT_EQ(eintrag(geschosse, 1), b->Geschoss(0)->dieBezeichnung);
  EXPECT_EQ(SendMessageA(geschosse, CB_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(menuepunktAn(2213));
  EXPECT_FALSE(menuepunktAn(2224)) << "one building: no building list to show";
  ASSERT_EQ(SendMessageA(gebaeude, CB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(eintrag(gebaeude, 0), b->derName);

  // Choosing the lower entry shows the ground floor.
  SendMessageA(geschosse, CB_SETCURSEL, 1, 0);
  SendMessageA(Main()->WindowHandle, WM_COMMAND, MAKEWPARAM(kListeGeschosse, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(geschosse));
  Pumpen();
  EXPECT_EQ(plan->GlobaleDaten()->Sicht.aktG, b->Geschoss(0));
  EXPECT_EQ(SendMessageA(geschosse, CB_GETCURSEL, 0, 0), 1) << "the list keeps the choice after refilling";
}

// Storey by storey: walls drawn after a new storey on top stand on that storey, the ground
// floor's walls stay as they were.
TEST_F(HauptwegFixture, WallsDrawnOnANewStoreyStandOnIt) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  app = new tKVPApplication();
  Befehl(801, 1);
  ASSERT_NE(View(), nullptr);
  HWND client = View()->Multifenster()->WindowHandle;
  tRadioknopf* wand = Main()->dieKLeiste->RadioKnopfmitID(2049, 3);
  tRadioknopf* auswahl = Main()->dieKLeiste->RadioKnopfmitID(2049, 0);
  ASSERT_NE(wand, nullptr);
  ASSERT_NE(auswahl, nullptr);
  wand->EsWurdeGedrueckt();   // the wall button, as a click
  Pumpen();
  RechteckZeichnen(client);
  tkvMauerliste* unten = Waende();
  ASSERT_NE(unten, nullptr);
  ASSERT_EQ(unten->Count, 4);

  // The new storey ends the wall tool: the bar shows the selection, so the wall button takes
  // the next click.
  Befehl(2214);
  tovpGebaeude* b = GebaeudeNr(0);
  ASSERT_EQ(b->Count(), 2);
  EXPECT_TRUE(auswahl->istGedrueckt());
  EXPECT_FALSE(wand->istGedrueckt());
  auto* oben = dynamic_cast<tkvMauerliste*>(b->Geschoss(1)->dieMauerliste);
  ASSERT_NE(oben, nullptr) << "the new storey has a wall list";
  wand->EsWurdeGedrueckt();
  Pumpen();
  RechteckZeichnen(client);
  EXPECT_EQ(oben->Count, 4);
  EXPECT_EQ(oben->AnzahlRaeume(), 1);
  EXPECT_EQ(unten->Count, 4);
}

// The visibility keys step a view through what it shows: Ctrl+G moves the storey level on and
// comes back after three presses; a new building is shown at once; Ctrl+Alt+B first brings the
// view back to the current building alone, then steps to the next building and round.
TEST_F(HauptwegFixture, VisibilityKeysAndANewBuilding) {
  tMBManager* plan = NeuesProjekt();
  ASSERT_NE(plan, nullptr);
  const VisInfo& sicht = plan->GlobaleDaten()->Sicht;
  const uint8_t anfang = sicht.Geschossanzeige;
  std::vector<uint8_t> stufen;
  for (int i = 0; i < 3; ++i) {
    Befehl(2219, 1);   // Ctrl+G
    stufen.push_back(sicht.Geschossanzeige);
  }
  EXPECT_NE(stufen[0], anfang);
  EXPECT_NE(stufen[1], stufen[0]);
  EXPECT_EQ(stufen[2], anfang) << "three steps come back to the start";

  tovpGebaeude* erstes = GebaeudeNr(0);
  Befehl(2226);   // Gebäude > Neues Gebäude
  ASSERT_EQ(GebaeudeAnzahl(), 2);
  tovpGebaeude* zweites = GebaeudeNr(1);
  EXPECT_EQ(sicht.aktGB, zweites);
  ASSERT_EQ(zweites->Count(), 1);
  EXPECT_EQ(sicht.aktG, zweites->Geschoss(0));
  auto* liste = dynamic_cast<tKnopfMitFenster*>(Main()->dieAktuellesGebaeudeCB);
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(SendMessageA(liste->dasSichereFenster(), CB_GETCOUNT, 0, 0), 2);

  plan->SetzeGBSichtbarkeit(1);
  Befehl(2303, 1);   // Ctrl+Alt+B: all buildings shown -> only the current one
  EXPECT_EQ(sicht.Gebaeudeanzeige, 0);
  EXPECT_EQ(sicht.aktGB, zweites);
  Befehl(2303, 1);   // then on to the next building, round to the first
  EXPECT_EQ(sicht.aktGB, erstes);
  EXPECT_EQ(sicht.aktG, erstes->Geschoss(0));
  Befehl(2305, 1);   // one storey: nothing to step to
  EXPECT_EQ(sicht.aktG, erstes->Geschoss(0));

  // Deleting the current building asks with its name; No keeps it, Yes takes it away and the
  // view moves to the other one; the last building stays; undo brings the deleted one back.
  protokoll.AntwortSetzen(IDNO);
  Befehl(2228);   // Gebäude > Löschen
  EXPECT_EQ(GebaeudeAnzahl(), 2);
  protokoll.AntwortSetzen(IDYES);
  Befehl(2228);
  ASSERT_EQ(GebaeudeAnzahl(), 1);
  EXPECT_EQ(GebaeudeNr(0), zweites);
  EXPECT_EQ(sicht.aktGB, zweites);
  EXPECT_EQ(SendMessageA(liste->dasSichereFenster(), CB_GETCOUNT, 0, 0), 1);
  Befehl(2228);
  EXPECT_EQ(GebaeudeAnzahl(), 1) << "the last building stays";
  Befehl(928);   // undo
  EXPECT_EQ(GebaeudeAnzahl(), 2);
  protokoll.AntwortSetzen(IDNO);   // closing the program must not save the project
}

// Gebäude > Drehen turns the current building about the origin and Gebäude > Spiegeln mirrors
// it there (the first axis vector for the menu's "Y axis": x changes its sign), each one undo step.
TEST_F(HauptwegFixture, TheBuildingTurnsAndMirrorsAboutTheOrigin) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  const tHaus haus = NeuesHaus();
  ASSERT_NE(haus.waende, nullptr);
  ASSERT_EQ(haus.waende->Count, 4);
  tkvUrmauer* w = haus.waende->Mauer(0);
  const tV2 a = w->derAnfangspunkt;
  ASSERT_GT(std::fabs(a.x) + std::fabs(a.y), 0.1f) << "the test needs a wall away from the origin";
  struct Fall {
    int32_t befehl;
    float xx, xy, yx, yy;   // the expected point is (xx a.x + xy a.y, yx a.x + yy a.y)
  } faelle[] = {{2306, 0, -1, 1, 0}, {2307, 0, 1, -1, 0}, {2320, -1, 0, 0, 1}, {2321, 1, 0, 0, -1}};
  for (const Fall& f : faelle) {
    Befehl(f.befehl);
    EXPECT_NEAR(w->derAnfangspunkt.x, f.xx * a.x + f.xy * a.y, 1e-3) << f.befehl;
    EXPECT_NEAR(w->derAnfangspunkt.y, f.yx * a.x + f.yy * a.y, 1e-3) << f.befehl;
    EXPECT_EQ(haus.waende->Count, 4) << f.befehl;
    Befehl(928);   // undo
    EXPECT_NEAR(w->derAnfangspunkt.x, a.x, 1e-3) << f.befehl;
    EXPECT_NEAR(w->derAnfangspunkt.y, a.y, 1e-3) << f.befehl;
  }
  Befehl(2310);   // +30 degrees
  const float c = std::cos(3.14159265f / 6), s = std::sin(3.14159265f / 6);
  EXPECT_NEAR(w->derAnfangspunkt.x, c * a.x - s * a.y, 1e-3);
  EXPECT_NEAR(w->derAnfangspunkt.y, s * a.x + c * a.y, 1e-3);
  protokoll.AntwortSetzen(IDNO);   // closing the program must not save the project
}

// The Geschoss menu lists the building's storeys ("&1  Erdgeschoss", ...) with the view's one
// checked, and the Gebäude menu the buildings; choosing an entry makes the view show that one.
TEST_F(HauptwegFixture, TheMenusListTheStoreysAndBuildings) {
  tMBManager* plan = NeuesProjekt();
  ASSERT_NE(plan, nullptr);
  const VisInfo& sicht = plan->GlobaleDaten()->Sicht;
  tovpGebaeude* erstes = GebaeudeNr(0);
  ASSERT_NE(erstes, nullptr);
  Befehl(2214);   // a storey on top, shown at once
  ASSERT_EQ(erstes->Count(), 2);
  HMENU menu = GetMenu(Main()->WindowHandle);
  ASSERT_NE(menu, nullptr);
  const auto untermenue = [&](UINT eintrag) {
    Main()->HauptmenueAuffrischen(menu);
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_SUBMENU;
    return GetMenuItemInfoA(menu, eintrag, FALSE, &info) ? info.hSubMenu : nullptr;
  };
  HMENU geschosse = untermenue(2160);
  ASSERT_NE(geschosse, nullptr);
  EXPECT_EQ(GetMenuItemCount(geschosse), 2);
  char text[128] = {};
  GetMenuStringA(geschosse, 2161, text, sizeof text, MF_BYCOMMAND);
  EXPECT_EQ(std::string(text), std::string("&1  ") + erstes->Geschoss(0)->dieBezeichnung);
  EXPECT_EQ(GetMenuState(geschosse, 2162, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED))
      << "the view's storey is checked";
  Befehl(2161);
  EXPECT_EQ(sicht.aktG, erstes->Geschoss(0));
  Befehl(2165);   // past the list: nothing changes
  EXPECT_EQ(sicht.aktG, erstes->Geschoss(0));

  Befehl(2226);   // a new building, shown at once
  ASSERT_EQ(GebaeudeAnzahl(), 2);
  EXPECT_EQ(sicht.aktGB, GebaeudeNr(1));
  HMENU bauten = untermenue(2227);
  ASSERT_NE(bauten, nullptr);
  EXPECT_EQ(GetMenuItemCount(bauten), 2);
  EXPECT_EQ(GetMenuState(bauten, 2230, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  Befehl(2229);
  EXPECT_EQ(sicht.aktGB, erstes);
  protokoll.AntwortSetzen(IDNO);   // closing the program must not save the project
}

// Geschoss > Sichtbare Geschosse and Gebäude > Sichtbare Gebäude ask their dialogs with the
// building's storeys and the project's buildings; OK with "only the current one" is taken.
TEST_F(HauptwegFixture, TheVisibleSetsAreChosenInTheirDialogs) {
  tMBManager* plan = NeuesProjekt();
  ASSERT_NE(plan, nullptr);
  Befehl(2214);   // a second storey
  gMenge.modus = 0;
  Befehl(2209);
  EXPECT_EQ(gMenge.gefragt, 1);
  EXPECT_EQ(gMenge.eintraege, 2u) << "the building's two storeys are offered";
  tGlobaleMBDaten* d = plan->GlobaleDaten();
  tGebaeudeEintrag* e = d->Eintrag(d->Gebaeudeindex(GebaeudeNr(0)));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Geschossanzeige, 0) << "the view shows only its current storey";
  Befehl(2224);
  EXPECT_EQ(gMenge.gefragt, 2);
  EXPECT_EQ(gMenge.eintraege, 1u) << "the project's one building is offered";
  EXPECT_EQ(d->Sicht.Gebaeudeanzeige, 0);
  protokoll.AntwortSetzen(IDNO);   // closing the program must not save the project
}

// The elements a user builds after the walls stay with the project: a ceiling slab and a stepped
// section come back when the saved project is opened again.
TEST_F(HauptwegFixture, ASlabAndAStepSectionComeBackWithTheProject) {
  NeuesProjekt();
  ASSERT_NE(AktuellesProjekt(), nullptr);
  tkvEinGeschoss* g = GebaeudeNr(0)->Geschoss(0);
  ASSERT_NE(g, nullptr);
  const tV2 ecken[4] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}};
  ASSERT_NE(AlleDeckenplatten().NeuePlatte(g, tSimples2DPolygon::CreateAusPunkten(ecken, 3, 0, 0)), nullptr);
  tSchnittEinstellungen e = SchnittStandard();
  e.derAnfang = {-1, 1};
  e.dasEnde = {6, 1};
  e.dieTiefe = 2.5f;
  const float positionen[2] = {3, 7}, versaetze[2] = {0, 1.5f};
  bool vorzug = false;
  ASSERT_NE(AlleSchnitte().NeuerSchnitt(g, e, AlleSchnitte().NeueSchnittbezeichnung(), 2, positionen, versaetze,
                                        vorzug, true),
            nullptr);
  ASSERT_TRUE(Main()->__ProjektSpeichernUnter(datei.c_str()));
  Befehl(805);
  ASSERT_EQ(AktuellesProjekt(), nullptr);
  EXPECT_EQ(AlleSchnitte().Count, 0) << "a closed project keeps no sections";
  EXPECT_EQ(AlleDeckenplatten().Count, 0) << "a closed project keeps no slabs";

  Befehl(817);   // the first recent file
  ASSERT_NE(AktuellesProjekt(), nullptr);
  tkvEinGeschoss* wieder = GebaeudeNr(0)->Geschoss(0);
  ASSERT_EQ(AlleDeckenplatten().ImGeschoss(wieder).size(), 1u);
  ASSERT_EQ(AlleSchnitte().ImGeschoss(wieder).size(), 1u);
  const tovpSchnitt* s = AlleSchnitte().Schnitt(0);
  EXPECT_EQ(s->dieBezeichnung.derName, "Schnitt A--A");
  EXPECT_FALSE(s->istEinfach);
  EXPECT_FLOAT_EQ(s->dieEinstellungen.dieTiefe, 2.5f);
  EXPECT_NEAR(s->LetzterPunkt().x, 6.0f, 1e-4f);
  EXPECT_NEAR(s->LetzterPunkt().y, 2.5f, 1e-4f);
}

}  // namespace hauptwegtest
