// The program's file choices: wrappers over the system's open and save dialogs that fix filter,
// default extension and title, and remember the folder of the last choice per call site.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

// The folder of a chosen file, without its trailing backslash unless it is a drive's root.
std::string OrdnerVonDatei(const std::string& datei);
// The call site's folder becomes the chosen file's folder.
void LetztenOrdnerMerken(std::string& ordner, const std::string& datei);

// Title suffixes.
enum class tTitelZusatz { Keiner, Laden, Speichern, Oeffnen, Suchen };
std::string DialogTitel(const char* titel, tTitelZusatz zusatz);

// One choice: the remembered folder is updated only when the user chose a file.
struct tDateiDialogAuftrag {
  HWND Besitzer = nullptr;
  bool Speichern = false;
  std::string Titel, Endung, Filter;  // Filter as "description|pattern|" pairs
  std::string Anfangsname;            // a ">" in it is shown as "\"
  std::string* Ordner = nullptr;      // the call site's remembered folder, or nil
  // A dialog part of the program below the system's dialog, with its hook and the hook's data.
  int32_t Vorlage = 0;
  LPOFNHOOKPROC Hook = nullptr;
  LPARAM HookDaten = 0;
  int32_t Hilfekontext = 0;           // nonzero: a help button with this context
};
// The flags of the two dialogs (open: file must exist, no read-only box; save: path must exist,
// overwrite asked), never added to the recent documents.
DWORD DateiDialogFlags(bool speichern);
// The chosen full name; nothing when cancelled or when the dialog fails.
std::optional<std::string> DateiDialog(const tDateiDialogAuftrag& auftrag);

// The name proposed when saving a project: kinds 2 and 3 turn a name ending in ".ovp" (in any
// case) into ".ovpu"; without options a name with no ".ovp" at all gets ".ovpu" appended.
std::string ProjektnameVorschlagen(int32_t art, const std::string& name, bool mitOptionen);
// Whether a dropped file is an object file by its extension: "ovo", "kvo", "ovg", and "3ds" and
// "zv3" (with the availability check only when 3DS import is on and the zv3 library is there).
bool ObjektDateiPruefen(const std::string& datei, bool verfuegbarkeitPruefen, bool dreiDSImport, bool zv3Verfuegbar);

// ---- plain dialogs -----------------------------------------------------------------------------
std::optional<std::string> AnimationDateiDialog(HWND besitzer, bool mitListen, std::string& ordner,
                                                const std::string& name);
std::optional<std::string> VideoDateiDialog(HWND besitzer, std::string& ordner, const std::string& name);
std::optional<std::string> ProgrammDateiDialog(HWND besitzer, std::string& ordner, const std::string& name);
std::optional<std::string> ShapekatalogDialog(HWND besitzer, std::string& ordner, const std::string& name);
std::optional<std::string> RauminfoDialog(HWND besitzer, bool speichern, std::string& ordner, const std::string& name);
std::optional<std::string> StoryboardSpeichernDialog(HWND besitzer, std::string& ordner, const std::string& name);
std::optional<std::string> PlugInDateiDialog(HWND besitzer, std::string& ordner, const std::string& name);
std::optional<std::string> GruppenDateiDialog(HWND besitzer, bool speichern, std::string& ordner,
                                              const std::string& name);
