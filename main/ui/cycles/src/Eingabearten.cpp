#include "Eingabearten.h"

#include "KonstMBManager.h"

namespace eingabearten_intern {
tEingabearten g_arten;
}  // namespace eingabearten_intern

tEingabearten& Eingabearten() { return eingabearten_intern::g_arten; }

uint8_t EingabeartVon(int32_t modus) {
  return modus >= 0 && modus < kKonstruktionsmodi ? eingabearten_intern::g_arten.Art[modus] : 0;
}

int32_t AktuellerKonstruktionsmodus() { return Werkzeugnummer(); }
uint8_t AktuelleEingabeart() { return EingabeartVon(AktuellerKonstruktionsmodus()); }
