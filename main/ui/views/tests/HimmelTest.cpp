// The perspective view's daytime: lamps at night and while the moving sun is below the horizon,
// and the whole background redrawn after a turn when the sun moves.
#include <gtest/gtest.h>
#include <windows.h>

#include "PerspektivRahmen.h"
#include "kvMDIFenster.h"

#include <cstring>

namespace himmeltest {

using perspektivrahmen::PerspektivFixture;

// Midsummer at the given hour of universal time, at 50 degrees north on the prime meridian.
void Sommertag(uint8_t* satz, uint16_t stunde) {
  const uint16_t datum[8] = {2026, 6, 0, 21, stunde, 0, 0, 0};
  std::memcpy(satz + 40, datum, sizeof datum);
  const float ort[3] = {0, 0.87f, 0};
  std::memcpy(satz + 56, ort, sizeof ort);
}

TEST_F(PerspektivFixture, LampsBurnAtNightAndWhileTheMovingSunIsBelowTheHorizon) {
  auto* klient = dynamic_cast<tMultifenster*>(M()->Fenster);
  ASSERT_NE(klient, nullptr);
  struct Fall { uint16_t flags, stunde; bool lampen; };
  const Fall faelle[] = {
      {0, 0, true},    // night, the sun fixed
      {1, 0, false},   // day, the sun fixed
      {4, 0, true},    // night, the moving sun below the horizon at midnight
      {4, 12, false},  // night, the moving sun above the horizon at noon
      {5, 0, false},   // a day view keeps its lamps off whatever the sun does
  };
  for (const Fall& f : faelle) {
    Sommertag(view->SonneMondDaten, f.stunde);
    klient->Anzeigeflags = f.flags;
    M()->SonneUeberHorizont = true;
    M()->RectAktualisieren(nullptr);
    EXPECT_EQ(M()->LampenSindAn, f.lampen) << f.flags << " at " << f.stunde;
    EXPECT_EQ(M()->meineLampenzeit(), f.lampen) << f.flags << " at " << f.stunde;
  }
  // The moving sun stands at a place in the sky: a turn redraws the whole background.
  EXPECT_TRUE(M()->WegenHintergrundAlles(false, true));
  klient->Anzeigeflags = 1;
  EXPECT_FALSE(M()->WegenHintergrundAlles(false, true));
  EXPECT_TRUE(M()->meineTageszeit());
}

}  // namespace himmeltest
