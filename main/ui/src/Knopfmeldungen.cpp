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

// In ascending message order. The tool messages carry a tool number and variant (2049) or a
// variant for the tool their entry names.
const tKnopfmeldung kMeldungen[] = {
    {1793, "WMNeuesProjekt", &F::WMNeuesProjekt, 0},
    {1794, "WMProjektOeffnen", &F::WMProjektOeffnen, 0},
    {1795, "WMProjektSpeichern", &F::WMProjektSpeichern, 0},
    {1797, "WMDrucken", &F::ZuMenuebefehl, 807},
    {1798, "WMBildSpeichern", &F::ZuMenuebefehl, 808},
    {1799, "WMHilfe", &F::WMHilfe, 0},
    {1805, "WMneueView", &F::WMneueView, 0},
    {1807, "WMEinrichtung", &F::WMEinrichtung, 0},
    {1809, "WMKonstruktion", &F::WMKonstruktion, 0},
    {1819, "WMLinealEinstellungen", &F::ZuMenuebefehl, 1583},
    {1848, "WMProjektFuerwStrokSpeichern", &F::ZuMenuebefehl, 0},
    {1849, "WMProjektFuerPintaroSpeichern", &F::ZuMenuebefehl, 0},
    {1864, "WM3DSObjektSpeichernZV3", &F::ZuMenuebefehl, 1068},
    {1867, "WM3DSProjektSpeichernZV3HTML", &F::ZuMenuebefehl, 980},
    {1872, "WMNeuesProjektMitProjektassistent", &F::ZuMenuebefehl, 992},
    {1873, "WMGrundrissAssistent", &F::ZuMenuebefehl, 993},
    {2049, "WMWerkzeug", &F::WMWerkzeug, 0},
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
    {3072, "WMKeinTool", &F::WMKeinTool, 0},
    {3074, "WMWandTool", &F::WMFestesWerkzeug, 3},
    {3076, "WMFensterTool", &F::WMFestesWerkzeug, 4},
    {3078, "WMTuerenTool", &F::WMFestesWerkzeug, 6},
    {3080, "WMTreppenTool", &F::ZuMenuebefehl, 0},
    {3082, "WMStuetzenTool", &F::ZuMenuebefehl, 0},
    {3084, "WMKaminTool", &F::ZuMenuebefehl, 0},
    {3086, "WMDachTool", &F::WMFestesWerkzeug, 9},
    {3088, "WMHLTool", &F::WMFestesWerkzeug, 2},
    {3090, "WMTextTool", &F::ZuMenuebefehl, 0},
    {3092, "WMMassTool", &F::WMFestesWerkzeug, 11},
    {3094, "WMDeckenTool", &F::WMFestesWerkzeug, 14},
    {3097, "WMDeckenLochTool", &F::WMFestesWerkzeug, 15},
    {3099, "WMWandLochTool", &F::WMFestesWerkzeug, 16},
    {3101, "WMDachFensterTool", &F::WMFestesWerkzeug, 5},
    {3103, "WMTerrainTool", &F::WMFestesWerkzeug, 21},
    {3105, "WMTerrainBereichTool", &F::WMFestesWerkzeug, 22},
    {3107, "WMTerrainLochTool", &F::WMFestesWerkzeug, 23},
    {3109, "WMTerrainHoehenTool", &F::WMFestesWerkzeug, 24},
    {3113, "WMGaubenTool", &F::ZuMenuebefehl, 0},
    {3115, "WMSchnittTool", &F::WMFestesWerkzeug, 25},
    {3119, "WMUnterzugTool", &F::WMFestesWerkzeug, 17},
    {3121, "WMUeberzugTool", &F::WMFestesWerkzeug, 18},
    {3126, "WMVirtuelleWandTool", &F::WMFestesWerkzeug, 26},
    {3129, "WMPodestTool", &F::WMFestesWerkzeug, 28},
    {3133, "WMDachFensterPhotovoltaikTool", &F::WMFestesWerkzeug, 30},
    {3135, "WMDachFensterSolarThermieTool", &F::WMFestesWerkzeug, 31},
    {3137, "WMWandBearbeitenTool", &F::WMFestesWerkzeug, 32},
    {3139, "WMTerrainAssistentTool", &F::WMFestesWerkzeug, 33},
    {3141, "WMRaumplanungsTool", &F::WMFestesWerkzeug, 34},
    {3143, "WMMessTool", &F::WMFestesWerkzeug, 36},
    {3144, "WMMessToolEinstellungen", &F::ZuMenuebefehl, 3016},
    {3161, "WMBalkonTool", &F::WMFestesWerkzeug, 42},
    {3163, "WMHLRundTool", &F::WMFestesWerkzeug, 43},
    {3165, "WMTuerMakro", &F::WMFestesWerkzeug, 44},
    {3178, "WMHLRechteckTool", &F::WMFestesWerkzeug, 57},
    {3180, "WMHLEllipseTool", &F::WMFestesWerkzeug, 58},
    {3182, "WMGelaenderTool", &F::WMFestesWerkzeug, 59},
    {3186, "WMObjektEinfuegenTool", &F::WMFestesWerkzeug, 60},
    {3189, "WMWinkelMassTool", &F::WMFestesWerkzeug, 61},
    {3197, "WMBaugrubeTool", &F::WMFestesWerkzeug, 64},
    {3200, "WMEigenschaften2DHolenTool", &F::WMFestesWerkzeug, 65},
    {3204, "WMHKFKZusatzTool", &F::WMFestesWerkzeug, 70},
    {3205, "WMRKFKZusatzTool", &F::WMFestesWerkzeug, 71},
    {3208, "WMLinie2DTool", &F::WMFestesWerkzeug, 75},
    {3210, "WMRechteck2DTool", &F::WMFestesWerkzeug, 76},
    {3216, "WMKreis2DTool", &F::WMFestesWerkzeug, 79},
    {3220, "WMEllipse2DTool", &F::WMFestesWerkzeug, 81},
    {3226, "WMMSBalkenTool", &F::ZuMenuebefehl, 0},
    {3229, "WMPSPlugInTool", &F::ZuMenuebefehl, 3150},
    {3409, "WMRaumplanung", &F::WMRaumplanung, 0},
    {3410, "WMRaumEinstellungen", &F::ZuMenuebefehl, 1757},
    {3488, "WMPlanteileNumerischVerschieben", &F::WMPlanteilBefehl, 0},
    {3504, "WMSelektierteWandBearbeitenToolTrennen", &F::WMWandBearbeitenVariante, 0},
    {3505, "WMSelektierteWandBearbeitenToolMauernVereinigen", &F::WMWandBearbeitenVariante, 1},
    {3506, "WMSelektierteWandBearbeitenToolTrennenUndVerziehen", &F::WMWandBearbeitenVariante, 2},
    {3507, "WMSelektierteWandBearbeitenToolEndeBewegen", &F::WMWandBearbeitenVariante, 3},
    {3508, "WMSelektierteWandBearbeitenToolMauerVerlaengern", &F::WMWandBearbeitenVariante, 4},
    {3509, "WMSelektierteWandBearbeitenToolMauernTrimmen", &F::WMWandBearbeitenVariante, 5},
    {3510, "WMSelektierteWandBearbeitenToolMauernSchneiden", &F::WMWandBearbeitenVariante, 6},
    {3511, "WMSelektierteWandBearbeitenToolMauernUnterteilen", &F::WMWandBearbeitenVariante, 7},
    {3512, "WMSelektierteWandBearbeitenToolRichtungUmdrehen", &F::WMWandBearbeitenVariante, 8},
    {3513, "WMSelektierteWandBearbeitenToolKnotenpunkte", &F::WMWandBearbeitenVariante, 9},
    {3519, "WMSollKonstruktionsmodusAendern", &F::WMSollKonstruktionsmodusAendern, 0},
    {3536, "WMBalkonEinstellungen", &F::ZuMenuebefehl, 1243},
    {3545, "WMGelaenderEinstellungen", &F::ZuMenuebefehl, 3115},
    {3546, "WMObjektEinfuegenEinstellungen", &F::ZuMenuebefehl, 3118},
    {3551, "WMNumerischVerschiebenEinzeln", &F::WMPlanteilBefehl, 0},
    {4095, "WMNumerischRotierenEinzeln", &F::WMPlanteilBefehl, 1},
    {4096, "WMNumerischRotierenEinzelnRP", &F::WMPlanteilBefehl, 2},
    {4106, "WMPSPlugInEinstellungen", &F::ZuMenuebefehl, 3152},
    {4114, "WMProjektFuerLxtRSpeichern", &F::ZuMenuebefehl, 0},
    {4125, "WM3DSObjektSpeichernZV32D", &F::WMExportNr, 6},
    {4142, "WMPolygonpunkteBearbeiten", &F::WMPlanteilBefehl, 3},
    {4144, "WMPolygonpunkteLoeschen", &F::WMPlanteilBefehl, 4},
    {4147, "WMObjekteRotierenWerkzeug", &F::WMPlanteilBefehl, 5},
    {4148, "WMOrvanWebViewer", &F::ZuMenuebefehl, 3242},
    {4149, "WMObjekteRotierenUndVerschiebenWerkzeug", &F::WMPlanteilBefehl, 6},
    {4157, "WMProjektFuerSkribaxSpeichern", &F::ZuMenuebefehl, 0},
    {4170, "WMElemente2DEinstellungen", &F::ZuMenuebefehl, 3266},
    {4192, "WMMSBalkenEinstellungen", &F::ZuMenuebefehl, 3287},
    // The tools' right click posts the Escape command as this message, not as WM_COMMAND.
    {25089, "CMEscape", &F::ZuMenuebefehl, 513},
};

const tKnopfmeldung* Suchen(uint32_t meldung) {
  const auto* e = std::lower_bound(std::begin(kMeldungen), std::end(kMeldungen), meldung,
                                   [](const tKnopfmeldung& a, uint32_t b) { return a.Meldung < b; });
  return e != std::end(kMeldungen) && e->Meldung == meldung ? e : nullptr;
}

}  // namespace knopfmeldungen_intern

void tKVPFenster::Dispatch(uint32_t number, TMessage& msg) {
  if (number == kWMWerkzeugAuswaehlen) {
    if (AktuellesProjekt()) WerkzeugAuswaehlen(static_cast<int32_t>(msg.WParam));
    return;
  }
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
