// The file choices of the program over the system's common dialogs.
#include "Dateidialoge.h"

#include "Hilfe.h"

#include <commdlg.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "Texte.h"

namespace dateidialoge_intern {

std::string Klein(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool EndetMit(const std::string& s, const std::string& ende) {
  return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// A plain dialog: title with its suffix, extension and filter.
std::optional<std::string> Einfach(HWND besitzer, bool speichern, const char* titel, tTitelZusatz zusatz,
                                   const char* endung, const char* filter, std::string& ordner,
                                   const std::string& name) {
  tDateiDialogAuftrag a;
  a.Besitzer = besitzer;
  a.Speichern = speichern;
  a.Titel = DialogTitel(titel, zusatz);
  a.Endung = endung;
  a.Filter = filter;
  a.Anfangsname = name;
  a.Ordner = &ordner;
  return DateiDialog(a);
}

}  // namespace dateidialoge_intern

std::string OrdnerVonDatei(const std::string& datei) {
  const size_t schnitt = datei.find_last_of('\\');
  if (schnitt == std::string::npos) return std::string();
  std::string ordner = datei.substr(0, schnitt + 1);
  if (ordner.size() > 3) ordner.pop_back();
  return ordner;
}

void LetztenOrdnerMerken(std::string& ordner, const std::string& datei) { ordner = OrdnerVonDatei(datei); }

std::string DialogTitel(const char* titel, tTitelZusatz zusatz) {
  static const char* const kZusaetze[] = {"", " laden", " speichern", " \xF6" "ffnen", " suchen"};
  return std::string(titel ? titel : "") + kZusaetze[static_cast<int>(zusatz)];
}

DWORD DateiDialogFlags(bool speichern) {
  constexpr DWORD kOeffnen = 4100, kSpeichern = 2054;
  return (speichern ? kSpeichern : kOeffnen) | OFN_DONTADDTORECENT;
}

std::optional<std::string> DateiDialog(const tDateiDialogAuftrag& a) {
  std::vector<char> name(32768, '\0');
  std::string anfang = a.Anfangsname;
  std::replace(anfang.begin(), anfang.end(), '>', '\\');
  if (anfang.size() < name.size()) std::copy(anfang.begin(), anfang.end(), name.begin());
  // The filter's pairs end in its separator, which becomes the NUL the system's list wants; the
  // zero behind closes the list.
  std::vector<char> filter(a.Filter.begin(), a.Filter.end());
  filter.insert(filter.end(), 2, '\0');
  FilterTrennerErsetzen(filter.data());
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = a.Besitzer;
  ofn.lpstrFilter = filter.data();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = static_cast<DWORD>(name.size());
  ofn.lpstrTitle = a.Titel.empty() ? nullptr : a.Titel.c_str();
  ofn.lpstrDefExt = a.Endung.empty() ? nullptr : a.Endung.c_str();
  ofn.lpstrInitialDir = a.Ordner && !a.Ordner->empty() ? a.Ordner->c_str() : nullptr;
  ofn.Flags = DateiDialogFlags(a.Speichern);
  if (a.Vorlage) {
    ofn.Flags |= OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    ofn.hInstance = GetModuleHandleA(nullptr);
    ofn.lpTemplateName = MAKEINTRESOURCEA(a.Vorlage);
    ofn.lpfnHook = a.Hook;
    ofn.lCustData = a.HookDaten;
  }
  if (a.Hilfekontext) {
    ofn.Flags |= OFN_SHOWHELP;
    CommdlgHilfekontextSetzen(a.Hilfekontext);
  }
  const BOOL ok = a.Speichern ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!ok) return std::nullopt;
  std::string gewaehlt(name.data());
  if (a.Ordner) LetztenOrdnerMerken(*a.Ordner, gewaehlt);
  return gewaehlt;
}

std::string ProjektnameVorschlagen(int32_t art, const std::string& name, bool mitOptionen) {
  if (art != 2 && art != 3) return name;
  const std::string klein = dateidialoge_intern::Klein(name);
  if (dateidialoge_intern::EndetMit(klein, ".ovp")) return name.substr(0, name.size() - 4) + ".ovpu";
  if (!mitOptionen && klein.find(".ovp") == std::string::npos) return name + ".ovpu";
  return name;
}

bool ObjektDateiPruefen(const std::string& datei, bool verfuegbarkeitPruefen, bool dreiDSImport, bool zv3Verfuegbar) {
  const size_t punkt = datei.find_last_of('.');
  const size_t schnitt = datei.find_last_of("\\/");
  if (punkt == std::string::npos || (schnitt != std::string::npos && punkt < schnitt)) return false;
  const std::string endung = dateidialoge_intern::Klein(datei.substr(punkt + 1));
  if (endung == "3ds") return !verfuegbarkeitPruefen || dreiDSImport;
  if (endung == "zv3") return !verfuegbarkeitPruefen || zv3Verfuegbar;
  return endung == "ovo" || endung == "kvo" || endung == "ovg";
}

// ---- plain dialogs -----------------------------------------------------------------------------

std::optional<std::string> AnimationDateiDialog(HWND besitzer, bool mitListen, std::string& ordner,
                                                const std::string& name) {
  return dateidialoge_intern::Einfach(
      besitzer, false, "Animation", tTitelZusatz::Oeffnen, "wlk",
      mitListen ? "Animation (*.wlk)|*.wlk|LST - Datei (*.lst)|*.lst|Alle Dateien|*.*|" : "Animation (*.wlk)|*.wlk|",
      ordner, name);
}

std::optional<std::string> VideoDateiDialog(HWND besitzer, std::string& ordner, const std::string& name) {
  return dateidialoge_intern::Einfach(besitzer, true, "Video", tTitelZusatz::Speichern, "avi", "Video (*.avi)|*.avi|",
                                      ordner, name);
}

std::optional<std::string> ProgrammDateiDialog(HWND besitzer, std::string& ordner, const std::string& name) {
  return dateidialoge_intern::Einfach(besitzer, false, "Programm", tTitelZusatz::Suchen, "exe",
                                      "Programm  (*.exe)|*.exe|", ordner, name);
}

std::optional<std::string> ShapekatalogDialog(HWND besitzer, std::string& ordner, const std::string& name) {
  return dateidialoge_intern::Einfach(besitzer, false, "Shapekatalog", tTitelZusatz::Oeffnen, "ktl",
                                      "Shapekataloge (*.ktl)|*.ktl|", ordner, name);
}

std::optional<std::string> RauminfoDialog(HWND besitzer, bool speichern, std::string& ordner, const std::string& name) {
  return dateidialoge_intern::Einfach(besitzer, speichern, "Rauminfo",
                                      speichern ? tTitelZusatz::Speichern : tTitelZusatz::Laden, "rtf",
                                      speichern ? "Rauminfo (*.rtf)|*.rtf|" : "Rauminfovorlage (*.rtf)|*.rtf|", ordner,
                                      name);
}

std::optional<std::string> StoryboardSpeichernDialog(HWND besitzer, std::string& ordner, const std::string& name) {
  return dateidialoge_intern::Einfach(besitzer, true, "Storyboard", tTitelZusatz::Speichern, "vud",
                                      "Storyboard (*.vud)|*.vud|", ordner, name);
}

std::optional<std::string> PlugInDateiDialog(HWND besitzer, std::string& ordner, const std::string& name) {
  return dateidialoge_intern::Einfach(besitzer, false, "PSPlugIns", tTitelZusatz::Laden, "8bf",
                                      "Photoshop PlugIn  (*.8bf)|*.8bf|Alle Dateien  (*.*)|*.*|", ordner, name);
}

std::optional<std::string> GruppenDateiDialog(HWND besitzer, bool speichern, std::string& ordner,
                                              const std::string& name) {
  return dateidialoge_intern::Einfach(besitzer, speichern, "Gruppe",
                                      speichern ? tTitelZusatz::Speichern : tTitelZusatz::Laden, "ovg",
                                      "Orvan Gruppen (*.ovg)|*.ovg|", ordner, name);
}
