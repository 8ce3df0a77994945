// The start options: their record in the settings store and the dialog that edits it.
#include "StartoptionenDialog.h"

#include "Einstellungen.h"
#include "Hardware3D.h"
#include "Hauptfenster.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Schalter.h"
#include "Texte.h"
#include "Zahleneditoren.h"

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Controls of dialog 4127.
enum : int {
  kMipMaps = 513,
  kPixel1 = 517,
  kPixel2 = 518,
  kPixel4 = 519,
  kHighColor = 520,
  kTrueColor = 521,
  kCache = 522,
  kCacheDreher = 523,
  kObjektpfad = 524,
  kObjektSuchen = 525,
  kTexturpfad = 530,
  kTexturSuchen = 531,
  kWarnung = 532,
  kAltTexturen = 533,
  kAltObjekte = 534,
  kMaterialpfad = 535,
  kMaterialSuchen = 536,
  kAltMaterialien = 539,
  kPixelGruppe = 544,
  kProjektname = 2432,
  kExplorer = 2436,
};
constexpr int32_t kCacheMin = 100, kCacheMax = 10240;

const char* const kExplorerAbschnitt = "Textur- und Objektexplorer";

std::string TextLesen(const char* abschnitt, const char* schluessel, size_t laenge) {
  INIAbschnittTextSetzen(abschnitt);
  std::vector<char> puffer(laenge + 2);
  const char* t = INIStringInPufferLesenPerName(schluessel, puffer.data(), static_cast<int>(puffer.size()), "");
  return t ? std::string(t) : std::string();
}

void TextSchreiben(const char* abschnitt, const char* schluessel, const std::string& text, size_t laenge) {
  INIAbschnittTextSetzen(abschnitt);
  INIStringSchreibenPerName(schluessel, text.substr(0, laenge).c_str());
}

}  // namespace

void StartoptionenSatzLesen(tStartoptionenSatz& s) {
  INIAbschnittTextSetzen("3D");
  s.Pixelgroesse = static_cast<uint16_t>(std::clamp(INILongLesenPerName("Skalierungsfaktor", 0), 0, 2));
  s.TrueColor = INIBoolLesenPerName("True Color", false) ? 1 : 0;
  INIAbschnittTextSetzen("Texturen");
  s.MipMaps = INIBoolLesenPerName("MipMaps", true) ? 1 : 0;
  s.Cache = std::clamp(INILongLesenPerName("Cache", 256), kCacheMin, kCacheMax);
  s.Objektbasispfad = TextLesen("Kataloge", "Basispfad", kPfadLaenge);
  s.AlternativeObjektpfade = TextLesen("Kataloge", "alternative Objektfade", kPfadlisteLaenge);
  s.Texturpfad = TextLesen("Texturen", "Pfade", kPfadLaenge);
  s.AlternativeTexturpfade = TextLesen("Texturen", "alternative Texturpfade", kPfadlisteLaenge);
  s.Materialpfad = TextLesen("Material", "Pfade", kPfadLaenge);
  s.AlternativeMaterialpfade = TextLesen("Material", "alternative Materialpfade", kPfadlisteLaenge);
  INIAbschnittTextSetzen(kExplorerAbschnitt);
  s.ExplorerIntegriert = INILongLesenPerName("ini_exPlID", 1) == kExplorerIntegriertWert ? 1 : 0;
}

void StartoptionenSatzSchreiben(const tStartoptionenSatz& s) {
  INIAbschnittTextSetzen("3D");
  INILongSchreibenPerName("Skalierungsfaktor", s.Pixelgroesse);
  INIBoolSchreibenPerName("True Color", s.TrueColor != 0);
  INIAbschnittTextSetzen("Texturen");
  INIBoolSchreibenPerName("MipMaps", s.MipMaps != 0);
  INILongSchreibenPerName("Cache", std::clamp(s.Cache, kCacheMin, kCacheMax));
  TextSchreiben("Kataloge", "Basispfad", s.Objektbasispfad, kPfadLaenge);
  TextSchreiben("Kataloge", "alternative Objektfade", s.AlternativeObjektpfade, kPfadlisteLaenge);
  TextSchreiben("Texturen", "Pfade", s.Texturpfad, kPfadLaenge);
  TextSchreiben("Texturen", "alternative Texturpfade", s.AlternativeTexturpfade, kPfadlisteLaenge);
  TextSchreiben("Material", "Pfade", s.Materialpfad, kPfadLaenge);
  TextSchreiben("Material", "alternative Materialpfade", s.AlternativeMaterialpfade, kPfadlisteLaenge);
  INIAbschnittTextSetzen(kExplorerAbschnitt);
  INILongSchreibenPerName("ini_exPlID", s.ExplorerIntegriert ? kExplorerIntegriertWert : 1);
}

bool StartEinstellungenVorhanden() {
  INIAbschnittTextSetzen(kExplorerAbschnitt);
  return INILongLesenPerName("ini_exPlID", 0) != 0;
}

bool ProjektNameBeiNeu() {
  INIAbschnittTextSetzen("Diverses");
  return INIBoolLesenPerName("ProjektNameBeiNeu", false);
}

void ProjektNameBeiNeuSetzen(bool an) {
  INIAbschnittTextSetzen("Diverses");
  INIBoolSchreibenPerName("ProjektNameBeiNeu", an);
}

// ---- the dialog ---------------------------------------------------------------------------------

tdlgStartoptionen::tdlgStartoptionen(TWindowsObject* eltern, tStartoptionenSatz& satz, bool warnung)
    : tDialogWithExternalChild(eltern, MAKEINTRESOURCEA(4127), 0), Satz(satz), Warnung(warnung) {
  PufferFuellen();
  projektname_ = ProjektNameBeiNeu() ? 1 : 0;
  new tbpCheckbox(this, kMipMaps, &Satz.MipMaps);
  ZweiRadiobuttonsErzeugen(this, false, kHighColor, kTrueColor, &Satz.TrueColor);
  new tbpCheckbox(this, kExplorer, &Satz.ExplorerIntegriert);
  new tbpCheckbox(this, kProjektname, &projektname_);
  new tLongEdit(this, kCache, &Satz.Cache, kCacheMin, kCacheMax);
  const int pfadItems[3] = {kTexturpfad, kObjektpfad, kMaterialpfad};
  const int listenItems[3] = {kAltTexturen, kAltObjekte, kAltMaterialien};
  for (int i = 0; i < 3; ++i) {
    new tkontrolliertesEdit(this, pfadItems[i], pfade_[i], kPfadLaenge + 1);
    new tkontrolliertesEdit(this, listenItems[i], listen_[i], kPfadlisteLaenge + 1);
  }
}

void tdlgStartoptionen::PufferFuellen() {
  const std::string* pfade[3] = {&Satz.Texturpfad, &Satz.Objektbasispfad, &Satz.Materialpfad};
  const std::string* listen[3] = {&Satz.AlternativeTexturpfade, &Satz.AlternativeObjektpfade,
                                  &Satz.AlternativeMaterialpfade};
  for (int i = 0; i < 3; ++i) {
    std::snprintf(pfade_[i], sizeof pfade_[i], "%s", pfade[i]->c_str());
    std::snprintf(listen_[i], sizeof listen_[i], "%s", listen[i]->c_str());
  }
}

void tdlgStartoptionen::SetupWindow() {
  // The pixel size is offered only where no 3D hardware decides it.
  if (Hardware3D) {
    for (int id : {kPixelGruppe, kPixel1, kPixel2, kPixel4}) DestroyItem(id);
  } else {
    const int pixel[3] = {kPixel1, kPixel2, kPixel4};
    for (int i = 0; i < 3; ++i) new tbpRadiobutton(this, pixel[i], i, &Satz.Pixelgroesse, 2, false);
  }
  tDialogWithExternalChild::SetupWindow();
  EnableItem(kWarnung, Warnung);
  SendDlgItemMsg(kCacheDreher, UDM_SETRANGE32, kCacheMin, kCacheMax);
  UDACCEL schritt{0, 10};
  SendDlgItemMsg(kCacheDreher, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&schritt));
}

void tdlgStartoptionen::TransferData(uint16_t richtung) {
  tDialogWithExternalChild::TransferData(richtung);
  if (richtung != tfGetData) return;
  std::string* pfade[3] = {&Satz.Texturpfad, &Satz.Objektbasispfad, &Satz.Materialpfad};
  std::string* listen[3] = {&Satz.AlternativeTexturpfade, &Satz.AlternativeObjektpfade,
                            &Satz.AlternativeMaterialpfade};
  for (int i = 0; i < 3; ++i) {
    *pfade[i] = pfade_[i];
    *listen[i] = listen_[i];
  }
}

void tdlgStartoptionen::idOKCanClose() { ProjektNameBeiNeuSetzen(projektname_ != 0); }

void tdlgStartoptionen::PfadSuchen(int edit) {
  char start[256] = "";
  GetItemText(edit, start, sizeof start);
  const char* titel = ResText(4371);
  char gewaehlt[MAX_PATH] = "";
  BROWSEINFOA bi{};
  bi.hwndOwner = WindowHandle;
  bi.pszDisplayName = gewaehlt;
  bi.lpszTitle = titel ? titel : "Verzeichnis ausw\xE4hlen";
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  // The folder given in the edit is where the search begins.
  bi.lpfn = [](HWND fenster, UINT meldung, LPARAM, LPARAM daten) -> int {
    if (meldung == BFFM_INITIALIZED && daten) SendMessageA(fenster, BFFM_SETSELECTIONA, TRUE, daten);
    return 0;
  };
  bi.lParam = reinterpret_cast<LPARAM>(start);
  EnableWindow(WindowHandle, FALSE);
  PIDLIST_ABSOLUTE liste = SHBrowseForFolderA(&bi);
  if (liste) {
    char pfad[MAX_PATH] = "";
    if (SHGetPathFromIDListA(liste, pfad)) SetItemText(edit, pfad);
    CoTaskMemFree(liste);
  }
  EnableWindow(WindowHandle, TRUE);
  SetActiveWindow(WindowHandle);
}

void tdlgStartoptionen::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case kChildRouting + kObjektSuchen: PfadSuchen(kObjektpfad); return;
    case kChildRouting + kTexturSuchen: PfadSuchen(kTexturpfad); return;
    case kChildRouting + kMaterialSuchen: PfadSuchen(kMaterialpfad); return;
    default: tDialogWithExternalChild::Dispatch(number, msg);
  }
}

int32_t StartoptionenDialogAusfuehren(TWindowsObject* eltern, tStartoptionenSatz& satz, bool warnung) {
  if (!MeldungenErlaubt()) {
    const char* titel = "Feste Programmeinstellungen";
    return MeldungUmleiten(titel, nullptr, IDCANCEL);
  }
  auto* dialog = new tdlgStartoptionen(eltern, satz, warnung);
  dialog->Hardware3D = Hardware3DVerfuegbar();
  TApplication* app = Application();
  if (app) return app->ExecDialog(dialog);
  const int32_t antwort = dialog->Execute();
  TWindowsObject::Free(dialog);
  return antwort;
}

bool StartoptionenDialog(uint8_t art) {
  tStartoptionenSatz satz;
  StartoptionenSatzLesen(satz);
  if (StartoptionenDialogAusfuehren(Hauptfenster(), satz, art != 0) != IDOK) return false;
  StartoptionenSatzSchreiben(satz);
  return true;
}
