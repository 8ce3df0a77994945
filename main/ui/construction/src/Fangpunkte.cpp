#include "Fangpunkte.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Arbeitsmodi.h"
#include "Einstellungen.h"
#include "MBManager.h"
#include "NumSchritte.h"
#include "Planansicht.h"
#include "Planbereich.h"
#include "Projekt.h"
#include "KonstMBManager.h"
#include "Zyklushandler.h"

namespace fangpunkte_intern {

tFangquelle* g_quellen[static_cast<int>(tFangquellenArt::Anzahl)] = {};
tFangHaken g_haken;
tV2 g_ursprung;
std::unique_ptr<teinPaarFangpunkte> g_suche;

tFangquelle* Quelle(tFangquellenArt a) { return g_quellen[static_cast<int>(a)]; }

// Points are one when their coordinates differ by less than 1e-5 in sum; else x, then y order.
bool PunktGleich(const tV2& a, const tV2& b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < 1e-5f; }
int PunktVergleich(const tV2& a, const tV2& b) {
  if (PunktGleich(a, b)) return 0;
  if (a.x != b.x) return a.x < b.x ? -1 : 1;
  return a.y < b.y ? -1 : (a.y > b.y ? 1 : 0);
}

// The collector compares by point, and by direction too where lines are collected.
int SammlerVergleich(const tFangpunkt& a, const tFangpunkt& b, bool nachLinie) {
  const int v = PunktVergleich(a.Punkt, b.Punkt);
  if (v != 0 || !nachLinie) return v;
  return PunktVergleich(a.Richtung, b.Richtung);
}

// The list's order: better kind first, then nearer, then by point and direction.
bool ListeVor(const tFangpunkt& a, const tFangpunkt& b) {
  if (a.Fangart != b.Fangart) return a.Fangart > b.Fangart;
  if (a.Abstand != b.Abstand) return a.Abstand < b.Abstand;
  const int v = PunktVergleich(a.Punkt, b.Punkt);
  if (v != 0) return v < 0;
  return PunktVergleich(a.Richtung, b.Richtung) < 0;
}

float AufTausendstel(float v) { return std::round(v * 1000.0f) / 1000.0f; }

int32_t MarkenKoordinate(float v) {
  const float r = std::round(v);
  return static_cast<int32_t>(std::clamp(r, -33554431.0f, 33554431.0f));
}

// The collector's comparison of the running collection.
bool g_nachLinie = false;

}  // namespace fangpunkte_intern

namespace fpi = fangpunkte_intern;

void FangquelleSetzen(tFangquellenArt art, tFangquelle* quelle) { fpi::g_quellen[static_cast<int>(art)] = quelle; }
tFangquelle* Fangquelle(tFangquellenArt art) { return fpi::Quelle(art); }
void FangHakenSetzen(tFangHaken haken) { fpi::g_haken = std::move(haken); }
void PlanUrsprungSetzen(const tV2& p) { fpi::g_ursprung = p; }
const tV2& PlanUrsprung() { return fpi::g_ursprung; }

teinPaarFangpunkte::teinPaarFangpunkte() {
  dieListe.reserve(16);
  derSammler.reserve(16);
  FangpunktEmpfaengerSetzen(this);
}

teinPaarFangpunkte::~teinPaarFangpunkte() { FangpunktEmpfaengerSetzen(nullptr); }

void teinPaarFangpunkte::NeuerFangpunkt(const tV2& punkt, const tV2& richtung, uint8_t fangart, float abstand,
                                        const tFanginfo& info, tkvSelektierbares* element) {
  ++Angebote;
  if (!PunktImSichtbarenBereich(punkt)) return;
  tFangpunkt f;
  f.Punkt = f.RohPunkt = punkt;
  f.Richtung = richtung;
  f.Abstand = abstand;
  f.Fangart = fangart;
  f.Info = info;
  f.Element = element;
  auto pos = std::lower_bound(derSammler.begin(), derSammler.end(), f, [](const tFangpunkt& a, const tFangpunkt& b) {
    return fpi::SammlerVergleich(a, b, fpi::g_nachLinie) < 0;
  });
  if (pos != derSammler.end() && fpi::SammlerVergleich(*pos, f, fpi::g_nachLinie) == 0) {
    if (f.Fangart > pos->Fangart) *pos = f;   // one point offered twice: the better kind stays
    return;
  }
  derSammler.insert(pos, f);
}

void teinPaarFangpunkte::Ursprungfang(const tV2& p) {
  if (!(AnzeigeSchalterDesModus() & kAnzeigeUrsprung)) return;
  PunktfangKandidat(p, fpi::g_ursprung, nullptr, 0, 0, 0, nullptr);
}

bool Rasterpunkt(const tV2& p, tV2& g) {
  const float weite = std::fabs(Rasterabstand);
  if (!RasterAn() || weite <= 0) return false;
  // Grid coordinates are offsets from the working point along its turned axes.
  tNumBezug bezug;
  bezug.R = Arbeitspunkt().Ursprung;
  bezug.OWinkel = Arbeitspunkt().Winkel;
  float u = 0, v = 0;
  MacheRelativ(0, p, bezug, u, v);
  g = MacheAbsolut(0, std::round(u / weite) * weite, std::round(v / weite) * weite, bezug);
  return true;
}

void teinPaarFangpunkte::AufRasterFangen(const tV2& p) {
  tV2 g;
  if (!Rasterpunkt(p, g)) return;
  const tFanginfo leer{};
  NeuerFangpunkt(g, {0.5f, 0}, FangartRaster, V2Abstand(p, g), leer, nullptr);
}

void teinPaarFangpunkte::PunktAufPunkt(const tV2& p) {
  using A = tFangquellenArt;
  const uint32_t schalter = AnzeigeSchalterDesModus();
  auto frage = [&](A art, bool punkte) {
    if (art == A::Gebaeude && !NichtInRaumplanung()) return;
    if (art == A::Folien && !(schalter & kAnzeigeFolien)) return;
    if (art == A::Lineal && !(schalter & kAnzeigeLineal)) return;
    if (tFangquelle* q = fpi::Quelle(art)) {
      if (punkte) q->PunktAufPunktfang(derKontext, p);
      else q->PunktAufStreckefang(derKontext, p);
    }
  };
  for (A a : {A::Hilfslinien, A::ErwHilfslinien, A::ExterneObjekte, A::Balkenhilfslinien, A::Gebaeude, A::Weltobjekt,
              A::Folien, A::Terrains, A::Fertigraeume, A::Lineal})
    frage(a, true);
  for (A a : {A::Hilfslinien, A::ErwHilfslinien, A::Masse, A::Balkenhilfslinien, A::Gebaeude, A::Weltobjekt, A::Folien,
              A::Terrains, A::Fertigraeume, A::Lineal, A::Schnittpunkte})
    frage(a, a == A::Masse || a == A::Schnittpunkte);
  AufRasterFangen(p);
  Ursprungfang(p);
}

void teinPaarFangpunkte::PunktAufStrecke(const tV2& p) {
  using A = tFangquellenArt;
  const uint32_t schalter = AnzeigeSchalterDesModus();
  for (A a : {A::Hilfslinien, A::ErwHilfslinien, A::ExterneObjekte, A::Balkenhilfslinien, A::Gebaeude, A::Weltobjekt,
              A::Folien, A::Terrains, A::Fertigraeume, A::Lineal}) {
    if (a == A::Gebaeude && !NichtInRaumplanung()) continue;
    if (a == A::Folien && !(schalter & kAnzeigeFolien)) continue;
    if (a == A::Lineal && !(schalter & kAnzeigeLineal)) continue;
    tFangquelle* q = fpi::Quelle(a);
    if (!q) continue;
    if (a == A::ExterneObjekte) q->PunktAufPunktfang(derKontext, p);
    else q->PunktAufStreckefang(derKontext, p);
  }
}

void teinPaarFangpunkte::StreckeAufPunkt(const tV2& p, const tV2& ende, const tV2& anfang) {
  using A = tFangquellenArt;
  const uint32_t schalter = AnzeigeSchalterDesModus();
  auto erlaubt = [&](A a) {
    if (a == A::Gebaeude && !NichtInRaumplanung()) return false;
    if (a == A::Folien && !(schalter & kAnzeigeFolien)) return false;
    if (a == A::Lineal && !(schalter & kAnzeigeLineal)) return false;
    return fpi::Quelle(a) != nullptr;
  };
  for (A a : {A::ExterneObjekte, A::Balkenhilfslinien, A::Gebaeude, A::Weltobjekt, A::Folien, A::Terrains,
              A::Fertigraeume, A::Lineal})
    if (erlaubt(a)) fpi::Quelle(a)->PunktAufPunktfang(derKontext, p);
  const float l = V2Abstand(anfang, ende);
  if (l > derRadius) {
    const tV2 d{(ende.x - anfang.x) / l, (ende.y - anfang.y) / l};
    const tV2 n{-d.y, d.x};
    const float c = V2Skalarprodukt(n, anfang);
    for (A a : {A::Hilfslinien, A::Gebaeude, A::Folien, A::Terrains, A::Fertigraeume, A::Lineal})
      if (erlaubt(a)) fpi::Quelle(a)->StreckeAufPunktfang(derKontext, anfang, l, c, n, ende);
    if (erlaubt(A::Weltobjekt)) fpi::Quelle(A::Weltobjekt)->PunktAufStreckefang(derKontext, p);
  }
  AufRasterFangen(p);
  Ursprungfang(p);
}

void teinPaarFangpunkte::Einordnen() {
  dieListe.assign(derSammler.begin(), derSammler.end());
  derSammler.clear();
  std::sort(dieListe.begin(), dieListe.end(), fpi::ListeVor);
  derAktuelle = dieListe.empty() ? -1 : 0;
}

void teinPaarFangpunkte::Sammeln(uint8_t suchart, const tV2& p, const tV2& ende, const tV2& anfang) {
  ++Sammlungen;
  dieListe.clear();
  derSammler.clear();
  fpi::g_nachLinie = suchart == kFangPunktAufStrecke;
  derKontext.Sicht = dieVisinfo;
  derKontext.Geschosse.clear();
  if (dieVisinfo && dieVisinfo->Geschosse) {
    for (int32_t i = 0; i < dieVisinfo->Geschosse->Count; ++i)
      derKontext.Geschosse.push_back(dieVisinfo->Geschosse->AtAls<tkvEinGeschoss>(i));
  } else {
    derKontext.Geschosse = AlleExistierendenGeschosse();
  }
  // An outside tool's hook may take the whole search over.
  const bool gehakt = suchart != kFangFensterOderTuer && fpi::g_haken && fpi::g_haken(p, derRadius);
  if (!gehakt && FangenAktiv()) {
    switch (suchart) {
      case kFangPunktAufPunkt:
      case kFangMassende: PunktAufPunkt(p); break;
      case kFangPunktAufStrecke: PunktAufStrecke(p); break;
      case kFangStreckeAufPunkt: StreckeAufPunkt(p, ende, anfang); break;
      default: break;
    }
  }
  Einordnen();
  derSammelort = p;
  umgeschaltet = false;
}

uint8_t teinPaarFangpunkte::LiefereFangpunkt(uint8_t suchart, const tV2& p, const VisInfo* visinfo, float massstab,
                                             tFanginfo& info, tV2& richtung, tV2& punkt, const tV2& ende,
                                             const tV2& anfang) {
  derRadius = static_cast<float>(PickToleranz()) * massstab;
  FangradiusSetzen(derRadius);
  const bool behalten = !ungueltig && FangenAktiv() && (umgeschaltet || (p.x == derSammelort.x && p.y == derSammelort.y)) &&
                        suchart == dieLetzteArt && massstab == derLetzteMassstab &&
                        V2AbstandQuadrat(p, derSammelort) < derRadius * derRadius && visinfo == dieVisinfo;
  if (!behalten) {
    dieVisinfo = visinfo;
    Sammeln(suchart, p, ende, anfang);
  }
  uint8_t ergebnis = FangartKeiner;
  if (derAktuelle < 0 || derAktuelle >= static_cast<int32_t>(dieListe.size())) {
    punkt = {fpi::AufTausendstel(p.x), fpi::AufTausendstel(p.y)};
    richtung = {1, 0};
    info = tFanginfo{};
  } else {
    const tFangpunkt& f = dieListe[static_cast<size_t>(derAktuelle)];
    punkt = f.Punkt;
    richtung = f.Richtung;
    info = f.Info;
    ergebnis = f.Fangart;
  }
  derLetzteMassstab = massstab;
  ungueltig = false;
  dieLetzteArt = suchart;
  return ergebnis;
}

bool teinPaarFangpunkte::ZumNaechstenFangpunktToggeln() {
  if (derAktuelle < 0 || dieListe.empty()) return false;
  derAktuelle = (derAktuelle + 1) % static_cast<int32_t>(dieListe.size());
  umgeschaltet = true;
  return true;
}

bool teinPaarFangpunkte::AmLetztenFangpunktAngekommen() const {
  return derAktuelle < 0 || derAktuelle >= static_cast<int32_t>(dieListe.size()) - 1;
}

void teinPaarFangpunkte::aktuellerFangpunkt(const tV2& p, tV2& q) const {
  q = derAktuelle >= 0 && derAktuelle < static_cast<int32_t>(dieListe.size())
          ? dieListe[static_cast<size_t>(derAktuelle)].Punkt
          : p;
}

void teinPaarFangpunkte::FangpunkteLoeschen() {
  dieListe.clear();
  derSammler.clear();
  umgeschaltet = false;
  NumFangpunktGesetzt = false;
  ungueltig = true;
  derAktuelle = -1;
}

void teinPaarFangpunkte::Loeschen() {
  dieListe.clear();
  derSammler.clear();
  derAktuelle = -1;
  dieLetzteArt = 0;
  umgeschaltet = false;
}

uint8_t teinPaarFangpunkte::SetzeDenFangpunkt(const tV2& p, uint8_t fangart) {
  dieListe.clear();
  derSammler.clear();
  tFangpunkt f;
  f.Punkt = f.RohPunkt = p;
  f.Fangart = FangartPunkt;
  dieListe.push_back(f);
  derAktuelle = 0;
  derLetzteMassstab = 0;
  ungueltig = true;
  dieLetzteArt = fangart;
  return fangart;
}

void teinPaarFangpunkte::SetzeNumFangpunkt(const tV2& p) {
  derNumFangpunkt = p;
  NumFangpunktGesetzt = true;
}

void teinPaarFangpunkte::FangmarkenZeichnen(HDC dc, const tPlanAbbildung& a) const {
  const bool kandidat = derAktuelle >= 0 && derAktuelle < static_cast<int32_t>(dieListe.size());
  if (!dc || (!kandidat && !NumFangpunktGesetzt)) return;
  int32_t dicke = 0, laenge = 4;
  COLORREF farbe = RGB(0, 0, 0);
  bool lang = false;
  {
    tINIAbschnittWechsel abschnitt("Diverses");
    dicke = INILongLesenPerName("FadenkreuzDicke", 0);
    laenge = INILongLesenPerName("FadenkreuzLaenge", 4);
    farbe = static_cast<COLORREF>(INILongLesenPerName("FadenkreuzFarbe", 0));
    lang = INIBoolLesenPerName("FadenkreuzStattFangsymbol", false);
  }
  const int32_t h = lang ? 2000 : laenge;
  auto kreuz = [&](const tV2& p, COLORREF f, int32_t d) {
    HPEN stift = CreatePen(PS_SOLID, d, f);
    HGDIOBJ alt = SelectObject(dc, stift);
    const int32_t x = fpi::MarkenKoordinate(p.x * a.sx + a.ox), y = fpi::MarkenKoordinate(p.y * a.sy + a.oy);
    MoveToEx(dc, x - h, y, nullptr);
    LineTo(dc, x + h + 1, y);
    MoveToEx(dc, x, y - h, nullptr);
    LineTo(dc, x, y + h + 1);
    SelectObject(dc, alt);
    DeleteObject(stift);
  };
  const int rop = SetROP2(dc, R2_NOTXORPEN);
  if (NumFangpunktGesetzt) {
    kreuz(derNumFangpunkt, farbe, dicke);
  } else {
    const tFangpunkt& f = dieListe[static_cast<size_t>(derAktuelle)];
    kreuz(f.Punkt, farbe, dicke);
    if (f.Rasterverschoben) kreuz(f.RohPunkt, RGB(0, 255, 255), 0);
  }
  SetROP2(dc, rop);
}

// ---- the program's search ------------------------------------------------------------------------

teinPaarFangpunkte* EinPaarFangpunkte() { return fpi::g_suche.get(); }

void FangsucheAnlegen() {
  if (fpi::g_suche) return;
  fpi::g_suche = std::make_unique<teinPaarFangpunkte>();
  if (!Fangquelle(tFangquellenArt::Gebaeude)) FangquelleSetzen(tFangquellenArt::Gebaeude, MauerFangquelle());
}

void FangsucheFreigeben() {
  KonstManagerMarkierungEntfernen();
  fpi::g_suche.reset();
}

namespace fangpunkte_intern {
tkvKonstMBManager* g_fangManager = nullptr;
}

tkvKonstMBManager* FangManager() { return fangpunkte_intern::g_fangManager; }

uint8_t FangpunktSuchenErweitert(tMBManager* manager, const tV2& p, tV2& punkt, float massstab, tFanginfo& info,
                                 tV2& richtung, uint8_t suchart, const tV2& ende, const tV2& anfang) {
  richtung = {1, 0};
  punkt = p;
  info = tFanginfo{};
  teinPaarFangpunkte* s = EinPaarFangpunkte();
  if (!s) return FangartKeiner;
  FangmarkenVerbergen();
  uint8_t ergebnis = FangartKeiner;
  auto* konst = dynamic_cast<tkvKonstMBManager*>(manager);
  if (konst && PunktImSichtbarenBereich(p)) {
    tkvKonstMBManager* vorher = fangpunkte_intern::g_fangManager;
    fangpunkte_intern::g_fangManager = konst;
    ergebnis = s->LiefereFangpunkt(suchart, p, konst->Sichtinfo(), massstab, info, richtung, punkt, ende, anfang);
    fangpunkte_intern::g_fangManager = vorher;
  } else {
    s->FangpunkteLoeschen();
    manager = nullptr;
  }
  KonstManagerFuerMarkierungSetzen(manager);
  return ergebnis;
}

uint8_t FangpunktSuchen(tMBManager* manager, const tV2& p, tV2& punkt, float massstab) {
  tFanginfo info;
  tV2 richtung;
  return FangpunktSuchenErweitert(manager, p, punkt, massstab, info, richtung);
}

void FangpunkteVergessen() {
  if (teinPaarFangpunkte* s = EinPaarFangpunkte()) s->FangpunkteLoeschen();
}

bool NaechsterFangpunkt() {
  teinPaarFangpunkte* s = EinPaarFangpunkte();
  if (!s) return false;
  FangmarkenVerbergen();
  const bool ok = s->ZumNaechstenFangpunktToggeln();
  FangmarkenZeigen();
  return ok;
}

bool LetzterFangpunktErreicht() {
  teinPaarFangpunkte* s = EinPaarFangpunkte();
  return !s || s->AmLetztenFangpunktAngekommen();
}

void AktuellerFangpunkt(const tV2& p, tV2& q) {
  if (teinPaarFangpunkte* s = EinPaarFangpunkte()) s->aktuellerFangpunkt(p, q);
  else q = p;
}

void NumFangpunktZeigen(tMBManager* manager, const tV2& p) {
  teinPaarFangpunkte* s = EinPaarFangpunkte();
  if (!s) return;
  FangmarkenVerbergen();
  s->SetzeNumFangpunkt(p);
  KonstManagerFuerMarkierungSetzen(manager);
}

void NumFangpunktVerbergen(tMBManager* manager) {
  teinPaarFangpunkte* s = EinPaarFangpunkte();
  if (!s || !s->NumFangpunktGesetzt) return;
  FangmarkenVerbergen();
  s->NumFangpunktVerbergen();
  KonstManagerFuerMarkierungSetzen(manager);
}
