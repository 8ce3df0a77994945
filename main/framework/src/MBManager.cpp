// The mouse-button manager base and the view-world record.
#include "MBManager.h"

#include "ExtDC.h"

#include <algorithm>
#include <cstring>

tMBManager* LetzterMBManager = nullptr;

// ---- view-world record ------------------------------------------------------------------------

void ViewWeltDatenBegrenzen(ViewWeltDaten& d) {
  d.Distanz = std::clamp(d.Distanz, 0.5f, 1000.0f);
  float nahMin = std::max(0.005f * d.Distanz, 0.2f);
  d.Nah = std::clamp(d.Nah, std::min(nahMin, d.Distanz), d.Distanz);
  d.Fern = std::clamp(d.Fern, d.Distanz, 3000.0f);
}

namespace {

void Put32(uint8_t*& p, uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(v >> (8 * i));
}
void PutF(uint8_t*& p, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  Put32(p, v);
}
uint32_t Get32(const uint8_t*& p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(*p++) << (8 * i);
  return v;
}
float GetF(const uint8_t*& p) {
  uint32_t v = Get32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

}  // namespace

void ViewWeltDatenSchreiben(const ViewWeltDaten& d, uint8_t (&puffer)[kViewWeltDatenGroesse]) {
  uint8_t* p = puffer;
  for (float f : d.Welt) PutF(p, f);
  for (int32_t i : d.Speicher) Put32(p, static_cast<uint32_t>(i));
  *p++ = d.Flag ? 1 : 0;
  PutF(p, d.Distanz);
  PutF(p, d.Nah);
  PutF(p, d.Fern);
  for (const float* v : {d.Auge, d.Ziel, d.Oben})
    for (int i = 0; i < 3; ++i) PutF(p, v[i]);
}

bool ViewWeltDatenLesen(const uint8_t* daten, size_t groesse, ViewWeltDaten& d) {
  if (!daten || groesse < kViewWeltDatenGroesse) return false;
  ViewWeltDaten neu;
  const uint8_t* p = daten;
  for (float& f : neu.Welt) f = GetF(p);
  for (int32_t& i : neu.Speicher) i = static_cast<int32_t>(Get32(p));
  neu.Flag = *p++ != 0;
  neu.Distanz = GetF(p);
  neu.Nah = GetF(p);
  neu.Fern = GetF(p);
  for (float* v : {neu.Auge, neu.Ziel, neu.Oben})
    for (int i = 0; i < 3; ++i) v[i] = GetF(p);
  d = neu;
  return true;
}

// ---- manager base -----------------------------------------------------------------------------

tMBManager::tMBManager(ViewWeltDaten* eigeneWelt, ViewWeltDaten* zweiteWelt, tGlobaleMBDaten** globaleDaten,
                       const uint8_t* sonneMond, uint8_t ansichtsart)
    : tWeltbetrachter(&alleWeltbetrachter()),
      dieWelt(eigeneWelt),
      dieZweiteWelt(zweiteWelt),
      dieGlobalenDaten(globaleDaten),
      SonneMondDaten(sonneMond),
      Ansichtsart(ansichtsart) {}

tMBManager::~tMBManager() {
  // A manager freed while still registered must not stay behind in the broadcast list.
  alleWeltbetrachter().alsBetrachtermelden(this, false);
  if (LetzterMBManager == this) LetzterMBManager = nullptr;
}

void tMBManager::Anmelden(TWindow* fenster, uint16_t anzeigeflags, int32_t) {
  Fenster = fenster;
  Anzeigeflags = anzeigeflags;
  alleWeltbetrachter().alsBetrachtermelden(this, false);
  alleWeltbetrachter().alsBetrachtermelden(this, true);
}

void tMBManager::Abmelden(TWindow* fenster) {
  if (fenster && fenster != Fenster) return;
  alleWeltbetrachter().alsBetrachtermelden(this, false);
  Fenster = nullptr;
}

HICON tMBManager::Icon() {
  int n = IconNummer();
  return n ? LoadIconA(ProgrammInstanz(), MAKEINTRESOURCEA(n)) : nullptr;
}

void* tMBManager::hWindow() { return Fenster ? Fenster->WindowHandle : nullptr; }

void tMBManager::OnPaint(tExtDC* dc, const PAINTSTRUCT& ps) {
  // The drawing of the world is the render library's; here the paper is laid out.
  if (!dc) return;
  FillRect(dc->DC(), &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

bool tMBManager::GroesseundPositionAnpassen(bool) { return true; }

bool tMBManager::LupeUeberPapier(POINT p) {
  HWND w = static_cast<HWND>(hWindow());
  if (!w) return false;
  RECT r;
  GetClientRect(w, &r);
  return PtInRect(&r, p) != FALSE;
}

void tMBManager::AktivierungWechselt(bool aktiv, bool) { Aktiv = aktiv; }

void tMBManager::AllesNeu() {
  if (Fenster && Fenster->WindowHandle) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

void tMBManager::wbNeuRendern(bool, bool neuZeichnen) {
  if (neuZeichnen && Einfrierzaehler == 0) AllesNeu();
}

void tMBManager::wbEinfrieren(bool einfrieren, bool, bool) {
  if (einfrieren) ++Einfrierzaehler;
  else if (Einfrierzaehler > 0) --Einfrierzaehler;
}
