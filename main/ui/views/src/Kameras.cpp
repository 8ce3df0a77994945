// Cameras, their stored images and the camera list with its block in the project.
#include "Kameras.h"

#include "Bildarten.h"
#include "GanzeWelt.h"
#include "Geschoss.h"
#include "Perspektive.h"
#include "Programmzustand.h"
#include "MBManager.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "Undo.h"
#include "Weltbetrachter.h"
#include "kvworld.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace kameras_intern {

constexpr int32_t kKameraKopf = 100, kListenkopf = 12;
constexpr float kTanMin = 8.7266462e-5f;   // tan(0.01 degrees / 2)
constexpr float kTanMax = 3.7320508f;      // tan(150 degrees / 2)

float Abstand(const tV3& a, const tV3& b) {
  const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
  return std::sqrt(x * x + y * y + z * z);
}

bool NameFragenStandard(std::string&) { return true; }
tKameranameFrage g_frage = &NameFragenStandard;
tKameraDialog g_dialog2D = nullptr, g_dialog3D = nullptr;

// The running dialog's preview: the plan shows the edited camera.
void VorschauZeigen(void* kontext, const Kameradaten& k) {
  auto* kamera = static_cast<tKonstKamera*>(kontext);
  kamera->Vorschau = k;
  kamera->VorschauAktiv = true;
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
}

// Runs the dialog on the values; an exception of the dialog counts as Cancel.
bool DialogLaufen(tKameraDialog dialog, tKonstKamera* kamera, tKameraEinstellungen& werte) {
  if (!dialog) return false;
  bool ok = false;
  try {
    ok = dialog(werte, &VorschauZeigen, kamera);
  } catch (...) {
    ok = false;
  }
  kamera->VorschauAktiv = false;
  return ok;
}

// Takes the camera out of its list on undo and puts it back on redo; owns it while it is out.
class tUndoKameraEinfuegen : public tUndoObjekt {
 public:
  tUndoKameraEinfuegen(tGlobaleKamerasImpl* liste, tKonstKamera* kamera)
      : tUndoObjekt(16999, 17008, nullptr), liste_(liste), kamera_(kamera) {}
  ~tUndoKameraEinfuegen() override {
    if (liste_->IndexOf(kamera_) < 0) delete kamera_;
  }
  bool UNDOREDOStart() override {
    if (liste_->IndexOf(kamera_) >= 0) liste_->Delete(kamera_);
    else liste_->Insert(kamera_);
    liste_->InProjektUebernehmen();
    return true;
  }

 private:
  tGlobaleKamerasImpl* liste_;
  tKonstKamera* kamera_;
};

// Swaps the camera's record with the one kept: undo and redo of an edit.
class tUndoKameraBearbeiten : public tUndoObjekt {
 public:
  explicit tUndoKameraBearbeiten(tKonstKamera* kamera)
      : tUndoObjekt(16999, 17011, nullptr), kamera_(kamera), gemerkt_(kamera->dasLokaleViewing) {}
  bool UNDOREDOStart() override {
    const Kameradaten jetzt = kamera_->dasLokaleViewing;
    kamera_->NeuesViewing(gemerkt_);
    gemerkt_ = jetzt;
    if (kamera_->alleKameras) kamera_->alleKameras->InProjektUebernehmen();
    return true;
  }

 private:
  tKonstKamera* kamera_;
  Kameradaten gemerkt_;
};

// The item with the id whose submenu is wanted, searched through all popups: its parent menu
// and position.
bool UntermenueSuchen(HMENU menu, int32_t id, HMENU& eltern, int32_t& position) {
  if (!menu) return false;
  for (int32_t i = 0; i < GetMenuItemCount(menu); ++i) {
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &mi) || !mi.hSubMenu) continue;
    if (static_cast<int32_t>(mi.wID) == id) {
      eltern = menu, position = i;
      return true;
    }
    if (UntermenueSuchen(mi.hSubMenu, id, eltern, position)) return true;
  }
  return false;
}

}  // namespace kameras_intern

// ---- the camera record -------------------------------------------------------------------------------------

void KameradatenSchreiben(const Kameradaten& k, uint8_t* z) {
  const float f[17] = {k.Auge.x, k.Auge.y, k.Auge.z, k.Ziel.x, k.Ziel.y, k.Ziel.z, k.Oben.x, k.Oben.y, k.Oben.z,
                       k.Nah, k.Fern, k.Distanz, k.TanHalb, k.Fenster[0], k.Fenster[1], k.Fenster[2], k.Fenster[3]};
  for (int i = 0; i < 17; ++i) FeldSSetzen(z, static_cast<size_t>(4 * i), f[i]);
}

void KameradatenLesen(const uint8_t* q, Kameradaten& k) {
  float f[17];
  for (int i = 0; i < 17; ++i) f[i] = FeldS(q, static_cast<size_t>(4 * i));
  k.Auge = {f[0], f[1], f[2]};
  k.Ziel = {f[3], f[4], f[5]};
  k.Oben = {f[6], f[7], f[8]};
  k.Nah = f[9], k.Fern = f[10], k.Distanz = f[11], k.TanHalb = f[12];
  for (int i = 0; i < 4; ++i) k.Fenster[i] = f[13 + i];
}

bool KameradatenPruefen(Kameradaten& k, bool& repariert) {
  using namespace kameras_intern;
  const Kameradaten alt = k;
  const float oben = std::sqrt(k.Oben.x * k.Oben.x + k.Oben.y * k.Oben.y + k.Oben.z * k.Oben.z);
  if (!(std::fabs(oben - 1) <= 0.3f)) k.Oben = {0, 0, 1};
  const float d = Abstand(k.Auge, k.Ziel);
  repariert = false;
  if (!(d >= 0.01f)) return false;
  if (!(k.Distanz >= 0.9f * d && k.Distanz <= 1.1f * d)) k.Distanz = d;
  if (!(k.Nah < k.Distanz)) k.Nah = k.Distanz / 2;
  if (!(k.Fern > k.Distanz)) k.Fern = 2 * k.Distanz;
  SichtweitenBegrenzen(k.Nah, k.Distanz, k.Fern);
  k.TanHalb = std::clamp(std::isfinite(k.TanHalb) ? k.TanHalb : kTanMax, kTanMin, kTanMax);
  if (!(k.Fenster[2] >= 0.005f && k.Fenster[3] >= 0.005f)) {
    const float s = 2 * k.Distanz * k.TanHalb;
    k.Fenster[0] = k.Fenster[1] = -s / 2;
    k.Fenster[2] = k.Fenster[3] = s;
  }
  uint8_t a[kKameradatenGroesse], b[kKameradatenGroesse];
  KameradatenSchreiben(alt, a);
  KameradatenSchreiben(k, b);
  repariert = std::memcmp(a, b, sizeof a) != 0;
  return true;
}

void KameradatenAusWelt(const kvworldtyp& w, Kameradaten& k) {
  k.Auge = {w.eye.x, w.eye.y, w.eye.z};
  k.Ziel = {w.lookAt.x, w.lookAt.y, w.lookAt.z};
  k.Oben = {w.up.x, w.up.y, w.up.z};
  k.Nah = w.front, k.Fern = w.back, k.Distanz = w.dist;
  k.Fenster[0] = w.umin, k.Fenster[1] = w.vmin;
  k.Fenster[2] = w.umax - w.umin, k.Fenster[3] = w.vmax - w.vmin;
  k.TanHalb = w.dist > 0 ? k.Fenster[2] / 2 / w.dist : 0;
}

void WeltAusKameradaten(const Kameradaten& k, kvworldtyp& w) {
  const float breite = w.umax - w.umin, hoehe = w.vmax - w.vmin;
  const float seiten = breite > 0 && hoehe > 0 ? hoehe / breite : 0.75f;
  w.eye = {k.Auge.x, k.Auge.y, k.Auge.z};
  w.lookAt = {k.Ziel.x, k.Ziel.y, k.Ziel.z};
  w.up = {k.Oben.x, k.Oben.y, k.Oben.z};
  w.dist = k.Distanz, w.front = k.Nah, w.back = k.Fern;
  const float b = 2 * k.Distanz * k.TanHalb;
  w.umin = -b / 2, w.umax = b / 2;
  w.vmin = -b * seiten / 2, w.vmax = b * seiten / 2;
}

// ---- the camera ----------------------------------------------------------------------------------------------

tKonstKamera::tKonstKamera(tGlobaleKamerasImpl* liste, int32_t nummer, const Kameradaten& daten, const char* name,
                           const tEID* id)
    : tkvSelektierbares(33, 0, nullptr, nullptr, 0, id), alleKameras(liste), dieKameraNr(nummer) {
  if (!liste) throw std::invalid_argument("camera without list");
  SetzeLV(daten);
  derKameraname = name ? name : "";
}

tKonstKamera* tKonstKamera::AusSpeicher(tGlobaleKamerasImpl* liste, tSpeicherCursor& c, std::string& fehler) {
  using namespace kameras_intern;
  uint8_t kopf[kKameraKopf] = {};
  tSpeicherCursor start = c;
  int32_t kopfgroesse = 0, gesamt = 0;
  if (!LeseL(start, kopfgroesse) || !LeseL(start, gesamt) || gesamt < kopfgroesse || kopfgroesse < 84 ||
      static_cast<size_t>(gesamt) > c.Rest()) {
    fehler = "Kamerabild beschädigt";
    return nullptr;
  }
  tSpeicherCursor bild = tSpeicherCursor::Lesen(c.Hier(), static_cast<size_t>(gesamt));
  c.Pos += static_cast<size_t>(gesamt);
  if (!BlockAusSpeicherKopieren(kopf, bild, 84, kKameraKopf)) {
    fehler = "Kamerakopf beschädigt";
    return nullptr;
  }
  Kameradaten k;
  KameradatenLesen(kopf + 12, k);
  bool repariert = false;
  if (!KameradatenPruefen(k, repariert)) {
    fehler = "Kamera ohne Blickrichtung";
    return nullptr;
  }
  const int32_t namenslaenge = FeldL(kopf, 80);
  if (namenslaenge < 1 || static_cast<size_t>(namenslaenge) > bild.Rest() || bild.Hier()[namenslaenge - 1] != 0) {
    fehler = "Kameraname beschädigt";
    return nullptr;
  }
  const std::string name(reinterpret_cast<const char*>(bild.Hier()));
  tEID id;
  id.id = id.gespeicherteID = FeldL(kopf, 8);
  return new tKonstKamera(liste, FeldL(kopf, 84), k, name.c_str(), id.id > 0 ? &id : nullptr);
}

bool tKonstKamera::Speicherbar(int32_t& groesse) {
  groesse = kameras_intern::kKameraKopf + static_cast<int32_t>(derKameraname.size()) + 1;
  return true;
}

bool tKonstKamera::InSpeicher(tSpeicherCursor& c) {
  int32_t groesse = 0;
  Speicherbar(groesse);
  uint8_t kopf[kameras_intern::kKameraKopf] = {};
  FeldLSetzen(kopf, 0, kameras_intern::kKameraKopf);
  FeldLSetzen(kopf, 4, groesse);
  FeldLSetzen(kopf, 8, EID.id);
  KameradatenSchreiben(dasLokaleViewing, kopf + 12);
  FeldLSetzen(kopf, 80, static_cast<int32_t>(derKameraname.size()) + 1);
  FeldLSetzen(kopf, 84, dieKameraNr);
  return InSpeicherKopieren(c, kopf, sizeof kopf) && TextInSpeicherKopieren(c, derKameraname.c_str());
}

bool tKonstKamera::SetzeLV(const Kameradaten& k) {
  dasLokaleViewing = k;
  bool repariert = false;
  KameradatenPruefen(dasLokaleViewing, repariert);
  BerechneEcken(dasLokaleViewing, dieEcken);
  return repariert;
}

// ---- the camera in the plan ------------------------------------------------------------------------------

tKameraHoehen tKonstKamera::Hoehenbereich(const tAnsichtsKontext* kontext) {
  tKameraHoehen h;
  tovpGebaeude* b = kontext && kontext->Geschoss ? kontext->Geschoss->dasGebaeude : nullptr;
  if (!b || b->Count() == 0) return h;
  // Storeys run from the lowest to the highest.
  h.zMin = b->Geschoss(0)->dasNiveau(1);
  h.zMax = h.zMin;
  h.Marken.push_back(h.zMin);
  for (int32_t i = 0; i < b->Count(); ++i) {
    const float oben = b->Geschoss(i)->dasNiveau(4);
    h.Marken.push_back(oben);
    h.zMax = std::max(h.zMax, oben);
    h.zMin = std::min(h.zMin, b->Geschoss(i)->dasNiveau(1));
  }
  return h;
}

bool tKonstKamera::Sichtbar() const { return (AnzeigeSchalter & kSchalterKameras) && ProjektArbeitsmodus == 0; }

void tKonstKamera::Bestimmebereich(const tAnsichtsKontext* kontext, const tV2& p, float radius) {
  Kameradaten k;
  dasViewing(k);
  tKameraEcken e;
  BerechneEcken(k, e);
  const tKameraTreffer t =
      KameraBereich(k, e, Hoehenbereich(kontext), p, radius, static_cast<float>(std::max(1, ModellPickToleranz())));
  FrustumTreffer = t.Frustum;
  SymbolTreffer = t.Symbol;
}

bool tKonstKamera::istInnerhalb2(const tAnsichtsKontext* kontext, const tV2& punkt, float radius) {
  if (!Sichtbar() || TemporaerAus) return false;
  // The catch radius spans the pick tolerance's pixels; the camera's handles count in pixels.
  Bestimmebereich(kontext, punkt, radius / static_cast<float>(std::max(1, ModellPickToleranz())));
  return FrustumTreffer != 0 || (istSelektiert() && SymbolTreffer != 0);
}

void tKonstKamera::EsWurdeUntersuchtan(const tAnsichtsKontext* kontext, const tV2& punkt, float radius) {
  Bestimmebereich(kontext, punkt, radius / static_cast<float>(std::max(1, ModellPickToleranz())));
}

int32_t tKonstKamera::TrefferCursor() const {
  static constexpr int32_t kFrustumCursor[7] = {0, 834, 832, 833, 835, 835, 836};
  if (FrustumTreffer >= 1 && FrustumTreffer <= 6) return kFrustumCursor[FrustumTreffer];
  if (SymbolTreffer == 3) return 837;
  if (SymbolTreffer == 4) return 838;
  return 0;
}

void tKonstKamera::Malen(HDC dc, const tPlanAbbildung& abb, const tAnsichtsKontext* kontext, float fangradius) {
  if (TemporaerAus || !Sichtbar()) return;
  Kameradaten k;
  if (VorschauAktiv) k = Vorschau;
  else dasViewing(k);
  tKameraEcken e;
  BerechneEcken(k, e);
  KameraMalen(dc, abb, k, e, Hoehenbereich(kontext), istSelektiert(), fangradius);
}

void tKonstKamera::NeuesViewing(const Kameradaten& k) {
  SetzeLV(k);
  for (tMBManager* m : std::vector<tMBManager*>(dieVerbundenenManager))
    if (auto* p = dynamic_cast<tkvMBManager*>(m)) p->NeuesKameraviewingHolen(true);
}

tKameraDialog Kamera2DDialogSetzen(tKameraDialog dialog) {
  tKameraDialog alt = kameras_intern::g_dialog2D;
  kameras_intern::g_dialog2D = dialog;
  return alt;
}

tKameraDialog Kamera3DDialogSetzen(tKameraDialog dialog) {
  tKameraDialog alt = kameras_intern::g_dialog3D;
  kameras_intern::g_dialog3D = dialog;
  return alt;
}

bool tKonstKamera::DBLCLKIntern() { return dlg2DEinstellungen(); }

bool tKonstKamera::dlg2DEinstellungen() {
  tKameraEinstellungen werte{derKameraname, dasLokaleViewing};
  if (!kameras_intern::DialogLaufen(kameras_intern::g_dialog2D, this, werte)) {
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    return false;
  }
  NeuesViewingMitUNDO(werte.Viewing);
  derKameraname = werte.Name;
  if (alleKameras) alleKameras->InProjektUebernehmen();
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return true;
}

bool tKonstKamera::KameraObjektBearbeiten() {
  tKameraEinstellungen werte{derKameraname, {}};
  dasViewing(werte.Viewing);
  imDialog = true;
  const bool ok = kameras_intern::DialogLaufen(kameras_intern::g_dialog3D, this, werte);
  imDialog = false;
  if (!ok) return false;
  Kameradaten geprueft = werte.Viewing;
  bool repariert = false;
  if (!KameradatenPruefen(geprueft, repariert)) return false;
  NeuesViewing(geprueft);
  derKameraname = werte.Name;
  if (alleKameras) alleKameras->InProjektUebernehmen();
  return true;
}

bool tKonstKamera::NeuesViewingMitUNDO(const Kameradaten& k) {
  Kameradaten geprueft = k;
  bool repariert = false;
  if (!KameradatenPruefen(geprueft, repariert)) return false;
  tUndoObjekt* u = nullptr;
  try {
    u = new kameras_intern::tUndoKameraBearbeiten(this);
  } catch (...) {
    u = nullptr;
  }
  if (u) ::UndoschrittDefinieren(u);
  NeuesViewing(geprueft);
  if (alleKameras) alleKameras->InProjektUebernehmen();
  if (u) ::UndoschrittBeenden(u, true);
  return true;
}

bool tKonstKamera::AnhaengenAn(tMBManager* manager, bool anhaengen, bool aufnahme) {
  auto& l = dieVerbundenenManager;
  const auto it = std::find(l.begin(), l.end(), manager);
  if (anhaengen && aufnahme) {
    derRecordManager = manager;
    if (it != l.end()) l.erase(it);
  } else if (anhaengen) {
    if (it == l.end()) l.push_back(manager);
  } else if (aufnahme && manager == derRecordManager) {
    derRecordManager = nullptr;
  } else if (it != l.end()) {
    l.erase(it);
  }
  return true;
}

bool tKonstKamera::KompatiblesViewing(const Kameradaten& k) {
  Kameradaten s;
  dasViewing(s);
  uint8_t a[kKameradatenGroesse], b[kKameradatenGroesse];
  KameradatenSchreiben(s, a);
  KameradatenSchreiben(k, b);
  if (std::memcmp(a, b, sizeof a) == 0) return true;
  auto nah = [](const tV3& p, const tV3& q) {
    return std::fabs(p.x - q.x) < 0.001f && std::fabs(p.y - q.y) < 0.001f && std::fabs(p.z - q.z) < 0.001f;
  };
  return nah(s.Auge, k.Auge) && nah(s.Ziel, k.Ziel) && std::fabs(s.Distanz - k.Distanz) < 0.01f &&
         std::fabs(s.Nah - k.Nah) < 0.01f && std::fabs(s.Fern - k.Fern) < 0.01f;
}

// Insertion and deletion are recorded by the list (the camera goes in and out of it).
tUndoObjekt* tKonstKamera::ErzeugeUndoObjektIntern(int32_t) { return nullptr; }

bool tKonstKamera::AllgemeinLoeschenIntern(bool& flag) {
  if (alleKameras) {
    alleKameras->Delete(this);
    alleKameras->InProjektUebernehmen();
  }
  VerbindungenTrennen();
  flag = true;
  return true;
}

void tKonstKamera::VerbindungenTrennen() {
  // Each view lets go of the camera; the list is copied because a view detaches itself.
  std::vector<tMBManager*> alle = dieVerbundenenManager;
  if (derRecordManager) alle.push_back(derRecordManager);
  dieVerbundenenManager.clear();
  derRecordManager = nullptr;
  for (tMBManager* m : alle) try {
      if (auto* p = dynamic_cast<tkvMBManager*>(m)) p->KameraWurdeGeloescht(this);
    } catch (...) {
    }
}

tKonstKamera::~tKonstKamera() { VerbindungenTrennen(); }

// ---- the list ----------------------------------------------------------------------------------------------------

tKameranameFrage KameranameFrageSetzen(tKameranameFrage frage) {
  tKameranameFrage alt = kameras_intern::g_frage;
  kameras_intern::g_frage = frage ? frage : &kameras_intern::NameFragenStandard;
  return alt;
}

bool tGlobaleKamerasImpl::Speicherbar(int32_t& groesse, int32_t& anzahl) {
  groesse = 0, anzahl = 0;
  for (int32_t i = 0; i < Count; ++i) {
    int32_t g = 0;
    if (Kamera(i)->Speicherbar(g)) groesse += g, ++anzahl;
  }
  if (anzahl == 0) return false;
  groesse += kameras_intern::kListenkopf;
  return true;
}

bool tGlobaleKamerasImpl::SpeicherBesorgen(std::vector<uint8_t>& block) {
  int32_t groesse = 0, anzahl = 0;
  if (!Speicherbar(groesse, anzahl)) return false;
  block.assign(static_cast<size_t>(groesse), 0);
  tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
  bool ok = SchreibeL(c, kameras_intern::kListenkopf) && SchreibeL(c, groesse) && SchreibeL(c, anzahl);
  for (int32_t i = 0; ok && i < Count; ++i) {
    int32_t g = 0;
    if (Kamera(i)->Speicherbar(g)) ok = Kamera(i)->InSpeicher(c);
  }
  if (!ok) block.clear();
  return ok;
}

bool tGlobaleKamerasImpl::AusSpeicherLaden(const uint8_t* daten, size_t groesse) {
  tSpeicherCursor c = tSpeicherCursor::Lesen(daten, groesse);
  uint8_t kopf[kameras_intern::kListenkopf] = {};
  int32_t kopfgroesse = 0;
  tSpeicherCursor probe = c;
  if (!LeseL(probe, kopfgroesse) || kopfgroesse < kameras_intern::kListenkopf) return false;
  if (!BlockAusSpeicherKopieren(kopf, c, kameras_intern::kListenkopf, kameras_intern::kListenkopf)) return false;
  const int32_t gesamt = FeldL(kopf, 4), anzahl = FeldL(kopf, 8);
  if (gesamt < kopfgroesse || static_cast<size_t>(gesamt) > groesse || anzahl < 0) return false;
  c.Groesse = static_cast<size_t>(gesamt);
  for (int32_t i = 0; i < anzahl && c.Rest() > 0; ++i) {
    std::string fehler;
    tKonstKamera* k = nullptr;
    const size_t vorher = c.Pos;
    try {
      k = tKonstKamera::AusSpeicher(this, c, fehler);
    } catch (...) {
      k = nullptr;
    }
    if (k) Insert(k);
    else if (c.Pos == vorher) break;   // an image whose size cannot be read ends the block
  }
  return true;
}

void tGlobaleKamerasImpl::MitProjektLoeschen() { FreeAll(); }

int32_t tGlobaleKamerasImpl::NaechsteFreieKameraNr() const {
  for (int32_t n = 1;; ++n) {
    bool belegt = false;
    for (int32_t i = 0; i < Count && !belegt; ++i) belegt = Kamera(i)->dieKameraNr == n;
    if (!belegt) return n;
  }
}

bool tGlobaleKamerasImpl::NeuerKameraname(std::string& name, bool fragen, int32_t nummer) {
  if (nummer == 0) nummer = NaechsteFreieKameraNr();
  const char* f = ResText(17169);
  char puffer[600];
  if (f && *f && std::snprintf(puffer, sizeof puffer, f, static_cast<int>(nummer)) > 0) name = puffer;
  else name = "Kamera " + std::to_string(nummer);
  return !fragen || kameras_intern::g_frage(name);
}

void tGlobaleKamerasImpl::NameUndNrFuerKopie(const std::string& name, std::string& neu, int32_t& nummer) {
  nummer = NaechsteFreieKameraNr();
  std::string ohne = name;
  while (!ohne.empty() && ohne.back() == ' ') ohne.pop_back();
  if (!ohne.empty() && std::isdigit(static_cast<unsigned char>(ohne.back()))) {
    NeuerKameraname(neu, false, nummer);
    return;
  }
  const char* f = ResText(17170);
  char puffer[600];
  if (f && *f && std::snprintf(puffer, sizeof puffer, f, name.c_str()) > 0) neu = puffer;
  else NeuerKameraname(neu, false, nummer);
}

bool tGlobaleKamerasImpl::KameraLaden(tMBManager* manager) {
  if (!manager || !manager->dieWelt) return false;
  const int32_t nummer = NaechsteFreieKameraNr();
  std::string name;
  Kameradaten k;
  KameradatenAusWelt(manager->dieWelt->Welt, k);
  bool repariert = false;
  tKonstKamera* kamera = nullptr;
  if (NeuerKameraname(name, true, nummer) && KameradatenPruefen(k, repariert)) {
    try {
      kamera = new tKonstKamera(this, nummer, k, name.c_str());
    } catch (...) {
      kamera = nullptr;
    }
  }
  if (!kamera) {
    MessageBeep(MB_ICONHAND);
    return false;
  }
  Insert(kamera);
  InProjektUebernehmen();
  // The new camera is one step the user can take back.
  try {
    tUndoObjekt* u = new kameras_intern::tUndoKameraEinfuegen(this, kamera);
    UndoschrittDefinieren(u);
    UndoschrittBeenden(u, true);
  } catch (...) {
  }
  return true;
}

tKonstKamera* tGlobaleKamerasImpl::ViewHingAnKamera(int32_t id) const {
  for (int32_t i = 0; i < Count; ++i)
    if (Kamera(i)->EID.id == id) return Kamera(i);
  return nullptr;
}

void tGlobaleKamerasImpl::InProjektUebernehmen() {
  // The block is written from the list when the project is saved; a copy kept as read is stale.
  tKVPProjekt* p = AktuellesProjekt();
  if (!p) return;
  p->Bewahrt.erase(kKamerablockChunk);
  p->ProjektGeaendert();
}

namespace kameras_intern {

tGlobaleKamerasImpl* g_liste = nullptr;

bool BlockSchreiben(std::vector<uint8_t>& block) { return g_liste && g_liste->SpeicherBesorgen(block); }

bool BlockPruefen(const std::vector<uint8_t>& block, std::string& fehler) {
  if (block.size() < static_cast<size_t>(kListenkopf) || FeldL(block.data(), 0) < kListenkopf ||
      FeldL(block.data(), 4) < kListenkopf || static_cast<size_t>(FeldL(block.data(), 4)) > block.size() ||
      FeldL(block.data(), 8) < 0) {
    fehler = "Kamerablock beschädigt";
    return false;
  }
  return true;
}

void BlockUebernehmen(const std::vector<uint8_t>& block) {
  if (!g_liste) return;
  g_liste->MitProjektLoeschen();
  g_liste->AusSpeicherLaden(block.data(), block.size());
}

void ListeLeeren() {
  if (g_liste) g_liste->MitProjektLoeschen();
}

}  // namespace kameras_intern

tGlobaleKamerasImpl* GlobaleKameras() {
  using namespace kameras_intern;
  if (!g_liste) {
    g_liste = new tGlobaleKamerasImpl;
    tProjektbildArt codec;
    codec.Schreiben = &BlockSchreiben;
    codec.Pruefen = &BlockPruefen;
    codec.Uebernehmen = &BlockUebernehmen;
    codec.Leeren = &ListeLeeren;
    ProjektbildArtAnmelden(kKamerablockChunk, codec);
    // A project opened before the list existed kept the block as read.
    if (tKVPProjekt* p = AktuellesProjekt())
      if (auto it = p->Bewahrt.find(kKamerablockChunk); it != p->Bewahrt.end()) {
        g_liste->AusSpeicherLaden(it->second.data(), it->second.size());
        p->Bewahrt.erase(it);
      }
  }
  return g_liste;
}

// ---- the list in the plan and the menus ------------------------------------------------------------------------

void tGlobaleKamerasImpl::MaleInDC(HDC dc, const tPlanAbbildung& abb, const tAnsichtsKontext* kontext,
                                   float fangradius) {
  for (int32_t i = 0; i < Count; ++i) Kamera(i)->Malen(dc, abb, kontext, fangradius);
}

int32_t tGlobaleKamerasImpl::nFreieKameras() const {
  int32_t n = 0;
  for (int32_t i = 0; i < Count; ++i) n += Kamera(i)->IstFreikamera() ? 1 : 0;
  return n;
}

tKonstKamera* tGlobaleKamerasImpl::FreieKamera(int32_t nr) const {
  for (int32_t i = 0, n = 0; i < Count; ++i)
    if (Kamera(i)->IstFreikamera() && ++n == nr) return Kamera(i);
  return nullptr;
}

void tGlobaleKamerasImpl::InMenueEintragen(HMENU menu) {
  HMENU eltern = nullptr;
  int32_t position = -1;
  if (!kameras_intern::UntermenueSuchen(menu, kKameraMenue, eltern, position)) return;
  HMENU unter = GetSubMenu(eltern, position);
  const int32_t anzahl = GetMenuItemCount(unter);
  for (int32_t id = kKameraBefehle; id <= kKameraBefehle + anzahl; ++id) DeleteMenu(unter, static_cast<UINT>(id), MF_BYCOMMAND);
  // A placeholder left over from the resource goes too.
  if (GetMenuItemCount(unter) == 1) DeleteMenu(unter, 0, MF_BYPOSITION);
  const int32_t n = nFreieKameras();
  for (int32_t i = 1; i <= n; ++i)
    AppendMenuA(unter, MF_STRING, static_cast<UINT_PTR>(kKameraBefehle + i), FreieKamera(i)->derKameraname.c_str());
  EnableMenuItem(eltern, static_cast<UINT>(position), MF_BYPOSITION | (n > 0 ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
}

tKonstKamera* tGlobaleKamerasImpl::WMCommand(int32_t id, tMBManager* aktuell) {
  if (imPopup) {
    dieGewaehlteId = id;
    return nullptr;
  }
  tKonstKamera* k = FreieKamera(id - kKameraBefehle);
  if (!k) return nullptr;
  if (auto* m = dynamic_cast<tkvMBManager*>(aktuell)) m->KameraviewStartEX(false, k);
  return k;
}

tKonstKamera* tGlobaleKamerasImpl::NeueKameraFuerView(tMBManager* manager) {
  if (!manager || !manager->dieWelt) return nullptr;
  const int32_t nummer = NaechsteFreieKameraNr();
  std::string name;
  NeuerKameraname(name, false, nummer);
  Kameradaten k;
  KameradatenAusWelt(manager->dieWelt->Welt, k);
  bool repariert = false;
  if (!KameradatenPruefen(k, repariert)) return nullptr;
  tKonstKamera* kamera = nullptr;
  try {
    kamera = new tKonstKamera(this, nummer, k, name.c_str());
  } catch (...) {
    return nullptr;
  }
  Insert(kamera);
  InProjektUebernehmen();
  return kamera;
}

tKonstKamera* tGlobaleKamerasImpl::Kameraview(tMBManager* manager, bool mitNeu) {
  const int32_t n = nFreieKameras();
  if ((mitNeu ? 1 : 0) + n == 1) return mitNeu ? NeueKameraFuerView(manager) : FreieKamera(1);
  if (n == 0) return nullptr;
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  if (mitNeu) {
    const char* neu = ResText(17168);
    AppendMenuA(menu, MF_STRING, kKameraBefehle, neu && *neu ? neu : "<Neue Kamera>");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  }
  for (int32_t i = 1; i <= n; ++i) {
    tKonstKamera* k = FreieKamera(i);
    const auto& l = k->dieVerbundenenManager;
    const bool angehaengt = std::find(l.begin(), l.end(), manager) != l.end();
    AppendMenuA(menu, MF_STRING | (angehaengt ? MF_CHECKED : 0), static_cast<UINT_PTR>(kKameraBefehle + i),
                k->derKameraname.c_str());
  }
  POINT p;
  GetCursorPos(&p);
  HWND besitzer = manager && manager->Fenster ? GetAncestor(manager->Fenster->WindowHandle, GA_ROOT) : nullptr;
  imPopup = true;
  dieGewaehlteId = -1;
  const int32_t gewaehlt = static_cast<int32_t>(
      TrackPopupMenu(menu, TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, p.x, p.y, 0, besitzer, nullptr));
  if (gewaehlt > 0) WMCommand(gewaehlt, nullptr);
  imPopup = false;
  DestroyMenu(menu);
  if (dieGewaehlteId < 0) return nullptr;
  if (dieGewaehlteId == kKameraBefehle) return NeueKameraFuerView(manager);
  return FreieKamera(dieGewaehlteId - kKameraBefehle);
}
