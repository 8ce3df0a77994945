// Menu items the main window builds at run time: the export popups of the construction and
// design menus, and the PDF entries when the PDF printer is installed.
#include "Hauptfenster.h"
#include "Texte.h"

#include <commdlg.h>
#include <shlobj.h>
#include <winspool.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kExportItem = 848;
constexpr UINT kErsteExportId = 849;
constexpr UINT kErsteExport3DId = 881;
constexpr int kEigeneFormate = 13;
constexpr int kEigenesFormat3D = 8;
constexpr int kErsterName = 16816;

std::string Eintrag(const char* name) { return std::string("&") + (name ? name : ""); }

}  // namespace

void ExportbibliothekAnbindungSetzen(tExportGetInfos getInfos) {
  tExportBibliothek b;
  b.GetInfos = getInfos;
  ExportBibliothekSetzen(b);
}

bool ExportMenueFuellen(HMENU menu, UINT item, UINT ersteId, bool dreiD) {
  const int32_t anzahl = ExportFormatAnzahl();
  if (!menu || anzahl <= 0) return false;
  HMENU popup = CreatePopupMenu();
  if (!popup) {
    EnableMenuItem(menu, item, MF_BYCOMMAND | MF_GRAYED);
    return false;
  }
  for (int i = 0; i < kEigeneFormate; ++i) {
    if (dreiD && i != kEigenesFormat3D) continue;
    const char* name = ResText(static_cast<UINT>(kErsterName + i));
    AppendMenuA(popup, MF_STRING, ersteId + i, Eintrag(name).c_str());
  }
  // The plan menu leaves out the library's first format; the 3D menu its folder formats.
  for (int32_t j = dreiD ? 0 : 1; j < anzahl; ++j) {
    tExportFormatInfo f{};
    if (!ExportFormatInfoHolen(j, f) || (dreiD && f.Ordner)) continue;
    AppendMenuA(popup, MF_STRING, ersteId + kEigeneFormate + static_cast<UINT>(j), Eintrag(f.Name).c_str());
  }
  MENUITEMINFOA alt{};
  alt.cbSize = sizeof alt;
  alt.fMask = MIIM_SUBMENU;
  GetMenuItemInfoA(menu, item, FALSE, &alt);
  MENUITEMINFOA mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_SUBMENU;
  mi.hSubMenu = popup;
  if (!SetMenuItemInfoA(menu, item, FALSE, &mi)) {
    DestroyMenu(popup);
    EnableMenuItem(menu, item, MF_BYCOMMAND | MF_GRAYED);
    return false;
  }
  // A refresh replaces the popup of the last one.
  if (alt.hSubMenu) DestroyMenu(alt.hSubMenu);
  return true;
}

// The target of a library export: a folder for folder formats, else a file of the format's kind.
std::string ExportZielWaehlen(const tExportFormatInfo& f, const char* vorschlag) {
  char name[MAX_PATH] = {};
  if (f.Ordner) {
    BROWSEINFOA bi{};
    bi.lpszTitle = ResText(4371);
    bi.ulFlags = BIF_RETURNONLYFSDIRS;
    LPITEMIDLIST id = SHBrowseForFolderA(&bi);
    if (!id) return {};
    const bool ok = SHGetPathFromIDListA(id, name);
    CoTaskMemFree(id);
    return ok ? name : std::string();
  }
  // The filter's last character separates its parts.
  std::string filter = f.Filter ? f.Filter : "";
  if (!filter.empty()) {
    const char trenner = filter.back();
    for (char& c : filter)
      if (c == trenner) c = '\0';
  }
  filter.push_back('\0');
  if (vorschlag) lstrcpynA(name, vorschlag, MAX_PATH);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.lpstrFilter = filter.size() > 1 ? filter.c_str() : nullptr;
  ofn.lpstrFile = name;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrDefExt = f.Endung;
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  return GetSaveFileNameA(&ofn) ? name : std::string();
}

bool tKVPBasisFenster::PlanExportieren(int32_t index) {
  ExportZielWahlSetzen(&ExportZielWaehlen);
  // The proposal is the project's name when it has a file.
  const std::string vorschlag = ProjektDateiname.empty() ? std::string() : ProjektAnzeigename();
  return PlanMitBibliothekExportieren(index, nullptr, vorschlag.empty() ? nullptr : vorschlag.c_str());
}

void tKVPBasisFenster::ExportmenueAktualisieren() {
  ExportMenueFuellen(Modusmenues[0], kExportItem, kErsteExportId, false);
  ExportMenueFuellen(Modusmenues[1], kExportItem, kErsteExport3DId, true);
}

bool PDFDruckerInstalliert() {
  DWORD noetig = 0, anzahl = 0;
  EnumPrinterDriversA(nullptr, nullptr, 1, nullptr, 0, &noetig, &anzahl);
  if (noetig == 0) return false;
  std::vector<BYTE> puffer(noetig);
  if (!EnumPrinterDriversA(nullptr, nullptr, 1, puffer.data(), noetig, &noetig, &anzahl)) return false;
  const auto* treiber = reinterpret_cast<const DRIVER_INFO_1A*>(puffer.data());
  for (DWORD i = 0; i < anzahl; ++i)
    if (treiber[i].pName && std::string(treiber[i].pName) == "BroadGun pdfMachine") return true;
  return false;
}

bool BroadGunMenuEinfuegen(HMENU menu) {
  if (!menu || GetMenuState(menu, 1052, MF_BYCOMMAND) == static_cast<UINT>(-1)) return false;
  // The texts are copied: the resource text buffer serves the next call too.
  const char* t = ResText(4696);
  const std::string exportText = t ? t : "PDF-Export...";
  t = ResText(4697);
  const std::string einrichtenText = t ? t : "PDF-Export einrichten...";
  InsertMenuA(menu, 1052, MF_BYCOMMAND | MF_STRING, 3132, exportText.c_str());
  InsertMenuA(menu, 1052, MF_BYCOMMAND | MF_STRING, 3133, einrichtenText.c_str());
  InsertMenuA(menu, 1052, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
  return true;
}
