#include "Walkmodus.h"

#include <algorithm>
#include <cmath>

namespace walkmodus_intern {

constexpr uint16_t kCursorTabelle[3][3] = {{263, 257, 264}, {261, 256, 262}, {259, 258, 260}};
constexpr float kDrehMax = 0.5235988f, kDrehMin = 0.010471975f, kGehMax = 2.0f, kGehMin = 0.2f;

float MitVorzeichenQuadrat(float v) {
  if (std::fabs(v) < 1e-15f) return 0;
  return (v < 0 ? -1.0f : 1.0f) * v * v;
}

tTerrainHoehe g_terrainHoehe = nullptr;
bool g_parallelZumGelaende = true;

}  // namespace walkmodus_intern

bool BerechneWalkCursor(int32_t x, int32_t y, int32_t rechts, int32_t unten, uint16_t& cursor, float& vor,
                        float& dreh) {
  using namespace walkmodus_intern;
  cursor = kWalkStehen;
  vor = dreh = 0;
  if (rechts <= 0 || unten <= 0) return false;
  const float fx = static_cast<float>(x) / static_cast<float>(rechts);
  const float fy = static_cast<float>(y) / static_cast<float>(unten);
  if (fx < 0 || fx > 1 || fy < 0 || fy > 1) return false;
  int spalte, zeile;
  float h, v;
  if (fx < 0.375f) spalte = 0, h = (0.375f - fx) / 0.375f;
  else if (fx < 0.625f) spalte = 1, h = 0;
  else spalte = 2, h = (0.625f - fx) / 0.375f;
  if (fy < 0.5f) zeile = 0, v = (0.5f - fy) / 0.5f;
  else if (fy < 0.75f) zeile = 1, v = 0;
  else zeile = 2, v = (0.75f - fy) / 0.25f;
  dreh = MitVorzeichenQuadrat(h);
  vor = MitVorzeichenQuadrat(v);
  cursor = kCursorTabelle[zeile][spalte];
  return true;
}

bool BerechneWalkCursorJoystick(float x, float y, bool knopf1, bool knopf2, uint16_t& cursor, float& vor,
                                float& dreh) {
  using namespace walkmodus_intern;
  x -= 0.5f, y -= 0.5f;
  if (std::fabs(x) <= 0.05f) x = 0;
  if (std::fabs(y) <= 0.05f) y = 0;
  const int spalte = x < 0 ? 0 : (x > 0 ? 2 : 1);
  int zeile = y != 0 ? 0 : 1;
  dreh = -MitVorzeichenQuadrat(2.5f * x);
  vor = -MitVorzeichenQuadrat(1.8f * y);
  if (knopf1 || knopf2) {
    // The buttons lift or tilt with the stick's forward axis: the walk stands.
    vor = 0;
    zeile = 1;
  }
  cursor = kCursorTabelle[zeile][spalte];
  if ((knopf1 || knopf2) && cursor == kWalkStehen) cursor = 257;
  return cursor != kWalkStehen;
}

float WalkRate(float maximum, float minimum, float v) {
  const float s = v < 0 ? -1.0f : (v > 0 ? 1.0f : 0.0f);
  return s * (minimum + v * v * (maximum - minimum));
}

float WalkModifikator(float faktor, float wert, bool alt, bool shift) {
  if (alt) wert *= faktor;
  if (shift) wert *= faktor;
  return wert;
}

void WalkSchritt(tWalkparameter& w, tV3& auge, tV3& ziel, float distanz, float dt, bool alt, bool shift) {
  using namespace walkmodus_intern;
  dt = std::min(dt, 1.0f);
  const uint16_t c = w.Cursor;
  if (c >= 261 && c <= 264) w.Azimut += WalkModifikator(2, WalkRate(kDrehMax, kDrehMin, w.Dreh) * dt, alt, shift);
  const tV3 d{distanz * std::cos(w.Elevation) * std::cos(w.Azimut), distanz * std::cos(w.Elevation) * std::sin(w.Azimut),
              distanz * std::sin(w.Elevation)};
  const bool geht = (c >= 257 && c <= 260) || c == 263 || c == 264;
  if (geht) {
    float richtung = w.Azimut, wert = w.Vor;
    if (c == 259 || c == 260) richtung = w.Azimut + 1.5707963f, wert = w.Dreh;
    const float weg = WalkModifikator(4, WalkRate(kGehMax, kGehMin, wert) * dt, alt, shift);
    auge.x += weg * std::cos(richtung);
    auge.y += weg * std::sin(richtung);
  }
  ziel = {auge.x + d.x, auge.y + d.y, auge.z + d.z};
}

tRaummausSchritt WalkSchrittRaummaus(tWalkparameter& w, tV3& auge, tV3& ziel, float distanz, const float (&a)[6],
                                     float dt, bool alt, bool shift) {
  using namespace walkmodus_intern;
  tRaummausSchritt s;
  dt = std::min(dt, 0.4f);
  w.Cursor = 0xFFFF;
  const bool dreht = a[3] != 0 || a[4] != 0 || a[5] != 0;
  if (dreht) {
    w.Azimut += WalkModifikator(2, a[4] * 2 * dt * kDrehMax, alt, shift);
    w.Elevation = std::clamp(w.Elevation + WalkModifikator(2, a[3] * dt * kDrehMax * 0.5f, alt, shift),
                             -kWalkMaxElevation, kWalkMaxElevation);
    s.Gedreht = a[4] != 0;
    s.Geneigt = a[3] != 0;
  }
  const tV3 d{distanz * std::cos(w.Elevation) * std::cos(w.Azimut), distanz * std::cos(w.Elevation) * std::sin(w.Azimut),
              distanz * std::sin(w.Elevation)};
  const bool geht = a[0] != 0 || a[1] != 0 || a[2] != 0;
  if (geht) {
    const tV2 h{std::cos(w.Azimut), std::sin(w.Azimut)}, r{h.y, -h.x};
    const float seitwaerts = WalkModifikator(2, WalkRate(kGehMax, kGehMin, a[0]) * dt, alt, shift);
    const float vor = WalkModifikator(2, WalkRate(kGehMax, kGehMin, -a[2]) * dt, alt, shift);
    const float hoch = WalkModifikator(2, WalkRate(1.0f, 0.1f, 2 * a[1]) * dt, alt, shift);
    auge.x += seitwaerts * r.x + vor * h.x;
    auge.y += seitwaerts * r.y + vor * h.y;
    auge.z += hoch;
    // A vertical move shifts the horizon in the picture.
    if (hoch != 0) s.Gehoben = s.Geneigt = true;
  }
  // The cursor shows the motion.
  if (a[4] != 0 && geht) w.Cursor = a[4] > 0 ? 263 : 264;
  else if (a[4] != 0) w.Cursor = a[4] > 0 ? 261 : 262;
  else if (a[0] != 0) w.Cursor = a[0] < 0 ? 259 : 260;
  else if (a[2] != 0) w.Cursor = a[2] < 0 ? 257 : 258;
  ziel = {auge.x + d.x, auge.y + d.y, auge.z + d.z};
  return s;
}

bool WalkKollision(const tV2& s, const tV2& e, float augenhoehe, const std::vector<tWalkWand>& waende,
                   tV2& korrektur) {
  korrektur = {};
  const float mx = e.x - s.x, my = e.y - s.y;
  const float laenge = std::sqrt(mx * mx + my * my);
  if (laenge < 0.0001f) return false;
  float dMin = 2;
  const tWalkWand* getroffen = nullptr;
  for (const tWalkWand& w : waende) {
    const float wx = w.b.x - w.a.x, wy = w.b.y - w.a.y;
    const float nenner = mx * wy - my * wx;
    if (std::fabs(nenner) < 1e-12f) continue;
    // s + d m = a + u w
    const float ax = w.a.x - s.x, ay = w.a.y - s.y;
    const float d = (ax * wy - ay * wx) / nenner;
    const float u = (ax * my - ay * mx) / nenner;
    if (d <= 0 || d >= dMin || u < 0 || u > 1) continue;
    // An opening that the eye fits through lets it pass.
    const float wl = std::sqrt(wx * wx + wy * wy), pos = u * wl;
    bool durch = false;
    for (const tWalkOeffnung& o : w.Oeffnungen)
      if (pos >= o.Von - 0.05f && pos <= o.Bis + 0.05f && augenhoehe >= o.Unten - 0.05f && augenhoehe <= o.Oben + 0.05f)
        durch = true;
    if (durch) continue;
    dMin = d;
    getroffen = &w;
  }
  if (!getroffen || dMin > 1) return false;
  const float g = std::max(-0.5f, (dMin * laenge - 0.025f) / laenge);
  const tV2 v{(s.x - e.x) * (1 - g), (s.y - e.y) * (1 - g)};
  float wx = getroffen->b.x - getroffen->a.x, wy = getroffen->b.y - getroffen->a.y;
  const float wl = std::sqrt(wx * wx + wy * wy);
  wx /= wl, wy /= wl;
  const float aw = getroffen->a.x * wx + getroffen->a.y * wy, bw = getroffen->b.x * wx + getroffen->b.y * wy;
  const float ew = std::clamp(e.x * wx + e.y * wy, std::min(aw, bw), std::max(aw, bw));
  const float t = std::min(0.25f, (ew - ((e.x + v.x) * wx + (e.y + v.y) * wy)) / 3);
  korrektur = {v.x + t * wx, v.y + t * wy};
  return true;
}

tJoystickKnopf WalkJoystickKnoepfe(tWalkparameter& w, tV3& auge, tV3& ziel, float distanz, float dt, float y,
                                   bool knopf1, bool knopf2) {
  using namespace walkmodus_intern;
  if (knopf1 && knopf2) {
    w.Cursor = kWalkStehen;
    return tJoystickKnopf::AllesZeigen;
  }
  if (std::fabs(y) <= 0.05f || (!knopf1 && !knopf2)) return tJoystickKnopf::Keiner;
  dt = std::min(dt, 1.0f);
  if (knopf1) {
    const float hoch = dt * y * 2.0f;
    auge.z += hoch;
    ziel.z += hoch;
    return tJoystickKnopf::Gehoben;
  }
  w.Elevation = std::clamp(w.Elevation + dt * y * kDrehMax, -kWalkMaxElevation, kWalkMaxElevation);
  const float waag = distanz * std::cos(w.Elevation);
  ziel = {auge.x + waag * std::cos(w.Azimut), auge.y + waag * std::sin(w.Azimut), auge.z + distanz * std::sin(w.Elevation)};
  return tJoystickKnopf::Geneigt;
}

tTerrainHoehe TerrainHoeheSetzen(tTerrainHoehe quelle) {
  tTerrainHoehe alt = walkmodus_intern::g_terrainHoehe;
  walkmodus_intern::g_terrainHoehe = quelle;
  return alt;
}

bool& WalkParallelZumGelaende() { return walkmodus_intern::g_parallelZumGelaende; }

bool TerrainNachfuehren(bool folgen, float& abstand, tV3& auge, tV3& ziel, bool an) {
  float boden = 0;
  tTerrainHoehe hoehe = walkmodus_intern::g_terrainHoehe;
  if (!an || !hoehe || !hoehe({auge.x, auge.y}, boden)) return false;
  if (!folgen) {
    abstand = auge.z - boden;
    return true;
  }
  const float dz = abstand - (auge.z - boden);
  auge.z += dz;
  ziel.z += dz;
  return true;
}

tGehGeraeusche& GehGeraeusche() {
  static tGehGeraeusche g;
  return g;
}

void GehGeraeuschSpielen(uint8_t ereignis, int32_t art) {
  if (GehGeraeusche().Abspielen) GehGeraeusche().Abspielen(ereignis, art);
}

void GehGeraeuschEnde() {
  if (GehGeraeusche().Stoppen) GehGeraeusche().Stoppen();
}

int32_t WalkGeraeuschArt(const tWalkparameter& w) {
  if (w.Cursor == 0xFFFF) return -1;
  return w.Kollidiert ? kGeraeuschKollision : w.Cursor;
}
