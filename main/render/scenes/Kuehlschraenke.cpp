// Construction freezers for walls.
#include "Kuehlschraenke.h"

#include <windows.h>

#include <algorithm>

#include "GanzeWelt.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "MBManager.h"
#include "Mauerliste.h"
#include "OTPuffer.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"
#include "Weltbetrachter.h"
#include "Weltobjekt.h"
#include "kvroombuild.h"
#include "kvworld.h"

namespace kuehlschraenke_intern {

// The program-wide slots: the live freezer and its drawing routines.
using tRenderSlot = bool (*)(void* kuehlschrank, tMBManager* manager, tRectShape* form, bool erstes, int32_t& auswahl,
                             tKuehlschrankPuffer* puffer);
using tVooDooSlot = bool (*)(void* kuehlschrank, tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer);
using tTransparenzSlot = bool (*)(void* kuehlschrank, bool& transparent);
struct tSlots {
  tRenderSlot rendern = nullptr;
  void* renderObjekt = nullptr;
  tVooDooSlot voodoo = nullptr;
  void* voodooObjekt = nullptr;
  tTransparenzSlot transparenz = nullptr;
  void* transparenzObjekt = nullptr;
  bool geaendert = false;
};
tSlots gSlots;

constexpr int32_t kEinzelraum = 12;  // the engine's room kind of a piece drawn on its own

tkvEinGeschoss* GeschossVon(const tkvSegment& s) {
  if (s.dieKontur() && s.dieKontur()->dasGeschoss) return s.dieKontur()->dasGeschoss;
  return s.dieGeschossVar;
}

bool MauerRendern(void* k, tMBManager* m, tRectShape* form, bool erstes, int32_t& auswahl, tKuehlschrankPuffer* p) {
  return static_cast<tMauerKuehlschrank*>(k)->sbRendern(m, form, erstes, auswahl, p);
}
bool MauerRendernVooDoo(void* k, tMBManager* m, tRectShape* form, tKuehlschrankPuffer* p) {
  int32_t auswahl = 3;  // the hardware viewer's buffer
  return static_cast<tMauerKuehlschrank*>(k)->sbRendern(m, form, false, auswahl, p);
}

// The face's hole makers for the raising of one room: the dragged opening's maker in or out as
// asked, the makers of other openings as they are; put back as they were afterwards.
class tLochmacherAufZeit {
 public:
  tLochmacherAufZeit(tkvSegment& s, tFTWLLochmacherInterface* macher, bool mit) : s_(s), vorher_(s.dieLochmacher) {
    if (!macher) return;
    auto& l = s.dieLochmacher;
    l.erase(std::remove(l.begin(), l.end(), macher), l.end());
    if (mit) l.push_back(macher);
  }
  ~tLochmacherAufZeit() { s_.dieLochmacher = std::move(vorher_); }
  tLochmacherAufZeit(const tLochmacherAufZeit&) = delete;
  tLochmacherAufZeit& operator=(const tLochmacherAufZeit&) = delete;

 private:
  tkvSegment& s_;
  std::vector<tFTWLLochmacherInterface*> vorher_;
};

void ClientrechteckDazu(tMBManager* manager, tRectShape* form) {
  if (!manager || !form || !manager->dieWelt) return;
  const tBereichL& b = manager->dieWelt->Speicherbereich;
  form->AddRect({0, 0, b.breite, b.hoehe});
}

}  // namespace kuehlschraenke_intern

// ---- one frozen segment ---------------------------------------------------------------------------

tSegmentReferenz::~tSegmentReferenz() {
  InKuehlschrank();
  for (auto& h : Raeume)
    for (auto& u : h)
      for (kviobjtyp*& r : u)
        if (r) kvDelRoom(&r);
}

void tSegmentReferenz::Markieren() {
  for (auto& u : Raeume[1])
    for (kviobjtyp*& r : u)
      if (r) kvDelRoom(&r);
  Markiert = true;
}

bool tSegmentReferenz::InKuehlschrank() { return dasSegment && dasSegment->Kuehlschrank(false); }
bool tSegmentReferenz::AusKuehlschrank() { return dasSegment && dasSegment->Kuehlschrank(true); }

void tSegmentReferenz::MitGs(const VisInfo& sicht, bool& unten, bool& oben) const {
  unten = oben = false;
  tkvEinGeschoss* g = dasSegment ? kuehlschraenke_intern::GeschossVon(*dasSegment) : nullptr;
  if (!g || !g->dasGebaeude) return;
  tkvEinGeschoss *u = nullptr, *o = nullptr;
  g->dasGebaeude->AngrenzendeGs(g, u, sicht.Geschosse, o);
  unten = u != nullptr, oben = o != nullptr;
}

kviobjtyp* tSegmentReferenz::RoomhandleBesorgen(const VisInfo& sicht, int32_t h, tFTWLLochmacherInterface* lochmacher) {
  if (!dasSegment) return nullptr;
  if (!lochmacher) h = 0;
  bool unten = false, oben = false;
  MitGs(sicht, unten, oben);
  kviobjtyp*& raum = Raeume[h ? 1 : 0][unten ? 1 : 0][oben ? 1 : 0];
  if (raum) return raum;
  // The storey rooms' materials: the frozen piece looks as it did in the resting scene.
  std::vector<matTyp> materialien = Raummaterialien3D();
  if (!kvBeginRoom(kuehlschraenke_intern::kEinzelraum, 0, static_cast<uint32_t>(materialien.size()), 0,
                   materialien.data(), nullptr)) {
    VisuFehlerVerwerfen();
    return nullptr;
  }
  // Only the frozen piece rises into this room, with its own openings; the dragged opening's hole
  // only into the room with hole maker, whether or not its tool registered it with the face.
  {
    kuehlschraenke_intern::tLochmacherAufZeit mitLoch(*dasSegment, lochmacher, h != 0);
    dasSegment->WandHochziehenEX(true, nullptr, false);
  }
  if (!kvEndRoom(0, nullptr, &raum) || !raum) {
    if (raum) kvDelRoom(&raum);
    raum = nullptr;
  }
  VisuFehlerVerwerfen();
  return raum;
}

// ---- the wall freezer -------------------------------------------------------------------------------

tMauerKuehlschrankInterface* tMauerKuehlschrankInterface::Erzeugen(tFTWLLochmacherInterface* lochmacher) {
  return new tMauerKuehlschrank(lochmacher);
}

tMauerKuehlschrank::tMauerKuehlschrank(tFTWLLochmacherInterface* lochmacher) : dasXFTWLLoch(lochmacher) {
  namespace ks = kuehlschraenke_intern;
  ks::gSlots.geaendert = false;
  ks::gSlots.rendern = &ks::MauerRendern, ks::gSlots.renderObjekt = this;
  ks::gSlots.voodoo = &ks::MauerRendernVooDoo, ks::gSlots.voodooObjekt = this;
}

tMauerKuehlschrank::~tMauerKuehlschrank() {
  namespace ks = kuehlschraenke_intern;
  if (ks::gSlots.renderObjekt == this) ks::gSlots.rendern = nullptr, ks::gSlots.renderObjekt = nullptr;
  if (ks::gSlots.voodooObjekt == this) ks::gSlots.voodoo = nullptr, ks::gSlots.voodooObjekt = nullptr;
  ks::gSlots.geaendert = false;
  for (tSegmentReferenz* r : dieSegmente) delete r;
}

bool tMauerKuehlschrank::MitLoechern(bool an) {
  mitLoechern = an;
  return an;
}

void tMauerKuehlschrank::NeuesSegment(tkvSegment* segment) {
  if (!segment) return;
  auto stelle = std::lower_bound(dieSegmente.begin(), dieSegmente.end(), segment,
                                 [](const tSegmentReferenz* r, const tkvSegment* s) { return r->dasSegment < s; });
  if (stelle == dieSegmente.end() || (*stelle)->dasSegment != segment)
    stelle = dieSegmente.insert(stelle, new tSegmentReferenz(segment));
  (*stelle)->Markieren();
}

bool tMauerKuehlschrank::Preparieren(bool alle) {
  bool geaendert = false;
  for (size_t i = dieSegmente.size(); i-- > 0;) {
    tSegmentReferenz* r = dieSegmente[i];
    if (r->Markiert || alle) {
      geaendert = r->AusKuehlschrank() || geaendert;
      r->Markiert = false;
    } else {
      geaendert = r->InKuehlschrank() || geaendert;
      dieSegmente.erase(dieSegmente.begin() + static_cast<std::ptrdiff_t>(i));
      delete r;
    }
  }
  kuehlschraenke_intern::gSlots.geaendert = geaendert;
  return geaendert;
}

bool tMauerKuehlschrank::MauerPraeparieren(tkvUrmauer* mauer, bool alle) {
  if (mauer)
    for (int32_t seite : {0, 2})
      if (tkvWand* w = mauer->Wandseite(seite))
        for (int32_t i = 0; i < w->nAktiveSegmente(); ++i) NeuesSegment(w->Segment(i));
  return Preparieren(alle);
}

bool tMauerKuehlschrank::SegmentePraeparieren(tkvSegment* a, tkvSegment* b, bool alle) {
  NeuesSegment(a);
  NeuesSegment(b);
  return Preparieren(alle);
}

bool tMauerKuehlschrank::RefAktiv(tSegmentReferenz& r, const VisInfo& sicht) {
  if (!r.dasSegment || !r.dasSegment->imKuehlschrank) return false;
  tkvEinGeschoss* g = kuehlschraenke_intern::GeschossVon(*r.dasSegment);
  if (g && !g->WirdDargestellt(sicht.Geschosse)) return false;
  return r.RoomhandleBesorgen(sicht, 0, dasXFTWLLoch) != nullptr;
}

std::vector<kviobjtyp*> tMauerKuehlschrank::ListeErweitern(const VisInfo& sicht, const std::vector<kviobjtyp*>& liste) {
  std::vector<kviobjtyp*> erweitert;
  for (tSegmentReferenz* r : dieSegmente) {
    if (!RefAktiv(*r, sicht)) continue;
    if (erweitert.empty()) erweitert = liste;
    bool unten = false, oben = false;
    r->MitGs(sicht, unten, oben);
    erweitert.push_back(r->Raeume[0][unten ? 1 : 0][oben ? 1 : 0]);
  }
  return erweitert.empty() ? liste : erweitert;
}

bool tMauerKuehlschrank::sbRendern(tMBManager* manager, tRectShape* form, bool erstes, int32_t& auswahl,
                                   tKuehlschrankPuffer* puffer) {
  tGlobaleMBDaten* daten = manager ? manager->GlobaleDaten() : nullptr;
  if (dieSegmente.empty() || !daten || !puffer) return false;
  recttyp grenzen{};
  if (form && !form->Begrenzung(grenzen)) return false;  // a shape given and empty: nothing to redraw
  tWeltKontext kontext;
  manager->WeltPlus(kontext);
  auto* welt = static_cast<kvworldtyp*>(kontext.WeltHandle);
  if (!welt) return false;
  tFTWLLochmacherInterface* lochmacher = mitLoechern ? dasXFTWLLoch : nullptr;
  bool gezeichnet = false;
  for (tSegmentReferenz* r : dieSegmente) {
    try {
      if (!RefAktiv(*r, daten->Sicht)) continue;
      kviobjtyp* raum = r->RoomhandleBesorgen(daten->Sicht, lochmacher ? 1 : 0, lochmacher);
      if (!raum) continue;
      // The first piece of a frame puts the resting picture back under the shape first.
      if (auswahl == 1 && erstes) {
        if (form) puffer->Wiederherstellen(grenzen);
        auswahl = 0;
      }
      tFZBuffer* ziel = puffer->Puffer(auswahl);
      if (!ziel || !ziel->RamH()) continue;
      kvSetWorld(welt);
      kvdrawtyp auftrag{};
      auftrag.iobj = raum, auftrag.world = welt, auftrag.buf = ziel->RamH();
      auftrag.mode = static_cast<uint32_t>(manager->derDISPLAYModus());
      if (kvDrawRoom(&auftrag, nullptr)) gezeichnet = true;
      VisuFehlerVerwerfen();
    } catch (...) {
      // A piece that fails is left out of this frame.
    }
  }
  return gezeichnet;
}

// ---- the slots ----------------------------------------------------------------------------------------

bool KuehlschrankRendern(tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer, int32_t auswahl) {
  const auto& s = kuehlschraenke_intern::gSlots;
  if (!s.rendern) return false;
  try {
    return s.rendern(s.renderObjekt, manager, form, true, auswahl, puffer);
  } catch (...) {
    return false;
  }
}

bool KuehlschrankWeltRendern(tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer, int32_t auswahl) {
  const auto& s = kuehlschraenke_intern::gSlots;
  kuehlschraenke_intern::ClientrechteckDazu(manager, form);
  if (!s.rendern) return false;
  try {
    return s.rendern(s.renderObjekt, manager, form, false, auswahl, puffer);
  } catch (...) {
    return false;
  }
}

bool KuehlschrankRendernVooDoo(tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer) {
  const auto& s = kuehlschraenke_intern::gSlots;
  return s.voodoo && s.voodoo(s.voodooObjekt, manager, form, puffer);
}

bool KuehlschrankWeltRendernVooDoo(tMBManager* manager, tRectShape* form, tKuehlschrankPuffer* puffer) {
  kuehlschraenke_intern::ClientrechteckDazu(manager, form);
  return KuehlschrankRendernVooDoo(manager, form, puffer);
}

bool KuehlschrankTransparenz(bool& transparent) {
  const auto& s = kuehlschraenke_intern::gSlots;
  return s.transparenz && s.transparenz(s.transparenzObjekt, transparent);
}

bool KuehlschrankGeaendert() { return kuehlschraenke_intern::gSlots.geaendert; }
