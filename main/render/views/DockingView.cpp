// The docking bar of a tool window: the dock edge from an overlap, the strip, following the bar
// with the tool window and the settings.
#include "DockingView.h"

#include <algorithm>

#include "Einstellungen.h"
#include "ResTexte.h"

namespace dockingview_intern {

bool gNachfuehrenAusgesetzt = false;

int32_t RechteckHoehe(const RECT& r) { return r.bottom - r.top; }
int32_t RechteckBreite(const RECT& r) { return r.right - r.left; }

// The strip's extent: the window's, within 170 and four fifths of the host's.
int32_t Ausdehnung(int32_t wert, int32_t host) { return std::max(kDockMindestmass, std::min(wert, host * 4 / 5)); }

// Whether the rectangle lies on the three host edges that hold a strip at `seite`.
bool LiegtAnKante(const RECT& r, const RECT& h, uint8_t seite) {
  const bool links = r.left == h.left, rechts = r.right == h.right, oben = r.top == h.top, unten = r.bottom == h.bottom;
  switch (seite) {
    case 0: return links && rechts && unten;
    case 1: return links && oben && rechts;
    case 2: return links && oben && unten;
    default: return rechts && oben && unten;
  }
}

const char* const kSchluessel[10] = {"ini_exPlFlags",      "ini_exPlCmd",       "ini_exPlMinPosX",
                                     "ini_exPlMinPosY",    "ini_exPlMaxPosX",   "ini_exPlMaxPosY",
                                     "ini_exPlNrmPosLeft", "ini_exPlNrmPosTop", "ini_exPlNrmPosBottom",
                                     "ini_exPlNrmPosRight"};

// The placement's values in the order of the keys.
void Werte(WINDOWPLACEMENT& p, LONG* (&w)[10]) {
  w[0] = reinterpret_cast<LONG*>(&p.flags), w[1] = reinterpret_cast<LONG*>(&p.showCmd);
  w[2] = &p.ptMinPosition.x, w[3] = &p.ptMinPosition.y, w[4] = &p.ptMaxPosition.x, w[5] = &p.ptMaxPosition.y;
  w[6] = &p.rcNormalPosition.left, w[7] = &p.rcNormalPosition.top, w[8] = &p.rcNormalPosition.bottom;
  w[9] = &p.rcNormalPosition.right;
}

}  // namespace dockingview_intern

void DockingNachfuehrenAussetzen(bool aussetzen) { dockingview_intern::gNachfuehrenAusgesetzt = aussetzen; }
bool DockingNachfuehrenAusgesetzt() { return dockingview_intern::gNachfuehrenAusgesetzt; }

bool PlatzierungLesen(WINDOWPLACEMENT& p) {
  constexpr int32_t kFehlt = INT32_MIN;
  if (INILongLesenPerName("ini_exPlCmd", kFehlt) == kFehlt) return false;
  LONG* w[10];
  dockingview_intern::Werte(p, w);
  for (int i = 0; i < 10; ++i) *w[i] = INILongLesenPerName(dockingview_intern::kSchluessel[i], *w[i]);
  return true;
}

void PlatzierungSchreiben(const WINDOWPLACEMENT& p) {
  WINDOWPLACEMENT kopie = p;
  LONG* w[10];
  dockingview_intern::Werte(kopie, w);
  for (int i = 0; i < 10; ++i) INILongSchreibenPerName(dockingview_intern::kSchluessel[i], *w[i]);
}

uint8_t DockseiteAusUeberlappung(const RECT& h, const RECT& v, RECT& streifen) {
  RECT i;
  if (!IntersectRect(&i, &h, &v)) return 0;
  if (EqualRect(&i, &h)) {
    streifen = i;
    return 4;
  }
  using dockingview_intern::RechteckBreite;
  using dockingview_intern::RechteckHoehe;
  uint8_t entscheidung = 0;
  double bester = -1;
  auto pruefen = [&](bool beruehrt, uint8_t kandidat, double anteil, const RECT& r) {
    if (beruehrt && anteil > bester) entscheidung = kandidat, bester = anteil, streifen = r;
  };
  const double hoehenanteil = RechteckHoehe(h) > 0 ? static_cast<double>(RechteckHoehe(i)) / RechteckHoehe(h) : 0;
  const double breitenanteil = RechteckBreite(h) > 0 ? static_cast<double>(RechteckBreite(i)) / RechteckBreite(h) : 0;
  pruefen(i.left == h.left, 6, hoehenanteil, RECT{h.left, h.top, i.right, h.bottom});
  pruefen(i.right == h.right, 4, hoehenanteil, RECT{i.left, h.top, h.right, h.bottom});
  pruefen(i.top == h.top, 3, breitenanteil, RECT{h.left, h.top, h.right, i.bottom});
  pruefen(i.bottom == h.bottom, 5, breitenanteil, RECT{h.left, i.top, h.right, h.bottom});
  return entscheidung;
}

uint8_t KanteFuerEntscheidung(uint8_t entscheidung, uint8_t seite) {
  switch (entscheidung) {
    case 3: return 0;
    case 4: return 3;
    case 5: return 1;
    case 6: return 2;
    default: return seite;
  }
}

// ---- the bar -----------------------------------------------------------------------------------

bool tDockingView::Sichtbar(HWND v) { return v && IsWindow(v) && sollViewAnzeigen() && !IsZoomed(v) && !IsIconic(v); }

bool tDockingView::KannDocken() {
  const bool* andocken = ViewAndocken();
  return andocken && *andocken && Sichtbar(dieView());
}

bool tDockingView::HoleViewRect(RECT& r) {
  HWND v = dieView();
  if (Sichtbar(v) && GetWindowRect(v, &r)) return true;
  SetRectEmpty(&r);
  return false;
}

void tDockingView::HoleViewMinMasse(int32_t& hoehe, int32_t& breite) {
  hoehe = breite = kDockMindestmass;
  HWND v = dieView();
  if (!v || !IsWindow(v) || !sollViewAnzeigen()) return;
  MINMAXINFO mm{};
  SendMessageA(v, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mm));
  hoehe = std::max<int32_t>(kDockMindestmass, mm.ptMinTrackSize.y);
  breite = std::max<int32_t>(kDockMindestmass, mm.ptMinTrackSize.x);
}

uint8_t tDockingView::DockbereichFestlegen(const RECT& h, int32_t& breite, int32_t& hoehe) {
  using namespace dockingview_intern;
  breite = hoehe = 0;
  const bool warAngedockt = Angedockt;
  Angedockt = false;
  uint8_t entscheidung = 0;
  RECT v;
  if (KannDocken() && HoleViewRect(v)) {
    MapWindowPoints(nullptr, hWindow(), reinterpret_cast<POINT*>(&v), 2);
    RECT r = v;
    if (warAngedockt) {
      r = h;
      switch (Seite) {
        case 0: r.bottom = h.top + RechteckHoehe(v); break;
        case 1: r.top = h.bottom - RechteckHoehe(v); break;
        case 2: r.right = h.left + RechteckBreite(v); break;
        default: r.left = h.right - RechteckBreite(v); break;
      }
    }
    const uint8_t* gewuenscht = GewuenschterDockmodus();
    RECT streifen = r;
    if (gewuenscht && *gewuenscht >= 3 && *gewuenscht <= 6) {
      entscheidung = *gewuenscht;
      streifen = h;
    } else {
      entscheidung = DockseiteAusUeberlappung(h, r, streifen);
    }
    if (entscheidung) {
      const uint8_t seite = KanteFuerEntscheidung(entscheidung, Seite);
      if (warAngedockt || LiegtAnKante(streifen, h, seite)) {
        hoehe = Ausdehnung(RechteckHoehe(streifen), RechteckHoehe(h));
        breite = Ausdehnung(RechteckBreite(streifen), RechteckBreite(h));
      } else {
        hoehe = breite = kDockMindestmass;
      }
      Angedockt = true;
      Seite = seite;
    }
  }
  LetzteEntscheidung = entscheidung;
  return entscheidung;
}

bool tDockingView::PlatzSuchen(RECT& rest) {
  DockbereichFestlegen(rest, streifenBreite_, streifenHoehe_);
  if (!tRandParasit::PlatzSuchen(rest)) {
    Angedockt = false;
    return false;
  }
  ViewNachfuehren();
  return true;
}

void tDockingView::HoeheBreiteBestimmen(int& hoehe, int& breite, bool) {
  hoehe = streifenHoehe_;
  breite = streifenBreite_;
}

void tDockingView::ViewNachfuehren() {
  if (DockingNachfuehrenAusgesetzt()) return;
  uint8_t* modus = GewuenschterDockmodus();
  const bool einmal = modus && *modus == 1 && !Groessenaenderung;
  if (!einmal && !(Angedockt && KannDocken())) return;
  HWND v = dieView();
  if (!v) return;
  RECT ziel = Bereich;
  if ((modus && *modus == 1) || Groessenaenderung) {
    if (const RECT* r = GewuenschtesRect()) ziel = *r;
  } else {
    MapWindowPoints(hWindow(), nullptr, reinterpret_cast<POINT*>(&ziel), 2);
  }
  Folgen = false;
  SetWindowPos(v, nullptr, ziel.left, ziel.top, ziel.right - ziel.left, ziel.bottom - ziel.top,
               SWP_NOACTIVATE | SWP_NOZORDER);
  Folgen = true;
  if (modus) *modus = 0;
}

void tDockingView::PositionChanged(bool erzwingen) {
  if (DockingNachfuehrenAusgesetzt() || ExtSizeMoveVerboten() || !Folgen || Groessenaenderung) return;
  bool geaendert = true, beruehrt = false;
  RECT v;
  if (KannDocken() && HoleViewRect(v)) {
    MapWindowPoints(nullptr, hWindow(), reinterpret_cast<POINT*>(&v), 2);
    geaendert = !EqualRect(&Bereich, &v);
    beruehrt = v.left == Bereich.left || v.right == Bereich.right || v.top == Bereich.top || v.bottom == Bereich.bottom;
  }
  if (!geaendert && !erzwingen) return;
  Folgen = false;
  Angedockt = Angedockt && beruehrt;
  if (derWirt) derWirt->WirtNeuAufteilen();
  Folgen = true;
}

void tDockingView::SizeMove(bool beginnt) {
  if (!KannDocken() || beginnt == Groessenaenderung) {
    if (!KannDocken()) Groessenaenderung = false;
    return;
  }
  Groessenaenderung = beginnt;
  if (!beginnt) PositionChanged(false);
}

void tDockingView::Paint(HDC dc, const RECT& r) {
  if (Groessenaenderung && Angedockt) {
    RECT teil;
    if (IntersectRect(&teil, &Bereich, &r)) FillRect(dc, &teil, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  tRandParasit::Paint(dc, r);
}

void tDockingView::DockenGetoggelt() {
  Groessenaenderung = false;
  if (KannDocken()) PositionChanged(false);
}

void tDockingView::Wuenschen(uint8_t modus, const RECT* rechteck) {
  if (modus == 1 && !rechteck) return;
  if (uint8_t* m = GewuenschterDockmodus()) *m = modus;
  if (rechteck)
    if (RECT* r = GewuenschtesRect()) *r = *rechteck;
  if (bool* andocken = ViewAndocken()) {
    if (modus >= 2 && modus <= 6) *andocken = true;
    else if (modus <= 1) *andocken = false;
  }
  if (sollViewAnzeigen()) PositionChanged(true);
}

void tDockingView::INISchreiben() {
  const uint16_t id = iniAbschnittID();
  HWND v = dieView();
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  const char* abschnitt = id ? ResText(id) : nullptr;
  if (!abschnitt || !v || !GetWindowPlacement(v, &wp)) return;
  tINIAbschnittWechsel wechsel(abschnitt);
  INIBoolSchreibenPerName("ZeigeDateiSystem", ZeigeDateiSystem);
  INILongSchreibenPerName("TreeViewWidth", TreeViewWidth);
  INILongSchreibenPerName("ListViewWidth", ListViewWidth);
  PlatzierungSchreiben(wp);
  INILongSchreibenPerName("Dockkante", Seite);
  INILongSchreibenPerName("Dockbreite", Breite());
  INILongSchreibenPerName("Dockhoehe", Hoehe());
}

void tDockingView::Einlesen(bool mitBildschirm, const RECT& bildschirm) {
  const uint16_t id = iniAbschnittID();
  HWND v = dieView();
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  const char* abschnitt = id ? ResText(id) : nullptr;
  if (Gelesen || !abschnitt || !v || !GetWindowPlacement(v, &wp)) return;
  tINIAbschnittWechsel wechsel(abschnitt);
  ZeigeDateiSystem = INIBoolLesenPerName("ZeigeDateiSystem", ZeigeDateiSystem);
  TreeViewWidth = INILongLesenPerName("TreeViewWidth", TreeViewWidth);
  ListViewWidth = INILongLesenPerName("ListViewWidth", ListViewWidth);
  PlatzierungLesen(wp);
  RECT& n = wp.rcNormalPosition;
  if (mitBildschirm) {
    if (TreeViewWidth < 1) TreeViewWidth = kDockMindestmass;
    if (ListViewWidth < 1) ListViewWidth = kDockMindestmass;
    // A window stored beyond the screen's right edge comes back onto it.
    if (bildschirm.right < n.left) {
      const LONG b = n.right - n.left;
      n.left = bildschirm.right - b;
      n.right = n.left + b;
    }
  }
  if (ZeigeDateiSystem && n.right - n.left < TreeViewWidth + ListViewWidth) n.left -= TreeViewWidth + ListViewWidth;
  wp.showCmd = 0;
  SetWindowPlacement(v, &wp);
  Gelesen = true;
}

void tDockingView::INILesen(bool flag) {
  (void)flag;
  Einlesen(false, RECT{});
}

void tDockingView::INILesenEX(bool flag, const RECT& bildschirm) {
  (void)flag;
  Einlesen(true, bildschirm);
}
