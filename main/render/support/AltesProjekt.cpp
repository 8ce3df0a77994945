// Import of project files of the older program version.
#include "AltesProjekt.h"

#include <windows.h>

#include <cstring>
#include <limits>

#include "Geschoss.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Projekt.h"
#include "Speicherabbild.h"
#include "Urmauer.h"
#include "Wandsaetze.h"

namespace altesprojekt_intern {

constexpr char kEtikett[kAltesEtikett] = {'O', 'r', 'v', 'a', 'n', 0, 0, 0, 0, 0, 0};
constexpr size_t kDateiHoechstens = size_t{1} << 30;  // no older project came near this

const char* const kFensterdateien[kAlteFenstertypen] = {"DFEEWGR_.kvo", "DFOBWGR_.kvo", "DDFEWUR_.kvo",
                                                        "DSPFWGR_.kvo", "DDFEWNO_.kvo", "DRFEWGL_.kvo",
                                                        "jfbrett.kvo"};
const char* const kTuerdateien[kAlteTuertypen][2] = {
    {"TUEREN\\ZDOT1__.kvo", "TUEREN\\DTUE_.kvo"}, {"TUEREN\\ZDOT3__.kvo", "TUEREN\\DWOT3_.kvo"},
    {"TUEREN\\ZDMO__.kvo", "TUEREN\\DTMO_.kvo"},  {"TUEREN\\ZDLT__.kvo", "TUEREN\\DGLT_.kvo"},
    {"TUEREN\\ZDKL__.kvo", "TUEREN\\DTKL_.kvo"},  {"TUEREN\\DZHTEFB_.kvo", nullptr},
    {"TUEREN\\dZiehH.kvo", nullptr},              {"TUEREN\\DSCTEBR_.kvo", nullptr},
    {"TUEREN\\dSchieH.kvo", nullptr},             {"TUEREN\\ZDPT__.kvo", "TUEREN\\DTUE_.kvo"},
    {"TUEREN\\DZHTDPB_.kvo", nullptr},            {"TUEREN\\dZiehHd.kvo", nullptr},
    {"TUEREN\\ZDOT3__.kvo", nullptr},             {"TUEREN\\ZDPT__.kvo", nullptr}};

struct tDeskriptor {
  int32_t Art = 0, Position = 0, Laenge = 0, Summe = 0;
};

int32_t L(const uint8_t* p) {
  int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
float S(const uint8_t* p) {
  float v;
  std::memcpy(&v, p, 4);
  return v;
}

tDeskriptor Deskriptor(const uint8_t* p) { return {L(p), L(p + 4), L(p + 8), L(p + 12)}; }

// A chunk's bytes inside the file, checked: position and length within the file, byte sum equal.
bool Chunk(const uint8_t* daten, size_t groesse, const tDeskriptor& d, const uint8_t*& anfang) {
  if (d.Position < 0 || d.Laenge < 0 || static_cast<size_t>(d.Position) > groesse ||
      static_cast<size_t>(d.Laenge) > groesse - static_cast<size_t>(d.Position))
    return false;
  anfang = daten + d.Position;
  return ByteSumme(anfang, d.Laenge) == d.Summe;
}

// A reader over one chunk that never passes its end.
struct tLeser {
  const uint8_t* p;
  size_t rest;
  bool Nimm(size_t n, const uint8_t*& q) {
    if (n > rest) return false;
    q = p, p += n, rest -= n;
    return true;
  }
  // Room for `anzahl` records of `groesse` bytes.
  bool Passt(int64_t anzahl, size_t groesse) const {
    return anzahl >= 0 && static_cast<uint64_t>(anzahl) <= rest / groesse;
  }
};

bool OeffnungLesen(tLeser& l, tAltesProjekt& projekt, tAlteWand& wand) {
  const uint8_t* r;
  if (!l.Nimm(kAlteOeffnung, r)) return false;
  tAlteOeffnung o;
  o.Fenster = r[0] == 1;
  o.Typ = L(r + 1);
  o.Position = S(r + 5), o.Breite = S(r + 9), o.Hoehe = S(r + 13), o.Bruestung = S(r + 17);
  o.Seite = r[21];
  // A door whose old type lies outside the table has no frame to be made from: skipped.
  const char* zarge = nullptr;
  const char* blatt = nullptr;
  if (!o.Fenster && !AlteTuerdateien(o.Typ, zarge, blatt)) {
    ++projekt.UebergangeneOeffnungen;
    return true;
  }
  if (o.Fenster && o.Typ < 0) {
    ++projekt.UebergangeneOeffnungen;
    return true;
  }
  wand.Oeffnungen.push_back(o);
  return true;
}

bool WandLesen(tLeser& l, tAltesProjekt& projekt, tAlteWand& wand) {
  const uint8_t* k;
  if (!l.Nimm(kAlteWandKopf, k)) return false;
  wand.Anfang = {S(k), S(k + 4)};
  wand.Ende = {S(k + 8), S(k + 12)};
  wand.Dicke = S(k + 16), wand.Hoehe = S(k + 20);
  int64_t flaechen = 0;
  for (int i = 0; i < 4; ++i) {
    const int32_t n = L(k + 168 + 4 * i);
    if (n < 0) return false;
    flaechen += n;
  }
  const uint8_t* ueber;
  if (!l.Passt(flaechen, kAlteFlaeche) || !l.Nimm(static_cast<size_t>(flaechen) * kAlteFlaeche, ueber)) return false;
  const uint8_t* anzahl;
  if (!l.Nimm(4, anzahl)) return false;
  const int32_t oeffnungen = L(anzahl);
  if (!l.Passt(oeffnungen, kAlteOeffnung)) return false;
  for (int32_t i = 0; i < oeffnungen; ++i)
    if (!OeffnungLesen(l, projekt, wand)) return false;
  return true;
}

// Storey layout A: walls, then supports and chimneys (passed over); stairs and roofs follow last.
bool GeschossLesen(const uint8_t* daten, size_t n, tAltesProjekt& projekt, tAltesGeschoss& g) {
  tLeser l{daten, n};
  const uint8_t* kopf;
  if (!l.Nimm(32, kopf)) return false;
  const int32_t waende = L(kopf + 12), stuetzen = L(kopf + 16), schornsteine = L(kopf + 20);
  if (!l.Passt(waende, kAlteWandKopf + 4)) return false;
  g.Waende.reserve(static_cast<size_t>(waende));
  for (int32_t i = 0; i < waende; ++i) {
    tAlteWand w;
    if (!WandLesen(l, projekt, w)) return false;
    g.Waende.push_back(std::move(w));
  }
  const uint8_t* ueber;
  if (!l.Passt(stuetzen, kAlteStuetze) || !l.Nimm(static_cast<size_t>(stuetzen) * kAlteStuetze, ueber)) return false;
  if (!l.Passt(schornsteine, kAlterSchornstein) ||
      !l.Nimm(static_cast<size_t>(schornsteine) * kAlterSchornstein, ueber))
    return false;
  return true;
}

bool WandGueltig(const tAlteWand& w) {
  auto endlich = [](float v) { return v == v && v > -1e6f && v < 1e6f; };
  return endlich(w.Anfang.x) && endlich(w.Anfang.y) && endlich(w.Ende.x) && endlich(w.Ende.y) && endlich(w.Dicke) &&
         w.Dicke > 0.001f && (w.Anfang.x != w.Ende.x || w.Anfang.y != w.Ende.y);
}

// The storeys' walls into the new project's first building; openings have no catalogue to be
// built from here and are counted as dropped.
bool GeschosseAufbauen(const tAltesProjekt& alt, int32_t& verworfen) {
  tovpGebaeude* gebaeude = GebaeudeNr(0);
  if (!gebaeude || gebaeude->dieGeschosse.Count < 1) return false;
  tkvEinGeschoss* g = static_cast<tkvEinGeschoss*>(gebaeude->dieGeschosse.At(0));
  for (size_t i = 0; i < alt.Geschosse.size(); ++i) {
    if (i > 0) g = gebaeude->NeuesGeschossOberhalb(g);
    auto* liste = g ? dynamic_cast<tkvMauerliste*>(g->dieMauerliste) : nullptr;
    if (!liste) return false;
    for (const tAlteWand& w : alt.Geschosse[i].Waende) {
      verworfen += static_cast<int32_t>(w.Oeffnungen.size());
      if (!WandGueltig(w)) continue;  // a record that cannot become a wall is skipped
      tMauerProps props = Mauertyp(1);
      props.Dicke = w.Dicke;
      liste->AddOneWall(new tkvUrmauer(w.Anfang, w.Ende, props, g, 0, liste));
    }
  }
  return true;
}

bool DateiLesen(const char* name, std::vector<uint8_t>& daten) {
  HANDLE f = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER groesse{};
  bool ok = GetFileSizeEx(f, &groesse) && groesse.QuadPart >= 0 &&
            static_cast<uint64_t>(groesse.QuadPart) <= kDateiHoechstens;
  if (ok) {
    daten.resize(static_cast<size_t>(groesse.QuadPart));
    DWORD gelesen = 0;
    ok = daten.empty() || (ReadFile(f, daten.data(), static_cast<DWORD>(daten.size()), &gelesen, nullptr) &&
                           gelesen == daten.size());
  }
  CloseHandle(f);
  return ok;
}

}  // namespace altesprojekt_intern

bool AlteProjektdateiErkennen(const uint8_t* daten, size_t groesse) {
  return daten && groesse >= kAltesEtikett + 4 &&
         std::memcmp(daten, altesprojekt_intern::kEtikett, kAltesEtikett) == 0 &&
         altesprojekt_intern::L(daten + kAltesEtikett) >= kAltesMindestLaenge;
}

bool AlteProjektdatei(const char* dateiname) {
  if (!dateiname) return false;
  HANDLE f = CreateFileA(dateiname, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  uint8_t kopf[kAltesEtikett + 4] = {};
  DWORD gelesen = 0;
  const bool ok = ReadFile(f, kopf, sizeof kopf, &gelesen, nullptr) && gelesen == sizeof kopf;
  CloseHandle(f);
  return ok && AlteProjektdateiErkennen(kopf, sizeof kopf);
}

const char* AlteFensterdatei(int32_t typ) {
  if (typ < 0) return nullptr;
  return altesprojekt_intern::kFensterdateien[typ < kAlteFenstertypen ? typ : kAlteFenstertypen - 1];
}

bool AlteTuerdateien(int32_t typ, const char*& zarge, const char*& blatt) {
  if (typ < 0 || typ >= kAlteTuertypen) return false;
  zarge = altesprojekt_intern::kTuerdateien[typ][0];
  blatt = altesprojekt_intern::kTuerdateien[typ][1];
  return true;
}

bool AlteProjektdateiParsen(const uint8_t* daten, size_t groesse, tAltesProjekt& projekt, std::string& fehler) {
  namespace ap = altesprojekt_intern;
  projekt = tAltesProjekt{};
  if (!AlteProjektdateiErkennen(daten, groesse) || groesse < 19) {
    fehler = "not an older project file";
    return false;
  }
  const int32_t kopf = ap::L(daten + 15);
  if (kopf < 0 || kopf > kAltesKopfMaximum || static_cast<size_t>(kopf) > groesse - 19) {
    fehler = "header length outside 0..128";
    return false;
  }
  uint8_t tabelle[8 * 16] = {};
  std::memcpy(tabelle, daten + 19, static_cast<size_t>(kopf));
  ap::tDeskriptor d[8];
  for (int i = 0; i < 8; ++i) d[i] = ap::Deskriptor(tabelle + 16 * i);

  tAltesProjekt p;
  // The state record and the storey table sit at their descriptors' positions.
  auto bereich = [&](int32_t pos, size_t n) {
    return pos >= 0 && static_cast<size_t>(pos) <= groesse && n <= groesse - static_cast<size_t>(pos);
  };
  if (!bereich(d[0].Position, kAltZustandGroesse)) {
    fehler = "state record beyond the file";
    return false;
  }
  p.Zustand.assign(daten + d[0].Position, daten + d[0].Position + kAltZustandGroesse);
  const uint8_t* chunk = nullptr;
  for (int i : {1, 2, 4}) {
    if (!ap::Chunk(daten, groesse, d[i], chunk)) {
      fehler = "chunk " + std::to_string(i) + " unreadable";
      return false;
    }
  }
  if (d[6].Art == 0x70000 && !ap::Chunk(daten, groesse, d[6], chunk)) {
    fehler = "dimensions unreadable";
    return false;
  }
  if (d[7].Art == 0x80000 && !ap::Chunk(daten, groesse, d[7], chunk)) {
    fehler = "texts unreadable";
    return false;
  }
  if (!bereich(d[3].Position, kAlteGeschosstabelle)) {
    fehler = "storey table beyond the file";
    return false;
  }
  const uint8_t* st = daten + d[3].Position;
  const int32_t geschosse = ap::L(st);
  if (geschosse < 0 || geschosse > kAlteGeschosseMaximum) {
    fehler = "more than 32 storeys";
    return false;
  }
  for (int32_t i = 0; i < geschosse; ++i) {
    const ap::tDeskriptor gd = ap::Deskriptor(st + 4 + 16 * i);
    if (!ap::Chunk(daten, groesse, gd, chunk)) {
      fehler = "storey " + std::to_string(i + 1) + " unreadable";
      return false;
    }
    tAltesGeschoss g;
    if (!ap::GeschossLesen(chunk, static_cast<size_t>(gd.Laenge), p, g)) {
      fehler = "storey " + std::to_string(i + 1) + " damaged";
      return false;
    }
    p.Geschosse.push_back(std::move(g));
  }
  projekt = std::move(p);
  return true;
}

bool AltesProjektOeffnen(const char* dateiname, bool& erkannt) {
  namespace ap = altesprojekt_intern;
  erkannt = AlteProjektdatei(dateiname);
  if (!erkannt) return false;
  std::vector<uint8_t> daten;
  tAltesProjekt alt;
  std::string fehler;
  if (!ap::DateiLesen(dateiname, daten) || !AlteProjektdateiParsen(daten.data(), daten.size(), alt, fehler))
    return false;
  if (!NeuesProjekt()) return false;
  // The stored state replaces the new project's only when it is plausible (a scale above 0).
  if (tKVPProjekt* p = AktuellesProjekt(); p && FeldS(alt.Zustand.data(), 1) > 0) {
    uint8_t neu[kZustandGroesse];
    if (ZustandKonvertieren(alt.Zustand, neu)) {
      std::memcpy(p->Zustand, neu, sizeof neu);
      ZustandAnwenden(*p, false);
    }
  }
  int32_t verworfen = alt.UebergangeneOeffnungen;
  if (!ap::GeschosseAufbauen(alt, verworfen)) return false;
  if (verworfen > 0) WarnungText("Es wurden Fenster/Türen gelöscht, weil nicht mehr genug Platz in der Wand war.");
  return true;
}

void AltesProjektLeserAnmelden() { AltesProjektLeserSetzen(&AltesProjektOeffnen); }
