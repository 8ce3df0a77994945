// Help: the help manager that puts status texts into the status line and drives its progress
// bar, and the help window base that takes part in the quick-info tips.
#pragma once
#include "Owl.h"

class tHilfeManager {
 public:
  virtual ~tHilfeManager() = default;
  HWND Fenster = nullptr;
  bool Hilfemodus = false;
  int32_t Kontext = 529;

  virtual bool inHilfe() { return Hilfemodus; }
  virtual void StarteHilfezyklus() { Hilfemodus = true; }
  virtual void BeendeHilfezyklus() { Hilfemodus = false; }
  virtual void SetzeHilfekontext(int32_t c) { Kontext = c; }
  // 0 clears the text; a missing string shows " Hilfe zur id %0X ist nicht verfügbar!".
  virtual void KurzHilfe(uint16_t textId);
  virtual void ZeigeInfo(const char*) {}
  virtual void KontextHilfe(int32_t) { BeendeHilfezyklus(); }
  virtual void StarteBalkenMitKlartext(HWND, const char*, int32_t) {}
  virtual void BenenneBalkenKlartext(const char*) {}
  virtual void SetzeBalkenprozent(uint16_t) {}
  virtual void BeendeBalken(HWND) {}
};

tHilfeManager* Hilfemanager();
void HilfemanagerSetzen(tHilfeManager* manager);  // takes it over; nil is ignored
void HilfemanagerFreigeben();
bool ImHilfemodus();
void KontextHilfeZeigen(int32_t kontext);
void HilfeTextZeigen(uint16_t textId);
void HilfeKurzinfoZeigen(const char* text);
void HilfemodusBeenden();
void BalkenStartenMitText(HWND fenster, const char* text, int32_t gesamt);
void BalkenProzentSetzen(uint16_t prozent);
void BalkentextSetzenKlartext(const char* text);
void BalkenBeenden(HWND fenster);
void HilfedateiSetzen(const char* datei);
const char* Hilfedatei();

// A window that takes part in the help cycle and the quick-info tips.
class tHilfeFenster : public TWindow {
 public:
  using TWindow::TWindow;
  const char* GetClassName() override { return "Hilfefester32"; }
  virtual void StarteHilfezyklus();
  virtual void BeendeHilfezyklus();
  virtual void SetzeCursor(TMessage& msg) { DefaultHandler(msg); }
  virtual void BubbleWMTimer();
  void HilfeTimer(TMessage& msg);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};
