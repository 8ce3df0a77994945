#include "Wandmasse.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Geschoss.h"
#include "Kontur.h"
#include "Massesammlungen.h"
#include "Sammlungsblock.h"
#include "Speicherabbild.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Urmauer.h"
#include "Wand.h"
#include "Weltbetrachter.h"

namespace wandmasse_intern {

constexpr float kRichtungsToleranz = 0.001f;
constexpr float kKuerzestesMass = 0.0005f;

tMasskettenProps g_vorgaben;
float g_versatzInnen = 0.005f;
tWandmassDialog g_wandmassDialog;
// Dissolved elements: out of the collection, kept until the project is closed.
std::vector<tkvAutoWandMass*> g_aufgeloeste;

bool Aufgeloest(const tkvAutoWandMass* m) {
  return std::find(g_aufgeloeste.begin(), g_aufgeloeste.end(), m) != g_aufgeloeste.end();
}

tV2 Start(const tkvSegment* s) { return s->gp(0); }
tV2 Ende(const tkvSegment* s) { return s->gp(1); }
tV2 Richtung(const tkvSegment* s) { return EinheitsRichtung(Start(s), Ende(s)); }
bool GleicheRichtung(const tV2& a, const tV2& b) {
  return std::fabs(a.x - b.x) < kRichtungsToleranz && std::fabs(a.y - b.y) < kRichtungsToleranz;
}
bool Gleich(const tV2& a, const tV2& b) { return V2Abstand(a, b) < 1e-4f; }
float Dicke(const tkvSegment* s) { return s->dieMauer() ? s->dieMauer()->DieDicke() : 0; }

// The neighbour of the segment in its contour (+1 next, -1 previous), cyclic; nil without contour.
tkvSegment* Nachbar(const tkvSegment* s, int32_t richtung) {
  tkvKontur* k = s->dieKontur();
  if (!k || k->AnzahlSegmente() < 2) return nullptr;
  const int32_t n = k->AnzahlSegmente();
  const int32_t i = k->dieSegmente.IndexOf(const_cast<tkvSegment*>(s));
  if (i < 0) return nullptr;
  return k->Segment(((i + richtung) % n + n) % n);
}

// Straight continuations joining the segment in the direction; the farthest one (or s itself).
tkvSegment* Anschluss(tkvSegment* s, int32_t richtung, bool& verbunden) {
  verbunden = false;
  tkvSegment* jetzt = s;
  for (tkvSegment* n = Nachbar(jetzt, richtung); n && n != s; n = Nachbar(jetzt, richtung)) {
    const bool schliesst = richtung > 0 ? Gleich(Start(n), Ende(jetzt)) : Gleich(Ende(n), Start(jetzt));
    if (!GleicheRichtung(Richtung(n), Richtung(jetzt)) || !schliesst) break;
    jetzt = n;
    verbunden = true;
  }
  return jetzt;
}

void Stempeln(uint8_t* z, int32_t o, float f) { std::memcpy(z + o, &f, 4); }
float Lesen(const uint8_t* q, int32_t o) {
  float f = 0;
  std::memcpy(&f, q + o, 4);
  return f;
}

}  // namespace wandmasse_intern

namespace wmi = wandmasse_intern;

// ---- settings ------------------------------------------------------------------------------------

void MasskettenPropsSchreiben(const tMasskettenProps& p, uint8_t* z) {
  std::memcpy(z, p.Roh, MasskettenPropsGroesse);
  z[0] = p.Verwenden;
  wmi::Stempeln(z, 171, p.AbstandGesamt);
  z[175] = p.AussenZeigen;
  wmi::Stempeln(z, 176, p.AbstandAussen);
  z[180] = p.InnenZeigen;
  wmi::Stempeln(z, 181, p.AbstandInnen);
  z[185] = p.OeffnungenZeigen;
  wmi::Stempeln(z, 191, p.AbstandZurWand);
  z[196] = p.Massstaeblich;
}

void MasskettenPropsLesen(const uint8_t* q, tMasskettenProps& p) {
  std::memcpy(p.Roh, q, MasskettenPropsGroesse);
  p.Verwenden = q[0] != 0;
  p.AbstandGesamt = wmi::Lesen(q, 171);
  p.AussenZeigen = q[175] != 0;
  p.AbstandAussen = wmi::Lesen(q, 176);
  p.InnenZeigen = q[180] != 0;
  p.AbstandInnen = wmi::Lesen(q, 181);
  p.OeffnungenZeigen = q[185] != 0;
  p.AbstandZurWand = wmi::Lesen(q, 191);
  p.Massstaeblich = q[196] != 0;
}

tMasskettenProps& WandmassVorgaben() { return wmi::g_vorgaben; }
void WandmassDialogSetzen(tWandmassDialog dialog) { wmi::g_wandmassDialog = std::move(dialog); }
const tWandmassDialog& WandmassDialog() { return wmi::g_wandmassDialog; }
float& VersatzInnenmass() { return wmi::g_versatzInnen; }

// ---- members -------------------------------------------------------------------------------------

tkvWandBemassung::tkvWandBemassung(tkvAutoWandMass* kette, const tMassEcke& e0, const tMassEcke& e1, const tV2& p0,
                                   const tV2& p1, const tMLInfo& ml, const tMassProps& props, uint8_t kettenart)
    : tkvBemassung(nullptr, props, e0, e1, p0, p1, ml, kette->dasGeschoss(), kette->dieTextProps, true),
      meinAutoWandMass(kette),
      dieKettenart(kettenart) {
  abstandAnwenden = 0;
}

// ---- the element ---------------------------------------------------------------------------------

namespace wandmasse_intern {

// Undo of an insertion (kind 0) or a deletion (kind 1): the element leaves the collection or is
// built anew into it.
class tUndoWandMassLoeschen : public tUnDoSelektierbaresLoeschen {
 public:
  tUndoWandMassLoeschen(tkvAutoWandMass* m, bool einfuegung, int32_t zusatz)
      : tUnDoSelektierbaresLoeschen(m, einfuegung, m->UndoResID(), zusatz, nullptr) {
    Besitz = 1;
  }
  bool Einfuegen() override {
    auto* m = static_cast<tkvAutoWandMass*>(Element());
    if (!m) return false;
    m->AllesNeu();
    return true;
  }
};

// Undo of a move (kind 2) or an edit (kind 3): the settings before the change; undo and redo
// swap them with the element's and rebuild it. A dissolved element only swaps: its members
// live on as free dimensions.
class tUndoWandMassDBLCLK : public tUndoSelektierbaresVeraendern {
 public:
  tUndoWandMassDBLCLK(tkvAutoWandMass* m, int32_t zusatz) : tUndoSelektierbaresVeraendern(m, m->UndoResID(), zusatz, nullptr) {
    Erfassen();
  }
  tkvAutoWandMass::tZustand Gemerkt;
  bool UNDOREDOIntern(int32_t modus) override {
    auto* m = static_cast<tkvAutoWandMass*>(Element());
    if (!m) return false;
    const tkvAutoWandMass::tZustand jetzt = m->Zustand();
    if (modus == 0) {
      m->ZustandSetzen(Gemerkt);
      if (!Aufgeloest(m)) m->AllesNeu();
    }
    Gemerkt = jetzt;
    return true;
  }
};

}  // namespace wandmasse_intern

tkvAutoWandMass::tkvAutoWandMass(tkvUrmauer* wand, const tMasskettenProps& ketten, const tMassProps& props)
    : tkvInNurEinemGeschossSelektierbares(0, 0, wand ? wand->dasGeschoss() : nullptr, nullptr, 0),
      meineWand(wand),
      dieMassProps(props),
      dieKettenProps(ketten),
      dieTextProps(StandardMassSchrift()) {
  if (!wand) throw tStillerAbbruch{};
}

tkvAutoWandMass::~tkvAutoWandMass() {
  for (tkvWandBemassung* m : dieMasse) delete m;
}

float tkvAutoWandMass::Modellaenge(float wert) const {
  return dieKettenProps.Massstaeblich ? wert : wert * 0.01f * MassPlotfaktor();
}

tV2 tkvAutoWandMass::Innennormale(const tkvSegment* s) const {
  // Of the two normals of the face, the one towards the wall's axis.
  const tV2 r = wmi::Richtung(s);
  tV2 n{-r.y, r.x};
  const tV2 m{(wmi::Start(s).x + wmi::Ende(s).x) / 2, (wmi::Start(s).y + wmi::Ende(s).y) / 2};
  const tV2 a = meineWand->derAnfangspunkt, e = meineWand->derEndpunkt;
  const tV2 achse = EinheitsRichtung(a, e);
  const float t = (m.x - a.x) * achse.x + (m.y - a.y) * achse.y;
  const tV2 fuss{a.x + t * achse.x, a.y + t * achse.y};
  if ((fuss.x - m.x) * n.x + (fuss.y - m.y) * n.y < 0) n = {-n.x, -n.y};
  return n;
}

bool tkvAutoWandMass::HoleSegmente(int32_t seite, tkvSegment*& erstes, tkvSegment*& letztes) {
  return WandSegmentlauf(meineWand, seite, erstes, letztes);
}

bool WandSegmentlauf(const tkvUrmauer* wand, int32_t seite, tkvSegment*& erstes, tkvSegment*& letztes) {
  tkvWand* w = wand->Wandseite(seite);
  if (!w || w->dieSegmente.Count == 0) return false;
  erstes = w->Segment(0);
  letztes = w->Segment(w->dieSegmente.Count - 1);
  if (!erstes->binAussen() && !letztes->binAussen()) return false;
  // The run goes on where the next segment keeps the direction and the wall thickness or joins.
  const tV2 d2 = wmi::Richtung(letztes), d1 = wmi::Richtung(erstes);
  for (tkvSegment* n = wmi::Nachbar(letztes, 1); n && n != erstes; n = wmi::Nachbar(letztes, 1)) {
    const bool dicke = std::fabs(wmi::Dicke(n) - wmi::Dicke(letztes)) < 1e-13f || wmi::Gleich(wmi::Start(n), wmi::Ende(letztes));
    if (!wmi::GleicheRichtung(wmi::Richtung(n), d2) || !dicke) break;
    letztes = n;
  }
  for (tkvSegment* v = wmi::Nachbar(erstes, -1); v && v != letztes; v = wmi::Nachbar(erstes, -1)) {
    const bool dicke = std::fabs(wmi::Dicke(v) - wmi::Dicke(erstes)) < 1e-13f || wmi::Gleich(wmi::Ende(v), wmi::Start(erstes));
    if (!wmi::GleicheRichtung(wmi::Richtung(v), d1) || !dicke) break;
    erstes = v;
  }
  return true;
}

namespace wandmasse_intern {

// The crossings of a-b with the storey's wall faces that meet it at a right angle, strictly
// inside both, by their position along a-b; equal positions count once.
std::vector<tV2> Schnitte(tkvMauerliste* liste, const tV2& a, const tV2& b) {
  std::vector<std::pair<float, tV2>> s;
  const tV2 d{b.x - a.x, b.y - a.y};
  const tV2 u = EinheitsRichtung(a, b);
  for (int32_t i = 0; liste && i < liste->Count; ++i) {
    tkvUrmauer* mauer = liste->Mauer(i);
    for (tkvWand* w : mauer->dieWandseiten)
      for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j) {
        const tkvSegment* seg = w->Segment(j);
        const tV2 p = Start(seg), q = Ende(seg);
        const tV2 e{q.x - p.x, q.y - p.y};
        const tV2 r = EinheitsRichtung(p, q);
        if (std::fabs(u.x * r.x + u.y * r.y) > kRichtungsToleranz) continue;   // not at a right angle
        const float nenner = d.x * e.y - d.y * e.x;
        if (std::fabs(nenner) < 1e-12f) continue;
        const tV2 w0{p.x - a.x, p.y - a.y};
        const float t = (w0.x * e.y - w0.y * e.x) / nenner, k = (w0.x * d.y - w0.y * d.x) / nenner;
        if (t <= 0 || t >= 1 || k <= 0 || k >= 1) continue;
        s.push_back({t, {a.x + t * d.x, a.y + t * d.y}});
      }
  }
  std::sort(s.begin(), s.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<tV2> punkte;
  for (size_t i = 0; i < s.size(); ++i)
    if (i == 0 || s[i].first != s[i - 1].first) punkte.push_back(s[i].second);
  return punkte;
}

tMassEcke SegmentEcke(tkvSegment* s) {
  tMassEcke e;
  e.dasObjekt = s;
  e.dieArt = MassbindungSegment;
  e.amSegmentende = true;   // the chains measure from the segments' ends
  return e;
}

}  // namespace wandmasse_intern

void tkvAutoWandMass::ErzeugeKettenmasse(const std::vector<tV2>& schnitte, tkvSegment* erstes, tkvSegment* letztes,
                                         uint8_t art, float d, const tV2& n, const tV2& a, const tV2& b) {
  // All members lie on one dimension line, fixed in direction, at d outside the face.
  tMassProps props = dieMassProps;
  props.dieAusrichtungsart = 1;
  tMLInfo ml;
  ml.dieNormale = {-EinheitsRichtung(a, b).y, EinheitsRichtung(a, b).x};
  const tV2 linie{b.x - d * n.x, b.y - d * n.y};
  ml.derVersatz = ml.dieNormale.x * linie.x + ml.dieNormale.y * linie.y;
  tV2 lauf = a;
  tMassEcke laufEcke = wmi::SegmentEcke(erstes);
  std::vector<tV2> ziele = schnitte;
  ziele.push_back(b);
  for (size_t i = 0; i < ziele.size(); ++i) {
    const tV2& ziel = ziele[i];
    const tMassEcke zielEcke = i + 1 == ziele.size() ? wmi::SegmentEcke(letztes) : tMassEcke{};
    if (V2Abstand(lauf, ziel) <= wmi::kKuerzestesMass) continue;   // no zero-length member
    try {
      auto* m = new tkvWandBemassung(this, laufEcke, zielEcke, lauf, ziel, ml, props, art);
      m->MasslinieDurch(linie);
      dieMasse.push_back(m);
    } catch (...) {
      // the chain lacks this member
    }
    laufEcke = zielEcke;
    lauf = ziel;
  }
}

void tkvAutoWandMass::ErzeugeFensterMasse(tkvSegment* erstes, tkvSegment* letztes, float& d) {
  if (!dieKettenProps.OeffnungenZeigen) return;
  const tV2 a = wmi::Start(erstes), b = wmi::Ende(letztes);
  const std::vector<tV2> s = wmi::Schnitte(meineWand->dieMauerliste, a, b);
  if (s.empty()) return;
  ErzeugeKettenmasse(s, erstes, letztes, 3, d, Innennormale(erstes), a, b);
  d += Modellaenge(dieKettenProps.AbstandInnen);
}

void tkvAutoWandMass::ErzeugeInnenMasse(tkvSegment* erstes, tkvSegment* letztes, float& d) {
  if (!dieKettenProps.InnenZeigen) return;
  const tV2 n = Innennormale(erstes);
  float t = wmi::Dicke(erstes);
  bool verbunden = false;
  tkvSegment* e = wmi::Anschluss(erstes, -1, verbunden);
  if (verbunden) t = std::max(t, wmi::Dicke(e)), erstes = e;
  tkvSegment* l = wmi::Anschluss(letztes, 1, verbunden);
  if (verbunden) t = std::max(t, wmi::Dicke(l)), letztes = l;
  const float v = t + VersatzInnenmass();
  const tV2 q1{wmi::Start(erstes).x + v * n.x, wmi::Start(erstes).y + v * n.y};
  const tV2 q2{wmi::Ende(letztes).x + v * n.x, wmi::Ende(letztes).y + v * n.y};
  const std::vector<tV2> s = wmi::Schnitte(meineWand->dieMauerliste, q1, q2);
  if (s.empty()) return;
  // The measuring line runs beyond the far side; the dimension line stays at d from the face.
  ErzeugeKettenmasse(s, erstes, letztes, 2, d + v, n, q1, q2);
  d += Modellaenge(dieKettenProps.AbstandAussen);
}

void tkvAutoWandMass::ErzeugeAussenMasse(tkvSegment* erstes, tkvSegment* letztes, float& d) {
  if (!dieKettenProps.AussenZeigen) return;
  const tV2 n = Innennormale(erstes);
  ErzeugeKettenmasse({}, erstes, letztes, 1, d, n, wmi::Start(erstes), wmi::Ende(letztes));
  // The straight continuations beyond both ends of the run get a member each.
  bool verbunden = false;
  if (tkvSegment* vor = wmi::Nachbar(letztes, 1); vor && wmi::GleicheRichtung(wmi::Richtung(vor), wmi::Richtung(letztes))) {
    tkvSegment* weit = wmi::Anschluss(vor, 1, verbunden);
    ErzeugeKettenmasse({}, vor, weit, 1, d, n, wmi::Start(vor), wmi::Ende(weit));
  }
  if (tkvSegment* zur = wmi::Nachbar(erstes, -1); zur && wmi::GleicheRichtung(wmi::Richtung(zur), wmi::Richtung(erstes))) {
    tkvSegment* weit = wmi::Anschluss(zur, -1, verbunden);
    ErzeugeKettenmasse({}, weit, zur, 1, d, n, wmi::Start(weit), wmi::Ende(zur));
  }
  d += Modellaenge(dieKettenProps.AbstandGesamt);
}

void tkvAutoWandMass::ErzeugeMasseFuerWand() {
  if (!dieKettenProps.Verwenden) return;
  float d = Modellaenge(dieKettenProps.AbstandZurWand);
  for (int32_t seite : {0, 2}) {
    tkvSegment *erstes = nullptr, *letztes = nullptr;
    if (!HoleSegmente(seite, erstes, letztes)) continue;
    ErzeugeFensterMasse(erstes, letztes, d);
    tkvWand* w = meineWand->Wandseite(seite);
    ErzeugeInnenMasse(w->Segment(0), w->Segment(w->dieSegmente.Count - 1), d);
    if (!HoleSegmente(seite, erstes, letztes)) continue;
    ErzeugeAussenMasse(erstes, letztes, d);
  }
  BerechneEcken();
  alleWeltbetrachter().Elementeingefuegt(this, nullptr);
}

void tkvAutoWandMass::BerechneEcken() {
  float x0 = 10000, y0 = 10000, x1 = -10000, y1 = -10000;
  for (const tkvWandBemassung* m : dieMasse)
    for (int i = 0; i < 4; ++i) {
      x0 = std::min(x0, m->diePunkte[i].x), y0 = std::min(y0, m->diePunkte[i].y);
      x1 = std::max(x1, m->diePunkte[i].x), y1 = std::max(y1, m->diePunkte[i].y);
    }
  if (dieMasse.empty()) x0 = y0 = x1 = y1 = 0;
  dieEcken[0] = {x0 - 0.5f, y0 - 0.5f};
  dieEcken[1] = {x1 + 0.5f, y0 - 0.5f};
  dieEcken[2] = {x1 + 0.5f, y1 + 0.5f};
  dieEcken[3] = {x0 - 0.5f, y1 + 0.5f};
}

void tkvAutoWandMass::AllesLoeschen() {
  SelbstInvalidieren();
  for (tkvWandBemassung* m : dieMasse) delete m;
  dieMasse.clear();
  tkvAlleWandMasse& alle = AlleWandMasse();
  const int32_t i = alle.IndexOf(static_cast<TBPObject*>(this));
  if (i >= 0) alle.AtDelete(i);
}

void tkvAutoWandMass::AllesNeu() {
  AllesLoeschen();
  ErzeugeMasseFuerWand();
  if (AlleWandMasse().IndexOf(static_cast<TBPObject*>(this)) < 0) AlleWandMasse().Insert(static_cast<TBPObject*>(this));
  SelbstInvalidieren();
}

bool tkvAutoWandMass::AllgemeinLoeschenIntern(bool& flag) {
  flag = true;
  AllesLoeschen();
  return true;
}

void tkvAutoWandMass::Selektiere(bool an, int32_t x) {
  for (tkvWandBemassung* m : dieMasse) m->Selektiere(an, x);
  tkvInNurEinemGeschossSelektierbares::Selektiere(an, x);
}

void tkvAutoWandMass::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
  for (tkvWandBemassung* m : dieMasse) m->MaleInDC(dc, ansicht, modus);
}

tUndoObjekt* tkvAutoWandMass::ErzeugeUndoObjektIntern(int32_t art) {
  switch (art) {
    case 0: return new wmi::tUndoWandMassLoeschen(this, true, UndoEinfuegen);
    case 1: return new wmi::tUndoWandMassLoeschen(this, false, UndoLoeschenText);
    case 2: return new wmi::tUndoWandMassDBLCLK(this, UndoVerschieben);
    case 3: return new wmi::tUndoWandMassDBLCLK(this, UndoBearbeiten);
    default: return nullptr;
  }
}

// ---- the collection ------------------------------------------------------------------------------

tkvAlleWandMasse::tkvAlleWandMasse() : tGlobaleSammlung(true, 10, 10, 17041) {}

tkvAlleWandMasse& AlleWandMasse() {
  static tkvAlleWandMasse alle;
  return alle;
}

tkvAutoWandMass* AutoWandMassVon(const tkvUrmauer* wand) {
  tkvAlleWandMasse& alle = AlleWandMasse();
  for (int32_t i = 0; i < alle.Count; ++i)
    if (alle.Element(i)->meineWand == wand) return alle.Element(i);
  return nullptr;
}

void AlleWandMasseFreigeben() {
  AlleWandMasse().FreeAll();
  for (tkvAutoWandMass* m : wmi::g_aufgeloeste) delete m;
  wmi::g_aufgeloeste.clear();
}

// ---- editing, moving, dissolving -----------------------------------------------------------------

void tkvAutoWandMass::ZustandSetzen(const tZustand& z) {
  dieKettenProps = z.Ketten;
  dieMassProps = z.Props;
  dieTextProps = z.Text;
}

bool tkvAutoWandMass::DBLCLKIntern() {
  const tWandmassDialog& dialog = WandmassDialog();
  if (!dialog) return false;   // nothing to edit the settings with
  const tZustand vorher = Zustand();
  tMasskettenProps einstellungen = dieKettenProps;
  aufloesenAngefordert = false;
  int32_t ok = 0;
  try {
    ok = dialog(*this, einstellungen);
  } catch (...) {
    ok = 0;   // a failing dialog counts as cancelled
  }
  if (ok == 1) {
    if (aufloesenAngefordert) {
      aufloesenAngefordert = false;
      Aufloesen();
      return true;
    }
    dieKettenProps = einstellungen;
    AllesNeu();
    return true;
  }
  aufloesenAngefordert = false;
  ZustandSetzen(vorher);
  AllesNeu();
  return false;
}

void tkvAutoWandMass::Verschiebe(const tV2& d, uint8_t selektor) {
  SelbstInvalidieren();
  for (tkvWandBemassung* m : dieMasse)
    if (selektor >= 3 || m->dieKettenart <= selektor) m->VerschiebeHorizontal(d);
  BerechneEcken();
}

void tkvAutoWandMass::VerschiebeFrei(const tV2& d, bool mitUndo) {
  if (mitUndo && !UndoschrittBeginnen(2)) mitUndo = false;
  if (!dieMasse.empty()) {
    // The first member's line ends at its points 1 and 0 before the move.
    const tV2 a = dieMasse.front()->diePunkte[2], b = dieMasse.front()->diePunkte[3];
    SelbstInvalidieren();
    for (tkvWandBemassung* m : dieMasse) m->VerschiebeHorizontal(d);
    const tV2 a2 = dieMasse.front()->diePunkte[2];
    float weg = V2Abstand(a, a2);
    if (!dieKettenProps.Massstaeblich) weg = weg / 0.01f / MassPlotfaktor();
    // Left of the line from a to b lies outside: the chains went away from the wall.
    const float links = (b.x - a.x) * (a2.y - a.y) - (b.y - a.y) * (a2.x - a.x);
    dieKettenProps.AbstandZurWand += links >= 0 ? weg : -weg;
    BerechneEcken();
  }
  if (mitUndo) UndoschrittBeenden(true);
}

void tkvAutoWandMass::Aufloesen() {
  for (tkvWandBemassung* m : dieMasse) {
    m->meinAutoWandMass = nullptr;
    AlleMasse().Insert(m);
    m->SelektiereEX(false, 0, true);
  }
  dieMasse.clear();
  tkvAlleWandMasse& alle = AlleWandMasse();
  const int32_t i = alle.IndexOf(static_cast<TBPObject*>(this));
  if (i >= 0) alle.AtDelete(i);
  if (!wmi::Aufgeloest(this)) wmi::g_aufgeloeste.push_back(this);
  SelbstInvalidieren();
}

// ---- stored form ---------------------------------------------------------------------------------

bool tkvAutoWandMass::inSpeicherSchreiben(tSpeicherCursor& c) {
  uint8_t s[WandmassRecordGroesse] = {};
  FeldLSetzen(s, 0, WandmassRecordGroesse);
  GeschossReferenzSchreiben(s, 8, dasGeschoss() ? dasGeschoss()->dieGeschossID : 0);
  FeldLSetzen(s, 13, meineWand ? meineWand->EID.id : 0);
  MassPropsSchreiben(dieMassProps, s + 17);
  MasskettenPropsSchreiben(dieKettenProps, s + 39);
  TextPropsSchreiben(dieTextProps, s + 236);
  return InSpeicherKopieren(c, s, WandmassRecordGroesse);
}

tkvAutoWandMass* tkvAutoWandMass::CreateAusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, std::string& fehler) {
  // What a shorter record leaves out keeps the current defaults.
  uint8_t s[WandmassRecordGroesse] = {};
  MassPropsSchreiben(Bemassungsvorgaben().Props, s + 17);
  MasskettenPropsSchreiben(WandmassVorgaben(), s + 39);
  TextPropsSchreiben(StandardMassSchrift(), s + 236);
  const int32_t groesse = c.Rest() >= 4 ? FeldL(c.Hier(), 0) : 0;
  const int32_t mindestens = groesse == WandmassRecordAltGroesse ? WandmassRecordAltGroesse : WandmassRecordGroesse;
  if (!BlockAusSpeicherKopieren(s, c, mindestens, WandmassRecordGroesse)) {
    fehler = "Wandvermassung: Abbild zu kurz oder abgeschnitten";
    return nullptr;
  }
  const int32_t geschossID = GeschossReferenzLesen(s, 8);
  tkvEinGeschoss* g = gebaeude ? gebaeude->GeschossMitID(geschossID) : nullptr;
  tkvMauerliste* liste = g ? MauerlisteVon(g) : nullptr;
  tkvUrmauer* wand = liste ? liste->MauerMitUID(FeldL(s, 13)) : nullptr;
  if (!wand) {
    fehler = "Wandvermassung: Geschoss " + std::to_string(geschossID) + " oder Wand " + std::to_string(FeldL(s, 13)) +
             " unbekannt";
    return nullptr;
  }
  tMassProps props;
  MassPropsLesen(s + 17, props);
  tMasskettenProps ketten;
  MasskettenPropsLesen(s + 39, ketten);
  auto* m = new tkvAutoWandMass(wand, ketten, props);
  TextPropsLesen(s + 236, m->dieTextProps);
  return m;
}

bool tkvAlleWandMasse::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
  block.clear();
  if (Count == 0) return true;
  const std::vector<tkvAutoWandMass*> elemente = ElementeDesGebaeudes<tkvAutoWandMass>(*this, gebaeude);
  block.assign(12 + WandmassRecordGroesse * elemente.size(), 0);
  tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
  bool ok = SchreibeL(c, 12) && SchreibeL(c, 0) && SchreibeL(c, static_cast<int32_t>(elemente.size()));
  for (tkvAutoWandMass* e : elemente) ok = ok && e->inSpeicherSchreiben(c);
  return ok;
}

bool tkvAlleWandMasse::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
  std::vector<tkvAutoWandMass*> gelesen;
  const bool ok = SammlungsblockLesen(
      block, tBlockkopfFeld::Version, "Wandvermassungen",
      [&](tSpeicherCursor& c, std::string& grund) -> tkvSelektierbares* {
        return tkvAutoWandMass::CreateAusSpeicher(c, gebaeude, grund);
      },
      [&](tkvSelektierbares* e) {
        Insert(static_cast<TBPObject*>(e));
        gelesen.push_back(static_cast<tkvAutoWandMass*>(e));
      },
      fehler);
  // The chains are made once their walls, openings and storeys are all there.
  for (tkvAutoWandMass* m : gelesen) m->ErzeugeMasseFuerWand();
  return ok;
}

bool tkvAlleWandMasse::KopiereGeschoss(tkvEinGeschoss* ziel, tkvEinGeschoss* quelle) {
  tkvMauerliste* liste = ziel ? MauerlisteVon(ziel) : nullptr;
  if (!liste) return true;
  std::vector<tkvAutoWandMass*> alte;
  for (int32_t i = 0; i < Count; ++i)
    if (Element(i)->dasGeschoss() == quelle) alte.push_back(Element(i));
  const auto gleich = [](const tV2& a, const tV2& b) { return std::fabs(a.x - b.x) < 0.001f && std::fabs(a.y - b.y) < 0.001f; };
  for (tkvAutoWandMass* alt : alte) {
    tkvUrmauer* wand = nullptr;
    for (int32_t i = 0; i < liste->Count && !wand; ++i) {
      tkvUrmauer* w = liste->Mauer(i);
      if (gleich(w->derAnfangspunkt, alt->meineWand->derAnfangspunkt) && gleich(w->derEndpunkt, alt->meineWand->derEndpunkt))
        wand = w;
    }
    if (!wand) continue;   // the copy has no wall where this one was
    auto* neu = new tkvAutoWandMass(wand, alt->dieKettenProps, alt->dieMassProps);
    neu->ErzeugeMasseFuerWand();
    if (DieUndoschritte() && DieUndoschritte()->Count > 0) InsertMitUNDO(neu);
    else Insert(static_cast<TBPObject*>(neu));
  }
  return true;
}

void tkvAlleWandMasse::LoescheElementAt(int32_t index, bool mitUndo) {
  if (mitUndo) {
    tGlobaleSammlung::LoescheElementAt(index, true);
    return;
  }
  tkvAutoWandMass* m = Element(index);
  m->AllesLoeschen();   // takes it out of the collection
  delete m;
}

namespace wandmasse_intern {

// The elements in their current order: a rebuild moves an element to the end of the collection.
std::vector<tkvAutoWandMass*> Schnappschuss(const tkvAlleWandMasse& alle) {
  std::vector<tkvAutoWandMass*> l;
  for (int32_t i = 0; i < alle.Count; ++i) l.push_back(alle.Element(i));
  return l;
}

}  // namespace wandmasse_intern

void tkvAlleWandMasse::LiniendatenNeu(const tLinienstil stile[3], const float strichgroessen[4]) {
  for (tkvAutoWandMass* m : wmi::Schnappschuss(*this)) {
    for (int32_t i = 0; i < 3; ++i) LinienstilSchreiben(stile[i], m->dieKettenProps.Roh + 93 + 20 * i);
    for (int32_t i = 0; i < 4; ++i) FeldSSetzen(m->dieKettenProps.Roh, 153 + 4 * static_cast<size_t>(i), strichgroessen[i]);
    m->AllesNeu();
  }
}

void tkvAlleWandMasse::TextPropsNeu(const tTextProps& t) {
  for (tkvAutoWandMass* m : wmi::Schnappschuss(*this)) {
    m->dieTextProps = t;
    m->AllesNeu();
  }
}

void tkvAlleWandMasse::AbstaendeNeu(const uint8_t* ab169) {
  for (tkvAutoWandMass* m : wmi::Schnappschuss(*this)) {
    uint8_t satz[MasskettenPropsGroesse];
    MasskettenPropsSchreiben(m->dieKettenProps, satz);
    for (int32_t o : {171, 176, 181, 186, 191}) std::memcpy(satz + o, ab169 + (o - 169), 4);
    MasskettenPropsLesen(satz, m->dieKettenProps);
    m->AllesNeu();
  }
}

void tkvAlleWandMasse::NeuBerechnen(bool anwenden, const tMasskettenProps& p) {
  for (tkvAutoWandMass* m : wmi::Schnappschuss(*this)) {
    if (anwenden) {
      m->dieKettenProps.Massstaeblich = p.Massstaeblich;
      m->dieKettenProps.Roh[196] = p.Massstaeblich;
    }
    m->AllesNeu();
  }
}

void tkvAlleWandMasse::MasseGueltigMachen(tkvEinGeschoss* geschoss, uint8_t wert) {
  for (int32_t i = 0; i < Count; ++i)
    if (!geschoss || Element(i)->dasGeschoss() == geschoss)
      for (tkvWandBemassung* m : Element(i)->dieMasse) m->dieBindungGueltig[0] = m->dieBindungGueltig[1] = wert;
}

void tkvAlleWandMasse::BemassungAnpassen() {
  for (int32_t i = 0; i < Count; ++i)
    for (tkvWandBemassung* m : Element(i)->dieMasse) m->BerechneMasslinie(m->dieMLInfo, false, true);
}
