// The chain every program dialog derives from: close veto for a full-screen preview, the 3D
// look, resource loading with help context and centring, the texture entry manager's state, and
// the registry of bound controls with the pages that macros add through the macro host.
#pragma once
#include "OwlDialog.h"
#include "XControls.h"

#include <cstdint>
#include <vector>

class tTABControlWithImages;
struct tFarbe3;

// Standard button ids: windows that stay outside tab pages.
constexpr int kTabItem = 508;
constexpr UINT WM_MEASUREITEMEX = 1329;
constexpr UINT WM_DRAWITEMEX = 1330;
constexpr UINT_PTR kSeitenTimer = 21846;
constexpr UINT_PTR kAnbindeTimer = 21847;
constexpr int32_t kMaxSeiten = 16;

// ---- close veto of a full-screen preview ---------------------------------------------------
// Answers whether the preview may end (it leaves full screen first). Installed by the object
// previewer while it shows full screen; nil otherwise.
struct tSchliessVeto {
  bool (*Code)(void* objekt) = nullptr;
  void* Objekt = nullptr;
};
void SchliessVetoSetzen(const tSchliessVeto& veto);
const tSchliessVeto& SchliessVeto();

class tExtendedDialog : public TDialog {
 public:
  tExtendedDialog(TWindowsObject* parent, LPCSTR resource);
  ~tExtendedDialog() override;
  virtual void OrvanPaint() {}
  bool CanClose() override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

// Gives the dialog's controls the 3D look of the 3D-control library when it is loaded.
void Dialog3DAussehen(HWND dialog, DWORD flags);

class t3DDialog : public tExtendedDialog {
 public:
  t3DDialog(TWindowsObject* parent, LPCSTR resource, int32_t flags3D);
  int32_t Flags3D;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tresDialog : public t3DDialog {
 public:
  tresDialog(TWindowsObject* parent, LPCSTR resource, int32_t hilfeId);
  // The parent is the application's main window when there is a usable one.
  tresDialog(LPCSTR resource, int32_t hilfeId);
  int32_t HilfeId;
  uint8_t TabsBenannt = 0;

  // Virtual operations added, in slot order.
  virtual void Zentrieren();
  virtual bool autoZentrieren() { return true; }
  virtual bool TabsBenennen() { return true; }
  virtual void OnTabSelChange(int32_t tab) { (void)tab; }

  void SetupWindow() override;
  void TabsBenennenStatic();
  void ShowChildsWithID(int id, bool zeigen);
  // The windows of the extra ids that exist, then every direct child with the given id.
  std::vector<HWND> GetTABChilds(int id, const int* weitere, int anzahl);
  void EnableTABChilds(const std::vector<std::vector<HWND>>& felder, int n);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void WMNotify(TMessage& msg);
};

// The main window of the application when there is one to own dialogs.
TWindowsObject* DialogElternVorgabe();

// ---- texture entry manager ----------------------------------------------------------------------
// The texture entry manager prepares and releases per-dialog state; until it is installed no
// dialog has any.
struct tTexturDialogDienst {
  bool (*Vorbereiten)(TWindowsObject* dialog) = nullptr;
  void (*Freigeben)(TWindowsObject* dialog) = nullptr;
};
void TexturDialogDienstSetzen(const tTexturDialogDienst& dienst);

class tDialogMitTexturen : public tresDialog {
 public:
  using tresDialog::tresDialog;
  ~tDialogMitTexturen() override;
  uint8_t TexturenVorbereitet = 0;
  void SetupWindow() override;
};

// ---- macro host calls ---------------------------------------------------------------------------
// The dialog calls of the macro host. Bound by name from the loaded "ovConn.dll" (which also gets
// the dialogs' callback table once); a host that brings them in another form installs its set.
// Dialogs are named by their token, elements by their id: no address crosses.
struct tDialogMakroAnbindung {
  int32_t (*kvConLoadDialog)(int32_t dialogId, int32_t token, int32_t element) = nullptr;
  void (*kvConDlgEnd)(int32_t token, int32_t ok) = nullptr;
  int32_t (*kvConDlgActivateWnd)(int32_t token, HWND seite, int32_t subObjekte, int32_t aktiviert) = nullptr;
  void (*kvConDlgAsStandard)(int32_t token) = nullptr;
  int32_t (*kvConDlgHelp)(int32_t token, HWND seite) = nullptr;
  int32_t (*kvConGetDlgHelpID)(int32_t token, HWND seite, int32_t* kontext) = nullptr;
};
void DialogMakroAnbindungSetzen(const tDialogMakroAnbindung* anbindung);  // nil: by name again

// The dialog callback table the macro host calls, by token; a token of no open dialog does nothing
// and answers 0.
extern "C" {
int32_t DialogJoin(int32_t token, HWND seite, HICON icon, int32_t aktiv, int32_t exklusiv);
int32_t DialogSetExtData(int32_t token, int32_t n, int32_t id, const DlgTransferVariant* wert);
int32_t DialogGetExtData(int32_t token, int32_t n, int32_t id, DlgTransferVariant* wert);
int32_t DialogExternalClosed(int32_t token, int32_t ok);
int32_t DialogEnableCalculation(int32_t token, int32_t an);
}

// The element whose dialog is about to open (its id); read when the pages are loaded.
void ArbeitsHandleSetzen(int32_t element);

// Windows to be moved when a generic tab control is inserted.
struct tChildToMove {
  HWND Fenster;
  uint8_t Art;   // 0 with the content, 1 stays, 2 down, 3 right (left), 4 right, 5 down (bottom)
  uint8_t Flag;  // 1 tab content, 0 standard button
};
class tChildsToMove {
 public:
  explicit tChildsToMove(HWND dialog) : DerDialog(dialog) {}
  HWND DerDialog;
  std::vector<tChildToMove> Eintraege;
  void InsertChild(HWND fenster, uint8_t art, uint8_t flag) { Eintraege.push_back({fenster, art, flag}); }
  void MoveChilds(POINT linksOben, POINT rechtsUnten);
};

struct tExterneSeite {
  HWND Fenster = nullptr;
  RECT Rechteck{};
  int32_t Breite = 0, Hoehe = 0;
  uint8_t Benutzt = 0;
  HICON Icon = nullptr;
  int32_t TabIndex = -1;
  uint8_t Angebunden = 0;
  uint8_t ZuerstZeigen = 0;
  LONG AlterStil = 0;
  HWND AlterElternteil = nullptr;
};

class tDialogWithExternalChild : public tDialogMitTexturen {
 public:
  tDialogWithExternalChild(LPCSTR resource, int32_t hilfeId);
  tDialogWithExternalChild(TWindowsObject* parent, LPCSTR resource, int32_t hilfeId);  // CreateMitParent
  ~tDialogWithExternalChild() override;

  tExterneSeite Seiten[kMaxSeiten];
  int32_t SeitenAnzahl = 0;
  uint8_t Geladen = 0;
  tTABControlWithImages* genericTAB = nullptr;
  uint8_t EndeFlag = 0;
  uint8_t GenericTabVersucht = 0;
  tXControls* dieXControls = nullptr;
  int32_t NurWirt = 0;
  int32_t AktSeite = -1;
  int32_t AktTab = -1;
  int32_t Arbeitshandle = 0;
  uint8_t ExtFensterGewachsen = 0;
  uint8_t Groessenveraenderlich = 0;
  uint8_t SeitenAngebunden = 0;
  RECT ClientRechteck{};
  uint8_t ClientRechteckGueltig = 0;
  RECT FensterRechteck{};
  uint8_t FensterRechteckGueltig = 0;
  int32_t Layouttiefe = 0;
  uint8_t Gemalt = 0;
  int32_t ZuWaehlenderTab = 0;
  int32_t MinSeitenBreite = 0, MinSeitenHoehe = 0;
  char* StartSeitenName = nullptr;

  // Virtual operations added, in slot order.
  // Hooks of the bound fields: a texture, colour, line-type or wall-layout field changed.
  virtual void TexturUpdate(int32_t kennung, TWindowsObject* feld, int32_t index);
  virtual void FarbUpdate(int32_t kennung, TWindowsObject* feld, const tFarbe3* farbe);
  // A colour field on item `id` with its menu button `knopfId` (0: none), joined into one row.
  virtual TWindowsObject* FarbFlaecheInitResource(int id, int knopfId, tFarbe3* farbe);
  virtual int32_t kvConDlgID();
  virtual void EvtlTABErzeugen();
  virtual bool DontChangeTABSize() { return SeitenAnzahl == 0; }
  virtual void TABSizeChanged(int32_t dw, int32_t dh) { (void)dw; (void)dh; }
  virtual void ExtDlgAnbinden();
  virtual void ExtDlgEntfernen();
  virtual int32_t WorkingHandle();
  virtual tTABControlWithImages* theTAB() { return genericTAB; }
  virtual bool IsExtTABableWindow(HWND fenster) { (void)fenster; return false; }
  virtual bool IsUnTABableWindow(HWND fenster);
  virtual void EnableExtWnd(int32_t tab);
  virtual bool ShowOnInitDialog() { return true; }
  virtual void writeSize() {}
  virtual void ChildChangedFocus(HWND verliert, HWND bekommt) { (void)verliert; (void)bekommt; }

  void SetupWindow() override;
  void EndDlg(int32_t result) override;
  void OnTabSelChange(int32_t tab) override { EnableExtWnd(tab); }
  void idOkEX(int32_t result) override;

  tXControls* RegisterXControl(tXControl* control, tXControls*& variable);
  bool SetExtData(int32_t n, int32_t id, const DlgTransferVariant& v);
  bool GetExtData(int32_t n, int32_t id, DlgTransferVariant& v);
  void SetzeAktSubObjNo(int32_t n);
  bool JoinDialog(HWND seite, HICON icon, bool zuerst, bool nurWirt);
  void ExternalDlgClosed(bool ok);
  virtual bool EnableCalculation(bool an) { (void)an; return true; }
  void ChangeTABSize(int32_t dw, int32_t dh);
  void TABGroesseAnpassen();
  void StartSeiteSetzen(const char* name);
  // The number the macro host knows this opening of the dialog by.
  int32_t Token() const { return token_; }

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void WMInitDialog(TMessage& msg);
  void WMTimer(TMessage& msg);
  void WMCommandEx(TMessage& msg);
  void WMPaintEx(TMessage& msg);
  void ItemReflektieren(TMessage& msg, UINT neu);
  void HilfeKnopf(bool nurDialog);
  bool TabFaehig(HWND fenster);
  RECT TabAnzeigeBereich();
  void UnTabableVerschieben(const RECT& alterTab, int32_t dw, int32_t dh);
  void SeitenGroesseSetzen(const RECT& anzeige);
  void TabUmExtFensterWachsen();
  void FensterWachsen(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
  void RechteckeMerken();

 private:
  int32_t token_ = 0;
  bool ladeLaeuft_ = false;
  bool endeGemeldet_ = false;
};
