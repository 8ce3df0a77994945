#include "Element2DAusClipboard.h"
#include "Fangpunkte.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "Clipboardwerkzeuge.h"
#include "ElementClipboard.h"
#include "Elemente2D.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Meldungen.h"
#include "Speicherabbild.h"
#include "Werkzeugfabrik.h"

namespace element2dausclipboard_intern {

[[noreturn]] void Ablehnen(const std::string& grund) {
  WarnungText(grund.c_str());
  throw std::runtime_error(grund);
}

tkvElement2D* Lesen(const std::vector<uint8_t>& daten, tkvEinGeschoss* gs, std::string& fehler) {
  tSpeicherCursor c = tSpeicherCursor::Lesen(daten.data(), daten.size());
  return tkvElement2D::AusSpeicher(c, gs, fehler);
}

}  // namespace element2dausclipboard_intern

namespace e2ci = element2dausclipboard_intern;

tV2 Element2DBezugspunkt(tkvElement2D* e) {
  if (e->Elementtyp == Element2DRechteck || e->Elementtyp == Element2DRechteckGedreht || e->Elementtyp == Element2DPoly ||
      e->Elementtyp == Element2DPolyLinie || e->Elementtyp == Element2DLinie) {
    // Polygons by the average of their corners; a line by its midpoint.
    const std::vector<tV2> g = e->Geometrie();
    tV2 s{0, 0};
    for (const tV2& p : g) s = {s.x + p.x, s.y + p.y};
    const float n = g.empty() ? 1.0f : static_cast<float>(g.size());
    return {s.x / n, s.y / n};
  }
  tV2 c;
  e->dasRotationsZentrum(c);
  return c;
}

tkvKW_Element2DAusClipboard::tkvKW_Element2DAusClipboard() {
  tkvKonstMBManager* k = AktiverPlanManager();
  dasGs = k ? k->AktuellesGeschoss() : nullptr;
  if (!dasGs) throw std::runtime_error("no storey");
  const std::vector<uint8_t> block = ClipboardBytes(ElementClipboardFormat());
  if (block.empty()) throw std::runtime_error("no 2D element on the clipboard");
  // Only a 2D element's block makes this tool; the shared check tests the block's head and the
  // record's own head against the sizes, the element's reader the rest.
  tClipboardKopf kopf;
  if (block.size() >= sizeof(int32_t)) std::memcpy(&kopf.Art, block.data(), 4);
  if (block.size() < sizeof(int32_t) || kopf.Art != Element2DTypeInfo) throw std::runtime_error("no 2D element on the clipboard");
  std::string grund;
  if (!ClipboardBlockPruefen(block.data(), block.size(), kopf, grund)) e2ci::Ablehnen("2D-Element: " + grund);
  std::string fehler;
  dieDaten.assign(block.begin() + ClipboardKopfGroesse, block.begin() + ClipboardKopfGroesse + kopf.Groesse);
  Art2D = dieDaten[12];
  std::unique_ptr<tkvElement2D> vorlage(e2ci::Lesen(dieDaten, dasGs, fehler));
  if (!vorlage) e2ci::Ablehnen(fehler);
}

tkvKW_Element2DAusClipboard::~tkvKW_Element2DAusClipboard() { Eingabearten().ClipboardEinfuegen = false; }

bool tkvKW_Element2DAusClipboard::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  SchnittfangErlauben(true, nullptr);
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_Element2DAusClipboard::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool, bool, bool) {
  std::string fehler;
  tkvElement2D* e = e2ci::Lesen(dieDaten, dasGs, fehler);
  if (!e) return;   // a copy that cannot be read: the click does nothing
  const tV2 c = Element2DBezugspunkt(e);
  e->VerschiebeUm({Fangpunkt.x - c.x, Fangpunkt.y - c.y}, false);
  Element2DEinfuegen(e, true);
  derLetzte = e;
  if (auto* k = dynamic_cast<tkvKonstMBManager*>(m)) {
    if (HWND h = static_cast<HWND>(k->hWindow())) InvalidateRect(h, nullptr, FALSE);
  }
}

void Element2DClipboardwerkzeugeEintragen() {
  for (int32_t modus = kModusLinie2D; modus <= kModusEllipsenbogen2D; ++modus)
    ClipboardZeileEintragen(modus, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_Element2DAusClipboard; });
}
