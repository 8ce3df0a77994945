#include "Arbeitsmodi.h"

#include <algorithm>

#include "Einstellungen.h"
#include "Programmzustand.h"

namespace arbeitsmodi_intern {

// Room planning hides the layers that would clutter furnishing; the other modes hide nothing.
uint32_t VerborgeneBits(uint8_t modus) { return modus == 1 ? 0x3FBFCD45u : 0u; }
uint32_t ErzwungeneBits(uint8_t) { return 0u; }

}  // namespace arbeitsmodi_intern

uint32_t AnzeigeSchalterDesModus() {
  return (AnzeigeSchalter & ~arbeitsmodi_intern::VerborgeneBits(Arbeitsmodus)) |
         arbeitsmodi_intern::ErzwungeneBits(Arbeitsmodus);
}

uint32_t OptionsSchalterDesModus() {
  return (OptionsSchalter & ~arbeitsmodi_intern::VerborgeneBits(Arbeitsmodus)) |
         arbeitsmodi_intern::ErzwungeneBits(Arbeitsmodus);
}

bool AnzeigeBitsVerborgen(uint32_t bits) {
  return (arbeitsmodi_intern::VerborgeneBits(Arbeitsmodus) & bits) == bits;
}

bool NichtInRaumplanung() { return Arbeitsmodus != 1; }
bool ImEinrichtungsmodus() { return Arbeitsmodus == 2; }

namespace arbeitsmodi_intern {
// Every snap search asks for the tolerance: the setting is read once, not per search.
int32_t g_punkte = 0;
}  // namespace arbeitsmodi_intern

int32_t PickToleranz() {
  int32_t& punkte = arbeitsmodi_intern::g_punkte;
  if (punkte == 0) {
    tINIAbschnittWechsel abschnitt("Fang");
    punkte = std::clamp(INILongLesenPerName("Punkte", 10), 1, 20);
  }
  return Arbeitsmodus == 1 ? 2 * std::max(punkte, 5) : punkte;
}

void PickToleranzNeuLesen() { arbeitsmodi_intern::g_punkte = 0; }
