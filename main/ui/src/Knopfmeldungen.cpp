// Messages of the bars' buttons that open, save or hand on the project, and the settings buttons
// that open the same settings as their menu items. A button sends the main window the message
// whose number is its id.
#include "Befehle.h"
#include "Hauptfenster.h"
#include "Projekt.h"

#include <algorithm>
#include <iterator>

namespace knopfmeldungen_intern {

using F = tKVPFenster;

struct tKnopfmeldung {
  uint16_t Meldung;
  const char* Name;
  void (tKVPFenster::*Handler)(TMessage& msg, uint32_t wert);
  uint32_t Wert;   // the menu command a forwarding message runs
};

// In ascending message order.
const tKnopfmeldung kMeldungen[] = {
    {1793, "WMNeuesProjekt", &F::WMNeuesProjekt, 0},
    {1794, "WMProjektOeffnen", &F::WMProjektOeffnen, 0},
    {1795, "WMProjektSpeichern", &F::WMProjektSpeichern, 0},
    {1797, "WMDrucken", &F::ZuMenuebefehl, 807},
    {1798, "WMBildSpeichern", &F::ZuMenuebefehl, 808},
    {1799, "WMHilfe", &F::WMHilfe, 0},
    {1805, "WMneueView", &F::WMneueView, 0},
    {1819, "WMLinealEinstellungen", &F::ZuMenuebefehl, 1583},
    {1848, "WMProjektFuerwStrokSpeichern", &F::ZuMenuebefehl, 0},
    {1849, "WMProjektFuerPintaroSpeichern", &F::ZuMenuebefehl, 0},
    {1864, "WM3DSObjektSpeichernZV3", &F::ZuMenuebefehl, 1068},
    {1867, "WM3DSProjektSpeichernZV3HTML", &F::ZuMenuebefehl, 980},
    {1872, "WMNeuesProjektMitProjektassistent", &F::ZuMenuebefehl, 992},
    {1873, "WMGrundrissAssistent", &F::ZuMenuebefehl, 993},
    {2816, "WMProjektOptionen", &F::ZuMenuebefehl, 809},
    {2820, "WMZoomFaktor", &F::ZuMenuebefehl, 1574},
    {2821, "WMRasterAbstand", &F::ZuMenuebefehl, 1575},
    {2824, "WMFensterEinstellungen", &F::ZuMenuebefehl, 1185},
    {2825, "WMDachFensterEinstellungen", &F::ZuMenuebefehl, 1226},
    {2826, "WMTuerEinstellungen", &F::ZuMenuebefehl, 1186},
    {2827, "WMKaminEinstellungen", &F::ZuMenuebefehl, 1187},
    {2828, "WMSaeulenEinstellungen", &F::ZuMenuebefehl, 1188},
    {2829, "WMFussbodeEinstellungen", &F::ZuMenuebefehl, 1189},
    {2830, "WMTextEinstellungen", &F::ZuMenuebefehl, 1191},
    {2833, "WMKopierEinstellungen", &F::ZuMenuebefehl, 1061},
    {2834, "WMHelligkeitsEinstellung", &F::ZuMenuebefehl, 1578},
    {2835, "WMBetrachterEinstellungen", &F::ZuMenuebefehl, 1062},
    {2837, "WMObjektoptionen", &F::ZuMenuebefehl, 1063},
    {2840, "WMBildSpeichernOptionen", &F::ZuMenuebefehl, 815},
    {2841, "WMExtraOptionen", &F::ZuMenuebefehl, 1579},
    {2844, "WMHilfslinienEinstellungen", &F::ZuMenuebefehl, 1201},
    {2845, "WMTreppenEinstellungen", &F::ZuMenuebefehl, 1202},
    {2847, "WMRotiereinstellungen", &F::ZuMenuebefehl, 1587},
    {2848, "WMDacheinstellungen", &F::ZuMenuebefehl, 1203},
    {2849, "WMDeckenEinstellungen", &F::ZuMenuebefehl, 1190},
    {2852, "WMUrsprungEinstellungen", &F::ZuMenuebefehl, 1585},
    {2854, "WMTerrainEinstellungen", &F::ZuMenuebefehl, 1586},
    {2855, "WMGaubeneinstellungen", &F::ZuMenuebefehl, 1213},
    {2865, "WMSchnitteinstellungen", &F::ZuMenuebefehl, 1589},
    {2866, "WMPodestEinstellungen", &F::ZuMenuebefehl, 1225},
    {2884, "WMTerrainAssistentEinstellungen", &F::ZuMenuebefehl, 1720},
    {3144, "WMMessToolEinstellungen", &F::ZuMenuebefehl, 3016},
    {3410, "WMRaumEinstellungen", &F::ZuMenuebefehl, 1757},
    {3536, "WMBalkonEinstellungen", &F::ZuMenuebefehl, 1243},
    {3545, "WMGelaenderEinstellungen", &F::ZuMenuebefehl, 3115},
    {3546, "WMObjektEinfuegenEinstellungen", &F::ZuMenuebefehl, 3118},
    {4106, "WMPSPlugInEinstellungen", &F::ZuMenuebefehl, 3152},
    {4114, "WMProjektFuerLxtRSpeichern", &F::ZuMenuebefehl, 0},
    {4125, "WM3DSObjektSpeichernZV32D", &F::WMExportNr, 6},
    {4148, "WMOrvanWebViewer", &F::ZuMenuebefehl, 3242},
    {4157, "WMProjektFuerSkribaxSpeichern", &F::ZuMenuebefehl, 0},
    {4170, "WMElemente2DEinstellungen", &F::ZuMenuebefehl, 3266},
    {4192, "WMMSBalkenEinstellungen", &F::ZuMenuebefehl, 3287},
};

const tKnopfmeldung* Suchen(uint32_t meldung) {
  const auto* e = std::lower_bound(std::begin(kMeldungen), std::end(kMeldungen), meldung,
                                   [](const tKnopfmeldung& a, uint32_t b) { return a.Meldung < b; });
  return e != std::end(kMeldungen) && e->Meldung == meldung ? e : nullptr;
}

}  // namespace knopfmeldungen_intern

void tKVPFenster::Dispatch(uint32_t number, TMessage& msg) {
  if (const auto* e = knopfmeldungen_intern::Suchen(number)) {
    if (BefehlVerfolgen(e->Name, static_cast<uint16_t>(number), static_cast<int32_t>(e->Wert), 0))
      (this->*(e->Handler))(msg, e->Wert);
    return;
  }
  tKVPFenster_Menue::Dispatch(number, msg);
}

void tKVPFenster::ZuMenuebefehl(TMessage& msg, uint32_t befehl) {
  // The button opens what its menu item opens; a button whose program part is missing (the
  // outside drawing and render programs) has no menu command and does nothing.
  const tBefehlseintrag* e = befehl ? BefehlSuchen(static_cast<uint16_t>(befehl)) : nullptr;
  if (e) (this->*(e->Handler))(msg, e->Wert);
}

void tKVPFenster::WMNeuesProjekt(TMessage&, uint32_t) { __NeuesProjekt(); }

void tKVPFenster::WMProjektOeffnen(TMessage&, uint32_t) { __ProjektOeffnen(nullptr); }

void tKVPFenster::WMProjektSpeichern(TMessage&, uint32_t) { __ProjektSpeichern(); }

void tKVPFenster::WMHilfe(TMessage& msg, uint32_t) {
  if (msg.WParam) StarteHilfezyklus();
  else BeendeHilfezyklus();
}

void tKVPFenster::WMneueView(TMessage& msg, uint32_t) {
  if (AktuellesProjekt()) NeueView(msg.LParam != 0 ? 1 : 0);
}

void tKVPFenster::WMExportNr(TMessage&, uint32_t n) { cmExportNr(static_cast<uint16_t>(n)); }
