#include "Viewzustand.h"

#include <algorithm>
#include <cstring>

namespace viewzustand_intern {

int32_t L(const uint8_t* d, size_t off) {
  return static_cast<int32_t>(d[off] | d[off + 1] << 8 | d[off + 2] << 16 | static_cast<uint32_t>(d[off + 3]) << 24);
}

}  // namespace viewzustand_intern

bool ViewDateiStatusLesen(const std::vector<uint8_t>& daten, tViewDateiStatus& s) {
  if (daten.size() < kViewDateiStatusGroesse) return false;
  const uint8_t* d = daten.data();
  std::memcpy(s.Status, d, 7);
  for (int i = 0; i < 4; ++i) s.Rechteck[i] = static_cast<int16_t>(d[7 + 2 * i] | d[8 + 2 * i] << 8);
  s.Anzeige = static_cast<uint16_t>(d[15] | d[16] << 8);
  return ViewWeltDatenLesen(d + 17, kViewWeltDatenGroesse, s.Plan) &&
         ViewWeltDatenLesen(d + 98, kViewWeltDatenGroesse, s.Welt3D);
}

uint8_t ViewUnterart(uint8_t art) { return art >= 1 && art <= 4 ? art : 1; }

void NachObenBlicken(ViewWeltDaten& w) {
  if (w.Oben[2] > 0) w.Oben[2] = -w.Oben[2];
  if (w.Auge[2] > w.Ziel[2]) w.Auge[2] = 2 * w.Ziel[2] - w.Auge[2];
}

bool ViewBildLesen(const std::vector<uint8_t>& bild, tViewBild& v) {
  namespace vz = viewzustand_intern;
  v = tViewBild{};
  if (bild.size() < static_cast<size_t>(kViewBildMindestKopf)) return false;
  const int32_t kopf = vz::L(bild.data(), 0);
  v.Gesamtgroesse = vz::L(bild.data(), 4);
  if (kopf < kViewBildMindestKopf || static_cast<size_t>(kopf) > bild.size() || v.Gesamtgroesse < kopf ||
      static_cast<size_t>(v.Gesamtgroesse) > bild.size())
    return false;
  // A shorter stored head leaves its missing fields 0.
  uint8_t k[kViewBildKopf] = {};
  std::memcpy(k, bild.data(), static_cast<size_t>(std::min(kopf, kViewBildKopf)));
  v.GeschossID = vz::L(k, 12);
  v.Wohneinheit = vz::L(k, 16);
  for (int i = 0; i < 3; ++i) v.Selektoren[i] = std::clamp(vz::L(k, 20 + 4 * static_cast<size_t>(i)), 0, 3);
  v.MitSonnenmodell = vz::L(k, 32) == 1;
  std::memcpy(v.Sonnenmodell, k + 36, sizeof v.Sonnenmodell);
  v.Status7 = k[108];
  v.Status17 = k[112];
  v.Status8 = k[116];
  // The worlds past a short head stay at their defaults.
  if (kopf >= 120 + static_cast<int32_t>(kViewWeltDatenGroesse)) {
    ViewWeltDatenLesen(k + 120, kViewWeltDatenGroesse, v.VonUnten);
    NachObenBlicken(v.VonUnten);
  }
  for (int i = 0; i < kViewUnterarten; ++i) {
    const size_t off = 201 + kViewWeltDatenGroesse * static_cast<size_t>(i);
    if (static_cast<size_t>(kopf) >= off + kViewWeltDatenGroesse) ViewWeltDatenLesen(k + off, kViewWeltDatenGroesse, v.Unterarten[i]);
  }
  v.Status9 = k[606];
  v.Status16 = k[610];
  v.Status10 = k[614];
  v.Status11 = k[618];
  v.Schnitt = kopf >= 626 ? vz::L(k, 622) : -1;
  v.SichtbareGeschosse = vz::L(k, 626);
  v.Kamera = vz::L(k, 630);
  v.SichtbareGebaeude = vz::L(k, 666);
  v.Gebaeude = vz::L(k, 670);
  v.Wohneinheiten = vz::L(k, 674);
  // The background text follows the head, as long as its stored length says.
  const int32_t text = vz::L(k, 104);
  if (text < 0 || static_cast<size_t>(kopf) + static_cast<size_t>(text) > static_cast<size_t>(v.Gesamtgroesse)) return false;
  if (v.MitSonnenmodell && text > 0) {
    const char* t = reinterpret_cast<const char*>(bild.data() + kopf);
    v.Hintergrund.assign(t, strnlen(t, static_cast<size_t>(text)));
  }
  return true;
}
