// The plan view's exports: metafiles, bitmaps and the preview DIB, each painted with the plan's
// own layers into another context on a copy of the view's world sized for the target.
#include "Planansicht.h"

#include <commdlg.h>

#include "DIB.h"
#include "ExtDC.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Perspektivbilder.h"
#include "ResTexte.h"
#include "Texte.h"
#include "Weltbetrachter.h"
#include "Zahlen.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

tV2 tkv2DMBManager::MarkierterBereich[4];

namespace planexporte_intern {

constexpr int32_t kMetadateiOeffnen = 1155, kMetadateiSchliessen = 1156, kBildSpeicher = 1157, kBildSchreiben = 1158;
constexpr int32_t kEMFFilter = 4374, kEMFErweiterung = 4373, kBildFilter = 4393, kBildErweiterung = 4375,
                  kBildTitel = 4372;

std::string DialogStandard(HWND besitzer, const char* filter, const char* erweiterung, const char* titel,
                           int32_t& typ) {
  // The resource filters separate their parts with '|'; the dialog wants zeros.
  std::string f = filter ? filter : "";
  std::replace(f.begin(), f.end(), '|', '\0');
  f.push_back('\0');
  char pfad[MAX_PATH] = {};
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = besitzer;
  ofn.lpstrFilter = f.c_str();
  ofn.nFilterIndex = static_cast<DWORD>(typ);
  ofn.lpstrFile = pfad;
  ofn.nMaxFile = sizeof pfad;
  ofn.lpstrDefExt = erweiterung;
  ofn.lpstrTitle = titel;
  ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  if (!GetSaveFileNameA(&ofn)) return {};
  typ = static_cast<int32_t>(ofn.nFilterIndex);
  return pfad;
}

tExportdateiWahl g_wahl = &DialogStandard;

std::string LadeString(int32_t id) {
  const char* t = ResText(id);
  return t ? t : "";
}

void Melden(int32_t id, const std::string& datei) {
  const tFmtArg a[1] = {tFmtArg(datei.c_str())};
  FehlermeldungFmt(id, a, 1);
}

// The window's client rectangle, or an empty one without a window.
RECT Klientrechteck(TWindow* fenster) {
  RECT r{};
  if (fenster && fenster->WindowHandle) GetClientRect(fenster->WindowHandle, &r);
  return r;
}

// Set-up of a context that records for a file: plain pixels, copy pen, winding fills.
void DCFuerDatei(tExtDC* dc, int mapmodus) {
  dc->SetMapMode(mapmodus);
  dc->SetViewportOrgEx(0, 0, nullptr);
  dc->SetWindowOrgEx(0, 0, nullptr);
  dc->SetViewportExtEx(1, 1, nullptr);
  dc->SetWindowExtEx(1, 1, nullptr);
  dc->SetROP2(R2_COPYPEN);
  dc->SetPolyFillMode(WINDING);
}

}  // namespace planexporte_intern

tExportdateiWahl ExportdateiWahl() { return planexporte_intern::g_wahl; }

tExportdateiWahl ExportdateiWahlSetzen(tExportdateiWahl wahl) {
  tExportdateiWahl alt = planexporte_intern::g_wahl;
  planexporte_intern::g_wahl = wahl ? wahl : &planexporte_intern::DialogStandard;
  return alt;
}

int32_t BildseiteBegrenzen(int32_t seite, int32_t supersampling) {
  const int32_t s = std::max(1, supersampling);
  return std::clamp(seite, 16, 8192 / s);
}

int32_t GdiPlusBreite(int32_t breite) { return breite - breite % 4; }

void tkv2DMBManager::DCInitialisierenEMF(tExtDC* dc) { planexporte_intern::DCFuerDatei(dc, MM_ANISOTROPIC); }

teineGanzeWelt* tkv2DMBManager::ErzeugeMetaWelt(const RECT& rechteck, bool rechteckNutzen, float massstab) {
  if (!dieWelt) return nullptr;
  const RECT r = rechteckNutzen ? rechteck : planexporte_intern::Klientrechteck(Fenster);
  const int32_t breite = RundeBegrenzt(static_cast<float>(r.right - r.left) * massstab);
  const int32_t hoehe = RundeBegrenzt(static_cast<float>(r.bottom - r.top) * massstab);
  return dieWelt->KopieMitGroesse(breite, hoehe);
}

bool tkv2DMBManager::AlsEnhancedMetafileSpeichern(const std::string& datei, bool markiert) {
  using namespace planexporte_intern;
  HWND fenster = Fenster ? Fenster->WindowHandle : nullptr;
  if (!fenster || !dieWelt) return false;
  RECT ziel = Klientrechteck(Fenster);
  if (markiert) ziel = EckenBildRechteck(MarkierterBereich, dieWelt->Planabbildung);
  HDC fensterDC = GetDC(fenster);
  HDC meta = CreateEnhMetaFileA(fensterDC, datei.c_str(), nullptr, nullptr);
  bool ok = false;
  if (!meta) {
    Melden(kMetadateiOeffnen, datei);
  } else {
    const RECT groesse{0, 0, ziel.right - ziel.left, ziel.bottom - ziel.top};
    if (std::unique_ptr<teineGanzeWelt> welt{ErzeugeMetaWelt(groesse, true, 1)}) {
      std::unique_ptr<tExtDC> dc{tExtDC::AusDC(meta, false)};
      DCInitialisierenEMF(dc.get());
      PaintGeschuetzt(dc.get(), groesse, true, false, welt.get());
      ok = true;
    }
    HENHMETAFILE h = CloseEnhMetaFile(meta);
    if (!h) {
      Melden(kMetadateiSchliessen, datei);
      ok = false;
    } else {
      DeleteEnhMetaFile(h);
    }
    // A metafile that could not be drawn is no picture of the plan.
    if (!ok) DeleteFileA(datei.c_str());
  }
  ReleaseDC(fenster, fensterDC);
  return ok;
}

bool tkv2DMBManager::AlsWMFSpeichern(const std::string& datei) {
  using namespace planexporte_intern;
  if (!Fenster || !Fenster->WindowHandle || !dieWelt) return false;
  // The file is made first, so that its short name exists to record on.
  HANDLE h = CreateFileA(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    Melden(kMetadateiOeffnen, datei);
    return false;
  }
  CloseHandle(h);
  char kurz[524] = {};
  const DWORD n = GetShortPathNameA(datei.c_str(), kurz, sizeof kurz);
  const std::string name = (n > 0 && n < sizeof kurz) ? std::string(kurz) : datei;
  HDC meta = CreateMetaFileA(name.c_str());
  if (!meta) {
    Melden(kMetadateiOeffnen, datei);
    return false;
  }
  const RECT ziel = Klientrechteck(Fenster);
  bool ok = false;
  if (std::unique_ptr<teineGanzeWelt> welt{ErzeugeMetaWelt(ziel, false, 1)}) {
    std::unique_ptr<tExtDC> dc{tExtDC::AusDC(meta, false)};
    DCFuerDatei(dc.get(), MM_TEXT);
    dc->SetBkMode(TRANSPARENT);
    dc->SetBkColor(RGB(255, 255, 255));
    PaintGeschuetzt(dc.get(), ziel, true, false, welt.get());
    ok = true;
  }
  HMETAFILE mf = CloseMetaFile(meta);
  if (!mf) {
    Melden(kMetadateiSchliessen, datei);
    ok = false;
  } else {
    DeleteMetaFile(mf);
  }
  return ok;
}

bool tkv2DMBManager::AlsBitmapSpeichern(const std::string& datei, int32_t typ) {
  using namespace planexporte_intern;
  if (!Fenster || !Fenster->WindowHandle) return false;
  const RECT r = Klientrechteck(Fenster);
  HDC bildschirm = GetDC(nullptr);
  HDC speicher = CreateCompatibleDC(bildschirm);
  HBITMAP bitmap = CreateCompatibleBitmap(bildschirm, r.right, r.bottom);
  ReleaseDC(nullptr, bildschirm);
  bool ok = false;
  if (!speicher || !bitmap) {
    Melden(kBildSpeicher, datei);
  } else {
    HGDIOBJ alt = SelectObject(speicher, bitmap);
    {
      std::unique_ptr<tExtDC> dc{tExtDC::AusDC(speicher, false)};
      DCInitialisierenEMF(dc.get());
      PaintGeschuetzt(dc.get(), r, false, true, dieWelt);
    }
    SelectObject(speicher, alt);
    ok = typ == 2 ? BitmapAlsJpegSpeichern(speicher, bitmap, datei.c_str(), 100, false)
                  : BitmapAls8BitDIBSpeichern(speicher, bitmap, datei.c_str());
    if (!ok) Melden(kBildSchreiben, datei);
  }
  if (bitmap) DeleteObject(bitmap);
  if (speicher) DeleteDC(speicher);
  return ok;
}

bool tkv2DMBManager::BildNachTypSpeichern(const std::string& datei, int32_t typ, bool vektor) {
  switch (typ) {
    case 1: case 2: return AlsBitmapSpeichern(datei, typ);
    case 3: return AlsWMFSpeichern(datei);
    case 4: return AlsEnhancedMetafileSpeichern(datei, false);
    default: return vektor ? AlsWMFSpeichern(datei) : AlsBitmapSpeichern(datei, 1);
  }
}

bool tkv2DMBManager::BildSpeichern(bool vektor) {
  using namespace planexporte_intern;
  int32_t typ = vektor ? 4 : 1;
  const std::string datei = g_wahl(Fenster ? Fenster->WindowHandle : nullptr, LadeString(kBildFilter).c_str(),
                                   LadeString(kBildErweiterung).c_str(), LadeString(kBildTitel).c_str(), typ);
  if (datei.empty()) return false;
  return BildNachTypSpeichern(datei, typ, vektor);
}

std::vector<kviobjtyp*> tkv2DMBManager::Szene3D() {
  std::vector<kviobjtyp*> szene;
  for (tkvEinGeschoss* g : GezeigteGeschosse())
    if (g && g->dieMauerliste) g->dieMauerliste->Instanzen3D(szene);
  return szene;
}

bool tkv2DMBManager::BildSpeichernEx(bool fenstergroesse, int32_t supersampling, int32_t breite, int32_t hoehe) {
  using namespace planexporte_intern;
  int32_t typ = 1;
  const std::string datei = g_wahl(Fenster ? Fenster->WindowHandle : nullptr, LadeString(kBildFilter).c_str(),
                                   LadeString(kBildErweiterung).c_str(), LadeString(kBildTitel).c_str(), typ);
  bool ok = false;
  char ordner[MAX_PATH] = {}, temp[MAX_PATH] = {};
  // The picture is made in a file of its own in the temporary folder, never in the program's
  // folder, which may be shared or read-only; the chosen file is only replaced by a whole one.
  if (!datei.empty() && dieWelt && GetTempPathA(MAX_PATH, ordner) && GetTempFileNameA(ordner, "ovb", 0, temp)) {
    const int32_t format = typ == 2 ? 2 : 1, faktor = std::max(1, supersampling);
    const RECT c = Fenster ? Klientrechteck(Fenster) : RECT{0, 0, 0, 0};
    const tBildgroesse g = BildgroesseBegrenzen(fenstergroesse, c.right, c.bottom, breite, hoehe, faktor);
    std::vector<uint32_t> pixel;
    ok = SzeneRendern(*dieWelt, Szene3D(), g.Breite, g.Hoehe, faktor, pixel) &&
         BildSchreiben(temp, format, pixel, g.Breite, g.Hoehe) &&
         MoveFileExA(temp, datei.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
    DeleteFileA(temp);
  }
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return ok;
}

bool tkv2DMBManager::AlsEMFExportieren(const std::string& vorgabe) {
  using namespace planexporte_intern;
  int32_t typ = 1;
  (void)vorgabe;
  const std::string datei = g_wahl(Fenster ? Fenster->WindowHandle : nullptr, LadeString(kEMFFilter).c_str(),
                                   LadeString(kEMFErweiterung).c_str(), nullptr, typ);
  if (datei.empty()) return false;
  BlattZeigen();
  return AlsEnhancedMetafileSpeichern(datei, false);
}

bool tkv2DMBManager::HolePreviewDIB(HGLOBAL& dib, int32_t breite, int32_t hoehe) {
  dib = nullptr;
  if (!Fenster || !Fenster->WindowHandle || breite <= 0 || hoehe <= 0) return false;
  std::unique_ptr<teineGanzeWelt> welt{dieWelt ? dieWelt->KopieMitGroesse(breite, hoehe) : nullptr};
  if (!welt) return false;
  HDC bildschirm = GetDC(nullptr);
  HDC speicher = CreateCompatibleDC(bildschirm);
  HBITMAP bitmap = CreateCompatibleBitmap(bildschirm, breite, hoehe);
  ReleaseDC(nullptr, bildschirm);
  BITMAPINFOHEADER* gepackt = nullptr;
  if (speicher && bitmap) {
    HGDIOBJ alt = SelectObject(speicher, bitmap);
    {
      std::unique_ptr<tExtDC> dc{tExtDC::AusDC(speicher, false)};
      DCInitialisierenEMF(dc.get());
      PaintGeschuetzt(dc.get(), {0, 0, breite, hoehe}, false, true, welt.get());
    }
    SelectObject(speicher, alt);
    if (!BitmapAlsDIB(speicher, bitmap, 8, gepackt)) gepackt = nullptr;
  }
  if (bitmap) DeleteObject(bitmap);
  if (speicher) DeleteDC(speicher);
  if (!gepackt) return false;
  dib = GlobalHandle(gepackt);
  return dib != nullptr;
}
