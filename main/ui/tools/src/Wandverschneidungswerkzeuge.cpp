#include "Wandverschneidungswerkzeuge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "KonstMBManager.h"
#include "Meldungen.h"
#include "Mauerliste.h"
#include "Strecken.h"
#include "Urmauer.h"
#include "Vorschau.h"
#include "WandPolSchnitt.h"
#include "Werkzeugfabrik.h"
#include "Weltbetrachter.h"

namespace wandverschneidungswerkzeuge_intern {

constexpr int32_t kUndoVerschneidung = 17110;
constexpr const char* kOhneDialog = "Der Wandpolygon-Dialog (OvDlg.dll, WallPolyPromptDialog) ist nicht verf\xFC" "gbar.";

tWandPolyPrompt g_prompt;
tVerschneidungsMenue g_menue;
tkvUrmauer* g_gemerkteMauer = nullptr;

tV2 Ecke(const tkvUrmauer* w, int32_t i) { return {w->dieEcken[i].x, w->dieEcken[i].y}; }

tV2 Richtung(const tV2& von, const tV2& nach) {
  const float dx = nach.x - von.x, dy = nach.y - von.y, l = std::sqrt(dx * dx + dy * dy);
  return l > 0 ? tV2{dx / l, dy / l} : tV2{0, 0};
}

tV2 Plus(const tV2& p, const tV2& u, float t) { return {p.x + u.x * t, p.y + u.y * t}; }

bool Innen(const tV2& p, const tV2 (&q)[4]) { return V2ImViereckMitRand(p, q[0], q[1], q[2], q[3]); }

// Two quadrilaterals overlap when an edge of one crosses an edge of the other or one holds a
// corner of the other.
bool Ueberlappen(const tV2 (&a)[4], const tV2 (&b)[4]) {
  for (int i = 0; i < 4; ++i) {
    if (Innen(a[i], b) || Innen(b[i], a)) return true;
    for (int j = 0; j < 4; ++j) {
      tV2 s;
      if (StreckenSchneiden(a[i], a[(i + 1) % 4], b[j], b[(j + 1) % 4], s)) return true;
    }
  }
  return false;
}

void Umriss(const tkvUrmauer* w, tV2 (&q)[4]) {
  for (int i = 0; i < 4; ++i) q[i] = Ecke(w, i);
}

// The dialog of the library, bound once by name; nil when the library or the entry is missing.
PFN_WallPolyPromptDialog Bibliotheksdialog() {
  static HMODULE modul = LoadLibraryA("OvDlg.dll");
  static auto f = modul ? reinterpret_cast<PFN_WallPolyPromptDialog>(
                              reinterpret_cast<void (*)()>(GetProcAddress(modul, "WallPolyPromptDialog")))
                        : nullptr;
  return f;
}

int32_t Fragen(int32_t anzahl, tWallPolyItem* items) {
  HWND haupt = HauptfensterHandle();
  if (g_prompt) return g_prompt(haupt, anzahl, items);
  if (PFN_WallPolyPromptDialog f = Bibliotheksdialog()) return f(haupt, anzahl, items);
  WarnungText(kOhneDialog);
  return 0;
}

// The end mark: a diamond across the wall end between the corners p and q.
void Endmarke(HDC dc, const tPlanAbbildung& a, const tV2& p, const tV2& q) {
  const tV2 s{(p.x - q.x) * (1.0f / 3), (p.y - q.y) * (1.0f / 3)};
  const tV2 n{s.y, -s.x};
  const tV2 m{(p.x + q.x) / 2, (p.y + q.y) / 2};
  const tV2 raute[4] = {Plus(m, n, 1), Plus(m, s, 1), Plus(m, n, -1), Plus(m, s, -1)};
  WeltpolygonZeichnen(dc, a, raute, 4);
}

// The wall's first or last body polygon as a closed outline, and the end mark at that end.
void Endeumriss(HDC dc, const tPlanAbbildung& a, const tkvUrmauer* w, bool amAnfang) {
  const int32_t n = w->diePolygone.Count;
  if (n > 0) {
    const auto* block = static_cast<const uint8_t*>(w->diePolygone.At(amAnfang ? 0 : n - 1));
    int32_t k = 0;
    std::memcpy(&k, block, 4);
    std::vector<tV2> p(static_cast<size_t>(std::max(k, 0)));
    std::memcpy(p.data(), block + 4, 8 * p.size());
    WeltpolygonZeichnen(dc, a, p.data(), k);
  }
  if (amAnfang) Endmarke(dc, a, Ecke(w, 0), Ecke(w, 3));
  else Endmarke(dc, a, Ecke(w, 1), Ecke(w, 2));
}

void Zeichne(HDC dc, tMBManager* m, const tkvUrmauer* w, bool amAnfang, HPEN stift, int rop) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  if (!k || !w || w->diePolygone.Count == 0) return;
  const int alt = SetROP2(dc, rop);
  HGDIOBJ altStift = SelectObject(dc, stift);
  HGDIOBJ altPinsel = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Endeumriss(dc, k->Abbildung(), w, amAnfang);
  SelectObject(dc, altPinsel);
  SelectObject(dc, altStift);
  SetROP2(dc, alt);
}

}  // namespace wandverschneidungswerkzeuge_intern

namespace wvi = wandverschneidungswerkzeuge_intern;

void WandPolyPromptSetzen(tWandPolyPrompt prompt) { wvi::g_prompt = std::move(prompt); }
void VerschneidungsMenueSetzen(tVerschneidungsMenue menue) { wvi::g_menue = std::move(menue); }

void WandEndquadrat(const tkvUrmauer* w, bool amAnfang, tV2 (&q)[4]) {
  const float t = w->DieDicke();
  const tV2 c0 = wvi::Ecke(w, 0), c1 = wvi::Ecke(w, 1), c2 = wvi::Ecke(w, 2), c3 = wvi::Ecke(w, 3);
  if (amAnfang) {
    q[0] = c0, q[1] = wvi::Plus(c0, wvi::Richtung(c0, c1), t), q[2] = wvi::Plus(c3, wvi::Richtung(c3, c2), t), q[3] = c3;
  } else {
    q[0] = wvi::Plus(c1, wvi::Richtung(c1, c0), t), q[1] = c1, q[2] = c2, q[3] = wvi::Plus(c2, wvi::Richtung(c2, c3), t);
  }
}

bool WandverschneidungBearbeiten(tkvUrmauer* wand, bool amAnfang) {
  tkvMauerliste* liste = wand ? wand->dieMauerliste : nullptr;
  if (!liste) return false;
  // The picked wall first, then every wall whose outline overlaps the end square.
  tV2 quadrat[4];
  WandEndquadrat(wand, amAnfang, quadrat);
  std::vector<tkvUrmauer*> waende{wand};
  for (int32_t i = 0; i < liste->Count; ++i) {
    tkvUrmauer* w = liste->Mauer(i);
    tV2 u[4];
    wvi::Umriss(w, u);
    if (w != wand && wvi::Ueberlappen(u, quadrat)) waende.push_back(w);
  }
  const int32_t n = static_cast<int32_t>(waende.size());
  std::vector<std::vector<tWallPolyPoint>> umrisse(waende.size());
  std::vector<tWallPolyItem> items(waende.size());
  for (int32_t i = 0; i < n; ++i) {
    tkvUrmauer* w = waende[static_cast<size_t>(i)];
    for (int k = 0; k < 4; ++k) umrisse[static_cast<size_t>(i)].push_back({w->dieEcken[k].x, w->dieEcken[k].y});
    items[static_cast<size_t>(i)] = {i, w->EID.id, 0, 4, umrisse[static_cast<size_t>(i)].data()};
  }
  if (!wvi::Fragen(n, items.data())) return false;

  // The chosen order: the item with the smallest order field first.
  std::vector<int32_t> folge(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) folge[static_cast<size_t>(i)] = i;
  std::stable_sort(folge.begin(), folge.end(),
                   [&](int32_t a, int32_t b) { return items[static_cast<size_t>(a)].order < items[static_cast<size_t>(b)].order; });
  std::vector<tkvUrmauer*> geordnet;
  for (int32_t i : folge) geordnet.push_back(waende[static_cast<size_t>(i)]);

  // One step covers dissolving older junctions, the new order and the new record.
  tUndoObjekt* u = nullptr;
  try {
    u = new tUndoWandverschneidung(wand, wvi::kUndoVerschneidung);
    UndoschrittDefinieren(u);
  } catch (...) {
    u = nullptr;   // recording is locked: the change goes in bare
  }
  for (tkvUrmauer* w : geordnet)
    if (tWallPolIntersection::Vorhanden(w)) tWallPolIntersection(w).deleteAll();
  std::vector<int32_t> ids, paare, stellen;
  for (tkvUrmauer* w : geordnet) {
    const int32_t index = liste->IndexOf(w);
    ids.push_back(w->EID.id);
    paare.push_back(index);
    paare.push_back(w->EID.id);
    stellen.push_back(index);
  }
  // The walls take the places they had, lowest place for the first chosen.
  std::sort(stellen.begin(), stellen.end());
  for (size_t i = 0; i < geordnet.size(); ++i) liste->AtPut(stellen[i], geordnet[i]);
  liste->NeuHochziehen(false, false, true, true);
  tWallPolIntersection schnitt(wand, amAnfang);
  schnitt.setWallIDLists(n, ids.data(), paare.data());
  schnitt.ClipItEx();
  if (u) UndoschrittBeenden(u, true);
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return true;
}

bool WandverschneidungLoeschen(tkvUrmauer* wand) {
  if (!tWallPolIntersection::Vorhanden(wand)) return false;
  tUndoObjekt* u = nullptr;
  try {
    u = new tUndoWandverschneidung(wand, wvi::kUndoVerschneidung);
    UndoschrittDefinieren(u);
  } catch (...) {
    u = nullptr;
  }
  tWallPolIntersection(wand).deleteAll();
  if (u) UndoschrittBeenden(u, true);
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return true;
}

void WandverschneidungBefehl(int32_t befehl) {
  tkvUrmauer* w = wvi::g_gemerkteMauer;
  if (!w) return;
  if (befehl == kBefehlVerschneidungLoeschen) WandverschneidungLoeschen(w);
  else if (befehl == kBefehlVerschneidungBearbeiten) WandverschneidungBearbeiten(w, w->dieWandPolSeite != 0);
}

// ---- entering ----------------------------------------------------------------------------------------

tkvKW_WandKnotenpunkte::tkvKW_WandKnotenpunkte(tkvUrmauer* gebunden) {
  if (!gebunden) return;
  Rueckkehr = 1;
  Gebunden = 1;
  selMauer = gebunden;
}

void tkvKW_WandKnotenpunkte::Zeichnen(HDC dc, tMBManager* m, const RECT*) {
  if (!dieMauer || (Gebunden && dieMauer != selMauer)) return;
  AmStartGewaehlt = SollEndeMarkieren() && AmStartGezeigt;
  HPEN stift = CreatePen(PS_SOLID, 3, static_cast<COLORREF>(dieMauer->Selektionsfarbe()));
  wvi::Zeichne(dc, m, dieMauer, AmStartGewaehlt != 0, stift, R2_NOTXORPEN);
  DeleteObject(stift);
}

void tkvKW_WandKnotenpunkte::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  AmStartGewaehlt = SollEndeMarkieren() && AmStartGezeigt;
  const bool amStart = AmStartGewaehlt != 0;
  tkvKonstMBManager* k = nullptr;
  const tkvUrmauer* vorher = dieMauer;
  if (Gebunden && vorher && vorher != selMauer) return;   // the bound tool ignores other walls
  tkvUrmauer* w = GeklickteMauer(m, shift, ctrl, k);
  if (!w) return;
  if (Gebunden) {
    tV2 u[4];
    wvi::Umriss(w, u);
    if (!wvi::Innen(p, u)) return;
  }
  WandverschneidungBearbeiten(w, amStart);
}

tkvWerkzeug* WandKnotenpunkteWerkzeugErzeugen(tkvUrmauer* mauer) {
  return WerkzeugAktivieren([mauer]() -> tkvWerkzeug* { return new tkvKW_WandKnotenpunkte(mauer); });
}

// ---- editing --------------------------------------------------------------------------------------------

tkvKW_WandKnotenpunkteBearbeiten::tkvKW_WandKnotenpunkteBearbeiten() {
  if (HWND w = AktiverPlanManager() ? static_cast<HWND>(AktiverPlanManager()->hWindow()) : nullptr)
    InvalidateRect(w, nullptr, FALSE);
}

tkvKW_WandKnotenpunkteBearbeiten::~tkvKW_WandKnotenpunkteBearbeiten() {
  if (HWND w = AktiverPlanManager() ? static_cast<HWND>(AktiverPlanManager()->hWindow()) : nullptr)
    InvalidateRect(w, nullptr, FALSE);
}

void tkvKW_WandKnotenpunkteBearbeiten::Zeichnen(HDC dc, tMBManager* m, const RECT*) {
  if (!tWallPolIntersection::Vorhanden(dieMauer)) return;
  HPEN gruen = CreatePen(PS_SOLID, 3, RGB(0, 255, 0));
  wvi::Zeichne(dc, m, dieMauer, dieMauer->dieWandPolSeite != 0, gruen, GetROP2(dc));
  DeleteObject(gruen);
}

void tkvKW_WandKnotenpunkteBearbeiten::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool shift, bool ctrl,
                                                                 bool) {
  // Walls without a junction are no target here: no menu and no beep.
  if (dieMauer && !tWallPolIntersection::Vorhanden(dieMauer)) return;
  tkvKonstMBManager* k = nullptr;
  tkvUrmauer* w = GeklickteMauer(m, shift, ctrl, k);
  if (!w) return;
  wvi::g_gemerkteMauer = w;
  int32_t befehl = 0;
  if (wvi::g_menue) {
    befehl = wvi::g_menue(m);
  } else if (HMENU menue = CreatePopupMenu()) {
    AppendMenuA(menue, MF_STRING, kBefehlVerschneidungLoeschen, "L\xF6schen");
    AppendMenuA(menue, MF_STRING, kBefehlVerschneidungBearbeiten, "Bearbeiten...");
    POINT c{};
    GetCursorPos(&c);
    HWND besitzer = HauptfensterHandle() ? HauptfensterHandle() : static_cast<HWND>(m->hWindow());
    befehl = TrackPopupMenu(menue, TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, c.x, c.y, 0, besitzer, nullptr);
    DestroyMenu(menue);
  }
  WandverschneidungBefehl(befehl);
}
