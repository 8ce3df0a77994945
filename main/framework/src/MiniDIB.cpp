// The catalogue picture of a view: a 64 x 64 picture of what the view shows, written with the
// catalogue name into a ".dir" file that names a catalogue folder.
#include "kvMDIFenster.h"

#include <commdlg.h>

#include "FwMeldungen.h"
#include "OwlDialog.h"
#include "kvdraw.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kKatalognameDialog = 4426;
constexpr int kKatalognameFeld = 512;
constexpr int kKatalognameLaenge = 523;
constexpr const char* kSchreibfehler = "Die Datei %s konnte nicht geschrieben werden!";

std::string VerzeichnisDialogStandard(HWND besitzer) {
  char pfad[MAX_PATH] = "#";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = besitzer;
  ofn.lpstrFile = pfad;
  ofn.nMaxFile = sizeof pfad;
  ofn.lpstrTitle = "Verzeichnis";
  ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
  return GetSaveFileNameA(&ofn) ? std::string(pfad) : std::string();
}

tVerzeichnisWahl g_verzeichnisWahl = &VerzeichnisDialogStandard;

// The name dialog: one edit line of at most 523 characters.
class tdlgMiniDIB : public TDialog {
 public:
  explicit tdlgMiniDIB(TWindowsObject* parent) : TDialog(parent, MAKEINTRESOURCEA(kKatalognameDialog)) {}
  std::string Name;

  void SetupWindow() override {
    TDialog::SetupWindow();
    SendDlgItemMsg(kKatalognameFeld, EM_LIMITTEXT, kKatalognameLaenge, 0);
  }
  void idOKCanClose() override {
    char text[kKatalognameLaenge + 1] = {};
    GetItemText(kKatalognameFeld, text, sizeof text);
    Name = text;
  }
};

}  // namespace

tVerzeichnisWahl VerzeichnisWahlSetzen(tVerzeichnisWahl wahl) {
  tVerzeichnisWahl alt = g_verzeichnisWahl;
  g_verzeichnisWahl = wahl ? wahl : &VerzeichnisDialogStandard;
  return alt;
}

std::string VerzeichnisDialog(HWND besitzer) { return g_verzeichnisWahl(besitzer); }

std::string KatalogdateiAusPfad(const std::string& gewaehlt) {
  size_t schnitt = gewaehlt.find_last_of('\\');
  std::string ordner = schnitt == std::string::npos ? gewaehlt : gewaehlt.substr(0, schnitt);
  // A drive root keeps its backslash: "C:\#" names the folder "C:\".
  if (schnitt != std::string::npos && ordner.size() == 2 && ordner[1] == ':') ordner += '\\';
  return ordner + ".dir";
}

bool KatalogbildSchreiben(const std::string& datei, const uint8_t* bild, const std::string& name, bool zusatzNull) {
  FILE* f = std::fopen(datei.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bild, 1, kKatalogbildGroesse, f) == kKatalogbildGroesse;
  ok = ok && std::fwrite(name.c_str(), 1, name.size() + 1, f) == name.size() + 1;
  if (zusatzNull) ok = ok && std::fputc(0, f) == 0;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::remove(datei.c_str());  // no half-written picture is left for the catalogue
  return ok;
}

kviobjtyp** tkvFenstermitParasiten::KatalogObjektliste() {
  static kviobjtyp* leer[1] = {nullptr};
  return leer;
}

bool tkvFenstermitParasiten::KatalogbildRendern(uint8_t* bild) {
  std::memset(bild, 0, kKatalogbildGroesse);
  tMBManager* m = AktiverMBManager();
  if (!m || !m->dieWelt) return false;
  kviobjtyp** liste = KatalogObjektliste();
  return liste && kvIObjListToMiniDib(&m->dieWelt->Welt, liste, bild) != 0;
}

bool tkvFenstermitParasiten::KatalogbildAblegen(const std::string& datei, const std::string& name, bool zusatzNull) {
  bool ok = false;
  try {
    std::vector<uint8_t> bild(kKatalogbildGroesse);
    ok = KatalogbildRendern(bild.data()) && KatalogbildSchreiben(datei, bild.data(), name, zusatzNull);
  } catch (...) {
    ok = false;
  }
  if (!ok) Fehlermeldung(kSchreibfehler, Argumente(datei.c_str()));
  return ok;
}

void tkvFenstermitParasiten::WMkvMiniDIBHardcopy() {
  try {
    const std::string gewaehlt = VerzeichnisDialog(WindowHandle);
    if (gewaehlt.empty()) return;
    const std::string datei = KatalogdateiAusPfad(gewaehlt);
    tdlgMiniDIB dialog(this);
    if (dialog.Execute() != IDOK) return;
    KatalogbildAblegen(datei, dialog.Name + "#", false);
  } catch (...) {
    // The export is a side job of the view: nothing of it may end the message handling.
  }
}

bool tkvFenstermitParasiten::MiniDIBHardcopy(const char* ordner, const char* name) {
  const std::string datei = std::string(ordner ? ordner : "") + (name ? name : "") + ".dir";
  if (!KatalogbildAblegen(datei, name ? name : "", true)) return false;
  FwMeldung("Icon wurde erzeugt", "Icon erzeugen", MB_ICONINFORMATION);
  return true;
}
