#include "Uebertragwerkzeuge.h"

#include <cstring>
#include <string>

#include "Eingabearten.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Pickliste.h"
#include "ResTexte.h"
#include "Segment.h"
#include "Selektierbares.h"
#include "Selektion.h"
#include "Uebertragung.h"
#include "Urmauer.h"
#include "Verschieber.h"
#include "Wand.h"
#include "Wandzyklen.h"
#include "Weltbetrachter.h"
#include "Werkzeugfabrik.h"

namespace uebertragwerkzeuge_intern {

constexpr int32_t kTypMauer = 5;
constexpr int32_t kTypSegment = 12;
// Kinds that cannot be picked while 2D displays are taken: texts, dimensions, rooms, guide lines,
// sections and the like.
constexpr int32_t kGesperrt[] = {2, 3, 4, 11, 19, 20, 21, 26, 27, 31, 55};
constexpr int32_t kTypTerrainteil = 15;
constexpr int32_t kTextMenuetitel = 4655;
constexpr int32_t kTextGrafikElement = 19732;
constexpr int32_t kCursorErsterPunkt = 772;   // + 1 refused, + 2 with a source, + 3 both

tElementwahlMenue g_menue;
tkvNumUebertragen* g_numDialog = nullptr;

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }
bool ImZyklus(tkvKonstMBManager* k) { return k && k->inEinemZyklus(); }

std::string Name(tkvSelektierbares* e) {
  char puffer[128] = {};
  if (e->MenueEintragInPuffer(puffer, sizeof puffer) && puffer[0]) return puffer;
  const char* t = ResText(kTextGrafikElement);
  return t ? t : "Grafik-Element";
}

int32_t Popupmenue(tMBManager* m, const char* titel, const std::vector<tkvSelektierbares*>& elemente) {
  HMENU menue = CreatePopupMenu();
  if (!menue) return -1;
  AppendMenuA(menue, MF_STRING | MF_DISABLED, 0, titel);
  AppendMenuA(menue, MF_SEPARATOR, 0, nullptr);
  for (size_t i = 0; i < elemente.size(); ++i)
    AppendMenuA(menue, MF_STRING, static_cast<UINT_PTR>(i + 1), Name(elemente[i]).c_str());
  POINT c{};
  GetCursorPos(&c);
  HWND w = m ? static_cast<HWND>(m->hWindow()) : nullptr;
  const int wahl = w ? TrackPopupMenu(menue, TPM_RETURNCMD | TPM_NONOTIFY, c.x, c.y, 0, w, nullptr) : 0;
  DestroyMenu(menue);
  return wahl - 1;
}

bool Austauschbar(int32_t a, int32_t b) {
  return a == b || (a == kTypMauer && b == kTypSegment) || (a == kTypSegment && b == kTypMauer);
}

HCURSOR Cursor(int32_t i) {
  static HCURSOR cursor[4] = {};
  if (!cursor[i]) {
    cursor[i] = LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kCursorErsterPunkt + i));
    // Without the program's cursors the system's arrow and no-entry sign tell the same.
    if (!cursor[i]) cursor[i] = LoadCursorA(nullptr, MAKEINTRESOURCEA(i % 2 ? 32648 : 32512));
  }
  return cursor[i];
}

}  // namespace uebertragwerkzeuge_intern

namespace uwi = uebertragwerkzeuge_intern;

void ElementwahlMenueSetzen(tElementwahlMenue menue) { uwi::g_menue = std::move(menue); }

// ---- the 2D pipette --------------------------------------------------------------------------------

tkvKW_Eigenschaften2DUebertragen::tkvKW_Eigenschaften2DUebertragen() {
  WandAusrichtungStart = WandAusrichtungEnde = 1;
  std::memcpy(dieGemerkteTabelle, PickFilter, sizeof dieGemerkteTabelle);
  for (int32_t k : uwi::kGesperrt) PickFilter[k] = 0;
  PickFilter[uwi::kTypTerrainteil] = 1;
  GemerktesMenue = MehrfachTrefferMenue;
  GemerktesMenueImmer = MehrfachTrefferMenueOhneStrg;
  MehrfachTrefferMenue = MehrfachTrefferMenueOhneStrg = false;
}

tkvKW_Eigenschaften2DUebertragen::~tkvKW_Eigenschaften2DUebertragen() {
  std::memcpy(PickFilter, dieGemerkteTabelle, sizeof dieGemerkteTabelle);
  MehrfachTrefferMenue = GemerktesMenue;
  MehrfachTrefferMenueOhneStrg = GemerktesMenueImmer;
}

bool tkvKW_Eigenschaften2DUebertragen::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  tkvKonstMBManager* k = uwi::Konst(m);
  if (uwi::ImZyklus(k)) return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
  gefangen = p;
  tKSelektion* s = KSelektion();
  tkvSelektierbares* e = k && s ? s->NaechstesElementAn(k, k->Sichtinfo(), p, k->InverserMassstab(), false) : nullptr;
  if (!e) {
    HoverAkzeptabel = false;
  } else if (!QuelleGewaehlt) {
    HoverAkzeptabel = true;
    QuellTyp = e->TypeInfoID();
  } else {
    HoverAkzeptabel = uwi::Austauschbar(e->TypeInfoID(), QuellTyp);
  }
  return false;
}

bool tkvKW_Eigenschaften2DUebertragen::FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) {
  const bool neu = tkvWerkzeug::FangeAuf(m, p, erzwingen, massstab);
  return neu && (erzwingen || uwi::ImZyklus(uwi::Konst(m)) || dasZiel);
}

void tkvKW_Eigenschaften2DUebertragen::FangpunktBewegtIntern(tMBManager* m) {
  if (!uwi::ImZyklus(uwi::Konst(m))) dasZiel = nullptr;
  tkvKWerkzeug::FangpunktBewegtIntern(m);
}

bool tkvKW_Eigenschaften2DUebertragen::WMSetCursor(tMBManager*) {
  SetCursor(uwi::Cursor((QuelleGewaehlt ? 2 : 0) + (HoverAkzeptabel ? 0 : 1)));
  return false;
}

bool tkvKW_Eigenschaften2DUebertragen::SelbstZeichnen(tMBManager* m) { return !uwi::ImZyklus(uwi::Konst(m)); }

void tkvKW_Eigenschaften2DUebertragen::TeileZyklusEndemit(void* zyklus) {
  tkvKWerkzeug::TeileZyklusEndemit(zyklus);
  if (ZumModusZurueck)
    AnHauptfensterSenden(kWMSollKonstruktionsmodusAendern, static_cast<WPARAM>(AktuellerKonstruktionsmodus()), 1);
}

tkvSelektierbares* tkvKW_Eigenschaften2DUebertragen::SegmentStattMauer(tkvKonstMBManager* k, tkvSelektierbares* e,
                                                                     const tV2& p) {
  if (!e || e->TypeInfoID() != uwi::kTypMauer) return e;
  tKSelektion* s = KSelektion();
  tkvSelektierbares* n = s ? s->NaechstesElementAn(k, k->Sichtinfo(), p, k->InverserMassstab(), false) : nullptr;
  return n && n->TypeInfoID() == uwi::kTypSegment ? n : e;
}

void tkvKW_Eigenschaften2DUebertragen::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl,
                                                                   bool) {
  tkvKonstMBManager* k = uwi::Konst(m);
  if (!k) return;
  if (k->inEinemZyklus()) {
    k->ZyklusLButtonDown(p, shift, ctrl);
    return;
  }
  const std::vector<tkvSelektierbares*> da = ElementeAnPosition(k, p);
  if (da.empty()) return;
  const bool hatteQuelle = QuelleGewaehlt;
  dasZiel = nullptr;
  if (da.size() == 1 || QuelleGewaehlt) {
    if (QuelleGewaehlt) {
      // Of several elements the first of the source's kind other than the source is meant.
      for (tkvSelektierbares* e : da)
        if (!dasZiel && (da.size() == 1 || (e->TypeInfoID() == QuellTyp && e != dieQuelle))) dasZiel = e;
      dasZiel = SegmentStattMauer(k, dasZiel, p);
    } else {
      dieQuelle = SegmentStattMauer(k, da.front(), p);
    }
  } else {
    const char* titel = ResText(uwi::kTextMenuetitel);
    const int32_t wahl = uwi::g_menue ? uwi::g_menue(m, titel, da) : uwi::Popupmenue(m, titel ? titel : "", da);
    if (wahl < 0 || wahl >= static_cast<int32_t>(da.size())) return;   // closed without a choice
    dieQuelle = SegmentStattMauer(k, da[static_cast<size_t>(wahl)], p);
  }
  if (!hatteQuelle && dieQuelle) QuellTyp = dieQuelle->TypeInfoID();
  if (hatteQuelle && dasZiel && dieQuelle) Uebertragen(shift);
  if (dieQuelle) QuelleGewaehlt = true;
}

void tkvKW_Eigenschaften2DUebertragen::Uebertragen(bool shift) {
  auto* zielSeg = dynamic_cast<tkvSegment*>(dasZiel);
  auto* quellSeg = dynamic_cast<tkvSegment*>(dieQuelle);
  if (!zielSeg || !quellSeg || shift) {
    dasZiel->Eigenschaften2DSetzenEX(dieQuelle, 0);
  } else if (tkvUrmauer* ziel = zielSeg->dieMauer()) {
    // A face hands its display to the whole wall of the target, and to every face segment of it.
    if (tkvUrmauer* quelle = quellSeg->dieMauer()) ziel->Eigenschaften2DSetzenEX(quelle, 0);
    for (int32_t s = 0; s < 4; ++s)
      for (int32_t i = 0; ziel->Wandseite(s) && i < ziel->Wandseite(s)->dieSegmente.Count; ++i) {
        tkvSegment* seg = ziel->Wandseite(s)->Segment(i);
        seg->Eigenschaften2DSetzenEX(quellSeg, 0);
        seg->SelbstInvalidieren();
      }
  }
  alleWeltbetrachter().ElementInvalidierenEX(dasZiel, nullptr);
}

// ---- the transfer tool ------------------------------------------------------------------------------

tkvKW_Uebertragen::tkvKW_Uebertragen() : derDialog(std::make_unique<tkvNumUebertragen>()) {
  uwi::g_numDialog = derDialog.get();
}

tkvKW_Uebertragen::~tkvKW_Uebertragen() {
  if (uwi::g_numDialog == derDialog.get()) uwi::g_numDialog = nullptr;
}

void tkvKW_Uebertragen::xyMaus(tMBManager* m, const tV2& p, bool shift) {
  tkvKonstMBManager* k = uwi::Konst(m);
  if (k && k->VerschieberFolgt(p)) return;
  tkvKWerkzeug::xyMaus(m, p, shift);
}

bool tkvKW_Uebertragen::FangeAuf(tMBManager*, const tV2& p, bool, float) {
  Fangpunkt = p;
  return true;
}

void tkvKW_Uebertragen::KlassifizierenIntern(tNumDialog*) { DefiniereAlsMaus(0); }

void tkvKW_Uebertragen::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = uwi::Konst(m);
  if (!k) return;
  if (k->inEinemZyklus()) {
    k->ZyklusLButtonDown(p, shift, ctrl);
    return;
  }
  if (!uwi::g_numDialog || !uwi::g_numDialog->SelektiereAnPosition(k, p)) Fehlerpiep();
}

tkvNumUebertragen* NumUebertragDialog() { return uwi::g_numDialog; }

void UebertragwerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_Uebertragen, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_Uebertragen(); });
  WerkzeugZeileEintragen(kModusEigenschaften2D,
                         [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_Eigenschaften2DUebertragen(); });
}
