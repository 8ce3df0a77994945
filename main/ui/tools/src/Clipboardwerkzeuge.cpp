#include "Clipboardwerkzeuge.h"
#include "Fangpunkte.h"

#include <stdexcept>
#include <string>

#include "ElementClipboard.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Selektierbares.h"
#include "Speicherabbild.h"
#include "Urmauer.h"
#include "Wandzyklen.h"
#include "Werkzeugfabrik.h"

namespace clipboardwerkzeuge_intern {

constexpr int32_t kWandTyp = 5;

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

tkvEinGeschoss* AktuellesGs() {
  tkvKonstMBManager* k = AktiverPlanManager();
  tkvEinGeschoss* g = k ? k->AktuellesGeschoss() : nullptr;
  if (!g) throw std::runtime_error("no storey");
  return g;
}

// The tool refuses what it cannot read: the reason is shown, no tool is made.
[[noreturn]] void Ablehnen(const std::string& grund) {
  WarnungText(grund.c_str());
  throw std::runtime_error(grund);
}

// A wall read from the clipboard goes into the storey centred on q with its undo step; a wall
// the model refuses is deleted again (and reported) by the wall itself.
bool WandSetzen(tkvUrmauer* w, tkvMauerliste* liste, const tV2& q) {
  if (!w || !liste || !w->EinfuegenNachCtrlV(q)) return false;
  ErzeugteRaeumeMelden(liste);
  return true;
}

}  // namespace clipboardwerkzeuge_intern

namespace cwi = clipboardwerkzeuge_intern;

std::vector<uint8_t> ClipboardBytes(uint32_t format) {
  std::vector<uint8_t> bytes;
  if (!format || !OpenClipboard(nullptr)) return bytes;
  if (HANDLE h = GetClipboardData(format)) {
    const size_t n = GlobalSize(h);
    if (const void* p = GlobalLock(h)) {
      bytes.assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return bytes;
}

int32_t ModusFuerClipboardTyp(int32_t typ) {
  static const int32_t tabelle[][2] = {{5, 3},   {6, 9},   {7, 4},   {8, 6},   {9, 1},   {13, 8},  {14, 7},
                                       {15, 22}, {16, 15}, {17, 14}, {18, 5},  {19, 2},  {20, 10}, {22, 16},
                                       {23, 17}, {25, 60}, {28, 26}, {29, 20}, {32, 28}, {44, 42}, {47, 44},
                                       {48, 59}, {51, 21}, {52, 23}, {53, 24}, {59, 85}};
  for (const auto& z : tabelle)
    if (z[0] == typ) return z[1];
  return 0;
}

// ---- walls ------------------------------------------------------------------------------------------------

tkvKW_MauerAusClipboard::tkvKW_MauerAusClipboard() {
  dasGs = cwi::AktuellesGs();
  const std::vector<uint8_t> block = ClipboardBytes(ElementClipboardFormat());
  if (block.empty()) throw std::runtime_error("no wall on the clipboard");
  tClipboardKopf kopf;
  std::string fehler;
  if (!ClipboardBlockPruefen(block.data(), block.size(), kopf, fehler)) cwi::Ablehnen(fehler);
  if (kopf.Art != cwi::kWandTyp) throw std::runtime_error("no wall on the clipboard");
  dieDaten.assign(block.begin() + ClipboardKopfGroesse, block.begin() + ClipboardKopfGroesse + kopf.Groesse);
  // The template must be readable; it is only read, never inserted.
  tkvMauerliste* liste = MauerlisteVon(dasGs);
  std::unique_ptr<tkvUrmauer> vorlage(tkvUrmauer::AusClipboardLaden(dieDaten.data(), dieDaten.size(), dasGs, liste, fehler));
  if (!vorlage) cwi::Ablehnen(fehler);
}

tkvKW_MauerAusClipboard::~tkvKW_MauerAusClipboard() { Eingabearten().ClipboardEinfuegen = false; }

bool tkvKW_MauerAusClipboard::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  SchnittfangErlauben(true, nullptr);
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_MauerAusClipboard::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool, bool, bool) {
  tkvMauerliste* liste = MauerlisteVon(dasGs);
  std::string fehler;
  tkvUrmauer* w = tkvUrmauer::AusClipboardLaden(dieDaten.data(), dieDaten.size(), dasGs, liste, fehler);
  if (!w) return;   // a copy that cannot be built: the click does nothing
  cwi::WandSetzen(w, liste, Fangpunkt);
  if (tkvKonstMBManager* k = cwi::Konst(m)) {
    if (HWND h = static_cast<HWND>(k->hWindow())) InvalidateRect(h, nullptr, FALSE);
  }
}

// ---- groups -----------------------------------------------------------------------------------------------

tkvKW_GruppeAusClipBoard::tkvKW_GruppeAusClipBoard() {
  dasGs = cwi::AktuellesGs();
  const std::vector<uint8_t> block = ClipboardBytes(RegisterClipboardFormatA(kClipFormatName));
  if (block.empty()) throw std::runtime_error("no group on the clipboard");
  std::string fehler;
  if (!ClipBlockLesen(block.data(), block.size(), derBlock, fehler)) cwi::Ablehnen(fehler);
}

tkvKW_GruppeAusClipBoard::~tkvKW_GruppeAusClipBoard() { Eingabearten().ClipboardEinfuegen = false; }

bool tkvKW_GruppeAusClipBoard::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  SchnittfangErlauben(true, nullptr);
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_GruppeAusClipBoard::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool, bool, bool) {
  Eingefuegt = 0;
  tkvMauerliste* liste = MauerlisteVon(dasGs);
  HCURSOR alt = SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
  for (const tClipElement& e : derBlock.Elemente) {
    const tV2 q{Fangpunkt.x + e.Bezug.x, Fangpunkt.y + e.Bezug.y};
    tSpeicherCursor cursor = tSpeicherCursor::Lesen(e.Abbild.data(), e.Abbild.size());
    if (e.Typ == MauerTypeInfo) {
      std::string fehler;
      tkvUrmauer* w = tkvUrmauer::AusSpeicherLaden(cursor, dasGs, liste, fehler);
      if (w && cwi::WandSetzen(w, liste, q)) ++Eingefuegt;
      continue;
    }
    tkvSelektierbares* element = ElementAusClipboardbild(cursor, dasGs, q, e.Typ);
    if (!element) continue;   // a kind the clipboard cannot read: skipped
    if (element->EinfuegenNachCtrlV(q)) ++Eingefuegt;
    else delete element;
  }
  SetCursor(alt);
  if (tkvKonstMBManager* k = cwi::Konst(m)) {
    if (HWND h = static_cast<HWND>(k->hWindow())) InvalidateRect(h, nullptr, FALSE);
  }
}

void ClipboardwerkzeugeEintragen() {
  ClipboardZeileEintragen(OV_INPUTMODE_Wand, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_MauerAusClipboard; });
  const auto gruppe = [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_GruppeAusClipBoard; };
  WerkzeugZeileEintragen(kModusGruppeAusClipboard, gruppe);
  Element2DClipboardwerkzeugeEintragen();
}
