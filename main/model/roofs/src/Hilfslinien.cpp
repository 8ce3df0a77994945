// Helper lines and their collection.
//
// Record, 32 bytes: 0 size 32 | 4 segment flag | 5 P1 | 13 P2 | 21 pen style (int16) | 23 colour |
// 27 storey id (255 from 32 on) | 28 the id, or below 32 the set with only its bit.
#include "Hilfslinien.h"

#include <algorithm>
#include <cmath>

#include "Bildarten.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "Planzeichnen.h"
#include "Programmzustand.h"
#include "UndoGenerisch.h"

namespace hilfslinien_intern {

constexpr int32_t kKopf = 12;
constexpr int32_t kAlleLoeschen = 17042;

tHilfslinienStift gStift;

float Kreuz(const tV2& a, const tV2& b) { return a.x * b.y - a.y * b.x; }

// Clips the line p + t (q - p), t in [t0, t1], to the rectangle; false when nothing remains.
bool Clippen(const tV2& p, const tV2& q, float t0, float t1, const tV2& mi, const tV2& ma, tV2& a, tV2& b) {
  const tV2 d{q.x - p.x, q.y - p.y};
  const float ps[4] = {-d.x, d.x, -d.y, d.y};
  const float qs[4] = {p.x - mi.x, ma.x - p.x, p.y - mi.y, ma.y - p.y};
  for (int i = 0; i < 4; ++i) {
    if (ps[i] == 0) {
      if (qs[i] < 0) return false;
      continue;
    }
    const float r = qs[i] / ps[i];
    if (ps[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  a = {p.x + t0 * d.x, p.y + t0 * d.y};
  b = {p.x + t1 * d.x, p.y + t1 * d.y};
  return true;
}

// Insertion and deletion: the step keeps the line while it is out of the collection.
class tUndoHLinieLoeschen : public tUnDoSelektierbaresLoeschen {
 public:
  tUndoHLinieLoeschen(tkvHilfslinie* l, bool einfuegung, int32_t zusatz)
      : tUnDoSelektierbaresLoeschen(l, einfuegung, HilfslinieUndoResID, zusatz, nullptr) {
    Besitz = 1;
  }
  bool Einfuegen() override {
    auto* l = static_cast<tkvHilfslinie*>(Element());
    if (!l || !l->meineSammlung) return false;
    l->meineSammlung->Insert(static_cast<TBPObject*>(l));
    return true;
  }
};

// Moves and edits exchange pen, kind and points.
class tUndoHLinieDBLCLK : public tUndoSelektierbaresVeraendern {
 public:
  tUndoHLinieDBLCLK(tkvHilfslinie* l, int32_t zusatz)
      : tUndoSelektierbaresVeraendern(l, HilfslinieUndoResID, zusatz, nullptr) {
    Erfassen();
  }
  bool Strecke = false;
  tHilfslinienStift Stift;
  tV2 P1, P2;
  bool UNDOREDOIntern(int32_t modus) override {
    auto* l = static_cast<tkvHilfslinie*>(Element());
    if (!l) return false;
    const bool s = l->istStrecke != 0;
    const tHilfslinienStift st = l->derStift;
    const tV2 a = l->P1, b = l->P2;
    if (modus == 0) l->NeueParameter(Stift, Strecke, P2, P1);
    Strecke = s;
    Stift = st;
    P1 = a;
    P2 = b;
    return true;
  }
};

void PunktSetzen(uint8_t* s, size_t o, const tV2& p) {
  FeldSSetzen(s, o, p.x);
  FeldSSetzen(s, o + 4, p.y);
}

bool BlockSchreiben(tovpGebaeude* g, std::vector<uint8_t>& block) { return AlleHilfslinien().BlockSchreiben(g, block); }
bool BlockLesen(tovpGebaeude* g, const std::vector<uint8_t>& block, std::string& fehler) {
  return AlleHilfslinien().BlockLesen(g, block, fehler);
}
// The helper lines show only with their display switch.
constexpr uint32_t kSchalterHilfslinien = 128;
void Malen(tExtDC& dc, tkvEinGeschoss* g, const tPlanMalAuftrag& a) {
  if (AnzeigeSchalter & kSchalterHilfslinien) AlleHilfslinien().MaleInDC(dc, g, a);
}
void Leeren() { AlleHilfslinien().FreeAll(); }

}  // namespace hilfslinien_intern

tHilfslinienStift& derHilfslinienStift() { return hilfslinien_intern::gStift; }

// ---- the line ----------------------------------------------------------------------------------------

tkvHilfslinie::tkvHilfslinie(tkvAlleHilfslinien* sammlung, tkvEinGeschoss* geschoss, const tHilfslinienStift& stift,
                             bool strecke, const tV2& p2, const tV2& p1)
    : tkvSelektierbares(HilfslinieTypeInfo, 0, geschoss, nullptr, 0), meineSammlung(sammlung) {
  if (V2Abstand(p1, p2) <= 1e-5f) throw tStillerAbbruch{};
  NeueParameter(stift, strecke, p2, p1);
}

void tkvHilfslinie::NeueParameter(const tHilfslinienStift& stift, bool strecke, const tV2& p2, const tV2& p1) {
  istStrecke = strecke ? 1 : 0;
  derStift = stift;
  P1 = p1;
  P2 = p2;
  tV2 n{-(P2.y - P1.y), P2.x - P1.x};
  V2Normieren(n);
  dieNormale = n;
  derAbstand = V2Skalarprodukt(n, P1);
  dieLaenge = V2Abstand(P1, P2);
  tV2 mi = P1, ma = P1;
  V2Minimum(mi, P2);
  V2Maximum(ma, P2);
  dieEcken[0] = {mi.x, mi.y};
  dieEcken[1] = {ma.x, mi.y};
  dieEcken[2] = {ma.x, ma.y};
  dieEcken[3] = {mi.x, ma.y};
}

bool tkvHilfslinie::istInnerhalb2(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
  if (std::fabs(V2Skalarprodukt(dieNormale, punkt) - derAbstand) >= toleranz) return false;
  if (!istStrecke) return true;
  const float u = (punkt.x - P1.x) * dieNormale.y - (punkt.y - P1.y) * dieNormale.x;
  return -toleranz < u && u < dieLaenge + toleranz;
}

bool tkvHilfslinie::AllgemeinLoeschenIntern(bool& flag) {
  flag = true;
  tkvHilfslinie* selbst = this;
  if (meineSammlung) meineSammlung->LoescheLinie(selbst, false);
  if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
  return true;
}

tUndoObjekt* tkvHilfslinie::ErzeugeUndoObjektIntern(int32_t art) {
  using namespace hilfslinien_intern;
  switch (art) {
    case 0: return new tUndoHLinieLoeschen(this, true, UndoEinfuegen);
    case 1: return new tUndoHLinieLoeschen(this, false, UndoLoeschenText);
    case 2: return new tUndoHLinieDBLCLK(this, UndoVerschieben);
    case 3: return new tUndoHLinieDBLCLK(this, UndoBearbeiten);
    default: return nullptr;
  }
}

void tkvHilfslinie::VerschiebeHorizontal(const tV2& d) {
  V2AddiereAuf(P1, d);
  V2AddiereAuf(P2, d);
  derAbstand = V2Skalarprodukt(dieNormale, P1);
  for (tV2& e : dieEcken) V2AddiereAuf(e, d);
}

bool tkvHilfslinie::inEigenesGeschossEinfuegen(bool, bool mitUndo) {
  if (!meineSammlung) return false;
  if (mitUndo) meineSammlung->InsertMitUNDO(this);
  else meineSammlung->Insert(static_cast<TBPObject*>(this));
  return true;
}

bool tkvHilfslinie::inSpeicherSchreiben(tSpeicherCursor& c) {
  using namespace hilfslinien_intern;
  uint8_t s[HilfslinieRecordGroesse] = {};
  FeldLSetzen(s, 0, HilfslinieRecordGroesse);
  s[4] = istStrecke;
  PunktSetzen(s, 5, P1);
  PunktSetzen(s, 13, P2);
  s[21] = static_cast<uint8_t>(derStift.Strichlierung & 0xFF);
  s[22] = static_cast<uint8_t>((derStift.Strichlierung >> 8) & 0xFF);
  FeldLSetzen(s, 23, static_cast<int32_t>(derStift.Farbe));
  const int32_t id = dieGeschossVar ? dieGeschossVar->dieGeschossID : 0;
  if (id >= 0 && id < 32) {
    s[27] = static_cast<uint8_t>(id);
    FeldLSetzen(s, 28, static_cast<int32_t>(1u << id));
  } else {
    s[27] = 255;
    FeldLSetzen(s, 28, id);
  }
  return InSpeicherKopieren(c, s, HilfslinieRecordGroesse);
}

void tkvHilfslinie::Zeichnen(HDC dc, const tWeltAbbildung& a, const tV2& sichtMin, const tV2& sichtMax, bool blass) {
  using namespace hilfslinien_intern;
  COLORREF farbe = derStift.Farbe & 0xFFFFFF;
  if (blass) farbe = ((farbe >> 2) & 0x3F3F3F) | 0xC0C0C0;
  if (FuerMalenSelektiert()) farbe = Markierungsfarbe();
  tV2 p = P1, q = P2;
  if (!istStrecke && !Clippen(P1, P2, -1e10f, 1e10f, sichtMin, sichtMax, p, q)) return;
  HPEN stift = CreatePen(std::clamp<int>(derStift.Strichlierung, 0, 4), 1, farbe);
  HGDIOBJ alt = SelectObject(dc, stift);
  int32_t x0, y0, x1, y1;
  a.WeltZuBild(p, x0, y0);
  a.WeltZuBild(q, x1, y1);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  SelectObject(dc, alt);
  DeleteObject(stift);
}

// ---- the collection ------------------------------------------------------------------------------------

tkvAlleHilfslinien::tkvAlleHilfslinien() : tGlobaleSammlung(true, 10, 10, hilfslinien_intern::kAlleLoeschen) {}

tkvHilfslinie* tkvAlleHilfslinien::Linie(int32_t i) const {
  return dynamic_cast<tkvHilfslinie*>(static_cast<TBPObject*>(At(i)));
}

tkvHilfslinie* tkvAlleHilfslinien::NeueHilfsLinie(const tV2& p1, const tV2& p2, bool mitUndo, tkvEinGeschoss* geschoss,
                                                  const tHilfslinienStift& stift, bool strecke) {
  if (!geschoss) return nullptr;
  tkvHilfslinie* l = nullptr;
  try {
    if (p1.x != p2.x && p1.y != p2.y) l = new tkvHilfslinie(this, geschoss, stift, strecke, p2, p1);
    else if (p1.x != p2.x) l = new tkvHorizontaleHLinie(this, geschoss, stift, strecke, p2, p1);
    else l = new tkvVertikaleHLinie(this, geschoss, stift, strecke, p2, p1);
  } catch (...) {
    return nullptr;
  }
  if (mitUndo) InsertMitUNDO(l);
  else Insert(static_cast<TBPObject*>(l));
  return l;
}

void tkvAlleHilfslinien::LoescheLinie(tkvHilfslinie*& linie, bool frei) {
  if (linie) {
    const int32_t i = IndexOf(static_cast<TBPObject*>(linie));
    if (i >= 0) AtDelete(i);
    if (frei) delete linie;
  }
  linie = nullptr;
}

bool tkvAlleHilfslinien::HoleEineLinie(const tV2& p, tV2& p1, tV2& p2) const {
  for (int32_t i = 0; i < Count; ++i) {
    const tkvHilfslinie* l = Linie(i);
    if (l && std::fabs(V2Skalarprodukt(l->dieNormale, p) - l->derAbstand) <= 1e-4f) {
      p1 = l->P1;
      p2 = l->P2;
      return true;
    }
  }
  return false;
}

std::vector<tHilfslinienSchnitt> tkvAlleHilfslinien::LiefereSchnittpunkte(tkvEinGeschoss* geschoss, const tV2& a,
                                                                           const tV2& b) const {
  using namespace hilfslinien_intern;
  std::vector<tHilfslinienSchnitt> schnitte;
  const tV2 d{b.x - a.x, b.y - a.y};
  for (int32_t i = 0; i < Count; ++i) {
    tkvHilfslinie* l = Linie(i);
    if (!l || (geschoss && l->dasGeschoss() != geschoss)) continue;
    const tV2 e{l->P2.x - l->P1.x, l->P2.y - l->P1.y};
    const float n = Kreuz(d, e);
    if (std::fabs(n) < 1e-12f) continue;
    const tV2 w{l->P1.x - a.x, l->P1.y - a.y};
    const float t = Kreuz(w, e) / n, u = Kreuz(w, d) / n;
    if (t <= 0 || t >= 1 || (l->istStrecke && (u <= 0 || u >= 1))) continue;
    schnitte.push_back({{a.x + t * d.x, a.y + t * d.y}, t, l});
  }
  return schnitte;
}

void tkvAlleHilfslinien::MaleInDC(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
  if (Count == 0) return;
  // The endless lines are drawn across the visible part of the view.
  tV2 a, b;
  auftrag.Abbildung.BildZuWelt(auftrag.Sichtbar.left, auftrag.Sichtbar.top, a);
  auftrag.Abbildung.BildZuWelt(auftrag.Sichtbar.right, auftrag.Sichtbar.bottom, b);
  tV2 mi = a, ma = a;
  V2Minimum(mi, b);
  V2Maximum(ma, b);
  const bool blass = (PlanMalModus(auftrag, geschoss) & kPlanMalenBlass) != 0;
  for (int32_t i = 0; i < Count; ++i)
    if (tkvHilfslinie* l = Linie(i); l && l->dasGeschoss() == geschoss) l->Zeichnen(dc.DC(), auftrag.Abbildung, mi, ma, blass);
}

bool tkvAlleHilfslinien::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
  using namespace hilfslinien_intern;
  std::vector<tkvHilfslinie*> linien;
  for (int32_t i = 0; i < Count; ++i)
    if (tkvHilfslinie* l = Linie(i); l && (!gebaeude || l->dasGebaeude() == gebaeude)) linien.push_back(l);
  block.clear();
  if (linien.empty()) return true;
  block.assign(kKopf + HilfslinieRecordGroesse * linien.size(), 0);
  tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
  bool ok = SchreibeL(c, kKopf) && SchreibeL(c, 0) && SchreibeL(c, static_cast<int32_t>(linien.size()));
  for (tkvHilfslinie* l : linien) ok = ok && l->inSpeicherSchreiben(c);
  return ok;
}

bool tkvAlleHilfslinien::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
  if (block.empty()) return true;
  tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
  int32_t kopf = 0, version = 0, anzahl = 0;
  if (!LeseL(c, kopf) || !LeseL(c, version) || !LeseL(c, anzahl) || kopf != hilfslinien_intern::kKopf || anzahl < 0 ||
      static_cast<size_t>(anzahl) > c.Rest() / HilfslinieRecordGroesse) {
    fehler = "Hilfslinien: ungueltiger Blockkopf";
    return false;
  }
  if (version > 0) {
    fehler = "Version zu gro\xDF (" + std::to_string(version) + " > 0).";
    return false;
  }
  for (int32_t i = 0; i < anzahl; ++i) {
    uint8_t s[HilfslinieRecordGroesse] = {};
    if (!BlockAusSpeicherKopieren(s, c, HilfslinieRecordGroesse, HilfslinieRecordGroesse)) {
      fehler = "Hilfslinien: Satz " + std::to_string(i + 1) + " beschaedigt";
      return false;
    }
    const int32_t id = s[27] < 32 ? s[27] : FeldL(s, 28);
    tkvEinGeschoss* g = gebaeude ? gebaeude->GeschossMitID(id) : nullptr;
    tHilfslinienStift stift;
    stift.Strichlierung = static_cast<int16_t>(s[21] | (s[22] << 8));
    stift.Farbe = static_cast<uint32_t>(FeldL(s, 23));
    NeueHilfsLinie({FeldS(s, 5), FeldS(s, 9)}, {FeldS(s, 13), FeldS(s, 17)}, false, g, stift, s[4] != 0);
  }
  return true;
}

tkvAlleHilfslinien& AlleHilfslinien() {
  static tkvAlleHilfslinien linien;
  return linien;
}

void HilfslinienAnmelden() {
  using namespace hilfslinien_intern;
  tElementbildArt art;
  art.Schreiben = &hilfslinien_intern::BlockSchreiben;
  art.Lesen = &hilfslinien_intern::BlockLesen;
  ElementbildArtAnmelden(kArtHilfslinien, art);
  PlanSchichtAnmelden(&Malen);
  // The lines refer to storeys: they go with the project that is closed. The key is no chunk id.
  tProjektbildArt leeren;
  leeren.Leeren = &Leeren;
  ProjektbildArtAnmelden(kArtHilfslinien + 1, leeren);
}
