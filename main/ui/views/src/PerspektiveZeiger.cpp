// The perspective view under the mouse: which surface of the scene lies there, the cursor and
// status text its element gives, the tool-tip and the double click on an element's face.
#include "Perspektive.h"

#include "Hilfe.h"
#include "Oberflaechenhilfen.h"
#include "Objektpicken.h"
#include "Selektierbares.h"
#include "Weltbetrachter.h"
#include "kvMDIFenster.h"

#include <cstring>

namespace perspektivezeiger_intern {

constexpr size_t kBubbleLaenge = 522;

// A cursor an element names is one of the program's cursor resources, or a system cursor.
HCURSOR ElementCursor(int32_t id) {
  if (id <= 0 || id > 0xFFFF) return nullptr;
  if (HCURSOR c = LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id))) return c;
  return LoadCursorA(nullptr, MAKEINTRESOURCEA(id));
}

POINT Nachrichtenpunkt(const TMessage& msg) {
  return {static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
}

// The element a pick stands for: the hit face's element, or the owner of the hit 3D object.
tkvSelektierbares* ElementDesPicks(const tFlaechenpick& pick) {
  return pick.Art == kPickartFlaeche || pick.Art == kPickartObjekt ? pick.Element : nullptr;
}

}  // namespace perspektivezeiger_intern

bool tkvMBManager::PickeTextur(POINT p, bool mitTextur, tFlaechenpick& pick) {
  return ::PickeTextur(*this, Szene(), p, mitTextur, pick);
}

float tkvMBManager::zPick(POINT p) {
  constexpr float kNichts = 32767.0f;
  tFlaechenpick pick;
  if (!dieWelt || !PickeTextur(p, false, pick) || !pick.Getroffen) return kNichts;
  tV3 s;
  dieWelt->WeltNachBildschirm(pick.Punkt, s);
  return s.z;
}

bool tkvMBManager::SetzeCursor(POINT p) {
  using namespace perspektivezeiger_intern;
  tFlaechenpick pick;
  int32_t cursor = 0;
  const char* text = nullptr;
  bool antwort = false;
  if (PickeTextur(p, false, pick))
    if (tkvSelektierbares* e = ElementDesPicks(pick)) antwort = e->CursorUndTextFuer3D(0, cursor, text);
  HCURSOR c = antwort ? ElementCursor(cursor) : nullptr;
  if (!c) {
    HilfeKurzinfoZeigen("");
    return false;
  }
  SetCursor(c);
  HilfeKurzinfoZeigen(text ? text : "");
  return true;
}

bool tkvMBManager::HoleBubbleInfo(POINT p, tKurzinfoSatz& satz) {
  using namespace perspektivezeiger_intern;
  satz = {};
  Bubbletext.clear();
  tFlaechenpick pick;
  if (!PickeTextur(p, false, pick)) return false;
  const char* text = nullptr;
  if (tkvSelektierbares* e = ElementDesPicks(pick); !e || !e->den3DTooltipHolen(text) || !text || !*text)
    return false;
  Bubbletext.assign(text, strnlen(text, kBubbleLaenge));
  satz.Bereich = {p.x - 8, p.y - 8, p.x + 8, p.y + 8};
  satz.TextId = kKurzinfoTextGegeben;
  satz.Text = Bubbletext.c_str();
  satz.Flag = 0;
  return true;
}

bool tkvMBManager::WMSetCursor(TMessage& msg) {
  HWND w = Fenster ? Fenster->WindowHandle : nullptr;
  HWND aktiv = GetActiveWindow();
  if (!w || !aktiv || LOWORD(msg.LParam) != HTCLIENT || (w != aktiv && !IsChild(aktiv, w))) return true;
  // Walking draws its own cursor.
  if (Zustand & kMBWalk) return false;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(w, &p);
  tKurzinfoSatz satz;
  if (HoleBubbleInfo(p, satz)) KurzinfoBeiBewegung(w, 0, satz);
  Mausbewegung(p, false);
  return false;
}

void tkvMBManager::Mausbewegung(POINT p, bool erzwingen) {
  (void)erzwingen;
  if (Zustand & kMBWalk) return;
  if (GriffcodeUnterMaus(*this, p) & 3) SetCursor(LoadCursor(nullptr, IDC_SIZEALL));
  else if (!SetzeCursor(p)) SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

TBPObject* tkvMBManager::lButtonPickenRaum(POINT p, const tV3& welt) {
  lButtonPicken(p, welt);
  if (daslGepickte) return nullptr;
  tFlaechenpick pick;
  if (!PickeTextur(p, true, pick) || pick.Art != kPickartFlaeche) return nullptr;
  return pick.Element;
}

void tkvMBManager::ElementDoppelklick(TBPObject* element) {
  (void)element;   // picked anew: the double click acts on the face under the press
  tV3 welt;
  Maus2DNach3D(LinksUnten, welt);
  DBLCLKMauer(LinksUnten, welt);
}

void tkvMBManager::DBLCLKMauer(POINT p, const tV3& welt) {
  (void)welt;
  tFlaechenpick pick;
  if (!PickeTextur(p, true, pick) || pick.Art != kPickartFlaeche || !pick.Element) return;
  tkvSelektierbares* e = pick.Element;
  if (e->in3DDBLCLKbar(0)) {
    bool geaendert = false;
    if (e->DBLCLK3DRoom(0, 0, geaendert, 0) && geaendert) alleWeltbetrachter().wbNeuRendern(nullptr, true);
    return;
  }
  e->EventAusloesen(0x200, false);
}

bool tkvMBManager::RLPinseltest(POINT p, tFlaechenpick& pick, tkvSelektierbares*& element) {
  element = nullptr;
  if (!PickeTextur(p, true, pick) || pick.Art != kPickartFlaeche || !pick.Element) return false;
  element = pick.Element;
  return element->RLPinselIstAnwendbar();
}

void tkvMBManager::RLPinselMouseMove(TMessage& msg) {
  tFlaechenpick pick;
  tkvSelektierbares* element = nullptr;
  RayLightPinselCursor(RLPinseltest(perspektivezeiger_intern::Nachrichtenpunkt(msg), pick, element) ? 0 : 1);
}

void tkvMBManager::RLPinselLButtonDown(TMessage& msg) {
  tFlaechenpick pick;
  tkvSelektierbares* element = nullptr;
  if (!RLPinseltest(perspektivezeiger_intern::Nachrichtenpunkt(msg), pick, element)) {
    Fehlerton();
    return;
  }
  element->RLPinselAnwenden(&pick);
}
