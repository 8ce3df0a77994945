// The program's view window: an MDI child of the main window showing the project through the
// manager of its display mode.
#pragma once
#include "kvMDIFenster.h"
#include "AVISteuerung.h"
#include "EindeutigeID.h"
#include "KVPViewStatus.h"
#include "Viewleiste.h"
#include "Viewzustand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class tKVPView;

// The view as the macro interface knows it: an object with a unique id whose events tell that
// the view's visibility changed (bit 1) or that another view became active (bit 0x40000).
constexpr int32_t kTypUniqueView = 34;
constexpr int32_t kEventViewGeaendert = 1;
constexpr int32_t kEventAktiveViewGeaendert = 0x40000;
class tUniqueView : public tObjektMitEindeutigerID {
 public:
  explicit tUniqueView(tKVPView* view) : tObjektMitEindeutigerID(kTypUniqueView), meineView(view) {}
  int32_t TypeInfoID() override { return kTypUniqueView; }
  tKVPView* meineView;
  // Both go out at once, whatever the kind's event mask lets through.
  void NotifyVisibilityChanged() { AmMaskeVorbei(kEventViewGeaendert); }
  void NotifyActiveViewChanged() { AmMaskeVorbei(kEventAktiveViewGeaendert); }

 private:
  void AmMaskeVorbei(int32_t bits);
};

// What an overlay callback of a macro receives after a paint or for a print.
struct tOverlayAufruf {
  tKVPView* View = nullptr;
  HDC DC = nullptr;         // the painted context or the print target
  RECT Rechteck{};          // the painted rectangle
  int32_t Gruppe = 0, Unterindex = 0;
  bool Druck = false;
};
using tOverlayRueckruf = void (*)(int32_t benutzerdaten, const tOverlayAufruf& aufruf);
struct tViewOverlay {
  int32_t Benutzerdaten = 0;
  int32_t Gruppe = 0;               // 0 plan, 1 top view, 2 perspective
  tOverlayRueckruf Rueckruf = nullptr;  // nil: an empty entry
};
constexpr int kOverlayGruppen = 3;
// Registers an overlay in entry [group] of the view's table, or of the table of all views when
// no view is given; false for groups outside 0 to 2.
bool OverlayRegistrieren(tKVPView* view, int32_t gruppe, int32_t benutzerdaten, tOverlayRueckruf rueckruf);

// Program messages of a view window.
constexpr UINT kWMkvSonne = 1313;
constexpr UINT kWMkvDISPLAY = 1315;
constexpr UINT kWMkvDISPLAYWire = 1392;
constexpr UINT kWMkvBeendeWalk = 1291;
constexpr UINT kWMkvWalk = 1312;
constexpr UINT kWMkvVooDooWalk = 1366;
constexpr UINT kWMNeuerFenstertitel = 1533;
constexpr UINT kWMAnsicht = 2561;
constexpr UINT kWMViewartGeaendert = 1295;
constexpr UINT_PTR kRoterRahmenTimer = 21850;

class tKVPView : public tkvFenstermitParasiten, private tAVIWirt {
 public:
  // `nummer` is the view's number in the frame's count; it names the window.
  tKVPView(TWindowsObject* hauptfenster, uint8_t ansichtsart, int32_t nummer,
           tGlobaleMBDaten* globaleDaten = nullptr);
  int32_t Nummer = 0;

  int32_t aktuellerSchnitt() override { return AktiverSchnitt; }
  int32_t AktiverSchnitt = 0;  // index of the section world the section managers show
  void Done() override;
  // Asks the main window first: closing the last view closes the project, which the user may
  // refuse in the save question.
  bool CanClose() override;

  // The view's state stored with the project: the 179-byte file status that the main window
  // lists, and the view's own image in the desktop chunk.
  std::vector<uint8_t> DateiStatus();
  int32_t nByteZumSpeichern();
  std::vector<uint8_t> inSpeicher();
  // Takes a stored status and image back (placement, worlds, display mode, section).
  void AusDateiStatus(const std::vector<uint8_t>& status, const std::vector<uint8_t>& bild);

  // ---- status ----
  tAnsichtStatus Status;
  uint8_t StatusAnsicht() const { return Status.Art; }
  uint8_t aktDispMode() const { return AktDispModeIndex(Status); }
  void SetzeDispMode(uint8_t index) { SetzeDispModeIndex(Status, index); }
  // The manager of the kind in the current working mode, adapted and showing the kind's display
  // mode; `neuZeichnen` repaints.
  void DISPLAYManagerAustauschen(bool neuZeichnen);
  // After a change of the program's working mode: the manager of the view's kind in that mode
  // takes over and the view shows it (at once unless the repaint is left to the caller).
  void neuerModus(bool neuZeichnen, float sx, float sy);
  // Chooses the kind from the view bar's button (row) and symbol (column).
  void WMAnsicht(WPARAM zeile, LPARAM spalte);
  // A new display-mode index; the current one changes nothing.
  void kvDISPLAY(uint8_t index);
  void AnsichtWechselt(bool sofort);
  // The whole status as a macro sets it; only furnishing mode shows it at once (true), the other
  // modes just keep it.
  bool NeuerStatus(uint8_t art, uint8_t dispIndex, bool mitSchnitt, int32_t schnitt, uint8_t unterart,
                   bool schatten, bool sonneAus);
  // After the frame was scaled: a maximised view scales its normal rectangle and answers false,
  // any other is moved to its scaled rectangle (true).
  bool Skalieren(bool flag, float faktorVertikal, float faktorHorizontal);
  // The caption: a custom title, or building, storey and the current colouring and variant.
  std::string Titel();
  void SetzeFenstertitel(const char* titel);

  // ---- view bar and viewing lists ----
  // The program's view bar while this view is the main window's active one, else nil: every
  // bar operation of an inactive view does nothing.
  tSymbolleiste* GlobaleViewleiste();
  tViewleistenLage ViewleistenLage();
  void dieViewleisteAktivieren();
  void dieViewleisteInitialisieren();
  void dieViewleisteAnpassen(bool neuVermessen);
  tAVISteuerung AVI{*this};
  bool HardwareWalk = false;
  // Loads a viewing list by name (the macro interface).
  bool LSTDateiladen(const char* name) { return name && AVI.LSTDateiladen(name); }

  // ---- pictures for the project's preview block ----
  // The plan picture (switch bit 0, made by the construction plan's manager) and the 3D picture
  // (bit 1) of the given size as packed DIBs; a manager that is not the current one is swapped in
  // for its picture. True when at least one picture was made.
  bool HolePrviewDIBs(std::vector<uint8_t>& planbild, std::vector<uint8_t>& bild3D, int32_t breite, int32_t hoehe);

  // ---- the view for macros ----
  // Made on first use; nil when that fails, and events then go nowhere.
  tUniqueView* UniqueView();
  void EventAusloesen(int32_t bits, bool sofort);

  // ---- overlays ----
  tViewOverlay Overlays[kOverlayGruppen] = {};
  void PostPaintClient(const tZeichenauftrag& auftrag) override;
  void PostPrintClient(HDC druck, const RECT& rechteck, bool mitFlag);

  // ---- keys ----
  tTastensperre Tastensperre;
  bool TastaturSperren(bool sperren, int32_t von, int32_t bis) { return Tastensperre.Sperren(sperren, von, bis); }
  bool dasKBDIstGesperrt(uint32_t taste) const {
    return Tastensperre.Gesperrt(taste) || GlobaleTastensperre().Gesperrt(taste);
  }
  int32_t TastaturPanRichtung = 0;
  void BeendePanPerTastatur();

  // ---- red frame ----
  bool RoterRahmenAn = false, RoterRahmenFarbig = false, RoterRahmenBlinkt = false;
  HBRUSH RoterRahmenPinsel = nullptr;  // nil: the default red brush
  void RotenRahmenAnAus(bool an, HBRUSH pinsel, bool blinken);
  void MaleRotenRahmen(HDC dc);
  // An explicit client rectangle set from outside; empty means the whole client area.
  RECT ExpliziterClient{};
  void SetzeClientbereich(const RECT& r);
  void BerechneClientBereich(RECT& r) override;

 protected:
  tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) override;
  void Dispatch(uint32_t number, TMessage& msg) override;

 private:
  std::string eigenerTitel_;
  std::unique_ptr<tUniqueView> dieEindeutigeView;
  void ViewAktiviert(TMessage& msg);
  // What the viewing lists use of the view.
  tSymbolleiste* Viewleiste() override { return GlobaleViewleiste(); }
  bool Perspektivmanager() override;
  bool WeltHolen(ViewWeltDaten& welt) override;
  void WeltSetzenUndRendern(const ViewWeltDaten& welt) override;
  void WalkBeenden() override;
  std::string ListeWaehlen(const std::string& letzte) override;
  void SteuerelementeSperren(bool sperren) override;
  bool VerzoegerungErfragen(int32_t& bilder) override;
  void SetzeClientbereichIntern();
  bool VorschaubildVonManager(uint8_t index, int32_t breite, int32_t hoehe, std::vector<uint8_t>& dib);
  // Walks: in the view (1312), in the 3D hardware viewer (1366), ended from outside (1291).
  void WMkvWalk(TMessage& msg);
  void WMkvVooDooWalk(TMessage& msg);
  void WMkvBeendeWalk(TMessage& msg);
  void WalkknopfSetzen(uint16_t meldung, bool unten);
  void TasteGedrueckt(TMessage& msg);
  void TasteLosgelassen(TMessage& msg);
  void RoterRahmenTakt();
  void OverlaysAufrufen(tOverlayAufruf& aufruf, bool druckMitFlag);
};

// True when the window is a view window of the program's view class.
bool IstKVPView(TWindowsObject* fenster);

// Every saved project carries a preview block made from the main window's active view; an
// opened project's block gives back its info text and picture switches.
void ProjektVorschauAnmelden();
