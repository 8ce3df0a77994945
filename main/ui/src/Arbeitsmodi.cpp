// The working modes of the main window: construction (0), room planning (1) and furnishing (2),
// and the two window modes they fall into, the construction plan (0, for working modes 0 and 1)
// and the design mode (1, the 3D views, for working mode 2). Changing the window mode hands
// every view the managers of the new mode.
#include "Befehle.h"
#include "Hauptfenster.h"
#include "KVPView.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "Weltbetrachter.h"
#include "Windowshilfen.h"

namespace arbeitsmodi_intern {

// The window mode of each working mode.
constexpr uint8_t kFenstermodusVon[3] = {0, 0, 1};
constexpr uint32_t kRasterbit = 0x4;
constexpr uint32_t kPlanSperrbit = 0x8000;

uint8_t FenstermodusVon(uint8_t arbeitsmodus) { return arbeitsmodus < 3 ? kFenstermodusVon[arbeitsmodus] : 0; }

// A change of mode runs to its end before the next may start; meanwhile a window-mode request is
// only recorded.
struct tModuswechsel {
  bool laeuft = false;
  uint8_t zuletzt[2] = {0, 2};   // the working mode last used in each window mode
};
tModuswechsel& Wechsel() {
  static tModuswechsel w;
  return w;
}

// Sets the flag for the time of one change and takes it back, also when the change throws.
class tWechselLaeuft {
 public:
  tWechselLaeuft() : vorher_(Wechsel().laeuft) { Wechsel().laeuft = true; }
  ~tWechselLaeuft() { Wechsel().laeuft = vorher_; }
  tWechselLaeuft(const tWechselLaeuft&) = delete;
  tWechselLaeuft& operator=(const tWechselLaeuft&) = delete;

 private:
  bool vorher_;
};

}  // namespace arbeitsmodi_intern

namespace ami = arbeitsmodi_intern;

uint8_t tKVPBasisFenster::ArbeitsmodusWechseln(uint8_t modus) {
  const uint8_t vorher = Arbeitsmodus;
  if (ami::Wechsel().laeuft || modus > 2) return vorher;
  const uint8_t fensterVorher = Fenstermodus();
  ArbeitsmodusUmschalten(modus);
  const uint8_t fenster = ami::FenstermodusVon(modus);
  ProjektArbeitsmodus = fenster;
  ami::Wechsel().zuletzt[fenster] = modus;
  const bool gewechselt = fenster != fensterVorher;
  if (fenster == 1) InEinrichtungsmodusWechseln(gewechselt);
  else InKonstruktionsmodusWechseln(gewechselt);
  return vorher;
}

uint8_t tKVPBasisFenster::FenstermodusWechseln(uint8_t fenstermodus) {
  fenstermodus = fenstermodus ? 1 : 0;
  if (ami::Wechsel().laeuft) {
    ProjektArbeitsmodus = fenstermodus;
    return fenstermodus;
  }
  ArbeitsmodusWechseln(ami::Wechsel().zuletzt[fenstermodus]);
  return Fenstermodus();
}

void tKVPBasisFenster::InEinrichtungsmodusWechseln(bool gewechselt) {
  if (gewechselt) WerkzeugWaehlen(0);
  {
    ami::tWechselLaeuft wechsel;
    Sanduhr(true);
    try {
      if (gewechselt) {
        // Each mode keeps its own grid: the plan's is taken along, the design mode's shows again.
        RasterKonstruktion = (AnzeigeSchalter & ami::kRasterbit) != 0;
        RasterEinrichtung = RasterEinrichtung && RasterKonstruktion;
        if (RasterEinrichtung != RasterKonstruktion) AendereGlobalenModus(ami::kRasterbit, RasterEinrichtung);
        PlanSperreVorher = (Darstellungsoptionen1 & ami::kPlanSperrbit) != 0;
        if (PlanSperreVorher) {
          GlobalerModus &= ~ami::kPlanSperrbit;
          Darstellungsoptionen1 &= ~ami::kPlanSperrbit;
        }
      }
      FenstermodusWechseln(1);
      ModusHatGewechselt();
    } catch (...) {
    }
    Sanduhr(false);
  }
}

void tKVPBasisFenster::InKonstruktionsmodusWechseln(bool gewechselt) {
  {
    ami::tWechselLaeuft wechsel;
    Sanduhr(true);
    try {
      if (!gewechselt) WerkzeugWaehlen(0);
      if (gewechselt) {
        RasterEinrichtung = (Darstellungsoptionen1 & ami::kRasterbit) != 0;
        if (RasterKonstruktion != RasterEinrichtung) AendereGlobalenModus(ami::kRasterbit, RasterKonstruktion);
        if (PlanSperreVorher) {
          GlobalerModus |= ami::kPlanSperrbit;
          Darstellungsoptionen1 |= ami::kPlanSperrbit;
        } else {
          GlobalerModus &= ~ami::kPlanSperrbit;
          Darstellungsoptionen1 &= ~ami::kPlanSperrbit;
        }
      }
      FenstermodusWechseln(0);
      ModusHatGewechselt();
      WerkzeugWaehlen(0);
    } catch (...) {
    }
    Sanduhr(false);
  }
}

void tKVPBasisFenster::ModusHatGewechselt() {
  alleWeltbetrachter().Einfrieren(true, false, false);
  MenueAuswechseln();
  MLeisteAktualisieren();
  VLeisteAktualisieren();
  ParasitenanArbeitsmodusanpassen(EsIstNurSchnittwerkzeugZulaessig());
  ForEach([](TWindowsObject* kind) {
    if (auto* view = dynamic_cast<tKVPView*>(kind)) view->neuerModus(true, 1.0f, 1.0f);
  });
  if (Fenstermodus() == 0 && !SchliessenLaeuft) KonstruktionsmodusAendern(Eingabemodus, 1, 1);
  alleWeltbetrachter().Einfrieren(false, false, false);
  if (TMDIClient* client = GetClient(); client && client->WindowHandle) InvalidateRect(client->WindowHandle, nullptr, TRUE);
}

void tKVPBasisFenster::WerkzeugWaehlen(int32_t werkzeug) {
  if (auto* fenster = dynamic_cast<tKVPFenster*>(this)) fenster->WerkzeugAuswaehlen(werkzeug);
}

// ---- messages of the mode bar ----------------------------------------------------------------------

void tKVPFenster::WMEinrichtung(TMessage&, uint32_t) { FenstermodusWechseln(1); }

void tKVPFenster::WMKonstruktion(TMessage&, uint32_t) { FenstermodusWechseln(0); }

void tKVPFenster::WMRaumplanung(TMessage& msg, uint32_t) {
  ArbeitsmodusWechseln(msg.WParam != 0 ? 1 : 0);
  AMKnoepfeAktualisieren();
}

// ---- menu commands ---------------------------------------------------------------------------------

void tKVPFenster_Menue::cmArbeitsmodus(TMessage&, uint32_t modus) {
  ArbeitsmodusWechseln(static_cast<uint8_t>(modus));
  AMKnoepfeAktualisieren();
}

void tKVPFenster_Menue::cmToggleEinrichtungKonstruktion(TMessage&, uint32_t) {
  if (!AktuellesProjekt()) return;
  ArbeitsmodusWechseln(Arbeitsmodus == 0 ? 2 : 0);
  AMKnoepfeAktualisieren();
}

void tKVPFenster_Menue::cmFenstermodus(TMessage&, uint32_t fenstermodus) {
  if (!AktuellesProjekt() || Fenstermodus() == fenstermodus) return;
  FenstermodusWechseln(static_cast<uint8_t>(fenstermodus));
}
