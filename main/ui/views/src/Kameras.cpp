// Cameras, their stored images and the camera list with its block in the project.
#include "Kameras.h"

#include "GanzeWelt.h"
#include "MBManager.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "Undo.h"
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
  return repariert;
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
  dieVerbundenenManager.clear();
  derRecordManager = nullptr;
  flag = true;
  return true;
}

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
  tKVPProjekt* p = AktuellesProjekt();
  if (!p) return;
  std::vector<uint8_t> block;
  if (SpeicherBesorgen(block)) p->Bewahrt[kKamerablockChunk] = std::move(block);
  else p->Bewahrt.erase(kKamerablockChunk);
  GeladenAus = p;
  p->ProjektGeaendert();
}

tGlobaleKamerasImpl* GlobaleKameras() {
  static tGlobaleKamerasImpl* liste = new tGlobaleKamerasImpl;
  tKVPProjekt* p = AktuellesProjekt();
  if (p != liste->GeladenAus) {
    liste->MitProjektLoeschen();
    liste->GeladenAus = p;
    if (p)
      if (auto it = p->Bewahrt.find(kKamerablockChunk); it != p->Bewahrt.end())
        liste->AusSpeicherLaden(it->second.data(), it->second.size());
  }
  return liste;
}
