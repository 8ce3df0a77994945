// Docked bars ("parasites") and their host windows: bars take strips at the host's borders,
// paint into the host and get its mouse messages; the host lays them out around one client.
#pragma once
#include "Hilfe.h"
#include "Owl.h"

#include <vector>

class tFenstermitParasiten;

class tFensterRechteck {
 public:
  explicit tFensterRechteck(const RECT& bereich = RECT{0, 0, 0, 0}) : Bereich(bereich) {}
  virtual ~tFensterRechteck() = default;
  RECT Bereich;

  virtual void Leeren() { Bereich = RECT{0, 0, 0, 0}; }
  virtual int Breite() const { return Bereich.right - Bereich.left; }
  virtual int Hoehe() const { return Bereich.bottom - Bereich.top; }
  virtual void SetzeUrsprung(int x, int y);
  virtual void SetzeBereich(int left, int top, int right, int bottom) { Bereich = RECT{left, top, right, bottom}; }
  virtual void SetzeBereichEx(const RECT& r) { SetzeBereich(r.left, r.top, r.right, r.bottom); }
  virtual void HoleBereich(RECT& r) const { r = Bereich; }
  virtual void HoleBubbleBereich(RECT& r) const { r = Bereich; }
  virtual bool Innerhalb(POINT p) const;
  virtual bool AkutInnerhalb(POINT) const { return false; }
  virtual void Paint(HDC, const RECT&) {}
  virtual void PaintBKGRND(HDC, const RECT&) {}
  bool Ueberlappt(const RECT& r) const;
};

class tParasit : public tFensterRechteck {
 public:
  tParasit() = default;
  tFenstermitParasiten* derWirt = nullptr;
  bool Aktiv = false;
  uint8_t SuperDeaktivierung = 0;
  int32_t HilfeKontext = 0;
  uint16_t Meldung = 0;
  bool Platziert = false;
  RECT AltePosition{0, 0, -1, -1};

  virtual void InitParasit(tFenstermitParasiten* wirt, bool aktiv, uint16_t meldung, int32_t hilfeKontext);
  virtual HWND hWindow() const;
  virtual HWND hWindowMSG() const { return hWindow(); }
  virtual void Setup() {}
  virtual tParasit* AkutAnPosition(POINT p);
  virtual tParasit* ParasitAnPosition(POINT p);
  virtual bool PlatzSuchen(RECT&) { return false; }
  virtual void PositionMerken();
  virtual void AnAndererPositionInvalidieren();
  virtual bool ClientAnpassen(RECT&) { return false; }
  virtual bool aktivieren(bool on);
  virtual bool SuperDeaktivieren(int bit, bool on);
  virtual void FokusWechseln(bool) {}
  virtual void Invalidieren();
  virtual LRESULT SendeMeldung(uint16_t message, uint16_t first, LPARAM second, bool send);
  virtual tFenstermitParasiten* derIndirekteWirt() { return derWirt; }
  virtual void WMMouseMove(POINT, WPARAM) {}
  virtual bool WMSetCursor(POINT) { return false; }
  virtual void WMLButtonDown(POINT, WPARAM);
  virtual void WMLButtonUp(POINT, WPARAM) {}
  virtual void WMLButtonDblClk(POINT, WPARAM);
  virtual void WMRButtonDown(POINT, WPARAM);
  virtual void WMRButtonUp(POINT, WPARAM) {}

  bool istaktiv() const { return Aktiv && Platziert && SuperDeaktivierung == 0; }
};

// A bar at one side of its host: 0 top, 1 bottom, 2 left, 3 right.
class tRandParasit : public tParasit {
 public:
  uint8_t Seite = 0;
  virtual void InitIt(tFenstermitParasiten* wirt, uint8_t seite, bool aktiv, uint16_t meldung, int32_t hilfe);
  virtual bool ClientRectOK(const RECT& r) const { return r.right >= r.left && r.bottom >= r.top; }
  virtual void AnzeigeErneuern();
  // The bar's wanted height and width; `endgueltig` is true for the last call of a layout.
  virtual void HoeheBreiteBestimmen(int& hoehe, int& breite, bool endgueltig);
  bool Ausrichten(uint8_t seite);
  bool PlatzSuchen(RECT& rest) override;
  bool ClientAnpassen(RECT& rest) override;
  bool Horizontal() const { return Seite < 2; }
};

// The plain client window of a server.
class tClient : public TWindow {
 public:
  explicit tClient(TWindowsObject* parent);
  const char* GetClassName() override { return "Client32"; }
  void GetWindowClass(WNDCLASSA& wc) override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  bool inTimer_ = false;
};

// A window with one client window that fills what the bars leave.
class tServer : public tHilfeFenster {
 public:
  tServer(TWindowsObject* parent, const char* caption);
  void Done() override;
  TWindow* derClient = nullptr;
  virtual void ClientInitialisieren();
  void ClientErsetzen();  // frees the client made so far and makes this class's own
  virtual void BerechneClientBereich(RECT& r);
  virtual void SetzeClientBereich(const RECT& r);
  void SetupWindow() override;
};

class tServerMitRepeat : public tServer {
 public:
  using tServer::tServer;
  static constexpr UINT_PTR kRepeatTimer = 4660;
  uint16_t RepeatFlags = 0;  // 1 repeat on, 2 timer running, 4 fast phase
  virtual void BeendeAutorepeat();
  virtual void ReagiereAufAutorepeat(bool erstes) { (void)erstes; }
  void InitialisiereAutorepeat();
  void AutoRepeat();

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tFenstermitParasiten : public tServerMitRepeat {
 public:
  tFenstermitParasiten(TWindowsObject* parent, const char* caption);
  ~tFenstermitParasiten() override;
  std::vector<tParasit*> dieParasiten;  // owned, in layout order
  tParasit* derCapturer = nullptr;
  tParasit* FokusParasit = nullptr;

  virtual void HoleClientRectFuerClient(RECT& r);
  virtual bool WirtNeuAufteilen();
  virtual bool WirtNeuAufteilenExt() { return WirtNeuAufteilen(); }
  virtual bool AlleParasitenSuperDeaktivieren(int bit, bool on);
  virtual void RedrawParasiten();
  virtual void EndCapture();

  void NeuerParasit(tParasit* bar);
  void NeuenParasitEinfuegen(tParasit* bar, size_t index);
  bool ParasitEntfernen(tParasit*& bar, bool ext);
  void AlleLeistenInvalidieren();
  void StartCapture(tParasit* bar);
  tParasit* ParasitunterCursor(POINT p);
  void BerechneClientBereich(RECT& r) override;
  void SetupWindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void MouseMessage(TMessage& msg);
};

// The MDI client of an MDI frame; draws the logo bitmap "ZT_LOGO_BITMAP" when erasing.
class tMDI_Client : public TMDIClient {
 public:
  explicit tMDI_Client(TWindowsObject* parent);
  ~tMDI_Client() override;
  CLIENTCREATESTRUCT Erzeugung{nullptr, 0x0F01};
  HBITMAP Logo = nullptr;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void PaintLogo(HDC dc, const RECT& r);
};

class tMDIFenster : public tFenstermitParasiten {
 public:
  tMDIFenster(const char* caption, HMENU menu);
  TMDIClient* GetClient() override;
  void ClientInitialisieren() override;
  void DefWndProc(TMessage& msg) override;
  void SetupWindow() override;
  bool CreateIt() override;

  virtual int ChildMenuPos(HMENU menu) { (void)menu; return 0; }
  virtual TWindowsObject* AktivesMDIFenster();
  virtual TWindow* InitChild();
  virtual TWindowsObject* CreateChild();
  virtual void TileChildren();
  virtual void CascadeChildren();
  virtual void ArrangeIcons();
  virtual void CloseChildren();
  void SetzeMenues(HMENU frameMenu, HMENU windowMenu);

  HMENU Menue = nullptr;  // the menu given at construction

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};
