// The help manager's entry points and the help window base.
#include "Hilfe.h"

#include "Kurzinfo.h"
#include "Symbolleiste.h"

#include <cstdio>
#include <string>

namespace {
tHilfeManager* g_manager = nullptr;
std::string g_helpFile;
}  // namespace

void tHilfeManager::KurzHilfe(uint16_t textId) {
  if (textId == 0) {
    ZeigeInfo(nullptr);
    return;
  }
  char buf[2048];
  if (ResTextLaden(buf, sizeof buf, textId)) {
    ZeigeInfo(buf);
  } else {
    snprintf(buf, sizeof buf, " Hilfe zur id %0X ist nicht verf\xFCgbar!", textId);
    ZeigeInfo(buf);
  }
}

tHilfeManager* Hilfemanager() { return g_manager; }

void HilfemanagerSetzen(tHilfeManager* manager) {
  if (!manager) return;
  delete g_manager;
  g_manager = manager;
}

void HilfemanagerFreigeben() {
  delete g_manager;
  g_manager = nullptr;
}

bool ImHilfemodus() { return g_manager && g_manager->inHilfe(); }
void KontextHilfeZeigen(int32_t k) { if (g_manager) g_manager->KontextHilfe(k); }
void HilfeTextZeigen(uint16_t id) { if (g_manager) g_manager->KurzHilfe(id); }
void HilfeKurzinfoZeigen(const char* text) { if (g_manager) g_manager->ZeigeInfo(text); }

void HilfemodusBeenden() {
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  if (g_manager) g_manager->BeendeHilfezyklus();
}

void BalkenStartenMitText(HWND w, const char* t, int32_t n) { if (g_manager) g_manager->StarteBalkenMitKlartext(w, t, n); }
void BalkenProzentSetzen(uint16_t p) { if (g_manager) g_manager->SetzeBalkenprozent(p); }
void BalkentextSetzenKlartext(const char* t) { if (g_manager) g_manager->BenenneBalkenKlartext(t); }
void BalkenBeenden(HWND w) { if (g_manager) g_manager->BeendeBalken(w); }
void HilfedateiSetzen(const char* datei) { g_helpFile = datei ? datei : ""; }
const char* Hilfedatei() { return g_helpFile.c_str(); }

void tHilfeFenster::StarteHilfezyklus() { if (g_manager) g_manager->StarteHilfezyklus(); }
void tHilfeFenster::BeendeHilfezyklus() { if (g_manager) g_manager->BeendeHilfezyklus(); }

void tHilfeFenster::BubbleWMTimer() { KurzinfoTimerschritt(WindowHandle); }

void tHilfeFenster::HilfeTimer(TMessage& msg) {
  KurzinfoPruefen();
  if (msg.WParam != kKurzinfoTimer) return;
  BubbleWMTimer();
  // A cursor resting on a multi-symbol button sends no more mouse moves: the quick-info timer
  // of the bars' host is what opens the hover palette after its delay and closes it again
  // once the cursor has left.
  PalettenKnopfPruefen();
  // Likewise a cursor that left the bar sends the bar no move: the raised button is lowered here.
  HooverKnopfPruefen();
}

void tHilfeFenster::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_TIMER: HilfeTimer(msg); return;
    case WM_SYSCOMMAND:
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN:
    case WM_NCACTIVATE:
      KurzinfoVerbergen();
      TWindow::Dispatch(number, msg);
      return;
    case WM_COMMAND:
      KurzinfoVerbergen();
      TWindow::Dispatch(number, msg);
      return;
    case WM_SETCURSOR:
      if (ImHilfemodus()) {
        SetCursor(LoadCursorA(nullptr, IDC_HELP));
        msg.Result = 1;
      } else {
        SetzeCursor(msg);
      }
      return;
    default: TWindow::Dispatch(number, msg);
  }
}
