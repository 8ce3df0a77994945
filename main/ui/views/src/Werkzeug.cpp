// The current tool, its snapping step and the numeric-input state around it.
#include "Werkzeug.h"

#include "Numerikleiste.h"
#include "Projekt.h"

tWerkzeugZustand& WerkzeugZustand() {
  static tWerkzeugZustand z;
  return z;
}

tkvWerkzeug::tkvWerkzeug(tkvNumerischeLeiste* leiste) : dieNumerischeLeiste(leiste) { SchrittNr(0); }

tkvWerkzeug::~tkvWerkzeug() {
  if (dieNumerischeLeiste) dieNumerischeLeiste->AllesWegraeumen(false, true);
}

void tkvWerkzeug::ReturnWurdeGedrueckt(tMBManager*, bool, bool, int32_t, int32_t, int32_t) {}
void tkvWerkzeug::xyMaus(tMBManager*, const tV2&, bool) {}
void tkvWerkzeug::xyMausInfo(tMBManager*, const tV2&) {}

bool tkvWerkzeug::faXXXX(tMBManager*, const tV2& p, float, tV2& gefangen) {
  gefangen = p;
  return false;
}

bool tkvWerkzeug::FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) {
  tWerkzeugZustand& z = WerkzeugZustand();
  const bool laufen = erzwingen || z.FangenErzwingen || !LetzterPunktGueltig || p.x != LetzterPunkt.x ||
                      p.y != LetzterPunkt.y;
  if (laufen) {
    Fangrichtung = {1, 0};
    WinkelrasterErlauben();
    Gefangen = faXXXX(m, p, massstab, GefangenerPunkt);
    LetzterPunkt = p;
    LetzterPunktGueltig = true;
  }
  SchrittBeiFangen = InternerSchritt;
  z.FangenErzwingen = false;
  return laufen;
}

void tkvWerkzeug::AendereFangpunktOderModus(tMBManager* m, const tV2& p, bool punktNehmen) {
  FangeAuf(m, punktNehmen ? p : LetzterPunkt, true, m ? m->Planmassstab : 1.0f);
}

bool tkvWerkzeug::WinkelrasterErlauben() {
  const bool erlaubt = InternerSchritt > 0;
  WinkelrasterZulassen(erlaubt);
  return erlaubt;
}

bool tkvWerkzeug::WMSetCursor(tMBManager*) {
  if (NumerischeEingabeAktiv() && !MausEingabeErlaubt()) {
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32648)));  // the "no" cursor stands for the blocked one
    return false;
  }
  return true;
}

void tkvWerkzeug::LButtonDown(tMBManager* m, TMessage& msg) {
  if (!MausEingabeErlaubt()) {
    ++WerkzeugZustand().Fehlertoene;
    MessageBeep(MB_ICONHAND);
    return;
  }
  const POINT p{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  tV3 welt;
  if (m) m->Maus2DNach3D(p, welt);
  FangeAuf(m, {welt.x, welt.y}, true, m ? m->Planmassstab : 1.0f);
  const bool mitte = (msg.WParam & MK_MBUTTON) != 0;
  const bool beide = mitte && (msg.WParam & MK_LBUTTON) != 0;
  ReturnWurdeGedrueckt(m, mitte, beide, 1, 0, 0);
}

void tkvWerkzeug::AktSchritte(int32_t aktuell, int32_t zweiter) {
  AktSchritt = aktuell;
  ZweiterSchritt = zweiter;
  IntSchrittNr(aktuell);
}

// ---- program-wide -------------------------------------------------------------------------------

tkvWerkzeug* AktuellesWerkzeug() { return WerkzeugZustand().aktuell; }

void WerkzeugeManagerEndet(tMBManager* m) {
  tWerkzeugZustand& z = WerkzeugZustand();
  if (z.aktuell) z.aktuell->ManagerEndet(m);
  if (z.FeedbackManager == m) z.FeedbackManager = nullptr, z.FeedbackWerkzeug = nullptr;
}

bool AktuellesWerkzeugSetzen(tkvWerkzeug* werkzeug) {
  tWerkzeugZustand& z = WerkzeugZustand();
  WinkelrasterEingabeBeginnen();
  tkvWerkzeug* alt = z.aktuell;
  z.aktuell = werkzeug;
  if (z.FeedbackWerkzeug == alt) z.FeedbackWerkzeug = nullptr, z.FeedbackManager = nullptr;
  delete alt;
  if (!werkzeug && z.Leiste) z.Leiste->AllesWegraeumen(false, true);
  return true;
}

void WerkzeugLButtonDown(tMBManager* m, TMessage& msg) {
  if (tkvWerkzeug* w = AktuellesWerkzeug()) w->MetaLButtonDown(m, msg);
}

void WerkzeugLButtonUp(tMBManager* m, TMessage& msg) {
  if (tkvWerkzeug* w = AktuellesWerkzeug()) w->LButtonUp(m, msg);
}

void WerkzeugRButtonDown(tMBManager* m, TMessage& msg) {
  if (tkvWerkzeug* w = AktuellesWerkzeug()) w->MetaRButtonDown(m, msg);
}

void WerkzeugFeedbackZeichnen(tMBManager*, HDC dc, const RECT* bereich) {
  tWerkzeugZustand& z = WerkzeugZustand();
  if (!z.FeedbackWerkzeug || !z.FeedbackManager) return;
  if (dc) {
    z.FeedbackWerkzeug->Zeichnen(dc, z.FeedbackManager, bereich);
    return;
  }
  HWND w = static_cast<HWND>(z.FeedbackManager->hWindow());
  if (!w) return;
  HDC eigener = GetDC(w);
  if (!eigener) return;
  z.FeedbackWerkzeug->Zeichnen(eigener, z.FeedbackManager, bereich);
  ReleaseDC(w, eigener);
}

void WerkzeugFeedbackBinden(tMBManager* m, tkvWerkzeug* werkzeug, HDC dc, const RECT* bereich) {
  WerkzeugFeedbackZeichnen(m, dc, bereich);  // inverted: drawing it again erases it
  tWerkzeugZustand& z = WerkzeugZustand();
  z.FeedbackManager = m;
  z.FeedbackWerkzeug = werkzeug;
}

void WerkzeugGlobaleZuruecksetzen() { WerkzeugFeedbackBinden(nullptr, nullptr, nullptr, nullptr); }

bool NumerischeEingabeAktiv() {
  const tWerkzeugZustand& z = WerkzeugZustand();
  uint8_t detail = 0;
  return z.NumerikVerfuegbar && z.Leiste && z.aktuell && z.aktuell->NumerischeEingabeMoeglich(detail) && z.NumerikAn;
}

bool NumerikleisteSichtbar() {
  const tWerkzeugZustand& z = WerkzeugZustand();
  return z.NumerikVerfuegbar && z.Leiste && (z.LeisteImmer || NumerischeEingabeAktiv());
}

bool MausTrotzNumerik() {
  const tWerkzeugZustand& z = WerkzeugZustand();
  return NumerischeEingabeAktiv() && z.MausTrotzNumerik && z.MausUmschaltungErlaubt;
}

bool MausEingabeErlaubt() {
  const tWerkzeugZustand& z = WerkzeugZustand();
  return !(NumerischeEingabeAktiv() && !z.MausTrotzNumerik && !z.MausSchrittAktiv);
}

bool NumerikEinAus(bool an) {
  tWerkzeugZustand& z = WerkzeugZustand();
  z.NumerikAn = an && z.NumerikVerfuegbar;
  const bool aktiv = NumerischeEingabeAktiv();
  if (z.aktuell) z.aktuell->NumerikWechselt(aktiv);
  return aktiv;
}

void MausTrotzNumerikSetzen(bool an) {
  tWerkzeugZustand& z = WerkzeugZustand();
  if (!z.MausUmschaltungErlaubt) return;
  z.MausTrotzNumerik = an;
  if (NumerischeEingabeAktiv() && z.aktuell) z.aktuell->PerMausWechselt(MausTrotzNumerik());
}

void MausUmschaltungErlauben(bool erlaubt) { WerkzeugZustand().MausUmschaltungErlaubt = erlaubt; }

void MausTrotzNumerikUmschalten() {
  if (WerkzeugZustand().MausUmschaltungErlaubt && NumerischeEingabeAktiv())
    MausTrotzNumerikSetzen(!MausTrotzNumerik());
}
