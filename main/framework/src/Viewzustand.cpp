#include "Viewzustand.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "GlobaleMBDaten.h"
#include "Speicherabbild.h"

namespace viewzustand_intern {

int32_t L(const uint8_t* d, size_t off) {
  return static_cast<int32_t>(d[off] | d[off + 1] << 8 | d[off + 2] << 16 | static_cast<uint32_t>(d[off + 3]) << 24);
}

// Counts the entries a list writer writes: a counting run of the same writer.
// A cursor without buffer and without limit only counts what is written through it.
tSpeicherCursor Zaehler() {
  tSpeicherCursor z;
  z.Groesse = SIZE_MAX;
  return z;
}

template <class F>
int32_t Eintraege(F&& schreiber) {
  tSpeicherCursor zaehler = Zaehler();
  schreiber(zaehler);
  return static_cast<int32_t>(zaehler.Pos / 4);
}

}  // namespace viewzustand_intern

void AnsichtStatusSchreiben(const tAnsichtStatus& s, uint8_t (&b)[kAnsichtStatusGroesse]) {
  b[0] = static_cast<uint8_t>(s.Nummer), b[1] = static_cast<uint8_t>(static_cast<uint16_t>(s.Nummer) >> 8);
  const uint8_t bytes[] = {s.Art, s.DispPerspektive, s.DispDraufsicht, s.Walk, s.SonneAus, s.Schatten,
                           s.PlanUnterart, s.DraufsichtUnterart, s.PlanVariante, s.DraufsichtVariante};
  std::memcpy(b + 2, bytes, sizeof bytes);
  FeldLSetzen(b, 12, s.Schnitt);
  b[16] = s.PerspektiveMitSchnitt, b[17] = s.DispArt5, b[18] = s.RayLight;
}

tAnsichtStatus AnsichtStatusLesen(const uint8_t (&b)[kAnsichtStatusGroesse]) {
  tAnsichtStatus s;
  s.Nummer = static_cast<int16_t>(b[0] | b[1] << 8);
  s.Art = b[2], s.DispPerspektive = b[3], s.DispDraufsicht = b[4], s.Walk = b[5], s.SonneAus = b[6];
  s.Schatten = b[7], s.PlanUnterart = b[8], s.DraufsichtUnterart = b[9], s.PlanVariante = b[10];
  s.DraufsichtVariante = b[11];
  s.Schnitt = FeldL(b, 12);
  s.PerspektiveMitSchnitt = b[16], s.DispArt5 = b[17], s.RayLight = b[18];
  return s;
}

int32_t ViewBildGroesse(const tViewBild& v, const tGlobaleMBDaten* daten) {
  tSpeicherCursor zaehler = viewzustand_intern::Zaehler();
  ViewBildSchreiben(zaehler, v, daten, true);
  return static_cast<int32_t>(zaehler.Pos);
}

bool ViewBildSchreiben(tSpeicherCursor& c, const tViewBild& v, const tGlobaleMBDaten* daten, bool rayLightErlaubt) {
  namespace vz = viewzustand_intern;
  const int32_t geschosse = daten ? vz::Eintraege([daten](tSpeicherCursor& z) { daten->SichtbareGeschosseInSpeicher(z); }) : 0;
  const int32_t sichtbareGB = daten ? vz::Eintraege([daten](tSpeicherCursor& z) { daten->SichtbareGebaeudeInSpeicher(z); }) : 0;
  const int32_t restAktG = daten ? vz::Eintraege([daten](tSpeicherCursor& z) { daten->RestAktGeschosseInSpeicher(z); }) : 0;
  const int32_t gebaeude = daten ? vz::Eintraege([daten](tSpeicherCursor& z) { daten->GeschossAnzeigeInSpeicher(z); }) : 0;
  const int32_t wes = daten ? vz::Eintraege([daten](tSpeicherCursor& z) { daten->SelektierteWEsInSpeicher(z); }) : 0;
  const int32_t text = static_cast<int32_t>(v.Hintergrund.size()) + 1;
  const int32_t gesamt = kViewBildKopf + text + 4 * (geschosse + sichtbareGB + restAktG + gebaeude + wes);

  uint8_t k[kViewBildKopf] = {};
  FeldLSetzen(k, 0, kViewBildKopf);
  FeldLSetzen(k, 4, gesamt);
  FeldLSetzen(k, 12, v.GeschossID);
  FeldLSetzen(k, 16, v.Wohneinheit);
  for (int i = 0; i < 3; ++i) FeldLSetzen(k, 20 + 4 * static_cast<size_t>(i), v.Selektoren[i]);
  FeldLSetzen(k, 32, v.MitSonnenmodell ? 1 : 0);
  std::memcpy(k + 36, v.Sonnenmodell, sizeof v.Sonnenmodell);
  FeldLSetzen(k, 104, text);
  FeldLSetzen(k, 108, v.Status7);
  FeldLSetzen(k, 112, v.Status17);
  FeldLSetzen(k, 116, v.Status8);
  uint8_t welt[kViewWeltDatenGroesse];
  ViewWeltDatenSchreiben(v.VonUnten, welt);
  std::memcpy(k + 120, welt, kViewWeltDatenGroesse);
  for (int i = 0; i < kViewUnterarten; ++i) {
    ViewWeltDatenSchreiben(v.Unterarten[i], welt);
    std::memcpy(k + 201 + kViewWeltDatenGroesse * static_cast<size_t>(i), welt, kViewWeltDatenGroesse);
  }
  FeldLSetzen(k, 606, v.Status9);
  FeldLSetzen(k, 610, v.Status16);
  FeldLSetzen(k, 614, v.Status10);
  FeldLSetzen(k, 618, v.Status11);
  FeldLSetzen(k, 622, v.Schnitt);
  FeldLSetzen(k, 626, geschosse);
  FeldLSetzen(k, 630, v.Kamera);
  if (rayLightErlaubt) FeldLSetzen(k, 634, v.Status18);
  FeldLSetzen(k, 666, sichtbareGB);
  FeldLSetzen(k, 670, gebaeude);
  FeldLSetzen(k, 674, wes);
  if (!InSpeicherKopieren(c, k, kViewBildKopf)) return false;
  if (!InSpeicherKopieren(c, v.Hintergrund.c_str(), text)) return false;
  if (daten) {
    daten->SichtbareGeschosseInSpeicher(c);
    daten->SichtbareGebaeudeInSpeicher(c);
    daten->RestAktGeschosseInSpeicher(c);
    daten->GeschossAnzeigeInSpeicher(c);
    daten->SelektierteWEsInSpeicher(c);
  }
  return c.Fehler.empty();
}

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
  v.Status18 = k[634];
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
  for (size_t off = 646; off < 666; off += 4) v.Erweiterungen += std::max(0, vz::L(k, off));
  // The background text follows the head, as long as its stored length says.
  const int32_t text = vz::L(k, 104);
  if (text < 0 || static_cast<size_t>(kopf) + static_cast<size_t>(text) > static_cast<size_t>(v.Gesamtgroesse)) return false;
  v.ListenAnfang = static_cast<size_t>(kopf) + static_cast<size_t>(text);
  if (v.MitSonnenmodell && text > 0) {
    const char* t = reinterpret_cast<const char*>(bild.data() + kopf);
    v.Hintergrund.assign(t, strnlen(t, static_cast<size_t>(text)));
  }
  return true;
}
