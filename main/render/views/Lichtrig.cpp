// The two-light rig that lights every software-rendered view: a main light at the default light
// direction, a fill light from the side, the ambient light, their three light modes, and the
// light set that the 3D object export takes.
#include <cstdlib>
#include <cstring>

#include "MBManager.h"
#include "Renderhilfen.h"

extern bool g_loeschfarbeFaellig;  // clear colour unit

namespace {
const tLichtfarben kFarben[LichtmodusAnzahl] = {
    {{0.4f, 0.4f, 0.4f}, {0.4f, 0.4f, 0.4f}, {0.2f, 0.2f, 0.3f}},
    {{1.6f, 1.6f, 1.6f}, {1.1f, 1.1f, 1.1f}, {0.6f, 0.6f, 1.0f}},
    {{1.4f, 1.4f, 1.4f}, {1.1f, 1.1f, 1.1f}, {0.6f, 0.6f, 1.0f}},
};
// Every colour of the exported light set is toned down by this factor.
constexpr float kLichtsatzFaktor = 0.85f;

lstyp* g_haupt = nullptr;
lstyp* g_fuell = nullptr;
int32_t g_modus = 1;
bool g_lichterFaellig = false;
tLichtsatz g_lichtsatz{};

vct3 Vct(const tV3& v) { return {v.x, v.y, v.z}; }
vct3 Vct(const tFarbe3& f) { return {f.Rot, f.Gruen, f.Blau}; }
tV3 V3(const tFarbe3& f) { return {f.Rot, f.Gruen, f.Blau}; }

tFarbe3 Halb(const tFarbe3& f) { return {f.Rot * 0.5f, f.Gruen * 0.5f, f.Blau * 0.5f}; }

void AmbientSetzen(const tFarbe3& f) {
  const float farbe[3] = {f.Rot, f.Gruen, f.Blau};
  kvDefineAmbLs(farbe);
}

// Main light towards richtung, fill light from its fill direction.
void LichterStellen(const tV3& richtung, const tFarbe3& haupt, const tFarbe3& fuell, bool schatten) {
  tV3 zweit;
  ZweitlichtRichtung(richtung, zweit);
  const vct3 r = Vct(richtung), z = Vct(zweit), h = Vct(haupt), f = Vct(fuell);
  kvChangeLs(g_haupt, &r, &h, schatten ? 1 : 0);
  kvChangeLs(g_fuell, &z, &f, 0);
}

// The registered exit procedure: the engine lights go before the engine library does.
void LichterBeimEndeLoeschen() { LichterLoeschen(); }
const bool g_endeRegistriert = (std::atexit(LichterBeimEndeLoeschen), true);

tV3 Mal(const tV3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }

tLichtpreset Preset(const tFarbe3& umgebung, const tV3& richtung, const tFarbe3& haupt,
                    const tFarbe3& fuell) {
  tLichtpreset p;
  p.Umgebung = Mal(V3(umgebung), kLichtsatzFaktor);
  p.HauptRichtung = richtung;
  p.HauptFarbe = Mal(V3(haupt), kLichtsatzFaktor);
  ZweitlichtRichtung(richtung, p.FuellRichtung);
  p.FuellFarbe = Mal(V3(fuell), kLichtsatzFaktor);
  return p;
}

tLichtpreset PresetDesModus(int32_t modus) {
  LichtModusSetzen(modus);
  tV3 richtung;
  StandardLichtrichtung(richtung);
  const tLichtfarben& f = kFarben[modus];
  return Preset(f.Umgebung, richtung, f.Hauptlicht, f.Fuelllicht);
}

// Little-endian floats, field by field.
void F32(uint8_t*& p, float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(u >> (8 * i));
}
float F32(const uint8_t*& p) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= uint32_t{*p++} << (8 * i);
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
float F32At(const uint8_t* p) { return F32(p); }
}  // namespace

const tLichtfarben& LichtfarbenDesModus(int32_t modus) {
  return kFarben[modus >= 0 && modus < LichtmodusAnzahl ? modus : 1];
}

lstyp* Hauptlicht() { return g_haupt; }
lstyp* Fuelllicht() { return g_fuell; }
int32_t Lichtmodus() { return g_modus; }

void LichterAnlegen() {
  (void)g_endeRegistriert;
  LichterLoeschen();
  const tLichtfarben& f = kFarben[g_modus];
  tV3 richtung, zweit;
  StandardLichtrichtung(richtung);
  ZweitlichtRichtung(richtung, zweit);
  const vct3 r = Vct(richtung), z = Vct(zweit), h = Vct(f.Hauptlicht), fu = Vct(f.Fuelllicht);
  kvAddLs(0, &r, &h, 1, &g_haupt);
  kvAddLs(0, &z, &fu, 0, &g_fuell);
  AmbientSetzen(f.Umgebung);
}

void LichterLoeschen() {
  if (g_haupt) kvDeleteLs(&g_haupt);
  if (g_fuell) kvDeleteLs(&g_fuell);
  // A light the engine no longer knows is forgotten too.
  g_haupt = nullptr;
  g_fuell = nullptr;
}

bool LichtModusSetzen(int32_t modus) {
  if (modus < 0 || modus >= LichtmodusAnzahl) return false;
  const bool anders = modus != g_modus;
  if (anders || g_lichterFaellig) {
    const tLichtfarben& f = kFarben[modus];
    tV3 richtung;
    StandardLichtrichtung(richtung);
    LichterStellen(richtung, f.Hauptlicht, f.Fuelllicht, modus == 1);
    AmbientSetzen(f.Umgebung);
    g_lichterFaellig = false;
  }
  g_modus = modus;
  return anders;
}

void LichtRichtungSetzen(const tV3& richtung) {
  const tLichtfarben& f = kFarben[g_modus];
  LichterStellen(richtung, f.Hauptlicht, f.Fuelllicht, true);
}

void LichtSetzen(const tV3& richtung, const tFarbe3& farbe, int32_t modus) {
  const tV3 negiert{-richtung.x, -richtung.y, -richtung.z};
  LichterStellen(negiert, farbe, Halb(farbe), modus == 1);
  AmbientSetzen(LichtfarbenDesModus(modus).Umgebung);
  g_lichterFaellig = true;
}

void LichtUndHintergrundErneuern() {
  g_lichterFaellig = true;
  g_loeschfarbeFaellig = true;
}

void ZweitlichtRichtung(const tV3& d, tV3& ergebnis) {
  ergebnis = {-(2 * d.x + d.y) / 3, -(2 * d.y - d.x) / 3, 2 * d.z};
}

void VektorHalbieren(const tV3& v, tV3& ergebnis) { ergebnis = Mal(v, 0.5f); }

void LichtsatzSchreiben(const tLichtsatz& satz, uint8_t (&ziel)[LichtsatzGroesse]) {
  uint8_t* p = ziel;
  for (const tLichtpreset& pr : satz.Preset)
    for (const tV3* v : {&pr.Umgebung, &pr.HauptRichtung, &pr.HauptFarbe, &pr.FuellRichtung, &pr.FuellFarbe}) {
      F32(p, v->x);
      F32(p, v->y);
      F32(p, v->z);
    }
}

bool LichtsatzLesen(const uint8_t* daten, size_t groesse, tLichtsatz& satz) {
  if (!daten || groesse < LichtsatzGroesse) return false;
  tLichtsatz s;
  const uint8_t* p = daten;
  for (tLichtpreset& pr : s.Preset)
    for (tV3* v : {&pr.Umgebung, &pr.HauptRichtung, &pr.HauptFarbe, &pr.FuellRichtung, &pr.FuellFarbe}) {
      v->x = F32(p);
      v->y = F32(p);
      v->z = F32(p);
    }
  satz = s;
  return true;
}

// The record's fields that the sun computation reads: fixed sun colour at 28 (three floats),
// date at 40 (eight 16-bit values), longitude 56, latitude 60 and north angle 64 (floats).
bool SonnenstandAusSonneMond(const uint8_t* daten, size_t groesse, tSonnenstand& s) {
  if (!daten || groesse < SonneMondGroesse) return false;
  tSonnenstand n;
  n.Farbe = {F32At(daten + 28), F32At(daten + 32), F32At(daten + 36)};
  uint16_t* felder[8] = {&n.Datum.year, &n.Datum.month, &n.Datum.dayOfWeek, &n.Datum.day,
                         &n.Datum.hour, &n.Datum.minute, &n.Datum.second, &n.Datum.milliseconds};
  for (int i = 0; i < 8; ++i) *felder[i] = U16(daten + 40 + 2 * i);
  n.Laenge = F32At(daten + 56);
  n.Breite = F32At(daten + 60);
  n.Nordwinkel = F32At(daten + 64);
  s = n;
  return true;
}

void LichtsatzBerechnenAus(const tSonnenstand& sonne) {
  const int32_t vorher = g_modus;
  g_lichtsatz.Preset[0] = PresetDesModus(1);
  g_lichtsatz.Preset[1] = PresetDesModus(0);
  LichtModusSetzen(2);
  vct3 sonnenRichtung{0, 0, 1};
  kvSMGetDir(&sonne.Datum, sonne.Laenge, sonne.Breite, sonne.Nordwinkel, nullptr, nullptr,
             &sonnenRichtung, nullptr);
  const tV3 richtung{-sonnenRichtung.x, -sonnenRichtung.y, -sonnenRichtung.z};
  g_lichtsatz.Preset[2] = Preset(kFarben[2].Umgebung, richtung, sonne.Farbe, Halb(sonne.Farbe));
  LichtModusSetzen(vorher);
}

bool LichtsatzBerechnen(tMBManager* manager) {
  tSonnenstand sonne;
  if (!manager || !SonnenstandAusSonneMond(manager->SonneMondDaten,
                                           manager->SonneMondDaten ? SonneMondGroesse : 0, sonne))
    return false;
  LichtsatzBerechnenAus(sonne);
  return true;
}

const tLichtsatz& Lichtsatz() { return g_lichtsatz; }

void LichtsatzKopieren(uint8_t (&ziel)[LichtsatzGroesse]) { LichtsatzSchreiben(g_lichtsatz, ziel); }
