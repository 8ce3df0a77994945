// The current printer, its queries with time-out and the paper of the plan format.
#include "Drucker.h"

#include <commdlg.h>
#include <winspool.h>

#include <cmath>
#include <cstring>
#include <mutex>

#include "Meldungen.h"

namespace drucker_intern {

// A printer's blocks as the common dialogs hand them: device mode and device names (global
// memory). One owner at a time; whoever replaces a block frees the old one.
struct tDruckerBloecke {
  HGLOBAL DevMode = nullptr;
  HGLOBAL DevNames = nullptr;
  void Freigeben() {
    if (DevMode) GlobalFree(DevMode);
    if (DevNames) GlobalFree(DevNames);
    DevMode = DevNames = nullptr;
  }
};

struct tZustand {
  std::mutex sperre;  // guards everything below against a late query thread
  tDruckerBloecke bloecke;
  bool standard = false;
  std::string treiber, geraet, port;
  bool verfuegbar = false;
  bool quer = false;
  int32_t exemplare = 1;
  // The pending query: its thread and number. A number that no longer matches when the thread
  // ends means nobody waits for its result any more: it is dropped.
  HANDLE thread = nullptr;
  uint32_t abfrage = 0;
  DWORD wartezeit = 10000;
};

tZustand& Zustand() {
  static tZustand z;
  return z;
}

tBlattformat gBlattformat;
int32_t gPapiertyp = 11;

// The names of a device-names block.
void NamenAusBlock(HGLOBAL devNames, bool& standard, std::string& treiber, std::string& geraet, std::string& port) {
  auto* dn = static_cast<DEVNAMES*>(GlobalLock(devNames));
  if (!dn) return;
  const SIZE_T groesse = GlobalSize(devNames);
  auto text = [&](WORD off) -> std::string {
    if (off >= groesse) return {};
    const char* t = reinterpret_cast<const char*>(dn) + off;
    return std::string(t, strnlen(t, groesse - off));
  };
  treiber = text(dn->wDriverOffset), geraet = text(dn->wDeviceOffset), port = text(dn->wOutputOffset);
  standard = (dn->wDefault & DN_DEFAULTPRN) != 0;
  GlobalUnlock(devNames);
}

// A device-names block for the three names; each cut to `laenge` characters when given.
HGLOBAL NamenBlock(const std::string& treiber, const std::string& geraet, const std::string& port, size_t laenge) {
  const std::string t = treiber.substr(0, laenge), g = geraet.substr(0, laenge), p = port.substr(0, laenge);
  const size_t n = sizeof(DEVNAMES) + t.size() + g.size() + p.size() + 3;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, n);
  auto* dn = block ? static_cast<DEVNAMES*>(GlobalLock(block)) : nullptr;
  if (!dn) return block;
  char* basis = reinterpret_cast<char*>(dn);
  WORD off = sizeof(DEVNAMES);
  for (auto [ziel, text] : {std::pair<WORD*, const std::string*>{&dn->wDriverOffset, &t}, {&dn->wDeviceOffset, &g},
                            {&dn->wOutputOffset, &p}}) {
    *ziel = off;
    std::memcpy(basis + off, text->c_str(), text->size() + 1);
    off = static_cast<WORD>(off + text->size() + 1);
  }
  GlobalUnlock(block);
  return block;
}

// A fresh device mode for the device: orientation flagged, portrait or landscape.
HGLOBAL FrischerDevMode(const std::string& geraet, bool quer) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
  auto* dm = block ? static_cast<DEVMODEA*>(GlobalLock(block)) : nullptr;
  if (!dm) return block;
  lstrcpynA(reinterpret_cast<char*>(dm->dmDeviceName), geraet.c_str(), CCHDEVICENAME);
  dm->dmSpecVersion = 0x400;
  dm->dmSize = sizeof(DEVMODEA);
  dm->dmFields = DM_ORIENTATION;
  dm->dmOrientation = quer ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  GlobalUnlock(block);
  return block;
}

// The driver's own device mode of the named printer; nil when the printer cannot be opened.
HGLOBAL TreiberDevMode(const std::string& geraet) {
  HANDLE drucker = nullptr;
  if (geraet.empty() || !OpenPrinterA(const_cast<char*>(geraet.c_str()), &drucker, nullptr)) return nullptr;
  HGLOBAL block = nullptr;
  const LONG n = DocumentPropertiesA(nullptr, drucker, const_cast<char*>(geraet.c_str()), nullptr, nullptr, 0);
  if (n > 0) block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(n));
  auto* dm = block ? static_cast<DEVMODEA*>(GlobalLock(block)) : nullptr;
  bool ok = dm && DocumentPropertiesA(nullptr, drucker, const_cast<char*>(geraet.c_str()), dm, nullptr, DM_OUT_BUFFER) == IDOK;
  if (dm) GlobalUnlock(block);
  ClosePrinter(drucker);
  if (!ok && block) {
    GlobalFree(block);
    block = nullptr;
  }
  return block;
}

// The default printer's blocks through the common dialog, without showing anything.
bool StandardAbfragen(tDruckerBloecke& ergebnis) {
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.Flags = PD_RETURNDEFAULT;
  if (!PrintDlgA(&pd)) return false;
  ergebnis.DevMode = pd.hDevMode, ergebnis.DevNames = pd.hDevNames;
  return pd.hDevNames != nullptr;
}

// Installs a query's result as the current printer, unless its query was given up meanwhile.
bool Uebernehmen(uint32_t nummer, tDruckerBloecke& neu) {
  tZustand& z = Zustand();
  std::lock_guard<std::mutex> halten(z.sperre);
  if (nummer != 0 && nummer != z.abfrage) {
    neu.Freigeben();
    return false;
  }
  z.bloecke.Freigeben();
  z.bloecke = neu;
  neu = {};
  if (z.bloecke.DevNames) NamenAusBlock(z.bloecke.DevNames, z.standard, z.treiber, z.geraet, z.port);
  return true;
}

struct tThreadAuftrag {
  uint32_t nummer;
};

DWORD WINAPI StandardThread(void* p) {
  const uint32_t nummer = static_cast<tThreadAuftrag*>(p)->nummer;
  delete static_cast<tThreadAuftrag*>(p);
  try {
    tDruckerBloecke neu;
    if (StandardAbfragen(neu)) Uebernehmen(nummer, neu);
  } catch (...) {
    // A query that fails leaves the printer as it was.
  }
  return 0;
}

void FormatAufDevMode(DEVMODEA& dm, const tBlattformat& f, bool nachArt);

}  // namespace drucker_intern

DWORD DruckdialogGroesse() { return sizeof(PRINTDLGA); }
void DruckerWartezeitSetzen(DWORD ms) { drucker_intern::Zustand().wartezeit = ms; }
tBlattformat& Blattformat() { return drucker_intern::gBlattformat; }
int32_t& Papiertyp() { return drucker_intern::gPapiertyp; }

void DruckerAbfrageAbwarten(bool warten) {
  drucker_intern::tZustand& z = drucker_intern::Zustand();
  HANDLE thread = nullptr;
  {
    std::lock_guard<std::mutex> halten(z.sperre);
    thread = z.thread;
    z.thread = nullptr;
  }
  if (!thread) return;
  if (warten) WaitForSingleObject(thread, z.wartezeit);
  {
    // Whatever the thread brings after this point is dropped.
    std::lock_guard<std::mutex> halten(z.sperre);
    ++z.abfrage;
  }
  CloseHandle(thread);
}

bool DruckerAbfrageStarten(bool standard, const char* treiber, const char* geraet, const char* port) {
  namespace di = drucker_intern;
  DruckerAbfrageAbwarten(true);
  di::tZustand& z = di::Zustand();
  const bool alleNamen = treiber && *treiber && geraet && *geraet && port && *port;
  if (standard || !alleNamen) {
    uint32_t nummer;
    {
      std::lock_guard<std::mutex> halten(z.sperre);
      nummer = ++z.abfrage;
    }
    auto* auftrag = new di::tThreadAuftrag{nummer};
    HANDLE t = CreateThread(nullptr, 0, di::StandardThread, auftrag, 0, nullptr);
    if (!t) {
      delete auftrag;
      di::tDruckerBloecke neu;
      return di::StandardAbfragen(neu) && di::Uebernehmen(0, neu);
    }
    std::lock_guard<std::mutex> halten(z.sperre);
    z.thread = t;
    return true;
  }
  di::tDruckerBloecke neu;
  neu.DevNames = di::NamenBlock(treiber, geraet, port, 32);
  neu.DevMode = di::FrischerDevMode(geraet, z.quer);
  return di::Uebernehmen(0, neu);
}

bool DruckerAbfrageMitFormatStarten(bool standard, bool quer, const char* treiber, const char* geraet,
                                    const char* port) {
  namespace di = drucker_intern;
  const bool alleNamen = treiber && *treiber && geraet && *geraet && port && *port;
  if (standard || !alleNamen) return DruckerAbfrageStarten(standard, treiber, geraet, port);
  DruckerAbfrageAbwarten(true);
  // The driver's device mode adapted to the plan format: a printer that cannot be opened
  // changes nothing.
  di::tDruckerBloecke neu;
  neu.DevMode = di::TreiberDevMode(geraet);
  if (!neu.DevMode) return false;
  if (auto* dm = static_cast<DEVMODEA*>(GlobalLock(neu.DevMode))) {
    di::FormatAufDevMode(*dm, di::gBlattformat, true);
    dm->dmOrientation = quer ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    GlobalUnlock(neu.DevMode);
  }
  neu.DevNames = di::NamenBlock(treiber, geraet, port, std::string::npos);
  di::Zustand().quer = quer;
  return di::Uebernehmen(0, neu);
}

bool DruckerNamenHolen(bool& standard, std::string& treiber, std::string& geraet, std::string& port) {
  DruckerAbfrageAbwarten(true);
  drucker_intern::tZustand& z = drucker_intern::Zustand();
  std::lock_guard<std::mutex> halten(z.sperre);
  standard = z.standard, treiber = z.treiber, geraet = z.geraet, port = z.port;
  return !treiber.empty() && !geraet.empty() && !port.empty();
}

bool DruckerInstalliert() {
  char liste[4096] = {};
  const DWORD n = GetProfileStringA("devices", nullptr, "", liste, sizeof liste);
  return n >= 4 && liste[0] != 0;
}

bool DruckerVorhanden() {
  DruckerAbfrageAbwarten(true);
  drucker_intern::tZustand& z = drucker_intern::Zustand();
  std::string geraet;
  {
    std::lock_guard<std::mutex> halten(z.sperre);
    // The default flag counts only for a default printer actually found.
    if (z.standard && z.bloecke.DevNames) return true;
    geraet = z.geraet;
  }
  if (geraet.empty()) return false;
  char eintrag[256] = {};
  return GetProfileStringA("devices", geraet.c_str(), "", eintrag, sizeof eintrag) > 0;
}

bool DruckerPruefen() {
  drucker_intern::tZustand& z = drucker_intern::Zustand();
  if (!DruckerInstalliert()) {
    z.verfuegbar = false;
    return false;
  }
  if (z.verfuegbar && DruckerVorhanden()) return true;
  bool standard;
  std::string treiber, geraet, port;
  if (DruckerNamenHolen(standard, treiber, geraet, port))
    DruckerAbfrageMitFormatStarten(standard, z.quer, treiber.c_str(), geraet.c_str(), port.c_str());
  else
    DruckerAbfrageStarten(true, nullptr, nullptr, nullptr);
  z.verfuegbar = DruckerVorhanden();
  return z.verfuegbar;
}

HDC DruckerDCErzeugen() {
  if (!DruckerPruefen()) return nullptr;
  drucker_intern::tZustand& z = drucker_intern::Zustand();
  std::lock_guard<std::mutex> halten(z.sperre);
  if (!z.bloecke.DevMode) z.bloecke.DevMode = drucker_intern::FrischerDevMode(z.geraet, z.quer);
  auto* dm = z.bloecke.DevMode ? static_cast<DEVMODEA*>(GlobalLock(z.bloecke.DevMode)) : nullptr;
  HDC dc = CreateDCA(z.treiber.c_str(), z.geraet.c_str(), z.port.c_str(), dm);
  if (dm) GlobalUnlock(z.bloecke.DevMode);
  return dc;
}

bool PapierformatHolen(double& breite, double& hoehe) {
  HDC dc = DruckerDCErzeugen();
  if (!dc) {
    breite = 0.21, hoehe = 0.297;
    return false;
  }
  breite = GetDeviceCaps(dc, HORZSIZE) * 0.001, hoehe = GetDeviceCaps(dc, VERTSIZE) * 0.001;
  DeleteDC(dc);
  return true;
}

bool DruckRaenderHolen(double& links, double& rechts, double& oben, double& unten) {
  links = rechts = oben = unten = 0;
  HDC dc = DruckerDCErzeugen();
  if (!dc) return false;
  const double ax = GetDeviceCaps(dc, LOGPIXELSX), ay = GetDeviceCaps(dc, LOGPIXELSY);
  if (ax > 0 && ay > 0) {
    links = GetDeviceCaps(dc, PHYSICALOFFSETX) / ax * 2.54;
    rechts = (GetDeviceCaps(dc, PHYSICALWIDTH) - GetDeviceCaps(dc, HORZRES)) / ax * 2.54 - links;
    oben = GetDeviceCaps(dc, PHYSICALOFFSETY) / ay * 2.54;
    unten = (GetDeviceCaps(dc, PHYSICALHEIGHT) - GetDeviceCaps(dc, VERTRES)) / ay * 2.54 - oben;
  }
  DeleteDC(dc);
  return true;
}

int32_t DruckExemplareSetzen(int32_t exemplare) {
  drucker_intern::tZustand& z = drucker_intern::Zustand();
  std::lock_guard<std::mutex> halten(z.sperre);
  const int32_t alt = z.exemplare;
  z.exemplare = exemplare;
  if (auto* dm = z.bloecke.DevMode ? static_cast<DEVMODEA*>(GlobalLock(z.bloecke.DevMode)) : nullptr) {
    dm->dmCopies = static_cast<short>(exemplare);
    dm->dmFields |= DM_COPIES;
    GlobalUnlock(z.bloecke.DevMode);
  } else {
    z.exemplare = 1;
  }
  return alt;
}

bool DruckQuerformat() { return drucker_intern::Zustand().quer; }

const char* Blattname(int32_t art) {
  static const char* const kNamen[5] = {"A4", "A3", "A2", "A1", "A0"};
  return art >= 0 && art <= 9 ? kNamen[art / 2] : "";
}

bool PapierNummerSuchen(const std::vector<WORD>& codes, const std::vector<std::string>& namen, int32_t papiertyp,
                        WORD& code) {
  const std::string blatt = Blattname(papiertyp);
  if (blatt.empty() || codes.size() != namen.size()) return false;
  for (size_t i = 0; i < namen.size(); ++i)
    if (namen[i].find(blatt) != std::string::npos) {
      code = codes[i];
      return true;
    }
  return false;
}

void BlattformatAusPapier(const DEVMODEA& dm) {
  tBlattformat& f = drucker_intern::gBlattformat;
  const bool quer = dm.dmOrientation == DMORIENT_LANDSCAPE;
  drucker_intern::Zustand().quer = quer;
  auto setze = [&](int32_t art, double b, double h) {
    const int32_t neu = art + (quer ? 1 : 0);
    drucker_intern::gPapiertyp = neu;
    if (f.Art == 10) return;  // a format taken from a special paper stays; only the paper type follows
    f.Art = neu;
    f.Breite = quer ? h : b, f.Hoehe = quer ? b : h;
  };
  switch (dm.dmPaperSize) {
    case DMPAPER_A4: setze(0, 0.21, 0.297); break;
    case DMPAPER_A3: setze(2, 0.297, 0.42); break;
    case DMPAPER_A2: setze(4, 0.42, 0.594); break;
    case 120: case 172: setze(8, 0.841, 1.189); break;
    case 121: case 173: setze(6, 0.594, 0.841); break;
    case kPapierBenutzer: break;
    case 0:
      // A paper without a code is taken as an A1-sized user paper.
      drucker_intern::gPapiertyp = quer ? 7 : 6;
      if (f.Art != 10) f = {quer ? 7 : 6, quer ? 0.841 : 0.594, quer ? 0.594 : 0.841};
      break;
    default:
      drucker_intern::gPapiertyp = 10;
      f.Art = 10;
      break;
  }
}

namespace drucker_intern {

void FormatAufDevMode(DEVMODEA& dm, const tBlattformat& f, bool nachArt) {
  const int32_t art = nachArt ? f.Art : gPapiertyp;
  dm.dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
  dm.dmFields &= ~static_cast<DWORD>(DM_PAPERLENGTH | DM_PAPERWIDTH);
  auto benutzer = [&dm](short breite, short laenge) {
    dm.dmPaperSize = kPapierBenutzer;
    dm.dmFields = (dm.dmFields & ~static_cast<DWORD>(DM_PAPERSIZE)) | DM_PAPERLENGTH | DM_PAPERWIDTH;
    dm.dmPaperWidth = breite, dm.dmPaperLength = laenge;
  };
  if (art >= 0 && art <= 9) dm.dmOrientation = art % 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  switch (art) {
    case 0: case 1: dm.dmPaperSize = DMPAPER_A4; break;
    case 2: case 3: dm.dmPaperSize = DMPAPER_A3; break;
    case 4: case 5: dm.dmPaperSize = DMPAPER_A2; break;
    case 6: case 7: benutzer(5940, 8410); break;
    case 8: case 9: benutzer(8410, 11890); break;
    case 11:
      benutzer(static_cast<short>(f.Breite * 10000), static_cast<short>(f.Hoehe * 10000));
      dm.dmOrientation = f.Breite <= f.Hoehe ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
      break;
    default: break;  // kind 10 keeps its paper
  }
}

}  // namespace drucker_intern

void DevModeFuerBlattformat(DEVMODEA& dm, const tBlattformat& format) {
  drucker_intern::FormatAufDevMode(dm, format, false);
}

bool DruckerEinrichten(bool nurEinrichten) {
  DruckerAbfrageAbwarten(true);
  if (!DruckerPruefen()) {
    Fehlermeldung("Es ist kein Drucker installiert.");
    return false;
  }
  drucker_intern::tZustand& z = drucker_intern::Zustand();
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.Flags = PD_USEDEVMODECOPIESANDCOLLATE | PD_NOWARNING | PD_NOPAGENUMS | PD_NOSELECTION |
             (nurEinrichten ? PD_PRINTSETUP : 0);
  {
    std::lock_guard<std::mutex> halten(z.sperre);
    pd.hDevMode = z.bloecke.DevMode, pd.hDevNames = z.bloecke.DevNames;
    z.bloecke = {};
  }
  const bool angenommen = PrintDlgA(&pd) != FALSE;
  drucker_intern::tDruckerBloecke neu{pd.hDevMode, pd.hDevNames};
  drucker_intern::Uebernehmen(0, neu);
  if (angenommen) {
    std::lock_guard<std::mutex> halten(z.sperre);
    if (auto* dm = z.bloecke.DevMode ? static_cast<DEVMODEA*>(GlobalLock(z.bloecke.DevMode)) : nullptr) {
      z.quer = dm->dmOrientation == DMORIENT_LANDSCAPE;
      GlobalUnlock(z.bloecke.DevMode);
    }
  }
  z.verfuegbar = DruckerVorhanden();
  return angenommen;
}

bool PDFDruckerEinrichten(bool nurEinrichten) {
  (void)nurEinrichten;
  DruckerAbfrageAbwarten(true);
  static const char kGeraet[] = "Orvan PDF-Export";
  HANDLE drucker = nullptr;
  if (!OpenPrinterA(const_cast<char*>(kGeraet), &drucker, nullptr)) {
    Fehlermeldung("Der Drucker \"Orvan PDF-Export\" ist nicht installiert.");
    return false;
  }
  ClosePrinter(drucker);
  drucker_intern::tDruckerBloecke neu;
  neu.DevNames = drucker_intern::NamenBlock("winspool", kGeraet, "PDFPORT1", std::string::npos);
  neu.DevMode = drucker_intern::TreiberDevMode(kGeraet);
  if (auto* dm = neu.DevMode ? static_cast<DEVMODEA*>(GlobalLock(neu.DevMode)) : nullptr) {
    const tBlattformat& f = drucker_intern::gBlattformat;
    const bool quer = f.Art >= 0 && f.Art <= 9 ? f.Art % 2 == 1 : f.Breite > f.Hoehe;
    dm->dmOrientation = quer ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    dm->dmPaperSize = kPapierBenutzer;
    dm->dmPaperLength = static_cast<short>(std::lround((quer ? f.Breite : f.Hoehe) * 10000 * 1.1));
    dm->dmPaperWidth = static_cast<short>(std::lround((quer ? f.Hoehe : f.Breite) * 10000 * 1.167));
    dm->dmFields = (dm->dmFields & ~static_cast<DWORD>(DM_PAPERSIZE)) | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_ORIENTATION;
    GlobalUnlock(neu.DevMode);
  }
  drucker_intern::Uebernehmen(0, neu);
  drucker_intern::Zustand().verfuegbar = DruckerVorhanden();
  return true;
}

void WinIniGeaendert(const char* abschnitt) {
  if (!abschnitt || !*abschnitt || lstrcmpiA(abschnitt, "devices") == 0) DruckerPruefen();
}

void DruckerBeenden() {
  drucker_intern::tZustand& z = drucker_intern::Zustand();
  DruckerAbfrageAbwarten(false);  // a pending query is not waited for; its result is dropped
  std::lock_guard<std::mutex> halten(z.sperre);
  z.bloecke.Freigeben();
  z.treiber.clear(), z.geraet.clear(), z.port.clear();
  z.standard = z.verfuegbar = false;
}
