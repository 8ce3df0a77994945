#include "Objektpicken.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "EindeutigeID.h"
#include "GanzeWelt.h"
#include "Selektierbares.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"
#include "kvpick.h"

namespace objektpicken_intern {

// The engine instances of the objects a test looks at, null-terminated, with their objects.
struct Zeichenliste {
  std::vector<kviobjtyp*> instanzen;
  std::vector<tVerallgemeinertesObjekt*> objekte;
};

Zeichenliste ListeBilden(tMBManager& m, bool nurSelektierte) {
  Zeichenliste l;
  const TCollection& aeste = DasWeltobjekt().AlleAeste;
  for (int32_t i = 0; i < aeste.Count; ++i) {
    auto* o = static_cast<tVerallgemeinertesObjekt*>(aeste.At(i));
    if (!o || o->istVerborgen || (nurSelektierte && !o->istSelektiert) || !m.ObjektAngezeigt(o)) continue;
    kviobjtyp* instanz = o->Zeicheninstanz();
    if (!instanz) continue;
    l.instanzen.push_back(instanz);
    l.objekte.push_back(o);
  }
  l.instanzen.push_back(nullptr);
  return l;
}

struct Treffer {
  int32_t index = -1;   // into the list; -1: nothing hit
  kviobjtyp* instanz = nullptr;
  tV3 punkt{};
  kvpickfacerec flaeche{};
};

// The client point goes through the view's screen-to-memory mapping into the engine's pixels;
// `liste` ends with nil.
Treffer Picken(const teineGanzeWelt& welt, POINT p, std::vector<kviobjtyp*>& liste, bool transparent) {
  Treffer t;
  kvworldtyp* satz = welt.derWeltPtr();
  if (!satz || liste.empty() || liste.back()) return t;
  tV3 speicher;
  welt.BildschirmNachSpeicher({static_cast<float>(p.x), static_cast<float>(p.y), 0}, speicher);
  kvpickrestyp* ergebnis = nullptr;
  float at[3] = {};
  if (!kvPickPnt(satz, speicher.x, speicher.y, liste.data(), transparent ? 1 : 0, &ergebnis, at)) return t;
  if (ergebnis && ergebnis->iobjCnt > 0 && ergebnis->faceCnt > 0) {
    const auto n = static_cast<int32_t>(liste.size()) - 1;
    // Several listed objects may share one instance: the last of them is the one the list means.
    for (int32_t i = 0; i < n; ++i)
      if (liste[static_cast<size_t>(i)] == ergebnis->iobjs[0].iobj) t.index = i;
    if (t.index >= 0) {
      t.instanz = ergebnis->iobjs[0].iobj;
      t.punkt = {at[0], at[1], at[2]};
      t.flaeche = ergebnis->faces[0];
    }
  }
  kvFreePickResult(&ergebnis);
  return t;
}

// The shown 3D object an instance draws; nil for the storeys' own instances.
tVerallgemeinertesObjekt* ObjektDerInstanz(tMBManager& m, const kviobjtyp* instanz) {
  const TCollection& aeste = DasWeltobjekt().AlleAeste;
  for (int32_t i = 0; i < aeste.Count; ++i) {
    auto* o = static_cast<tVerallgemeinertesObjekt*>(aeste.At(i));
    if (o && !o->istVerborgen && m.ObjektAngezeigt(o) && o->Zeicheninstanz() == instanz) return o;
  }
  return nullptr;
}

// The live selectable element a face tag names; nil for tags that name none.
tkvSelektierbares* ElementZuTag(uint32_t tag) {
  if (tag == 0 || tag > 0x7FFFFFFFu) return nullptr;
  return dynamic_cast<tkvSelektierbares*>(ObjektZuEID(static_cast<int32_t>(tag)));
}

// The screen depth of a world point, rounded and held to 16 bits.
int16_t Tiefe(const teineGanzeWelt& welt, const tV3& punkt) {
  tV3 b;
  welt.WeltNachBildschirm(punkt, b);
  const float z = std::round(b.z);
  if (std::isnan(z)) return kPickOhneTreffer;
  return static_cast<int16_t>(std::clamp(z, -32768.0f, 32767.0f));
}

void RecordSchreiben(uint8_t (&pickdaten)[120], uint32_t art, int32_t index, const tV3& punkt) {
  std::memset(pickdaten, 0, sizeof pickdaten);
  const float xyz[3] = {punkt.x, punkt.y, punkt.z};
  std::memcpy(pickdaten, &art, 4);
  std::memcpy(pickdaten + 4, &index, 4);
  std::memcpy(pickdaten + 8, xyz, 12);
}

}  // namespace objektpicken_intern

tVerallgemeinertesObjekt* ObjektAnPosition(tMBManager& m, POINT p, bool strg, uint8_t (&pickdaten)[120],
                                           void*& instanz, int16_t& tiefe, tV3& punkt, int32_t modus) {
  using namespace objektpicken_intern;
  (void)strg;  // the engine's point pick treats every face alike; Ctrl matters to the caller only
  std::memset(pickdaten, 0, sizeof pickdaten);
  instanz = nullptr;
  tiefe = kPickOhneTreffer;
  punkt = {};
  m.TrefferEtwas = false;
  if (!m.dieWelt) return nullptr;
  Zeichenliste l = ListeBilden(m, false);
  const Treffer t = Picken(*m.dieWelt, p, l.instanzen, modus == 1);
  if (t.index < 0) return nullptr;
  tVerallgemeinertesObjekt* o = l.objekte[static_cast<size_t>(t.index)];
  punkt = t.punkt;
  RecordSchreiben(pickdaten, kPickartObjekt, t.index, t.punkt);
  m.TrefferEtwas = true;
  if (!m.binPickbar(o)) return nullptr;
  instanz = t.instanz;
  tiefe = Tiefe(*m.dieWelt, t.punkt);
  return o;
}

tVerallgemeinertesObjekt* SelektiertesObjektAnPosition(tMBManager& m, POINT p, uint16_t& griffcode, int16_t& tiefe,
                                                       tV3& punkt) {
  using namespace objektpicken_intern;
  griffcode = 0;
  tiefe = kPickOhneTreffer;
  punkt = {};
  if (!m.dieWelt) return nullptr;
  Zeichenliste l = ListeBilden(m, true);
  const Treffer t = Picken(*m.dieWelt, p, l.instanzen, false);
  if (t.index < 0) return nullptr;
  punkt = t.punkt;
  tiefe = Tiefe(*m.dieWelt, t.punkt);
  return l.objekte[static_cast<size_t>(t.index)];
}

uint16_t GriffcodeUnterMaus(tMBManager& m, POINT p) {
  if (m.Zustand & kMBLinks) return m.Griffcode;
  uint16_t griffcode = 0;
  int16_t tiefe = 0;
  tV3 punkt;
  SelektiertesObjektAnPosition(m, p, griffcode, tiefe, punkt);
  return griffcode;
}

void ObjektePickenBeimDruck(tMBManager& m, POINT p) {
  m.daslGepickte = SelektiertesObjektAnPosition(m, p, m.Griffcode, m.Treffertiefe, m.Trefferpunkt);
  if (m.daslGepickte) {
    m.TrefferEtwas = true;
    return;
  }
  const bool strg = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  m.daslGepickte =
      ObjektAnPosition(m, p, strg, m.Pickdaten, m.dieGepickteInstanz, m.Treffertiefe, m.Trefferpunkt, 0);
}

bool PickeTextur(tMBManager& m, const std::vector<kviobjtyp*>& szene, POINT p, bool mitTextur, tFlaechenpick& pick) {
  using namespace objektpicken_intern;
  pick = {};
  if (!m.dieWelt) return false;
  std::vector<kviobjtyp*> liste(szene);
  liste.push_back(nullptr);
  const Treffer t = Picken(*m.dieWelt, p, liste, false);
  if (t.index < 0) return false;
  pick.Getroffen = true;
  pick.Index = t.index;
  pick.Instanz = t.instanz;
  pick.Punkt = t.punkt;
  pick.Flaeche = t.flaeche.tag;
  pick.Material = t.flaeche.matIndex;
  if (mitTextur) pick.Textur = t.flaeche.tex;
  if ((pick.Objekt = ObjektDerInstanz(m, t.instanz))) {
    pick.Art = kPickartObjekt;
    pick.Element = dynamic_cast<tkvSelektierbares*>(pick.Objekt->dasBesitzerElement);
  } else if ((pick.Element = ElementZuTag(t.flaeche.tag))) {
    pick.Art = kPickartFlaeche;
  }
  return true;
}
