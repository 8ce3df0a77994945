// Recording a camera path into the storyboard: keys relative to the camera's own placement,
// bounded by the free time of the camera's storyboard node.
#include "KameraAufzeichner.h"

#include "Kameras.h"
#include "kvanim.h"

#include <cmath>
#include <new>

namespace kameraaufzeichner_intern {

tStoryboardZugang* g_storyboard = nullptr;
constexpr size_t kAnfangsplaetze = 10000;
// The shortest free time worth storing an animation in: one frame at 60 per second.
constexpr float kEinBild = 1.0f / 60.0f;

tV3 Normiert(const tV3& v) {
  const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return l > 0 ? tV3{v.x / l, v.y / l, v.z / l} : v;
}
tV3 Kreuz(const tV3& a, const tV3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Punkt(const tV3& a, const tV3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The camera's axes: right, up and backwards.
void Achsen(const Kameradaten& k, tV3& x, tV3& y, tV3& z) {
  z = Normiert({k.Auge.x - k.Ziel.x, k.Auge.y - k.Ziel.y, k.Auge.z - k.Ziel.z});
  x = Normiert(Kreuz(k.Oben, z));
  // An up vector along the viewing direction leaves the right axis open: any horizontal one.
  if (Punkt(x, x) == 0) x = Normiert(Kreuz({0, 1, 0}, z));
  y = Kreuz(z, x);
}

void MatrixMal(const kvmat44 a, const kvmat44 b, kvmat44 r) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a[i][k] * b[k][j];
      r[i][j] = s;
    }
}

}  // namespace kameraaufzeichner_intern

tStoryboardZugang* Storyboard() { return kameraaufzeichner_intern::g_storyboard; }

tStoryboardZugang* StoryboardSetzen(tStoryboardZugang* storyboard) {
  tStoryboardZugang* alt = kameraaufzeichner_intern::g_storyboard;
  kameraaufzeichner_intern::g_storyboard = storyboard;
  return alt;
}

void KameraMatrix(const Kameradaten& k, kvmat44 m) {
  tV3 x, y, z;
  kameraaufzeichner_intern::Achsen(k, x, y, z);
  const tV3 a[4] = {x, y, z, k.Auge};
  for (int i = 0; i < 4; ++i) {
    m[i][0] = a[i].x, m[i][1] = a[i].y, m[i][2] = a[i].z;
    m[i][3] = i == 3 ? 1.0f : 0.0f;
  }
}

void KameraMatrixInvers(const Kameradaten& k, kvmat44 m) {
  using namespace kameraaufzeichner_intern;
  tV3 x, y, z;
  Achsen(k, x, y, z);
  // The axes are orthonormal: the inverse turns by the transposed axes and moves the eye home.
  const tV3 a[3] = {x, y, z};
  for (int j = 0; j < 3; ++j) m[0][j] = a[j].x, m[1][j] = a[j].y, m[2][j] = a[j].z;
  for (int i = 0; i < 3; ++i) m[i][3] = 0;
  m[3][0] = -Punkt(k.Auge, x), m[3][1] = -Punkt(k.Auge, y), m[3][2] = -Punkt(k.Auge, z), m[3][3] = 1;
}

tKameraAufzeichner* tKameraAufzeichner::Erzeugen(tkvMBManager* manager, tKonstKamera* kamera) {
  tStoryboardZugang* sb = Storyboard();
  float start = 0, ende = 0;
  if (!manager || !kamera || !sb || !sb->AktuelleZeit(start) || !sb->FreieZeitNach(kamera, start, ende)) return nullptr;
  auto* a = new (std::nothrow) tKameraAufzeichner();
  if (!a) return nullptr;
  try {
    a->Schluessel.reserve(16 * kameraaufzeichner_intern::kAnfangsplaetze);
    a->Schluesselwerte.reserve(4 * kameraaufzeichner_intern::kAnfangsplaetze);
  } catch (const std::bad_alloc&) {
    delete a;
    return nullptr;
  }
  a->derManager = manager;
  a->dieKamera = kamera;
  a->Startzeit = start;
  a->Endzeit = ende;
  kamera->dasViewing(a->Kamerasatz);
  KameraMatrixInvers(a->Kamerasatz, a->Inverse);
  sb->FensterFreigeben(false);
  return a;
}

tKameraAufzeichner::~tKameraAufzeichner() {
  if (tStoryboardZugang* sb = Storyboard()) sb->FensterFreigeben(true);
}

bool tKameraAufzeichner::ViewingAufzeichnen(const Kameradaten& ansicht) {
  tStoryboardZugang* sb = Storyboard();
  const float rate = sb ? sb->BilderProSekunde() : 0;
  if (rate <= 0 || static_cast<float>(Anzahl()) / rate + Startzeit >= Endzeit) return true;
  if (Anzahl() == 0) Ansichtssatz = ansicht;
  kvmat44 m, schluessel;
  KameraMatrix(ansicht, m);
  kameraaufzeichner_intern::MatrixMal(m, Inverse, schluessel);
  try {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) Schluessel.push_back(schluessel[i][j]);
    Schluesselwerte.insert(Schluesselwerte.end(),
                           {ansicht.Distanz - Kamerasatz.Distanz, 0.0f, 0.0f, ansicht.TanHalb - Kamerasatz.TanHalb});
  } catch (const std::bad_alloc&) {
    Schluessel.resize(16 * Schluesselwerte.size() / 4);
    return true;
  }
  // The camera stands where the view looks from, so that the plan shows it there.
  dieKamera->SetzeLV(ansicht);
  return false;
}

float tKameraAufzeichner::Bildrate(int32_t anzahl, float bilderProSekunde, float start, float ende) {
  if (static_cast<float>(anzahl - 1) / bilderProSekunde + start >= ende)
    return static_cast<float>(anzahl - 1) / (ende - start - kameraaufzeichner_intern::kEinBild);
  return bilderProSekunde;
}

bool tKameraAufzeichner::AufzeichnungBeenden(bool& zuKurz) {
  zuKurz = Anzahl() < 2;
  tStoryboardZugang* sb = Storyboard();
  float t0 = 0, ende = 0;
  if (zuKurz || !sb || !sb->AktuelleZeit(t0) || !sb->FreieZeitNach(dieKamera, t0, ende) ||
      t0 + kameraaufzeichner_intern::kEinBild >= ende)
    return false;
  const float rate = Bildrate(Anzahl(), sb->BilderProSekunde(), t0, ende);
  kvsimpleanimtyp* animation = nullptr;
  if (!kvNewSimpleAnimWithKeys(&animation, static_cast<uint32_t>(Anzahl()),
                               reinterpret_cast<const kvmat44*>(Schluessel.data()), Schluesselwerte.data(), rate) ||
      !animation)
    return false;
  const bool ok = sb->AnimationHinzufuegen(dieKamera, dieKamera->derKameraname, animation);
  kvDelSimpleAnim(&animation);
  return ok;
}
