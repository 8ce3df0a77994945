// Exports and printing of what a view shows, through the manager of the current view.
#include "MBManager.h"

#include "Ansichtsexporte.h"
#include "Druckwelt.h"
#include "ExtDC.h"
#include "Programmzustand.h"
#include "Weltobjekt.h"

#include <memory>

std::string tMBManager::LxtROrdner;
std::string tMBManager::LxtRUebergabe;

namespace mbexporte_intern {

// The program's folder (with its backslash), where the web viewer's files lie.
std::string Programmordner() {
  char pfad[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, pfad, MAX_PATH);
  std::string p = pfad;
  return p.substr(0, p.find_last_of('\\') + 1);
}

}  // namespace mbexporte_intern

bool tMBManager::HoleProjektObjInfo(tV3& mi, tV3& ma, tProjektObjInfo& info) {
  if (!GetMinMaxFuerAllesZeigen(mi, ma)) return false;
  info = tProjektObjInfo{};
  info.MinZ = mi.z;
  return true;
}

bool tMBManager::AlsOVOSpeichernEX(const tExportZiel* ziel, const void* optionen) {
  return ExporterLaufen(tExportArt::OVO, this, 0, optionen, ziel);
}

bool tMBManager::AlsZV3SpeichernEX(const tExportZiel* ziel, const void* optionen, int32_t nummer) {
  return ExporterLaufen(tExportArt::ZV3, this, nummer, optionen, ziel);
}

bool tMBManager::AlsZV3SpeichernHTMLEX(const tExportZiel* ziel, const void* optionen, int32_t nummer) {
  return ExporterLaufen(tExportArt::ZV3HTML, this, nummer, optionen, ziel, true);
}

bool tMBManager::AlsExeSpeichernEX(const tExportZiel* ziel, const void* optionen, int32_t nummer) {
  return ExporterLaufen(tExportArt::EXE, this, nummer, optionen, ziel, true);
}

bool tMBManager::AlsWebGLSpeichern(const tExportZiel* ziel) {
  if (ziel) return ExporterLaufen(tExportArt::ZV3, this, 0, nullptr, ziel);
  const tExportZiel eigenes{WebUebergabedatei(mbexporte_intern::Programmordner()), {0, 0, 1}};
  return ExporterLaufen(tExportArt::ZV3, this, 0, nullptr, &eigenes);
}

bool tMBManager::AlsZV3FuerLxtRSpeichern(const tExportZiel* ziel, const void* optionen, int32_t nummer) {
  if (!ExporterLaufen(tExportArt::FuerLxtR, this, nummer, optionen, ziel) || !LxtRAufrufbar()) return false;
  LxtRStarten(LxtROrdner, LxtRUebergabe);
  return true;
}

void tMBManager::BildDrucken(HDC drucker, bool nurGrundriss, bool weiss, int32_t aufloesung, const char* kopf,
                             float seiten) {
  (void)weiss;
  try {
    std::unique_ptr<tExtDC> dc(tExtDC::AusDC(drucker, false));
    if (!dc) return;
    std::unique_ptr<tDruckwelt> welt;
    HWND rahmen = Fenster && Fenster->WindowHandle ? GetParent(Fenster->WindowHandle) : nullptr;
    if (nurGrundriss || NurGrundriss())
      welt = std::make_unique<tGrundrissDruckwelt>(dc.get(), dieWelt, rahmen, (AnzeigeSchalter & 8) != 0,
                                                   (AnzeigeSchalter & 16) != 0, (AnzeigeSchalter & 32) != 0, kopf,
                                                   aufloesung, Druckauftrag);
    else
      welt = std::make_unique<t3DViewDruckwelt>(dc.get(), dieWelt, aufloesung, seiten, kopf, true, Druckauftrag);
    welt->Drucken(1171, 1170, rahmen);
  } catch (...) {
  }
  WeltAktualisieren();
  if (FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

bool tMBManager::ExportLaufen(int32_t art) {
  static const tExportArt kArten[] = {tExportArt::VRML, tExportArt::ART, tExportArt::DDDXF, tExportArt::TGF};
  if (art < 4 || art > 7) return false;
  return ExporterLaufen(kArten[art - 4], this, 0, nullptr, nullptr);
}
