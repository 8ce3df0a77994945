// Help: context help for menu items, tool-bar buttons, bars and windows; the help mode in which the
// next click shows a topic instead of running a command; the status-line texts of menu items and
// buttons; and the status line's progress bar. One global help manager owns all of it, the help
// window base takes part in the cycle, and the global functions below are the one entry point
// (each may be taken over by a hook of the automation host).
#pragma once
#include "BPObjekt.h"
#include "Owl.h"

// ---- context-id mapping resources ------------------------------------------------------------

// Resource type of the mappings from command ids to help contexts and status texts.
constexpr uint16_t kKontextResourceTyp = 200;
// One record: command id (16-bit), help context id (32-bit), status text id (16-bit).
constexpr int32_t kKontextSatzGroesse = 8;
// More records than this are reported (and used all the same).
constexpr int32_t kKontexteMaximal = 1024;
// The mapping of the help menu's own commands, added to the unit's base manager.
constexpr uint16_t kHilfemenueKontexte = 4660;

// Command and message numbers of the help cycle.
constexpr uint16_t kCmHilfemodus = 512;        // shift-F1: the help mode starts
constexpr uint16_t kCmEscape = 513;            // ends the help mode
constexpr uint16_t kCmHilfeInhalt = 529;
constexpr uint16_t kCmHilfeSuchen = 530;
constexpr uint16_t kCmHilfeTastatur = 531;
constexpr uint16_t kCmHilfeZuHilfe = 533;
constexpr uint16_t kCmHilfeUpdates = 536;
constexpr uint16_t kCmHilfeDistribution = 544;
constexpr uint16_t kCmHilfeTips = 545;
constexpr uint16_t kCmHilfeHotline = 546;
constexpr UINT kWMF1Gedrueckt = 1280;          // posted by the F1 hook while a menu is open
constexpr int32_t kMenueKontext = 529;         // context at construction and at each menu loop
constexpr int32_t kMakroKontext = -1;          // a macro item took over the description
constexpr uint16_t kMakroMenueErster = 2643;   // the macro menu items
constexpr uint16_t kMakroMenueLetzter = 2848;
constexpr uint16_t kHilfeCursorId = 112;

// Help calls (commands of the help function).
constexpr uint32_t kHelpContext = 1;
constexpr uint32_t kHelpQuit = 2;
constexpr uint32_t kHelpContents = 3;
constexpr uint32_t kHelpHelpOnHelp = 4;
constexpr uint32_t kHelpPartialKey = 0x105;

// One mapping resource: its records stay locked in the module while the mapping lives.
class tcm_KontextIDZuordnung : public TBPObject {
 public:
  // Finds the resource of that id (type 200) in the program's module; `Gefunden` tells whether
  // it exists. The records are counted up to the end record (command id 0) or the end of the
  // resource, whichever comes first.
  explicit tcm_KontextIDZuordnung(uint16_t resourceId);
  bool Gefunden() const { return Daten != nullptr; }

  HRSRC Resource = nullptr;
  const uint8_t* Daten = nullptr;
  int32_t Anzahl = 0;

  // The first record with that command id gives the context and the text id.
  bool KenntKontextUndID(int32_t befehl, int32_t& kontext, uint16_t& textId) const;
};

// The mappings in the order added; the first one that knows a command answers.
class tKontextIDManager : public TCollection {
 public:
  tKontextIDManager() : TCollection(true, 2, 1) {}
  // Appends the mapping of that resource id; a missing resource adds nothing.
  void ResourceHinzufuegen(uint16_t resourceId);
  // Both 0, then the first mapping that knows the id fills them.
  void HoleKontextID(int32_t befehl, int32_t& kontext, uint16_t& textId) const;
};

// ---- the help manager ------------------------------------------------------------------------

class tHilfeManager : public TBPObject {
 public:
  // `resourceId` other than 0 is added to the context-id manager.
  explicit tHilfeManager(HWND fenster = nullptr, uint16_t resourceId = 0);
  ~tHilfeManager() override;  // closes the help window when `kannhelfen`

  HWND Fenster = nullptr;               // the main window, owner of the help calls
  bool Hilfemodus = false;
  int32_t Kontext = kMenueKontext;      // the current context id
  tKontextIDManager* derKontextManager = nullptr;  // owned
  int32_t LetzterMenuepunkt = 0;        // the last selected menu item

  // Virtual operations in their slot order.
  virtual bool kannhelfen() { return true; }
  virtual void WMF1gedrueckt();
  // True when the command was taken by the help mode and must not run.
  virtual bool WMCommand(TMessage& msg);
  virtual bool WMMenuSelect(uint16_t item, uint16_t flags, HMENU menu);
  virtual void WMEnterMenuLoop() { Kontext = kMenueKontext; }
  virtual void WMExitMenuLoop() {}
  virtual bool MenuCommand(int32_t id);
  virtual bool KeyCommand(int32_t id);
  virtual bool SteuerCommand(int32_t) { return false; }
  // Both set the current context and give the status text id and possibly a text (new[]; the
  // caller frees it) that stands for text id 1543.
  virtual void MenuSelectPopup(int32_t id, uint16_t& textId, char*& text);
  virtual void MenuSelectItem(int32_t id, uint16_t& textId, char*& text);
  virtual void HILFE_Inhalt();
  virtual void HILFE_Suchen();
  virtual void HILFE_zuHilfe();
  virtual void HILFE_Tastatur() { KontextHilfe(kCmHilfeTastatur); }
  virtual bool inHilfe() { return Hilfemodus; }
  virtual void StarteHilfezyklus();
  virtual void BeendeHilfezyklus();
  virtual void SetzeHilfekontext(int32_t c) { Kontext = c; }
  // 0 clears the text; a missing string shows " Hilfe zur id %0X ist nicht verfügbar!".
  virtual void KurzHilfe(uint16_t textId);
  virtual void ZeigeInfo(const char*) {}
  virtual void KontextHilfe(int32_t kontext);
  virtual void StarteBalkenMitKlartext(HWND, const char*, int32_t) {}
  virtual void BenenneBalkenKlartext(const char*) {}
  virtual void SetzeBalkenprozent(uint16_t) {}
  virtual void BeendeBalken(HWND) {}
  // Command id to context and status text id (0 and 0 when no mapping knows it).
  virtual void xlat_CM2HK(int32_t id, int32_t& kontext, uint16_t& textId, char*& text);
  // The same for a popup's own item id: 0 and 0xFFFF stand for themselves.
  virtual void xlat_Popup2HK(int32_t id, int32_t& kontext, uint16_t& textId, char*& text);

 protected:
  // The help call, with the owner window of this manager.
  bool Hilfeaufruf(const char* datei, uint32_t befehl, uintptr_t daten);
};

// ---- global functions ------------------------------------------------------------------------

// Hooks of the automation host: start and text and percent answer non-zero when they took the
// call over; the end hook never consumes; the short-info hook answers true when it took over.
using tBalkenStartHook = int32_t (*)(const char* text, int32_t gesamt);
using tBalkenEndeHook = void (*)();
using tBalkenTextHook = bool (*)(const char* text);
using tBalkenProzentHook = bool (*)(uint16_t prozent);
using tKurzinfoHook = bool (*)(const char* text);

tHilfeManager* Hilfemanager();
// True when a macro menu item (2643..2848) has help of its own in the interface library.
bool MakroHatHilfe(int32_t id);
void HilfemanagerSetzen(tHilfeManager* manager);  // frees the current one; nil is ignored
void HilfemanagerFreigeben();
bool ImHilfemodus();
void KontextHilfeZeigen(int32_t kontext);
void HilfeTextZeigen(uint16_t textId);
void HilfeKurzinfoZeigen(const char* text);
void HilfemodusBeenden();
// The hook's answer when it took over, else 0 after the manager started the bar.
int32_t BalkenStarten(HWND fenster, int32_t beschriftungId, int32_t gesamt);
int32_t BalkenStartenMitText(HWND fenster, const char* text, int32_t gesamt);
void BalkentextSetzen(int32_t textId);
void BalkentextSetzenKlartext(const char* text);
void BalkenProzentSetzen(uint16_t prozent);
void BalkenBeenden(HWND fenster);
void BalkenHooksSetzen(tBalkenStartHook start, tBalkenEndeHook ende, tBalkenTextHook text,
                       tBalkenProzentHook prozent);
void KurzinfoHookSetzen(tKurzinfoHook hook);
// The help button of the common dialogs (open, save, ...) shows the stored context.
void CommdlgHilfekontextSetzen(int32_t kontext);
void CommdlgHilfe(HWND fenster);
UINT CommdlgHilfeMeldung();  // the registered "commdlg_help"
void HilfedateiSetzen(const char* datei);
const char* Hilfedatei();
// Replaces an earlier hook: F1 while a menu of the window's thread is open posts 1280 to it.
bool F1HookInstallieren(HWND fenster);
void F1HookEntfernen();
// The help mode's cursor (cursor resource 112; the system's help cursor without it).
HCURSOR HilfeCursor();

// The calls into the interface, explorer and dialog libraries. They are bound by name from the
// loaded libraries ("ovConn.dll", "OvExplDB.dll", "OvDlg.dll") on each call; without a library
// or its entry a call answers 0 and nothing is shown. A host that brings these services in
// another form (a test that records the calls) installs its own set.
struct tHilfeAnbindung {
  intptr_t (*coWinHelp)(HWND fenster, const char* datei, UINT befehl, ULONG_PTR daten) = nullptr;
  int32_t (*kvConWMHelp)(int32_t id) = nullptr;
  int32_t (*kvConWMMenuSelect)(int32_t item, int32_t flags, HMENU menu) = nullptr;
  void (*SetContextHelpMode)(int32_t an) = nullptr;
  void (*CoInternet)(int32_t seite) = nullptr;
};
// Installs a set in place of the binding by name (nil: back to binding by name).
void HilfeAnbindungSetzen(const tHilfeAnbindung* anbindung);

// ---- the help window base ---------------------------------------------------------------------

// A window that takes part in the help cycle and the quick-info tips.
class tHilfeFenster : public TWindow {
 public:
  using TWindow::TWindow;
  const char* GetClassName() override { return "Hilfefester32"; }
  void DefWndProc(TMessage& msg) override;
  virtual void StarteHilfezyklus();
  virtual void BeendeHilfezyklus();
  virtual void SetzeCursor(TMessage& msg) { DefaultHandler(msg); }
  virtual void BubbleWMTimer();
  void HilfeTimer(TMessage& msg);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void WMMenuSelect(TMessage& msg);
  void WMSetCursor(TMessage& msg);
  void KlassenCursorSetzen();
};
