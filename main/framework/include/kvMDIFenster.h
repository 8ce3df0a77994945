// The main program's MDI frame: knows the active view and its mouse-button manager, and the
// frame's MDI client window.
#pragma once
#include "Parasiten.h"

class tMBManager;  // the mouse-button managers of the views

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

class tkvMDIfenster : public tkvMBDIAFenster {
 public:
  tkvMDIfenster(const char* caption, HMENU menu);
  int32_t MaxClientBreite = 0, MaxClientHoehe = 0;
  uint16_t Selektionsart = 0;
  uint8_t Selektion[300] = {};
  uint8_t Ausrichtung = 0;
  tMBManager* aktMBM = nullptr;

  void ClientInitialisieren() override;
  virtual void EsWurdeGezoomt() {}
  virtual void SetzemaxClient(int32_t breite, int32_t hoehe);
  virtual void SelektionGeaendert() {}
  virtual void MDIActivate() {}
  // The current view's manager; nil while no view window is open.
  tMBManager* AktuellerMBManager(bool auchIkonisch);
  void TileChildren() override {}
  void CascadeChildren() override {}
  void CloseChildren() override {}
  void maxClientBestimmen();
};
