#include "Selektion.h"

#include <algorithm>

#include <cstring>

#include "Clipboardblock.h"
#include "KonstMBManager.h"
#include "Segment.h"
#include "Speicherabbild.h"
#include "Urmauer.h"
#include "Wand.h"
#include "Pickliste.h"
#include "Programmzustand.h"
#include "Selektierbares.h"
#include "Verschieber.h"

bool RahmenVollstaendig = true;
bool SelektionRichtungsabhaengig = false;

namespace selektion_intern {

std::unique_ptr<tKSelektion> g_selektion;

// The cursor moves one pixel and back, so the view sees a fresh move and sets its cursor anew.
void MausAnstossen() {
  POINT c;
  if (!GetCursorPos(&c)) return;
  SetCursorPos(c.x + 1, c.y);
  SetCursorPos(c.x, c.y);
}

bool Taste(int t) { return (GetKeyState(t) & 0x8000) != 0; }

// The frame of a frame selection: drawn inverted between the press and the current point, then
// the elements inside are selected.
class tSelektionsRahmenAufzieher : public tkvVerschieber {
 public:
  tSelektionsRahmenAufzieher(tkvKonstMBManager* m, tKSelektion* s, const tV2& p)
      : tkvVerschieber(m, m->WeltNachPixel(p), 16), dieSelektion(s), dasAlteZeichnen(ErweitertesZeichnenErlaubt) {
    ErweitertesZeichnenErlaubt = false;
    derStartpunkt = derAktuellePunkt = derGezeichnetePunkt = p;
    dieEcke = p;
  }
  bool VonDKnachWKmitFang(POINT p, tV2& welt) override {
    tV3 w;
    derKonstManager->Maus2DNach3D(p, w);
    welt = {w.x, w.y};
    return false;
  }
  void ElementTransformieren() override { dieEcke = derAktuellePunkt; }
  void ElementZeichnenIntern() override {
    HDC dc = DC();
    if (!dc) return;
    const POINT a = derKonstManager->WeltNachPixel(derStartpunkt), b = derKonstManager->WeltNachPixel(dieEcke);
    const POINT p[5] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
    Polyline(dc, p, 5);
  }
  void FINISH() override {
    ElementZeichnen(true, false);
    ErweitertesZeichnenErlaubt = dasAlteZeichnen;
    if (dieSelektion) dieSelektion->SelektiereRahmen(derKonstManager, derStartpunkt, Taste(VK_SHIFT), Taste(VK_CONTROL), dieEcke);
  }
  void Abbrechen() override { ErweitertesZeichnenErlaubt = dasAlteZeichnen; }
  bool nachVerschiebenAllesNeu() override { return false; }

 private:
  tKSelektion* dieSelektion;
  bool dasAlteZeichnen;
  tV2 dieEcke;
};

}  // namespace selektion_intern

namespace sli = selektion_intern;

// ---- the selection ------------------------------------------------------------------------------------

tKSelektion::tKSelektion() : derKonstPicker(new tElementPicker(this)) {}
tKSelektion::~tKSelektion() { delete derKonstPicker; }

tkvSelektierbares* tKSelektion::SelektiertesNr(int32_t i) const {
  return i >= 0 && i < nSelektierte() ? dieSelektierten.At(i) : nullptr;
}

tkvSelektierbares* tKSelektion::dasSelektierteElement() const {
  return nSelektierte() == 1 ? dieSelektierten.At(0) : nullptr;
}

bool tKSelektion::SelektierteTypeInfoID(int32_t t) const {
  for (int32_t i = 0; i < nSelektierte(); ++i)
    if (dieSelektierten.At(i)->TypeInfoID() != t) return false;
  return true;
}

void tKSelektion::NachAenderung() {
  sli::MausAnstossen();
  if (nSelektierte() == 0 && derKonstPicker) derKonstPicker->Reset();
}

bool tKSelektion::SelektionAendern(tkvSelektierbares* e, tkvSelektierbares*& vorheriges, bool zusatz) {
  vorheriges = nullptr;
  if (zusatz) {
    if (e) {
      if (!dieSelektierten.Enthaelt(e)) {
        e->SelektiereEX(true, zusatz, true);
        dieSelektierten.Einfuegen(e);
      } else if (e->DurchPickenUnveraendert()) {
        dieSelektierten.Entfernen(e);
        e->SelektiereEX(false, zusatz, true);
      } else {
        e->SelektiereEX(true, zusatz, true);
      }
    }
  } else {
    if (e) e->SelektiereEX(true, false, true);
    for (int32_t i = nSelektierte() - 1; i >= 0; --i) {
      tkvSelektierbares* x = dieSelektierten.At(i);
      dieSelektierten.Entfernen(x);
      if (x != e && !stillSelektieren) x->SelektiereEX(false, false, true);
    }
    dieSelektierten.Einfuegen(e);
  }
  NachAenderung();
  return true;
}

void tKSelektion::SelektiereElement(tkvSelektierbares* e) {
  stillSelektieren = true;
  tkvSelektierbares* vorheriges = nullptr;
  try {
    SelektionAendern(e, vorheriges, false);
  } catch (...) {
    stillSelektieren = false;
    throw;
  }
  stillSelektieren = false;
}

void tKSelektion::ReSelektiereElement(tkvSelektierbares* e) {
  if (!e) return;
  e->SelektiereEX(true, false, true);
  dieSelektierten.Einfuegen(e);
}

void tKSelektion::AusSelektionEntfernen(tkvSelektierbares* e, bool deselektieren) {
  if (!dieSelektierten.Entfernen(e)) return;
  if (deselektieren) e->SelektiereEX(false, false, true);
  if (dasKUebertragElement == e) dasKUebertragElement = nullptr;
}

void tKSelektion::KSelektionAufheben(bool mitAbwahl) {
  if (mitAbwahl) {
    tkvSelektierbares* v = nullptr;
    SelektionAendern(nullptr, v, false);
  } else {
    SelektiereElement(nullptr);
  }
  AltePickListeVerwerfen();
  SelektiereElement(nullptr);
}

void tKSelektion::AltePickListeVerwerfen() {
  if (derKonstPicker) derKonstPicker->AlteListeverwerfen();
}

void tKSelektion::SelektionUeberpruefen(tkvKonstMBManager* m) {
  const bool warVoll = nSelektierte() > 0;
  const tAnsichtsKontext k = AnsichtsKontextVon(m ? m->Sichtinfo() : nullptr);
  for (int32_t i = nSelektierte() - 1; i >= 0; --i) {
    tkvSelektierbares* e = dieSelektierten.At(i);
    const int32_t art = e->PickTypeInfoID();
    if ((art != 0 && !ArtSelektierbar(art)) || !e->kannSelektiertSeinEX(0, &k) || !e->SichtbarEX(0, &k))
      AusSelektionEntfernen(e, true);
  }
  if (warVoll && nSelektierte() == 0 && m) m->Escape();
}

tkvSelektierbares* tKSelektion::SelektiertesElementAn(tkvKonstMBManager* m, const tV2& p, float massstab) {
  tkvSelektierbares* e = dasSelektierteElement();
  if (!e) return nullptr;
  const tAnsichtsKontext k = AnsichtsKontextVon(m ? m->Sichtinfo() : nullptr);
  if (!e->anKlickOrt(&k, p, massstab) || !e->DurchPickenUnveraendert()) return nullptr;
  e->EsWurdeUntersuchtan(&k, p, massstab);
  return e;
}

tkvSelektierbares* tKSelektion::NaechstesElementAn(tkvKonstMBManager* m, const VisInfo* sicht, const tV2& p,
                                                   float massstab, bool behalten) {
  NichtSelektierbaresGeklickt = false;
  tkvSelektierbares* e = derKonstPicker ? derKonstPicker->NaechstesElementAn(m, sicht, p, massstab, behalten) : nullptr;
  if (e) {
    const tAnsichtsKontext k = AnsichtsKontextVon(sicht);
    e->EsWurdeUntersuchtan(&k, p, massstab);
  }
  return e;
}

void tKSelektion::Einsammeln(tkvKonstMBManager* m, tElementPicker& picker) {
  for (tkvSelektierbares* e : picker.ObjekteHolen(m)) {
    if (e->TypeInfoID() == 1 || dieSelektierten.Enthaelt(e)) continue;
    dieSelektierten.Einfuegen(e);
    e->SelektierePerPicker(true, false, true);
  }
}

void tKSelektion::SelektiereRahmen(tkvKonstMBManager* m, const tV2& ecke1, bool umschalt, bool strg, const tV2& ecke2) {
  try {
    if (!umschalt || strg) {
      tkvSelektierbares* v = nullptr;
      SelektionAendern(nullptr, v, false);
    }
    tElementPickerRahmen picker(this, ecke1, ecke2, RahmenVollstaendig != strg);
    if (m) m->RahmenPicken = true;
    Einsammeln(m, picker);
  } catch (...) {
    // a failing frame selection keeps what it collected
  }
  if (m) m->RahmenPicken = false;
  sli::MausAnstossen();
}

void tKSelektion::SelektierePolygon(tkvKonstMBManager* m, const std::vector<tV2>& polygon, bool umschalt, bool strg) {
  try {
    if (!umschalt || strg) {
      tkvSelektierbares* v = nullptr;
      SelektionAendern(nullptr, v, false);
    }
    tElementPickerPolygon picker(this, polygon, RahmenVollstaendig != strg);
    if (m) m->RahmenPicken = true;
    Einsammeln(m, picker);
  } catch (...) {
    // as above
  }
  if (m) m->RahmenPicken = false;
  sli::MausAnstossen();
}

void tKSelektion::SelektiereTypeInfoID(tkvKonstMBManager* m, int32_t typ) {
  tElementPickerTypeInfoID picker(this, typ);
  Einsammeln(m, picker);
}

tkvVerschieber* tKSelektion::SelektionsRahmenAufzieher(tkvKonstMBManager* m, const tV2& p) {
  try {
    return new sli::tSelektionsRahmenAufzieher(m, this, p);
  } catch (...) {
    return nullptr;
  }
}

std::vector<tkvSelektierbares*> tKSelektion::SammleSelektierte() const {
  std::vector<tkvSelektierbares*> liste;
  auto dazu = [&](tkvSelektierbares* e) {
    if (e && std::find(liste.begin(), liste.end(), e) == liste.end()) liste.push_back(e);
  };
  for (int32_t i = 0; i < nSelektierte(); ++i)
    if (auto* s = dynamic_cast<tkvSegment*>(dieSelektierten.At(i)))
      if (s->dieWand && s->dieWand->dieMauer) dazu(s->dieWand->dieMauer);
  static const int32_t kNie[] = {0, 1, 2, 3, 4, 26, 27, 30, 33, 34, 35};
  for (int32_t i = 0; i < nSelektierte(); ++i) {
    tkvSelektierbares* e = dieSelektierten.At(i);
    if (dynamic_cast<tkvSegment*>(e) || !e->SollKopiertWerden()) continue;
    const int32_t typ = e->TypeInfoID();
    if (std::find(std::begin(kNie), std::end(kNie), typ) != std::end(kNie) && !dynamic_cast<tkvUrmauer*>(e)) continue;
    dazu(e);
  }
  return liste;
}

bool tKSelektion::KopiereSelektionInClipboardEX() {
  const std::vector<tkvSelektierbares*> liste = SammleSelektierte();
  if (liste.empty()) return false;
  tClipBlock block;
  tV2 mn{100000, 100000}, mx{-100000, -100000};
  for (tkvSelektierbares* e : liste) {
    tV2 ecken[4];
    e->HoleEcken(ecken, nullptr);
    for (const tV2& p : ecken) mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)}, mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  block.Ecken[0] = mn, block.Ecken[1] = {mx.x, mn.y}, block.Ecken[2] = mx, block.Ecken[3] = {mn.x, mx.y};
  const tV2 mitte{(mn.x + mx.x) / 2, (mn.y + mx.y) / 2};
  for (tkvSelektierbares* e : liste) {
    tClipElement c;
    c.Typ = e->TypeInfoID();
    tV2 bezug;
    e->dasRotationsZentrum(bezug);
    c.Bezug = {bezug.x - mitte.x, bezug.y - mitte.y};
    const int32_t n = e->nBytesZumSpeichern();
    if (n < 0) return false;
    c.Abbild.assign(static_cast<size_t>(n), 0);
    tSpeicherCursor cur = tSpeicherCursor::Schreiben(c.Abbild.data(), c.Abbild.size());
    if (!e->inSpeicherSchreiben(cur)) return false;
    block.Elemente.push_back(std::move(c));
  }
  const std::vector<uint8_t> bytes = ClipBlockSchreiben(block);
  if (bytes.empty()) return false;
  const UINT format = RegisterClipboardFormatA(kClipFormatName);
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT, bytes.size());
  if (!h || !format) {
    if (h) GlobalFree(h);
    return false;
  }
  void* ziel = GlobalLock(h);
  if (!ziel) {
    GlobalFree(h);
    return false;
  }
  std::memcpy(ziel, bytes.data(), bytes.size());
  GlobalUnlock(h);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(h);
    return false;
  }
  const bool ok = EmptyClipboard() && SetClipboardData(format, h);
  if (!ok) GlobalFree(h);
  CloseClipboard();
  return ok;
}

tKSelektion* KSelektion() { return sli::g_selektion.get(); }
void KSelektionAnlegen() {
  if (!sli::g_selektion) sli::g_selektion = std::make_unique<tKSelektion>();
  // An element destroyed while selected (a wall's ends go with their wall) leaves the selection
  // and the pick list that may hold it.
  UebertragDialogSetzen([](tkvSelektierbares* e) {
    if (!sli::g_selektion || !sli::g_selektion->istSelektiert(e)) return;
    sli::g_selektion->ObjektWirdDestroyed(e);
    sli::g_selektion->AltePickListeVerwerfen();
  });
}
void KSelektionFreigeben() {
  UebertragDialogSetzen(nullptr);
  sli::g_selektion.reset();
}
