#include "Werkzeugfabrik.h"

#include <utility>

#include "KWerkzeug.h"
#include "KonstMBManager.h"
#include "Oeffnungswerkzeuge.h"
#include "TempObjekte.h"
#include "Wandsaetze.h"

namespace werkzeugfabrik_intern {

tWerkzeugZeile g_zeilen[kKonstruktionsmodi];
tWerkzeugZeile g_clipboardZeilen[kKonstruktionsmodi];
tModusFilter g_bearbeitenModus;
tWerkzeugnummerWahl g_werkzeugWahl;

bool Gueltig(int32_t modus) { return modus >= 0 && modus < kKonstruktionsmodi; }

tkvWerkzeug* Erzeugen(const tWerkzeugZeile& zeile, const tWerkzeugwahl& wahl) {
  if (!zeile) return nullptr;
  try {
    return zeile(wahl);
  } catch (...) {
    return nullptr;   // a tool whose construction fails is no tool
  }
}

}  // namespace werkzeugfabrik_intern

namespace wfi = werkzeugfabrik_intern;

void WerkzeugZeileEintragen(int32_t modus, tWerkzeugZeile zeile) {
  if (wfi::Gueltig(modus)) wfi::g_zeilen[modus] = std::move(zeile);
}

void ClipboardZeileEintragen(int32_t modus, tWerkzeugZeile zeile) {
  if (wfi::Gueltig(modus)) wfi::g_clipboardZeilen[modus] = std::move(zeile);
}

bool HatWerkzeugZeile(int32_t modus, bool clipboard) {
  if (!wfi::Gueltig(modus)) return false;
  return static_cast<bool>(clipboard ? wfi::g_clipboardZeilen[modus] : wfi::g_zeilen[modus]);
}

void BearbeitenModusSetzen(tModusFilter filter) { wfi::g_bearbeitenModus = std::move(filter); }
void WerkzeugAuswaehlenSetzen(tWerkzeugnummerWahl wahl) { wfi::g_werkzeugWahl = std::move(wahl); }

tkvWerkzeug* WerkzeugAktivieren(const std::function<tkvWerkzeug*()>& erzeugen) {
  AktuellesWerkzeugSetzen(nullptr);
  tkvWerkzeug* neu = nullptr;
  try {
    if (erzeugen) neu = erzeugen();
  } catch (...) {
    neu = nullptr;
  }
  AktuellesWerkzeugSetzen(neu);
  if (neu) neu->Einrichten();
  return AktuellesWerkzeug();
}

tkvWerkzeug* KonstruktionsWerkzeugErzeugen(int32_t modus, int32_t fensterFlag) {
  if (wfi::g_bearbeitenModus) modus = wfi::g_bearbeitenModus(modus);
  AktuellesWerkzeugSetzen(nullptr);
  tkvWerkzeug* neu = nullptr;
  if (wfi::Gueltig(modus)) {
    const tWerkzeugwahl wahl{modus, fensterFlag, EingabeartVon(modus)};
    // While elements come from the clipboard, the clipboard variant wins whatever the kind says.
    const bool clipboard = Eingabearten().ClipboardEinfuegen && wfi::g_clipboardZeilen[modus];
    neu = wfi::Erzeugen(clipboard ? wfi::g_clipboardZeilen[modus] : wfi::g_zeilen[modus], wahl);
  }
  if (modus != kModusObjekt || neu) {
    AktuellesWerkzeugSetzen(neu);
    if (neu) neu->Einrichten();
  } else if (wfi::g_werkzeugWahl) {
    wfi::g_werkzeugWahl(0);   // no object tool: back to the selection rather than no tool at all
  }
  return AktuellesWerkzeug();
}

void WerkzeugfabrikInstallieren() {
  static bool gefuellt = false;
  if (!gefuellt) {
    gefuellt = true;
    WandwerkzeugeEintragen();
    AuswahlwerkzeugeEintragen();
    ClipboardwerkzeugeEintragen();
    ElementwerkzeugeEintragen();
  }
  ElementvorschauAnschliessen();
  // The old tool has erased its ghost; the new mode gets its own.
  WerkzeugFabrikSetzen([](int32_t modus, int32_t fensterFlag) {
    KonstruktionsWerkzeugErzeugen(modus, fensterFlag);
    TempObjektErzeugen(modus, Mauertyp(1).Dicke);
  });
}
