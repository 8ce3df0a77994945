#include "Mauerverschieber.h"

#include <algorithm>
#include <cmath>

#include "Bandwurm.h"
#include "Fangpunkte.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Segment.h"
#include "Selektion.h"
#include "Urmauer.h"
#include "VirtuellesFenster.h"
#include "Wandoeffnung.h"
#include "Wand.h"

uint8_t MauerBezugspunkt = 1;

namespace mauerverschieber_intern {

constexpr int32_t kNichtVeraenderbar = 1091;
constexpr int32_t kMehrwandfensterFrage = 19585;
constexpr float kPi = 3.14159265358979f;
constexpr float kAB[9][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float f) { return {a.x * f, a.y * f}; }
float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
tV2 Einheit(const tV2& v) {
  const float l = std::hypot(v.x, v.y);
  return l > 0 ? tV2{v.x / l, v.y / l} : tV2{};
}

float Segmentlaenge(const tkvSegment& s) { return V2Abstand(PunktVon(s.dieStartecke), PunktVon(s.dieEndecke)); }

// The free stretch at the segment's end: its length past the last opening.
float FreiAmEnde(const tkvSegment& s) {
  float bis = 0;
  for (const tSegmentOeffnung& o : s.dieFTWLs__.dieOeffnungen) bis = std::max(bis, o.Bis);
  return Segmentlaenge(s) - bis;
}

// The free stretch at the segment's start: its length before the first opening.
float FreiAmAnfang(const tkvSegment& s) {
  float von = Segmentlaenge(s);
  for (const tSegmentOeffnung& o : s.dieFTWLs__.dieOeffnungen) von = std::min(von, o.Von);
  return von;
}

tkvSegment* ErstesSegment(const tkvWand* w) { return w && w->nAktiveSegmente() > 0 ? w->Segment(0) : nullptr; }

// Whether p lies on the segment from a to b (within a millimetre).
bool AufStrecke(const tV2& p, const tV2& a, const tV2& b) {
  const tV2 d = Minus(b, a);
  const float l2 = Punkt(d, d);
  if (l2 <= 0) return false;
  const float t = Punkt(Minus(p, a), d) / l2;
  if (t < -1e-4f || t > 1 + 1e-4f) return false;
  return V2Abstand(p, Plus(a, Mal(d, t))) < 0.001f;
}

// Slide direction and limits of a joined end: it slides from the start of face A's first segment
// toward the end of face B's first segment, as far as the neighbours' free stretches allow.
bool Schiebeweg(const tkvWand* a, const tkvWand* b, tV2& richtung, float& unten, float& oben) {
  const tkvSegment* s2 = ErstesSegment(a);
  const tkvSegment* s1 = ErstesSegment(b);
  unten = oben = 0;
  if (!s1 || !s2) return false;
  const tV2 von = PunktVon(s2->dieStartecke), bis = PunktVon(s1->dieEndecke);
  richtung = Einheit(Minus(bis, von));
  if (const tkvSegment* vor = s2->derVorgaenger; vor && AufStrecke(PunktVon(vor->dieStartecke), von, bis))
    unten = -FreiAmEnde(*vor);
  if (const tkvSegment* nach = s1->dieNachfolger[0]; nach && AufStrecke(PunktVon(nach->dieEndecke), von, bis))
    oben = FreiAmAnfang(*nach);
  return true;
}

// An edited contour of the picked face follows the face the drag started on: seen from the
// other face it is turned round, and the wall processes it again.
void KonturNachfuehren(tkvUrmauer& mauer, int32_t seite) {
  if (seite < 0 || seite > 3 || !mauer.ErweiterterMauerabschluss || !mauer.dieWandseiten[seite]) return;
  tkvWand* wand = mauer.dieWandseiten[seite];
  for (int32_t i = 0; i < wand->nAktiveSegmente(); ++i) {
    tkvSegment* s = wand->Segment(i);
    if (!s->hatKonturPoly || s->PolyMerker.empty()) continue;
    if (!s->KonturPolyBearbeitet && seite != mauer.dieSeiteDesKonturPolys)
      tkvSegment::KonturPolyDrehen(s->PolyMerker, kPi);
    mauer.dieSeiteDesKonturPolys = seite;
    s->VerarbeiteKonturPoly(&mauer, false, false, 0);
    return;
  }
}

HPEN UmrissStift(float pixelProMeter) {
  const float s = std::fabs(pixelProMeter);
  const int breite = s < 20 ? 1 : s < 100 ? 2 : s < 200 ? 3 : 4;
  return CreatePen(PS_SOLID, breite, RGB(0, 0, 0));
}

}  // namespace mauerverschieber_intern

namespace mvs = mauerverschieber_intern;

void MauerBezugspunktAB(uint8_t index, float& a, float& b) {
  a = mvs::kAB[index % 9][0];
  b = mvs::kAB[index % 9][1];
}

uint8_t NaechsterMauerBezugspunkt(const tkvUrmauer& mauer, const tV2& p) {
  const tV2 mitte = mvs::Mal(mvs::Plus(mauer.derAnfangspunkt, mauer.derEndpunkt), 0.5f);
  const tV2 halbeAchse = mvs::Mal(mvs::Minus(mauer.derEndpunkt, mauer.derAnfangspunkt), 0.5f);
  const tV2 r = mvs::Einheit(halbeAchse);
  const float d = const_cast<tkvUrmauer&>(mauer).DieDicke() / 2;
  const tV2 links{-r.y * d, r.x * d};
  uint8_t bester = 0;
  float abstand = 1e30f;
  for (uint8_t i = 0; i < 9; ++i) {
    const tV2 q = mvs::Plus(mvs::Plus(mitte, mvs::Mal(halbeAchse, mvs::kAB[i][0])), mvs::Mal(links, mvs::kAB[i][1]));
    if (const float a = V2Abstand(p, q); a < abstand) abstand = a, bester = i;
  }
  return bester;
}

uint8_t SegmentBewegungspielraum(const tkvSegment& segment, bool& winkelFest, bool& laengeFest, uint8_t& seite) {
  winkelFest = laengeFest = false;
  seite = 0;
  const tkvUrmauer* mauer = segment.dieWand ? segment.dieWand->dieMauer : nullptr;
  if (!mauer) return 0;
  const int32_t k = segment.dieWand->dieSeite;
  if (!(k & 1)) return mauer->fhg_Seitlich(seite);
  uint8_t eigene = 0, beide = 0;
  const uint8_t art = mauer->fhg_Laengs(eigene, beide, k);
  winkelFest = !eigene;
  laengeFest = !beide;
  return art;
}

bool MauerHatMehrwandfenster(tkvUrmauer& mauer) {
  tkvMauerliste* liste = mauer.dieMauerliste;
  if (!liste || !OeffnungsregisterVorhanden(*liste)) return false;
  const tkvFTWLSammlung* f = OeffnungenVon(*liste).Sammlung(&mauer, false);
  for (int32_t i = 0; f && i < f->Count; ++i) {
    tkvSelektierbaresMitWandoeffnung* o = f->Oeffnung(i);
    if (o->ueberMehrereWaende || o->TypeInfoID() == VirtuellesFensterTypeInfo) return true;
  }
  return false;
}

bool testRoofClipping(tkvMauerliste& liste) {
  bool eine = false;
  for (int32_t i = 0; i < liste.Count; ++i) eine = liste.Mauer(i)->testeDaecherFuerVerschneidung(false) || eine;
  if (eine && !GebaeudeWirdVerschoben && liste.dasGeschoss) {
    GeschossNeuAufbauen(liste.dasGeschoss, true);
    GeschossOderGebaeudeGeaendert(liste.dasGeschoss, nullptr, 0);
  }
  return eine;
}

bool MauernNeueEndenVersuchen(const std::vector<tUndoMauernVerschieben::tEnden>& neu) {
  if (neu.empty() || !neu.front().Mauer) return false;
  tkvMauerliste* liste = neu.front().Mauer->dieMauerliste;
  std::vector<tUndoMauernVerschieben::tEnden> alt;
  for (const auto& e : neu) alt.push_back({e.Mauer, e.Mauer->derAnfangspunkt, e.Mauer->derEndpunkt});
  // A trial: the ends are set, the list asked, and the ends put back.
  for (const auto& e : neu) e.Mauer->NeueEndenSetzen(e.Anfang, e.Ende);
  const bool geht = !liste || liste->MauernKoenntenVerlegtWerden();
  for (const auto& e : alt) e.Mauer->NeueEndenSetzen(e.Anfang, e.Ende);
  return geht && MauernNeueEndenMitUndo(neu);
}

// ---- the common wall mover -------------------------------------------------------------------------------

tkvMauerVerschieber::tkvMauerVerschieber(tkvKonstMBManager* m, POINT druck, uint16_t knoepfe)
    : tkvVerschieber(m, druck, knoepfe) {
  dasSegment = dynamic_cast<tkvSegment*>(m->dasGepickteElement);
  dieMauer = dasSegment && dasSegment->dieWand ? dasSegment->dieWand->dieMauer : nullptr;
}

tkvMauerVerschieber::~tkvMauerVerschieber() { UmrissWeg(); }

void tkvMauerVerschieber::UmrissWeg() {
  if (!NochNichtGezeichnet && !Versteckt) ElementZeichnen(true, false);
  NochNichtGezeichnet = true;
}

bool tkvMauerVerschieber::RichtungVertauschen() { return dasSegment && dasSegment->dieWand && dasSegment->dieWand->dieSeite > 1; }

bool tkvMauerVerschieber::Beginnen() {
  if (!dieMauer) return false;
  const bool tauschen = RichtungVertauschen();
  derAlteAnfang = tauschen ? dieMauer->derEndpunkt : dieMauer->derAnfangspunkt;
  dasAlteEnde = tauschen ? dieMauer->derAnfangspunkt : dieMauer->derEndpunkt;
  derNeueAnfang = derAlteAnfang;
  dasNeueEnde = dasAlteEnde;
  dieRichtung = mvs::Einheit(mvs::Minus(dasAlteEnde, derAlteAnfang));
  ElementTransformieren();
  VorDemErstenMalBewegen();
  if (ElementBewegen(false)) ElementZeichnen(false, true);
  return true;
}

tV2 tkvMauerVerschieber::Achse(float t) const { return mvs::Plus(derAlteAnfang, mvs::Mal(dieRichtung, t)); }

void tkvMauerVerschieber::Fangen(const tV2& p) {
  FangpunktSuchen(derKonstManager, p, derAktuellePunkt, derKonstManager->InverserMassstab());
}

void tkvMauerVerschieber::ElementTransformieren() {
  if (dieMauer) MauerEckenBerechnen(derNeueAnfang, dasNeueEnde, dieMauer->DieDicke(), dieEcken);
}

void tkvMauerVerschieber::ElementZeichnenIntern() {
  HDC dc = DC();
  if (!dc) return;
  POINT p[5];
  for (int i = 0; i < 4; ++i) p[i] = derKonstManager->WeltNachPixel(dieEcken[i]);
  p[4] = p[0];
  HPEN stift = mvs::UmrissStift(derKonstManager->Abbildung().sx);
  HGDIOBJ alt = SelectObject(dc, stift);
  Polyline(dc, p, 5);
  SelectObject(dc, alt);
  DeleteObject(stift);
}

void tkvMauerVerschieber::lButtonDown() {
  if (!LaengeFest()) dieArt |= MauerLinksSteuert;
}

void tkvMauerVerschieber::rButtonDown() {
  if (!WinkelFest()) dieArt |= MauerRechtsSteuert;
}

bool tkvMauerVerschieber::lButtonUp() {
  dieArt &= static_cast<uint16_t>(~MauerLinksSteuert);
  return WinkelFest() || !(dieArt & MauerRechtsSteuert);
}

bool tkvMauerVerschieber::rButtonUp() {
  dieArt &= static_cast<uint16_t>(~MauerRechtsSteuert);
  return LaengeFest() || !(dieArt & MauerLinksSteuert);
}

float tkvMauerVerschieber::FTWLsVerschieben() {
  // The openings' positions count from the axis start: where that start moves along the wall,
  // they move back by as much.
  const bool tauschen = RichtungVertauschen();
  const tV2 alt = tauschen ? dasAlteEnde : derAlteAnfang;
  const tV2 neu = tauschen ? dasNeueEnde : derNeueAnfang;
  const tV2 neuesEnde = tauschen ? derNeueAnfang : dasNeueEnde;
  return -mvs::Punkt(mvs::Minus(neu, alt), mvs::Einheit(mvs::Minus(neuesEnde, neu)));
}

void tkvMauerVerschieber::FINISH() {
  tkvMauerliste* liste = dieMauer ? dieMauer->dieMauerliste : nullptr;
  if (!liste || Versteckt) return;
  UmrissWeg();
  // The picked segment may not outlive the rebuild: its face is noted now.
  const int32_t seite = dasSegment && dasSegment->dieWand ? dasSegment->dieWand->dieSeite : -1;
  WandAendern(*liste);
  mvs::KonturNachfuehren(*dieMauer, seite);
  testRoofClipping(*liste);
}

void tkvMauerVerschieber::WandAendern(tkvMauerliste& liste) {
  if (MauerHatMehrwandfenster(*dieMauer) && !FrageAusResource(mvs::kMehrwandfensterFrage)) return;
  if (V2Abstand(derNeueAnfang, dasNeueEnde) <= MauerMindestlaenge) {
    if (tKSelektion* s = KSelektion()) s->KSelektionAufheben(true);
    return;
  }
  // The mover's start and end are the wall's in its own direction again.
  const bool tauschen = RichtungVertauschen();
  const tV2 anfang = tauschen ? dasNeueEnde : derNeueAnfang, ende = tauschen ? derNeueAnfang : dasNeueEnde;
  if (!MauernNeueEndenVersuchen({{dieMauer, anfang, ende, FTWLsVerschieben()}})) {
    WarnungAusResource(mvs::kNichtVeraenderbar);
    liste.NeuHochziehen(false, false, false, true);
  }
}

// ---- a free wall -------------------------------------------------------------------------------------------

tkvFreieMauerVerschieber::tkvFreieMauerVerschieber(tkvKonstMBManager* m, POINT druck, uint16_t knoepfe)
    : tkvMauerVerschieber(m, druck, knoepfe), derBezugspunkt(MauerBezugspunkt) {}

void tkvFreieMauerVerschieber::VorDemErstenMalBewegen() {
  dieLaenge = V2Abstand(derAlteAnfang, dasAlteEnde);
  derAchsvektor = mvs::Minus(dasAlteEnde, derAlteAnfang);
  const float d = dieMauer->DieDicke();
  dieNormale = {-dieRichtung.y * d, dieRichtung.x * d};
}

bool tkvFreieMauerVerschieber::MussElementBewegen() {
  return tkvMauerVerschieber::MussElementBewegen() || derBezugspunkt != MauerBezugspunkt;
}

bool tkvFreieMauerVerschieber::ElementBewegen(bool erzwingen) {
  if (!erzwingen && !MussElementBewegen()) return false;
  derGezeichnetePunkt = derAktuellePunkt;
  derBezugspunkt = MauerBezugspunkt;
  float a = 0, b = 0;
  MauerBezugspunktAB(derBezugspunkt, a, b);
  const tV2 quer = mvs::Mal(dieNormale, -b / 2);
  derNeueAnfang = mvs::Plus(mvs::Plus(derAktuellePunkt, mvs::Mal(derAchsvektor, (-a - 1) / 2)), quer);
  dasNeueEnde = mvs::Plus(mvs::Plus(derAktuellePunkt, mvs::Mal(derAchsvektor, (1 - a) / 2)), quer);
  return true;
}

void tkvFreieMauerVerschieber::AendereFangpunktOderModus(const tV2& p, bool punktNehmen) {
  if (punktNehmen) Fangen(p);
  if (ElementBewegen(!punktNehmen)) ElementZeichnen(!Versteckt, true);
}

void tkvFreieMauerVerschieber::ToggleRefPoint(int32_t) { MauerBezugspunkt = static_cast<uint8_t>((MauerBezugspunkt + 1) % 9); }

// ---- a free end --------------------------------------------------------------------------------------------

void tkvFreiesEndeVerschieber::VorDemErstenMalBewegen() {
  const float l = V2Abstand(derAlteAnfang, dasAlteEnde);
  dieAktuelleLaenge = l;
  dieMindestlaenge = l;
  const int32_t k = dasSegment->dieWand->dieSeite;
  // The long faces beside the picked end face: the wall shrinks only where both leave room.
  const tkvWand* vor = dieMauer->dieWandseiten[(k + 3) % 4];
  const tkvWand* nach = dieMauer->dieWandseiten[(k + 1) % 4];
  float m = l;
  if (vor && (vor->Zustandsbits & WandEndeFrei) && vor->nAktiveSegmente() > 0)
    m = l - mvs::FreiAmEnde(*vor->Segment(vor->nAktiveSegmente() - 1));
  if (nach && (nach->Zustandsbits & WandStartFrei) && nach->nAktiveSegmente() > 0)
    m = std::max(m, l - mvs::FreiAmAnfang(*nach->Segment(0)));
  else
    m = l;
  dieMindestlaenge = std::max(m, MauerMindestlaenge);
}

bool tkvFreiesEndeVerschieber::ElementBewegen(bool erzwingen) {
  if (!erzwingen && !MussElementBewegen()) return false;
  derGezeichnetePunkt = derAktuellePunkt;
  const tV2 s = derAlteAnfang, p = derAktuellePunkt;
  if (NurLaenge()) {
    const float l = std::max(dieMindestlaenge, mvs::Punkt(mvs::Minus(p, s), dieRichtung));
    if (l != dieAktuelleLaenge) dieAktuelleLaenge = l;
    dasNeueEnde = mvs::Plus(s, mvs::Mal(dieRichtung, dieAktuelleLaenge));
  } else if (NurWinkel()) {
    dieRichtung = mvs::Einheit(mvs::Minus(p, s));
    dasNeueEnde = mvs::Plus(s, mvs::Mal(dieRichtung, dieAktuelleLaenge));
  } else {
    dieRichtung = mvs::Einheit(mvs::Minus(p, s));
    dieAktuelleLaenge = V2Abstand(p, s);
    dasNeueEnde = p;
  }
  return true;
}

// ---- joined walls moved sideways -------------------------------------------------------------------------

tkvEinseitigeMauerVerschieber::tkvEinseitigeMauerVerschieber(tkvKonstMBManager* m, POINT druck, uint16_t knoepfe,
                                                             uint8_t seite)
    : tkvMauerVerschieber(m, druck, knoepfe), dieSeite(seite) {}

void tkvEinseitigeMauerVerschieber::VorDemErstenMalBewegen() {
  derVersatz = 0;
  const tkvWand* a = dieMauer->dieWandseiten[dieSeite == 0 ? 2 : 0];
  const tkvWand* b = dieMauer->dieWandseiten[dieSeite == 0 ? 0 : 2];
  mvs::Schiebeweg(a, b, dieSchieberichtung, dieUntergrenze, dieObergrenze);
}

bool tkvEinseitigeMauerVerschieber::ElementBewegen(bool erzwingen) {
  const float v = std::clamp(mvs::Punkt(mvs::Minus(derAktuellePunkt, derStartpunkt), dieSchieberichtung),
                             dieUntergrenze, dieObergrenze);
  if (!erzwingen && v == derVersatz) return false;
  derVersatz = v;
  derGezeichnetePunkt = derAktuellePunkt;
  derNeueAnfang = mvs::Plus(derAlteAnfang, mvs::Mal(dieSchieberichtung, v));
  dasNeueEnde = mvs::Plus(dasAlteEnde, mvs::Mal(dieSchieberichtung, v));
  return true;
}

void tkvBeidseitigeMauerVerschieber::VorDemErstenMalBewegen() {
  const int32_t s = dasSegment->dieWand->dieSeite;
  const tkvWand* p = dieMauer->dieWandseiten[(2 - s + 4) % 4];
  const tkvWand* q = dieMauer->dieWandseiten[(4 - s) % 4];
  float u1 = 0, o1 = 0, u2 = 0, o2 = 0;
  mvs::Schiebeweg(p, q, dieEndrichtung, u1, o1);
  mvs::Schiebeweg(q, p, dieStartrichtung, u2, o2);
  derVersatz = 0;
  dieNormale = {dieRichtung.y, -dieRichtung.x};
  c1 = mvs::Punkt(dieNormale, dieEndrichtung);
  c2 = mvs::Punkt(dieNormale, dieStartrichtung);
  // A direction against the normal is turned round, its limits with it.
  auto umdrehen = [](tV2& r, float& c, float& u, float& o) {
    if (c >= 0) return;
    r = mvs::Mal(r, -1);
    c = -c;
    const float alt = u;
    u = -o;
    o = -alt;
  };
  umdrehen(dieEndrichtung, c1, u1, o1);
  umdrehen(dieStartrichtung, c2, u2, o2);
  dieUntergrenze = std::max(c1 * u1, c2 * u2);
  dieObergrenze = std::min(c1 * o1, c2 * o2);
}

bool tkvBeidseitigeMauerVerschieber::ElementBewegen(bool erzwingen) {
  const float v = std::clamp(mvs::Punkt(mvs::Minus(derAktuellePunkt, derStartpunkt), dieNormale), dieUntergrenze,
                             std::max(dieUntergrenze, dieObergrenze));
  if (!erzwingen && v == derVersatz) return false;
  derVersatz = v;
  derGezeichnetePunkt = derAktuellePunkt;
  // A neighbour running along the wall cannot carry its end across it.
  if (c1 <= 1e-6f || c2 <= 1e-6f) return true;
  dasNeueEnde = mvs::Plus(dasAlteEnde, mvs::Mal(dieEndrichtung, v / c1));
  derNeueAnfang = mvs::Plus(derAlteAnfang, mvs::Mal(dieStartrichtung, v / c2));
  return true;
}

// ---- choosing the mover ------------------------------------------------------------------------------------

tkvMauerVerschieber* MauerVerschieberWaehlen(tkvKonstMBManager* m, tkvSegment* segment, POINT druck,
                                             const tV2& druckWelt, bool pruefen) {
  tkvUrmauer* mauer = segment && segment->dieWand ? segment->dieWand->dieMauer : nullptr;
  if (!m || !mauer) return nullptr;
  bool winkelFest = false, laengeFest = false;
  uint8_t seite = 0;
  const uint8_t art = pruefen ? SegmentBewegungspielraum(*segment, winkelFest, laengeFest, seite) : 1;
  uint16_t knoepfe = static_cast<uint16_t>((winkelFest ? MauerWinkelFest : 0) | (laengeFest ? MauerLaengeFest : 0));
  if ((GetKeyState(VK_RBUTTON) & 0x8000) && !winkelFest) knoepfe |= MauerRechtsSteuert;
  if ((m->Zustand & kMBLinks) && !laengeFest) knoepfe |= MauerLinksSteuert;
  MauerBezugspunkt = NaechsterMauerBezugspunkt(*mauer, druckWelt);
  tkvMauerVerschieber* v = nullptr;
  const bool links = knoepfe & MauerLinksSteuert;
  switch (art) {
    case 1: if (links) v = new tkvFreieMauerVerschieber(m, druck, knoepfe); break;
    case 2: if (links) v = new tkvEinseitigeMauerVerschieber(m, druck, knoepfe, seite); break;
    case 3: if (links) v = new tkvBeidseitigeMauerVerschieber(m, druck, knoepfe); break;
    case 4:
      if (!(winkelFest && laengeFest)) v = new tkvFreiesEndeVerschieber(m, druck, knoepfe);
      break;
    default: break;
  }
  if (v && !v->Beginnen()) {
    delete v;
    v = nullptr;
  }
  return v;
}
