// The pick tolerance of the working modes and the layers room planning hides.
#include <gtest/gtest.h>

#include <string>

#include "Arbeitsmodi.h"
#include "Einstellungen.h"
#include "Programmzustand.h"

namespace arbeitsmodi_test {

TEST(Arbeitsmodi, PicktoleranzJeModus) {
  char ordner[MAX_PATH];
  GetTempPathA(MAX_PATH, ordner);
  const std::string ini = std::string(ordner) + "konstruktion_arbeitsmodi.ini";
  DeleteFileA(ini.c_str());
  EinstellungsdateiSetzen(ini.c_str());
  const uint8_t alterModus = Arbeitsmodus;
  struct tFall {
    int32_t einstellung;
    uint8_t modus;
    int32_t erwartet;
  };
  const tFall faelle[] = {{3, 0, 3}, {3, 1, 10}, {12, 1, 24}, {12, 2, 12}, {0, 0, 1}, {40, 0, 20}};
  for (const tFall& f : faelle) {
    {
      tINIAbschnittWechsel abschnitt("Fang");
      INILongSchreibenPerName("Punkte", f.einstellung);
    }
    PickToleranzNeuLesen();
    Arbeitsmodus = f.modus;
    EXPECT_EQ(PickToleranz(), f.erwartet) << f.einstellung << " im Modus " << int(f.modus);
  }
  DeleteFileA(ini.c_str());
  EinstellungsdateiSetzen(nullptr);
  PickToleranzNeuLesen();
  Arbeitsmodus = alterModus;
}

TEST(Arbeitsmodi, RaumplanungVerbirgtSchichten) {
  const uint8_t alterModus = Arbeitsmodus;
  const uint32_t alteSchalter = AnzeigeSchalter;
  AnzeigeSchalter = 0xFFFFFFFFu;
  Arbeitsmodus = 1;
  EXPECT_EQ(AnzeigeSchalterDesModus(), ~0x3FBFCD45u);
  EXPECT_TRUE(AnzeigeBitsVerborgen(0x4000));
  EXPECT_FALSE(AnzeigeBitsVerborgen(0x4000 | 4096));
  EXPECT_FALSE(NichtInRaumplanung());
  Arbeitsmodus = 0;
  EXPECT_EQ(AnzeigeSchalterDesModus(), 0xFFFFFFFFu);
  EXPECT_TRUE(NichtInRaumplanung());
  Arbeitsmodus = alterModus;
  AnzeigeSchalter = alteSchalter;
}

}  // namespace arbeitsmodi_test
