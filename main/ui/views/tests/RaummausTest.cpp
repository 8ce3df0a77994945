// The 3D input device: axis values through the dead zone and the largest deflection seen,
// button clicks, and a device that does not answer in time.
#include <gtest/gtest.h>
#include <windows.h>

#include "Texte.h"
#include "Raummaus.h"

#include <string>

namespace raummaustest {

TEST(Raummaus, AxisValuesThroughTheDeadZoneAndTheLargestDeflection) {
  struct Fall {
    int32_t roh;
    float wert;
  };
  const Fall faelle[] = {{19, 0}, {-19, 0}, {380, 1}, {-380, -1}, {190, (0.5f - 0.05f) / 0.95f}};
  for (const Fall& f : faelle) {
    tRaummausWerte w;
    EXPECT_NEAR(w.Achsenwert(0, f.roh), f.wert, 1e-4) << f.roh;
  }
  // After 600 on the positive side, 300 is half the deflection; the negative side keeps 380.
  tRaummausWerte w;
  w.Achsenwert(2, 600);
  EXPECT_NEAR(w.Achsenwert(2, 300), 0.4737f, 1e-4);
  EXPECT_NEAR(w.Achsenwert(2, -380), -1, 1e-4);
  // The global factor scales every axis; entries out of range are refused or clamped.
  w.FaktorSetzen(2.5f);
  EXPECT_NEAR(w.Achsenwert(1, 380), 2.5f, 1e-4);
  w.FaktorSetzen(1000);
  EXPECT_FLOAT_EQ(w.Faktor, 100);
  EXPECT_FALSE(w.AchseSetzen(0, {1.0f, 0, 1}));
  ASSERT_TRUE(w.AchseSetzen(0, {0.1f, 0.2f, 50}));
  EXPECT_FLOAT_EQ(w.Achsen[0].Voll, 10);
}

TEST(Raummaus, AButtonClicksOnceAfterItsRelease) {
  tRaummausWerte w;
  w.KnoepfeMerken(0x4, 100);   // button 3 pressed
  EXPECT_FALSE(w.KnopfGeklickt(3));
  w.KnoepfeMerken(0x800, 200);   // and released
  EXPECT_TRUE(w.KnopfGeklickt(3));
  EXPECT_FALSE(w.KnopfGeklickt(3));
  w.KnoepfeMerken(0x100, 300);
  w.KnoepfeMerken(0x20000, 400);
  EXPECT_TRUE(w.KnopfGeklickt(0));
}

TEST(Raummaus, ADeviceSlowToAnswerDoesNotDelayTheStartAndStaysAbsent) {
  const std::string ziel = ProgrammordnerDatei("ovSpaceM.dll");
  ASSERT_TRUE(CopyFileA(ProgrammordnerDatei("OvSpaceMTest.dll").c_str(), ziel.c_str(), FALSE));
  HMODULE m = LoadLibraryA(ziel.c_str());
  ASSERT_NE(m, nullptr);
  auto verzoegern =
      reinterpret_cast<void (*)(uint32_t)>(reinterpret_cast<void (*)()>(GetProcAddress(m, "TestInitVerzoegerung")));
  ASSERT_NE(verzoegern, nullptr);
  verzoegern(1500);
  const DWORD start = GetTickCount();
  RaummausStarten();
  EXPECT_LT(GetTickCount() - start, 500u) << "the start does not wait for the device";
  EXPECT_FALSE(RaummausVerfuegbar(100));
  Sleep(1600);
  EXPECT_FALSE(RaummausVerfuegbar(100)) << "absent for the rest of the run";
  float zustand[24];
  zustand[18] = 7;
  EXPECT_FALSE(RaummausZustand(zustand));
  EXPECT_EQ(zustand[18], 0);
  EXPECT_FALSE(RaummausAbfrage(true));
  RaummausBeenden();
  FreeLibrary(m);
  verzoegern = nullptr;
  if (!DeleteFileA(ziel.c_str())) MoveFileExA(ziel.c_str(), (ziel + ".alt").c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace raummaustest
