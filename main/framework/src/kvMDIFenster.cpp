// The main program's MDI frame and its client.
#include "kvMDIFenster.h"

#include "Kurzinfo.h"

void tkvMDIClient::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_MOUSEMOVE || number == WM_KEYDOWN || number == WM_SYSKEYDOWN)
    if (auto* frame = dynamic_cast<tFenstermitParasiten*>(Parent)) frame->FokusParasit = nullptr;
  tMDI_Client::Dispatch(number, msg);
}

void tkvMBDIAFenster::BerechneRaender(int& breite, int& hoehe) {
  breite = hoehe = 0;
  if (!WindowHandle || !derClient || !derClient->WindowHandle) return;
  RECT w, c;
  GetWindowRect(WindowHandle, &w);
  GetWindowRect(derClient->WindowHandle, &c);
  breite = (w.right - w.left) - (c.right - c.left);
  hoehe = (w.bottom - w.top) - (c.bottom - c.top);
}

bool tkvMBDIAFenster::VfWRealizeIt() {
  if (!WindowHandle) return false;
  HDC dc = GetDC(WindowHandle);
  bool palette = GetDeviceCaps(dc, BITSPIXEL) <= 8;
  if (palette) RealizePalette(dc);
  ReleaseDC(WindowHandle, dc);
  return palette;
}

tkvMDIfenster::tkvMDIfenster(const char* caption, HMENU menu) : tkvMBDIAFenster(caption, menu) {
  ClientErsetzen();
  maxClientBestimmen();
}

void tkvMDIfenster::ClientInitialisieren() { derClient = new tkvMDIClient(this); }

void tkvMDIfenster::SetzemaxClient(int32_t breite, int32_t hoehe) {
  MaxClientBreite = breite;
  MaxClientHoehe = hoehe;
}

void tkvMDIfenster::maxClientBestimmen() {
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  SetzemaxClient(work.right - work.left, work.bottom - work.top);
}

tMBManager* tkvMDIfenster::AktuellerMBManager(bool auchIkonisch) {
  aktMBM = nullptr;
  TWindowsObject* view = AktivesMDIFenster();
  if (view && view->WindowHandle && (auchIkonisch || !IsIconic(view->WindowHandle))) {
    // View windows hand out their manager once they exist; none are open in this frame yet.
  }
  return aktMBM;
}
