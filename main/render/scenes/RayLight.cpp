// The program-wide ray-light state: current key, level, settings and the rules that discard light.
#include "RayLight.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Einstellungen.h"
#include "Geschoss.h"
#include "MBManager.h"
#include "Numerierobjekt.h"
#include "Supervisor.h"
#include "Windowshilfen.h"
#include "kvraylight.h"

namespace raylight_intern {

struct tZustand {
  RayLightSchluessel schluessel;
  VisInfo sicht;  // the key's own copy of the visibility
  bool gueltig = false;
  int32_t stufe = 1;
  int32_t bibliotheksStufe = 0;
  bool anstehend = false, geaendert = false;
  tLichtEinstellungen einstellungen;
  tRayLightKnopf knopf;
  bool knopfGemerkt = false;
  tRayLightAnsichten* ansichten = nullptr;
  int32_t segmentWert = 0;
  tkvSegment* segment = nullptr;
};
tZustand& Zustand() {
  static tZustand z;
  return z;
}

constexpr const char* kAbschnitt = "Echtzeit Licht- und Schattenberechnung";

// The visibility info's lists are copied, so that the key outlives the view it came from.
void SichtKopieren(const VisInfo& quelle, VisInfo& ziel) {
  ziel = quelle;
  for (tGWGRListe** l : {&ziel.Geschosse, &ziel.Gebaeude, &ziel.WEs, &ziel.Raeume})
    if (*l) *l = (*l)->Kopie();
}
void SichtFreigeben(VisInfo& sicht) {
  for (tGWGRListe* l : {sicht.Geschosse, sicht.Gebaeude, sicht.WEs, sicht.Raeume}) {
    if (l) l->DeleteAll();
    delete l;
  }
  sicht = VisInfo{};
}

bool Enthaelt(tGWGRListe* liste, void* element) { return liste && liste->IndexOf(element) >= 0; }

// The record's 32-bit slots in the order of the stored settings (offset of the slot, value).
void SatzSchreiben(uint8_t* p, size_t slot, uint32_t wert) { std::memcpy(p + 4 * slot, &wert, 4); }
uint32_t SatzLesen(const uint8_t* p, size_t slot) {
  uint32_t v;
  std::memcpy(&v, p + 4 * slot, 4);
  return v;
}
uint32_t Bits(float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  return v;
}
float AusBits(uint32_t v) {
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}
uint8_t Bool(uint32_t v) { return v != 0 ? 1 : 0; }

void FlaecheLaden(const char* name, tLichtFlaeche& f) {
  const std::string n(name);
  f.Beleuchten = INIBoolLesenPerName((n + " Beleuchten").c_str(), f.Beleuchten != 0);
  f.Beschatten = INIBoolLesenPerName((n + " Beschatten").c_str(), f.Beschatten != 0);
  f.GlobaleDichte = INIBoolLesenPerName((n + " GlobaleDichte").c_str(), f.GlobaleDichte != 0);
  f.Abtastdichte = INISingleLesenPerName((n + " Abtastdichte").c_str(), f.Abtastdichte);
}

}  // namespace raylight_intern

// ---- key --------------------------------------------------------------------------------------

void RayLightSchluesselBilden(tMBManager* manager, RayLightSchluessel& schluessel) {
  schluessel = RayLightSchluessel{};
  if (!manager) return;
  tGlobaleMBDaten* daten = manager->GlobaleDaten();
  schluessel.Sicht = daten ? &daten->Sicht : nullptr;
  schluessel.Lichtflags = manager->Lichtflags;
  SystemTimePlus(manager->Basiszeit, manager->Sommerzeit, schluessel.Sonnenzeit, manager->Tagesversatz);
  schluessel.Tageslicht = manager->Tageslicht ? 1 : 0;
}

bool RayLightSchluesselGleich(const RayLightSchluessel& a, const RayLightSchluessel& b) {
  if (!a.Sicht || !b.Sicht || !VisInfoGleich(*a.Sicht, *b.Sicht)) return false;
  constexpr uint16_t maske = kRayLightLampen | kRayLightSonne;
  if ((a.Lichtflags & maske) != (b.Lichtflags & maske)) return false;
  if (!(a.Lichtflags & kRayLightSonne)) return true;
  if (a.Tageslicht != b.Tageslicht) return false;
  // Days, as the date arithmetic counts them.
  return std::fabs(SystemTimeNachDatumZeit(a.Sonnenzeit) - SystemTimeNachDatumZeit(b.Sonnenzeit)) < 1.0 / 24.0;
}

bool RayLightAktuell(const RayLightSchluessel* schluessel) {
  const auto& z = raylight_intern::Zustand();
  return schluessel && z.gueltig && RayLightSchluesselGleich(z.schluessel, *schluessel);
}

bool RayLightZeigen(const RayLightSchluessel* schluessel, bool gewollt) {
  return gewollt && RayLightAktuell(schluessel);
}

bool RayLightAbfragen(const RayLightSchluessel* schluessel, bool gewollt, int32_t& stufe, bool& gezeigt) {
  stufe = raylight_intern::Zustand().stufe;
  gezeigt = RayLightZeigen(schluessel, gewollt);
  return gezeigt;
}

const RayLightSchluessel* RayLightSchluesselHolen(int32_t& stufe) {
  const auto& z = raylight_intern::Zustand();
  stufe = z.stufe;
  return z.gueltig ? &z.schluessel : nullptr;
}

void RayLightZuruecksetzen() {
  auto& z = raylight_intern::Zustand();
  raylight_intern::SichtFreigeben(z.sicht);
  z.schluessel = RayLightSchluessel{};
  z.gueltig = false;
  z.anstehend = z.geaendert = true;
}

void RayLightSetzen(const RayLightSchluessel& schluessel, bool ansichtenBehalten) {
  auto& z = raylight_intern::Zustand();
  if (RayLightAktuell(&schluessel)) return;
  RayLightZuruecksetzen();
  z.schluessel = schluessel;
  if (schluessel.Sicht) {
    raylight_intern::SichtKopieren(*schluessel.Sicht, z.sicht);
    z.schluessel.Sicht = &z.sicht;
  }
  z.gueltig = true;
  RayLightViewsPruefen(ansichtenBehalten);
}

void RayLightLadenSetzen(const RayLightSchluessel& schluessel, int32_t stufe) {
  raylight_intern::Zustand().stufe = stufe;
  RayLightZuruecksetzen();
  if (schluessel.Sicht) RayLightSetzen(schluessel, true);
}

bool RayLightEinschaltenFuer(const RayLightSchluessel& schluessel, bool an, int32_t stufe, uint8_t& gezeigt) {
  auto& z = raylight_intern::Zustand();
  if (RayLightAktuell(&schluessel) && an == (gezeigt != 0) && stufe == z.stufe) return false;
  if (stufe != z.stufe) RayLightZuruecksetzen();
  RayLightSetzen(schluessel, true);
  z.stufe = stufe;
  gezeigt = an ? 1 : 0;
  return true;
}

int32_t RayLightStufe() { return raylight_intern::Zustand().stufe; }
bool RayLightNeuberechnungAnstehend() { return raylight_intern::Zustand().anstehend; }
bool RayLightGeaendert() { return raylight_intern::Zustand().geaendert; }
void RayLightNeuberechnungErledigt() {
  auto& z = raylight_intern::Zustand();
  z.anstehend = z.geaendert = false;
}

void RayLightModusSetzen(int32_t stufe) {
  kvSetRayLightMode(stufe);
  raylight_intern::Zustand().bibliotheksStufe = stufe;
}
bool RayLightModusAn() { return raylight_intern::Zustand().bibliotheksStufe != 0; }

void RayLightZeichenModus(const RayLightSchluessel* schluessel, bool gewollt) {
  RayLightModusSetzen(schluessel && RayLightZeigen(schluessel, gewollt) ? raylight_intern::Zustand().stufe : 0);
}

void RayLightNeuberechnungAnfordern() { raylight_intern::Zustand().anstehend = true; }

void RayLightSegmentAnfordern(int32_t wert, tkvSegment* segment) {
  auto& z = raylight_intern::Zustand();
  z.segmentWert = wert;
  z.segment = segment;
  if (wert != 0) z.anstehend = true;
}

int32_t RayLightSegmentWert() { return raylight_intern::Zustand().segmentWert; }
tkvSegment* RayLightSegment() { return raylight_intern::Zustand().segment; }

void RayLightSegmentVerbrauchen(int32_t& wert, tkvSegment*& segment) {
  auto& z = raylight_intern::Zustand();
  wert = z.segmentWert;
  segment = z.segment;
  z.segmentWert = 0;
  z.segment = nullptr;
}

void RayLightAnsichtenSetzen(tRayLightAnsichten* ansichten) { raylight_intern::Zustand().ansichten = ansichten; }
tRayLightAnsichten* RayLightAnsichten() { return raylight_intern::Zustand().ansichten; }

void RayLightViewsPruefen(bool behalten) {
  tRayLightAnsichten* a = raylight_intern::Zustand().ansichten;
  if (!a || ProjektWirdGeleert) return;
  for (tMBManager* m : a->AktiveManager()) {
    try {
      RayLightSchluessel k;
      RayLightSchluesselBilden(m, k);
      if (!RayLightAktuell(&k)) a->RayLightAus(m, !behalten);
    } catch (...) {
      // One view's trouble does not keep the others showing stale light.
    }
  }
}

void RayLightKnopfMerken(const tRayLightKnopf& knopf) {
  auto& z = raylight_intern::Zustand();
  if (z.knopfGemerkt) return;
  z.knopf = knopf;
  z.knopfGemerkt = true;
  std::atexit(RayLightZuruecksetzen);
}

void RayLightKnopfSetzen(const RayLightSchluessel* schluessel, bool frei, bool gedrueckt) {
  const auto& z = raylight_intern::Zustand();
  if (!z.knopfGemerkt || !z.knopf.Aktualisieren) return;
  z.knopf.Aktualisieren(z.knopf.Leiste, z.knopf.Id, frei, RayLightAktuell(schluessel) && gedrueckt);
}

// ---- discarding -------------------------------------------------------------------------------

bool RayLightGesperrt(bool erzwungen) {
  return raylight_intern::Zustand().einstellungen.NurNachAufforderung && !erzwungen;
}

void RayLightVerwerfen(bool erzwungen) {
  const auto& z = raylight_intern::Zustand();
  if (RayLightGesperrt(erzwungen) || !z.gueltig) return;
  RayLightZuruecksetzen();
  if (z.knopfGemerkt && z.knopf.Aktualisieren) z.knopf.Aktualisieren(z.knopf.Leiste, z.knopf.Id, true, false);
  RayLightViewsPruefen(false);
}

void RayLightGeschossVerwerfen(bool erzwungen, tkvEinGeschoss* geschoss) {
  const auto& z = raylight_intern::Zustand();
  if (!geschoss) return RayLightVerwerfen(erzwungen);
  if (z.gueltig && raylight_intern::Enthaelt(z.sicht.Geschosse, geschoss)) RayLightVerwerfen(erzwungen);
}

void RayLightElementVerwerfen(bool erzwungen, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude) {
  const auto& z = raylight_intern::Zustand();
  if (!gebaeude) return RayLightGeschossVerwerfen(erzwungen, geschoss);
  if (z.gueltig && raylight_intern::Enthaelt(z.sicht.Gebaeude, gebaeude)) RayLightVerwerfen(erzwungen);
}

bool RayLightImmerErlaubt() { return true; }

// ---- settings -----------------------------------------------------------------------------------

tLichtEinstellungen& RayLightEinstellungen() { return raylight_intern::Zustand().einstellungen; }

void RayLightEinstellungenLaden() {
  namespace ri = raylight_intern;
  tLichtEinstellungen e;
  LichtVoreinstellung(2, e);
  {
    tINIAbschnittWechsel abschnitt(ri::kAbschnitt);
    e.NurNachAufforderung = INIBoolLesenPerName("Neu Rechnen Nur Nach Aufforderung", e.NurNachAufforderung);
    e.BeimUmschalten = INIBoolLesenPerName("Beim Umschalten Berechnen", e.BeimUmschalten);
    e.ImProjektSpeichern = INIBoolLesenPerName("Im Projekt Speichern", e.ImProjektSpeichern);
    e.SchattenpinselRaeume = INIBoolLesenPerName("Schattenpinsel Fuer Raeume", e.SchattenpinselRaeume);
    e.AuchGelaende = INIBoolLesenPerName("Auch Gel\xE4nde", e.AuchGelaende);
    e.NurAussenwaende = INIBoolLesenPerName("Nur Au\xDF" "enw\xE4nde", e.NurAussenwaende);
    ri::FlaecheLaden("Boden", e.Boden);
    ri::FlaecheLaden("Decke", e.Decke);
    ri::FlaecheLaden("Waende", e.Waende);
    e.LSGlobalVerwenden = INIBoolLesenPerName("LS GlobalVerwenden", e.LSGlobalVerwenden);
    e.LSOneDirSampleCnt = std::clamp(INILongLesenPerName("LS OneDirSampleCnt", e.LSOneDirSampleCnt), 1, 16);
    e.LSSize = std::min(INISingleLesenPerName("LS Size", e.LSSize), 10.0f);
    e.LSNurEigenenRaum = INIBoolLesenPerName("LS Nur Eigenen Raum Beleuchten", e.LSNurEigenenRaum);
  }
  ri::Zustand().einstellungen = e;
  SupervisorRayLightOptionen(0, 0, 0);
}

bool RayLightEinstellungenSchreiben(std::vector<uint8_t>& block) {
  namespace ri = raylight_intern;
  const tLichtEinstellungen& e = ri::Zustand().einstellungen;
  block.assign(kRayLightSatzGroesse, 0);
  uint8_t* p = block.data();
  const uint32_t werte[24] = {kRayLightSatzGroesse, kRayLightSatzGroesse,
                              e.NurNachAufforderung, e.BeimUmschalten, e.ImProjektSpeichern, e.SchattenpinselRaeume,
                              e.Boden.Beleuchten, e.Boden.Beschatten, e.Boden.GlobaleDichte, ri::Bits(e.Boden.Abtastdichte),
                              e.Decke.Beleuchten, e.Decke.Beschatten, e.Decke.GlobaleDichte, ri::Bits(e.Decke.Abtastdichte),
                              e.Waende.Beleuchten, e.Waende.Beschatten, e.Waende.GlobaleDichte,
                              ri::Bits(e.Waende.Abtastdichte), e.LSGlobalVerwenden,
                              static_cast<uint32_t>(e.LSOneDirSampleCnt), ri::Bits(e.LSSize), e.LSNurEigenenRaum,
                              e.AuchGelaende, e.NurAussenwaende};
  for (size_t i = 0; i < 24; ++i) ri::SatzSchreiben(p, i, werte[i]);
  return true;
}

bool RayLightEinstellungenLesen(const uint8_t* daten, size_t groesse) {
  namespace ri = raylight_intern;
  if (!daten || groesse < 88) return false;
  tLichtEinstellungen e = ri::Zustand().einstellungen;
  const auto b = [&](size_t slot) { return ri::Bool(ri::SatzLesen(daten, slot)); };
  const auto f = [&](size_t slot) { return ri::AusBits(ri::SatzLesen(daten, slot)); };
  e.NurNachAufforderung = b(2), e.BeimUmschalten = b(3), e.ImProjektSpeichern = b(4), e.SchattenpinselRaeume = b(5);
  e.Boden = {b(6), b(7), b(8), f(9)};
  e.Decke = {b(10), b(11), b(12), f(13)};
  e.Waende = {b(14), b(15), b(16), f(17)};
  e.LSGlobalVerwenden = b(18);
  e.LSOneDirSampleCnt = static_cast<int32_t>(ri::SatzLesen(daten, 19));
  e.LSSize = f(20);
  e.LSNurEigenenRaum = b(21);
  if (groesse >= kRayLightSatzGroesse) e.AuchGelaende = b(22), e.NurAussenwaende = b(23);
  ri::Zustand().einstellungen = e;
  return true;
}

uint32_t RayLightLichtflags(const tLichtEinstellungen& e, bool einzelnesSegment) {
  const auto gruppe = [&](const tLichtFlaeche& f, uint32_t licht, uint32_t schatten) {
    const bool lit = f.Beleuchten || einzelnesSegment;
    return (lit ? licht : 0u) | (lit && f.Beschatten ? schatten : 0u);
  };
  uint32_t flags = gruppe(e.Waende, 0x1, 0x2) | gruppe(e.Boden, 0x4, 0x8) | gruppe(e.Decke, 0x10, 0x20);
  if (e.LSNurEigenenRaum) flags |= 0x40;
  if (!RayLightGeaendert()) flags |= 0x80;
  if (e.NurAussenwaende) flags |= 0x200;
  return flags;
}

bool RayLightBeimUmschaltenGewollt(int32_t arbeitsmodus) {
  return RayLightEinstellungen().BeimUmschalten && arbeitsmodus == 1;
}
