// A small house through a project file: four walls round one room saved with a plan view and a
// perspective view looking at it, opened again with its walls, room and both views' records.
// With ORVAN_HAUS_DATEI set the file is kept there (the screenshot of the program opens it).
#include <gtest/gtest.h>
#include <windows.h>

#include "Geschoss.h"
#include "MBManager.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Projekt.h"
#include "Urmauer.h"
#include "Verschneider.h"
#include "ViewTestRahmen.h"
#include "Wandsaetze.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace hausdateitest {

// A view's 179-byte file status: number, kind, display mode, placement and its plan and 3D
// worlds.
void ViewStatus(uint8_t* s, uint8_t nummer, uint8_t modus, const RECT& r, const ViewWeltDaten& plan,
                const ViewWeltDaten& welt3D) {
  std::memset(s, 0, kViewStatusGroesse);
  s[0] = nummer, s[1] = 1, s[2] = modus;
  const LONG ecken[4] = {r.left, r.top, r.right, r.bottom};
  for (int i = 0; i < 4; ++i) {
    s[7 + 2 * i] = static_cast<uint8_t>(ecken[i]);
    s[8 + 2 * i] = static_cast<uint8_t>(ecken[i] >> 8);
  }
  s[15] = SW_SHOWNORMAL;
  uint8_t puffer[kViewWeltDatenGroesse];
  ViewWeltDatenSchreiben(plan, puffer);
  std::memcpy(s + 17, puffer, kViewWeltDatenGroesse);
  ViewWeltDatenSchreiben(welt3D, puffer);
  std::memcpy(s + 98, puffer, kViewWeltDatenGroesse);
}

// The plan seen from above round the house's middle; the perspective from the south-west, above.
ViewWeltDaten Plan() {
  ViewWeltDaten d;
  d.Flag = true;
  d.Welt[0] = -6, d.Welt[1] = -8, d.Welt[2] = 12, d.Welt[3] = 16.8f;
  d.Speicher[2] = 400, d.Speicher[3] = 560;
  d.Distanz = 50, d.Nah = 1, d.Fern = 100;
  d.Auge[0] = 4, d.Auge[1] = 3, d.Auge[2] = 50;
  d.Ziel[0] = 4, d.Ziel[1] = 3, d.Ziel[2] = 0;
  d.Oben[0] = 0, d.Oben[1] = 1, d.Oben[2] = 0;
  return d;
}
ViewWeltDaten Perspektive() {
  ViewWeltDaten d;
  d.Welt[0] = -0.5f, d.Welt[1] = -0.7f, d.Welt[2] = 1, d.Welt[3] = 1.4f;
  d.Speicher[2] = 400, d.Speicher[3] = 560;
  d.Distanz = 1, d.Nah = 0.5f, d.Fern = 200;
  d.Auge[0] = -4, d.Auge[1] = -12, d.Auge[2] = 7;
  d.Ziel[0] = -3.6f, d.Ziel[1] = -11.2f, d.Ziel[2] = 6.55f;
  return d;
}

bool ZweiViews(std::vector<uint8_t>& b) {
  b.assign(4 + 2 * kViewStatusGroesse, 0);
  b[2] = 2;
  ViewStatus(b.data() + 4, 1, 8, {0, 0, 425, 640}, Plan(), Perspektive());
  ViewStatus(b.data() + 4 + kViewStatusGroesse, 2, 2, {425, 0, 850, 640}, Plan(), Perspektive());
  return true;
}
tkvMauerliste* Waende() {
  tovpGebaeude* b = GebaeudeNr(0);
  return b && b->Count() > 0 ? dynamic_cast<tkvMauerliste*>(b->Geschoss(0)->dieMauerliste) : nullptr;
}

TEST(Hausdatei, FourWallsRoundOneRoomComeBackWithTheirViews) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  MeldungenUnterdruecken();
  const tProjektFenster vorher = ProjektFenster();
  ProjektFenster().ViewListeSchreiben = &ZweiViews;
  ProjektFenster().DesktopSchreiben = &viewtest::LeererDesktop;
  MauerlisteAlsGeschossinhaltAnmelden();
  ASSERT_TRUE(NeuesProjekt());
  tkvMauerliste* liste = Waende();
  ASSERT_NE(liste, nullptr);
  const float p[5][2] = {{0, 0}, {8, 0}, {8, 6}, {0, 6}, {0, 0}};
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(liste->AddOneWall(new tkvUrmauer({p[i][0], p[i][1]}, {p[i + 1][0], p[i + 1][1]}, Mauertyp(1),
                                                 liste->dasGeschoss, 0, liste)));
  ASSERT_EQ(liste->AnzahlRaeume(), 1);
  char ordner[MAX_PATH];
  GetTempPathA(MAX_PATH, ordner);
  const std::string datei = std::string(ordner) + "haus_" + std::to_string(GetCurrentProcessId()) + ".ovpu";
  ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false)) << VorgemerkterFehlerText();
  ProjektSchliessenOhneFrage();
  ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
  liste = Waende();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Count, 4);
  EXPECT_EQ(liste->AnzahlRaeume(), 1);
  ASSERT_EQ(AktuellesProjekt()->ViewAnzahl(), 2);
  std::vector<uint8_t> status, bild;
  ASSERT_TRUE(AktuellesProjekt()->ViewEintragHolen(2, status, bild));
  EXPECT_EQ(status[2], 2);
  ViewWeltDaten welt3D;
  ASSERT_TRUE(ViewWeltDatenLesen(status.data() + 98, status.size() - 98, welt3D));
  EXPECT_FLOAT_EQ(welt3D.Auge[0], -4);
  ProjektSchliessenOhneFrage();
  if (const char* ziel = std::getenv("ORVAN_HAUS_DATEI"); ziel && *ziel) CopyFileA(datei.c_str(), ziel, FALSE);
  DeleteFileA(datei.c_str());
  GeschossInhaltArtSetzen(nullptr);
  ProjektFenster() = vorher;
  MeldungenZulassen();
}

}  // namespace hausdateitest
