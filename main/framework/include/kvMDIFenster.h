// The main program's MDI frame and its view windows: the frame knows which view is active and
// its mouse-button manager; each view window holds its worlds and one manager per display mode,
// and its client window (the drawing surface) hands mouse, size and painting to the active one.
#pragma once
#include "MBManager.h"
#include "Parasiten.h"

#include <functional>
#include <string>

class tkvFenstermitParasiten;

// A direction pad of a view's bar while it is held: each repeat of the press is one step.
class tWabbel {
 public:
  virtual ~tWabbel() = default;
  virtual void WabbelMal(bool erstes) = 0;
};

class tkvMDIClient : public tMDI_Client {
 public:
  using tMDI_Client::tMDI_Client;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tkvMBDIAFenster : public tMDIFenster {
 public:
  using tMDIFenster::tMDIFenster;
  virtual void BerechneRaender(int& breite, int& hoehe);
  bool VfWRealizeIt();
};

// Program messages of the frame and its views.
constexpr UINT kWMkvSelektion = 1288;
constexpr UINT kWMQueryMBManager = 1290;
constexpr UINT kWMkvGruppieren = 1299;
constexpr UINT kWMkvGruppierungAufheben = 1300;
constexpr UINT kWMkvAllesSelektieren = 1301;
constexpr UINT kWMkvLoeschen = 1302;
constexpr UINT kWMkvKopieren = 1303;
constexpr UINT kWMkvAusrichten = 1304;
constexpr UINT kWMkvSpiegeln = 1306;
constexpr UINT kWMkvObjektlampenAnAus = 1307;
constexpr UINT kWMkvAllesZeigen = 1316;
constexpr UINT kWMAufzugNachOben = 1317;
constexpr UINT kWMAufzugNachUnten = 1318;
constexpr UINT kWMkvRumGucken = 1314;
constexpr UINT kWMkvRotierenX = 1376;
constexpr UINT kWMkvRotierenReset = 1379;
constexpr UINT kWMkvRotierenPreview = 1380;
// Commands of a view's animation pop-up: 1680 + n sub-animation commands, 1712 + n the object's
// own animation blocks, 32 of each.
constexpr uint16_t kAnimationBefehl = 1680;
constexpr uint16_t kEigeneAnimationBefehl = 1712;
// Runs a command of the pop-up; false for other ids.
bool AnimationsbefehlAusfuehren(uint32_t id);

class tkvMDIfenster : public tkvMBDIAFenster {
 public:
  tkvMDIfenster(const char* caption, HMENU menu);
  ~tkvMDIfenster() override;
  int32_t MaxClientBreite = 0, MaxClientHoehe = 0;
  uint16_t Selektionsart = 0;
  uint8_t Selektion[300] = {};
  uint8_t Ausrichtung = 0;
  tMBManager* aktMBM = nullptr;

  void ClientInitialisieren() override;
  virtual void EsWurdeGezoomt() {}
  // The main window's pointer mode: 0 normal, 1 magnifier, 2 origin, 3/4 pipette, 5 ray-light
  // brush, 6 cut relocation, 9 texture edit, 10 free pan.
  virtual uint8_t Mausmodus() const { return static_cast<uint8_t>(ViewEingabe().Mausmodus); }
  // The main window's option that swaps the up and down look steps of perspective views.
  virtual bool BlickVertauschen() const { return false; }
  virtual void SetzemaxClient(int32_t breite, int32_t hoehe);
  virtual void SelektionGeaendert() {}
  virtual void MDIActivate() {}
  // The active view's manager; nil without a live view (or with an iconic one unless asked).
  tMBManager* AktuellerMBManager(bool auchIkonisch);
  // The manager of the view client under a screen point; nil elsewhere.
  tMBManager* MBManagerUnterCursor(POINT bildschirm);
  void TileChildren() override;
  void CascadeChildren() override;
  void CloseChildren() override {}  // the frame never closes views on its own
  void DefCommandProc(TMessage& msg) override;
  void maxClientBestimmen();
  // Frame-level editing commands of the current manager; nothing without one.
  virtual void KonstruktionsmodusAendern(int32_t a, int32_t b, int32_t c);
  void AuswahlRotierenUm(int achse, float winkel);
  bool kvLoeschen(bool flag);
  void kvAusrichten();
  void Tabulator(bool shift);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void Anordnen(const std::function<void()>& basis);
  void WMRotieren(int achse, TMessage& msg);
  bool KlickVerwerfen(LPARAM lParam) const;
  void WMkvKopieren(TMessage& msg);
};

// True while the frame tiles or cascades its views.
bool FensterWerdenAngeordnet();

// The client window of a view: its drawing surface.
class tMultifenster : public tClient {
 public:
  tMultifenster(tkvFenstermitParasiten* view, tMBManager* manager);
  ~tMultifenster() override;
  uint16_t Anzeigeflags = 2;  // 1 sun, 4 shadows
  tMBManager* derMBManager = nullptr;

  const char* GetClassName() override { return "kvMultifenster"; }
  void GetWindowClass(WNDCLASSA& wc) override;
  void NeuerManager(tMBManager* manager);
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void Done() override;

  // The magnifier: a click zooms about the point, in the rectangle modes it starts a drag.
  bool ZoomAktiv = false;
  bool ZoomLinks = false;
  bool ZoomZentriert = false;
  RECT ZoomRechteck{};
  POINT ZoomStart{};
  float ZoomAspekt = 1.0f;
  void Zoomen(POINT p, WPARAM tasten, bool links);
  void ZoomenStarten(POINT p, WPARAM tasten);
  void ZoomMove(POINT p);
  void ZoomenBeenden(bool abbruch);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  tkvFenstermitParasiten* View() const;
  tkvMDIfenster* Rahmen() const;
  uint8_t Mausmodus() const;
  void ZoomRechteckZeichnen();
  void WMSetCursor(TMessage& msg);
  void WMMouseMove(TMessage& msg);
  void WMLButtonDown(TMessage& msg);
  bool ZoomEndetMit(bool linkeTaste);
};

// The zoom settings held by the main window: mode 0-5 (4 and 5 drag a rectangle) and the
// custom factor of mode 3, kept within [1/20, 20].
void ZoomEinstellungenSetzen(int modus, float faktor);
int ZoomModus();
float ZoomFaktorAktuell();

// The base of every view window: an MDI child with docked bars.
class tkvFenstermitParasiten : public tFenstermitParasiten {
 public:
  static constexpr int kModi = 15;
  static constexpr size_t kSonneMondGroesse = 652;

  tkvFenstermitParasiten(TWindowsObject* hauptfenster, const char* titel, const ViewWeltDaten& welt2D,
                         const ViewWeltDaten& welt3D, const ViewWeltDaten& weltVonUnten,
                         const ViewWeltDaten (&schnittWelten)[5], const uint8_t* sonneMond, uint8_t ansichtsart);
  ~tkvFenstermitParasiten() override;
  static constexpr int kSchnittwelten = 5;

  tMBManager* Manager[kModi] = {};
  uint8_t Displaymodus = 8;
  tMBManager* KM3DVonObenManager = nullptr;
  tWabbel* derWabbel = nullptr;  // the pad being held; not owned
  // The eight worlds of the view, owned; the managers of the display modes draw through them.
  teineGanzeWelt* die2DWelt = nullptr;
  teineGanzeWelt* die3DWelt = nullptr;
  teineGanzeWelt* die2DWeltVonUnten = nullptr;
  teineGanzeWelt* dieSchnittWelten[kSchnittwelten] = {};
  // The 3D world has a camera of its own: stored with the view, set from outside or fitted to the
  // scene once. Until then the perspective sets up a first camera that shows the scene.
  bool KameraEingerichtet = false;
  tGlobaleMBDaten* dieGlobalenMBDaten = nullptr;
  uint8_t SonneMondDaten[kSonneMondGroesse] = {};
  uint8_t Ansichtsart = 0;
  bool Lebendig = false;
  bool ErsteAktivierung = true;
  bool Gezoomt = false;
  bool Repositionierung = false;

  // Virtual operations in their slot order.
  virtual void dieMBManagerInitialisieren(uint8_t art);
  virtual void WeltAktualisieren();
  virtual bool NeuerMBManager(uint8_t modus);
  virtual void DisplaymodusSetzen(int32_t a, int32_t b);
  virtual int32_t aktuellerSchnitt() = 0;
  virtual void lasseSonneScheinen(bool sonne, bool schatten, bool rendern);
  // The coloured frame round the view (a camera recording, a film being stored); the document
  // view draws it, this frame has none.
  virtual void RotenRahmenAnAus(bool an, HBRUSH pinsel, bool blinken) { (void)an, (void)pinsel, (void)blinken; }
  // Overlay drawn after the manager painted the client; the request carries the client's
  // device context and the painted rectangle.
  virtual void PostPaintClient(const tZeichenauftrag& auftrag) { (void)auftrag; }

  // Makes the eight worlds from the default record and sets each from its record. Throws
  // tStillerAbbruch (with nothing left behind) when the engine refuses the default record.
  void dieWeltenInitialisieren(const ViewWeltDaten& welt2D, const ViewWeltDaten& welt3D,
                               const ViewWeltDaten& weltVonUnten, const ViewWeltDaten (&schnitte)[5]);
  void HoleDieWelten(ViewWeltDaten& welt2D, ViewWeltDaten& welt3D, ViewWeltDaten& weltVonUnten,
                     ViewWeltDaten (&schnitte)[5]) const;
  void dieWeltenFreigeben();
  tMBManager* AktiverMBManager() const { return Manager[Displaymodus % kModi]; }
  void dieMBManagerFreigeben();
  void ClientInitialisieren() override;
  void RechtsAktivieren(bool erzwingen);
  void WabbelGedrueckt(tWabbel* pad);
  void ReagiereAufAutorepeat(bool erstes) override;
  void BeendeAutorepeat() override;
  tMultifenster* Multifenster() const { return dynamic_cast<tMultifenster*>(derClient); }

  // The catalogue picture: with the folder and name dialogs (message 1344), or into
  // folder + name + ".dir" with a closing report. A failure shows the write error.
  void WMkvMiniDIBHardcopy();
  bool MiniDIBHardcopy(const char* ordner, const char* name);
  // The engine instances the catalogue picture shows, a list closed by nil. The 3D objects come
  // from the 3D object manager's draw list for this view; without it the view shows none, and
  // the list is empty (the picture shows the background).
  virtual kviobjtyp** KatalogObjektliste();

 protected:
  // The last construction step, run by the derived view's constructor once its own parts exist:
  // managers, client window, alive.
  void Fertigstellen();
  // The manager of one display mode (0-8 and 15 for the 3D-from-above construction manager);
  // nil where the program has none.
  virtual tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) = 0;
  void Dispatch(uint32_t number, TMessage& msg) override;
  void WMMDIActivate(TMessage& msg);
  void WMWindowposChanged(TMessage& msg);
  void WMGetMinMaxInfo(TMessage& msg);
  void IrgendwieWabbeln(TMessage& msg);
  void ViewExportieren(uint32_t meldung);
  tkvMDIfenster* Rahmen() const;
  bool KatalogbildRendern(uint8_t* bild);
  bool KatalogbildAblegen(const std::string& datei, const std::string& name, bool zusatzNull);
};

// ---- catalogue picture ------------------------------------------------------------------------

constexpr UINT kWMkvMiniDIBHardcopy = 1344;
// The picture: a 64 x 64 bitmap file image as the render library makes it.
constexpr size_t kKatalogbildGroesse = 8246;
// The folder choice of the catalogue picture (a save dialog titled "Verzeichnis" with the
// initial name "#"); empty when cancelled. Replaceable for unattended runs; nil restores the dialog.
using tVerzeichnisWahl = std::string (*)(HWND besitzer);
tVerzeichnisWahl VerzeichnisWahlSetzen(tVerzeichnisWahl wahl);
std::string VerzeichnisDialog(HWND besitzer);
// The catalogue file for a chosen path: cut at its last backslash (a drive root keeps it), ".dir".
std::string KatalogdateiAusPfad(const std::string& gewaehlt);
// Writes the picture, the name with its terminating zero and, when asked, one more zero byte.
// False on any failure; no partial file is left then.
bool KatalogbildSchreiben(const std::string& datei, const uint8_t* bild, const std::string& name, bool zusatzNull);

// Ctrl is held now.
bool StrgGedrueckt();
// The current manager of the main window leaves walk mode.
void WalkmodusAusschalten(bool erzwingen);
// The look-around step factor of the managers (initial 1).
void SchwenkFaktorSetzen(bool strg, bool doppelt);
float SchwenkFaktor();
// Render-buffer scale (1, 2 or 4) and bytes per pixel (2 or 4); other values are ignored.
// `hardware3D` says a 3D hardware display kind is usable, which draws at scale 1.
void PufferSkalierungSetzen(int n, bool hardware3D);
int PufferSkalierung();
void PufferFarbtiefeSetzen(int n);
int PufferFarbtiefe();

// Focus rules of the main window.
bool IstFensterOderBesitzer(HWND fenster, HWND anderes);
bool HauptfensterDarfFokus();
// Without mouse capture, a child of the main window that is active hands activation to it.
void HauptfensterAktivieren();
void FokusSetzenWennErlaubt(TWindowsObject* fenster);
