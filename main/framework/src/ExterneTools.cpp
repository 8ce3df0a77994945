// External construction tools: registry, buttons, current choice and the callback bridge.
#include "ExterneTools.h"

#include "Texte.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <vector>

namespace externetools {

// One table per kind, one counter for all: an id of one kind never finds an object of another.
tXHandle g_naechstesHandle = 1;
std::map<tXHandle, tExternesTool*> g_tools;
std::map<tXHandle, tExterneToolsammlung*> g_gruppen;
std::map<tXHandle, tMetaToolsammlung*> g_metas;

template <class T> tXHandle Eintragen(std::map<tXHandle, T*>& tabelle, T* objekt) {
  const tXHandle h = g_naechstesHandle++;
  tabelle[h] = objekt;
  return h;
}
template <class T> T* Suchen(const std::map<tXHandle, T*>& tabelle, tXHandle h) {
  auto it = tabelle.find(h);
  return it == tabelle.end() ? nullptr : it->second;
}

tAlleTools* g_alle = nullptr;
tExterneToolsUmgebung g_umgebung;
int32_t g_aktKommando = -1;
tExterneToolsammlung* g_aktGruppe = nullptr;
tExternesTool* g_aktTool = nullptr;
int32_t g_aktIndex = -1;
tXToolGenerisch* g_aktuellesWerkzeug = nullptr;  // reacted to the last mouse position
tXToolGenerisch* g_fangHaken = nullptr;
bool g_fadenkreuz = true;

tSymbolleiste* Elementleiste() { return g_umgebung.Elementleiste ? g_umgebung.Elementleiste() : nullptr; }
tSymbolleiste* Konstruktionsleiste() {
  return g_umgebung.Konstruktionsleiste ? g_umgebung.Konstruktionsleiste() : nullptr;
}
bool ProjektOffen() { return g_umgebung.ProjektOffen && g_umgebung.ProjektOffen(); }

// Inserts by the position rule: appended, or at 0, the middle, after the last button, or at
// the running start position.
void NachRegelEinfuegen(tSymbolleiste* leiste, tKnopf* knopf, bool positionNutzen, int32_t modus, int32_t& start) {
  const size_t n = leiste->dieKnoepfe.size();
  if (!positionNutzen) {
    leiste->KnopfEinfuegen(knopf);
    return;
  }
  switch (modus) {
    case 0: leiste->KnopfAnPositionEinfuegen(knopf, 0); break;
    case 1: leiste->KnopfAnPositionEinfuegen(knopf, n / 2); break;
    case 2: leiste->KnopfAnPositionEinfuegen(knopf, n); break;
    case 3: leiste->KnopfAnPositionEinfuegen(knopf, static_cast<size_t>(std::max(start++, 0))); break;
    default: leiste->KnopfEinfuegen(knopf); break;
  }
}

tKnopf* g_letzterMittelknopf = nullptr;

template <class K> void KnopfWeg(K*& knopf) {
  tKnopf* k = knopf;
  knopf = nullptr;
  if (!k) return;
  if (g_letzterMittelknopf == k) g_letzterMittelknopf = nullptr;
  if (k->dieLeiste) k->dieLeiste->KnopfEntfernen(k);
  delete k;
}

// Tool and extra buttons go in the middle of the element bar, each after the one made before,
// so a group's buttons keep their order.
void InDieMitte(tSymbolleiste* leiste, tKnopf* knopf) {
  auto& k = leiste->dieKnoepfe;
  auto it = std::find(k.begin(), k.end(), g_letzterMittelknopf);
  const size_t stelle = it != k.end() ? static_cast<size_t>(it - k.begin()) + 1 : k.size() / 2;
  leiste->KnopfAnPositionEinfuegen(knopf, stelle);
  g_letzterMittelknopf = knopf;
}

}  // namespace externetools

void ExterneToolsUmgebungSetzen(const tExterneToolsUmgebung* u) {
  externetools::g_umgebung = u ? *u : tExterneToolsUmgebung{};
}

int32_t tExtraKnopfBeschreibung::Wert(size_t offset) const {
  int32_t v = 0;
  if (offset + 4 <= kExtraKnopfGroesse) std::memcpy(&v, Bytes + offset, 4);
  return v;
}

void tExtraKnopfBeschreibung::WertSetzen(size_t offset, int32_t wert) {
  if (offset + 4 <= kExtraKnopfGroesse) std::memcpy(Bytes + offset, &wert, 4);
}

// ---- handles ------------------------------------------------------------------------------------

tXHandle ToolHandle(const tExternesTool* t) { return t ? t->Handle : 0; }
tExternesTool* ToolAusHandle(tXHandle h) { return externetools::Suchen(externetools::g_tools, h); }
tXHandle SammlungHandle(const tExterneToolsammlung* g) { return g ? g->Handle : 0; }
tExterneToolsammlung* SammlungAusHandle(tXHandle h) { return externetools::Suchen(externetools::g_gruppen, h); }
tXHandle MetaHandle(const tMetaToolsammlung* m) { return m ? m->Handle : 0; }
tMetaToolsammlung* MetaAusHandle(tXHandle h) { return externetools::Suchen(externetools::g_metas, h); }

// ---- one tool -----------------------------------------------------------------------------------

tExternesTool::tExternesTool(const tExternesToolBeschreibung& b) : Beschreibung(b) {
  Beschreibung.Bubblehilfe = StrKopieOderNil(b.Bubblehilfe);
  Handle = externetools::Eintragen(externetools::g_tools, this);
}

tExternesTool::~tExternesTool() {
  ExternesWerkzeugEntfernen();
  externetools::KnopfWeg(derKnopf);
  char* text = const_cast<char*>(Beschreibung.Bubblehilfe);
  StrFreigeben(text);
  externetools::g_tools.erase(Handle);
  if (externetools::g_aktTool == this) externetools::g_aktTool = nullptr;
}

void tExternesTool::HoleStatus(tExternerToolStatus& status) const {
  status.ToolId = Beschreibung.ToolId;
  status.Existiert = dasExterneWerkzeug ? 1 : 0;
  status.Gruppe = dasExterneWerkzeug ? SammlungHandle(externetools::g_aktGruppe) : 0;
}

bool tExternesTool::KnopfEinsetzen(uint16_t kommando, int32_t index) {
  tSymbolleiste* leiste = externetools::Elementleiste();
  if (!leiste) return derKnopf != nullptr;
  tRemoteHOWRadioknopf* k = nullptr;
  try {
    tKnopfEigenschaften e;
    e.Bitmap = Beschreibung.Bitmap ? static_cast<HBITMAP>(CopyImage(Beschreibung.Bitmap, IMAGE_BITMAP, 0, 0, 0)) : nullptr;
    e.Meldung = kommando;
    e.TooltipId = kTextGegeben;
    k = new tRemoteHOWRadioknopf(leiste, e, ksAktiv, static_cast<uint16_t>(index), Handle);
    externetools::InDieMitte(leiste, k);
  } catch (...) {
    delete k;
    k = nullptr;
  }
  if (k) derKnopf = k;
  return derKnopf != nullptr;
}

tXToolGenerisch* tExternesTool::ErzeugeExternesWerkzeug() {
  ExternesWerkzeugEntfernen();
  try {
    dasExterneWerkzeug = new tXToolGenerisch(this);
  } catch (...) {
    dasExterneWerkzeug = nullptr;
    return nullptr;
  }
  if (Beschreibung.Zustand) Beschreibung.Zustand(Handle, 1);
  return dasExterneWerkzeug;
}

void tExternesTool::ExternesWerkzeugEntfernen() {
  if (!dasExterneWerkzeug) return;
  tXToolGenerisch* w = dasExterneWerkzeug;
  dasExterneWerkzeug = nullptr;
  w->ExternesToolEntfernen();
  delete w;
  if (Beschreibung.Zustand) Beschreibung.Zustand(Handle, 0);
}

// ---- groups -------------------------------------------------------------------------------------

tExtToolButtons::~tExtToolButtons() {
  KnoepfeEntfernen();
  for (tExtToolKnopf* e : Eintraege) delete e;
}

bool tExtToolButtons::Hinzufuegen(int32_t schluessel, const tExtraKnopfBeschreibung& b) {
  auto* e = new (std::nothrow) tExtToolKnopf{schluessel, b, nullptr};
  if (!e) return false;
  // The client's "kind" value is 1 unless it is 3; the value at 44 is the button's own.
  if (e->Beschreibung.Wert(4) != 3) e->Beschreibung.WertSetzen(4, 1);
  e->Beschreibung.WertSetzen(44, 0);
  auto stelle = std::upper_bound(Eintraege.begin(), Eintraege.end(), schluessel,
                                 [](int32_t s, const tExtToolKnopf* x) { return s < x->Schluessel; });
  Eintraege.insert(stelle, e);
  return true;
}

bool tExtToolButtons::KnoepfeEinsetzen(int32_t schluessel) {
  tSymbolleiste* leiste = externetools::Elementleiste();
  if (!leiste || !externetools::g_umgebung.ExtraKnopfBauen) return false;
  bool letzter = false;
  for (tExtToolKnopf* e : Eintraege) {
    if (e->Schluessel != schluessel || e->Knopf) continue;
    tKnopf* k = nullptr;
    try {
      k = externetools::g_umgebung.ExtraKnopfBauen(leiste, e->Beschreibung);
    } catch (...) {
      k = nullptr;
    }
    if (k) externetools::InDieMitte(leiste, k);
    e->Knopf = k;
    letzter = k != nullptr;
  }
  return letzter;
}

void tExtToolButtons::KnoepfeEntfernen() {
  for (tExtToolKnopf* e : Eintraege) externetools::KnopfWeg(e->Knopf);
}

tExterneToolsammlung::tExterneToolsammlung(const tToolsammlungBeschreibung& b, uint16_t kommando)
    : TCollection(false, 10, 10), Beschreibung(b), Kommando(kommando) {
  Beschreibung.Name = StrKopieOderNil(b.Name);
  Handle = externetools::Eintragen(externetools::g_gruppen, this);
}

tExterneToolsammlung::~tExterneToolsammlung() {
  char* name = const_cast<char*>(Beschreibung.Name);
  StrFreigeben(name);
  externetools::g_gruppen.erase(Handle);
  if (externetools::g_aktGruppe == this) externetools::g_aktGruppe = nullptr;
}

bool tExterneToolsammlung::ToolEinfuegen(tExternesTool* tool, int32_t luecke) {
  if (!tool) return false;
  if (luecke > 1) {
    tExtraKnopfBeschreibung zwischenraum{};
    zwischenraum.WertSetzen(0, 3);
    zwischenraum.WertSetzen(4, 2);
    zwischenraum.WertSetzen(28, luecke);
    dieExtToolButtons.Hinzufuegen(Count, zwischenraum);
  }
  AtInsert(Count, tool);
  return true;
}

bool tExterneToolsammlung::KnopfEinfuegen(const tExtraKnopfBeschreibung& b) {
  return dieExtToolButtons.Hinzufuegen(Count, b);
}

bool tExterneToolsammlung::KnoepfeEinsetzen() {
  bool irgendeiner = false;
  for (int32_t i = 0; i < Count; ++i) {
    irgendeiner |= dieExtToolButtons.KnoepfeEinsetzen(i);
    irgendeiner |= Tool(i)->KnopfEinsetzen(Kommando, i);
  }
  irgendeiner |= dieExtToolButtons.KnoepfeEinsetzen(Count);
  return irgendeiner;
}

void tExterneToolsammlung::KnoepfeAnzeigen(bool an) {
  auto zeigen = [an](tKnopf* k) {
    if (!k) return;
    k->SichtbarMachen(an);
    k->Aktivieren(an);
  };
  for (int32_t i = 0; i < Count; ++i) zeigen(Tool(i)->derKnopf);
  for (tExtToolKnopf* e : dieExtToolButtons.Eintraege) zeigen(e->Knopf);
}

// ---- meta groups ----------------------------------------------------------------------------------

tMetaToolsammlung::tMetaToolsammlung() : TCollection(false, 10, 10) {
  Handle = externetools::Eintragen(externetools::g_metas, this);
}

tMetaToolsammlung::~tMetaToolsammlung() {
  externetools::KnopfWeg(derKnopf);
  externetools::g_metas.erase(Handle);
}

bool tMetaToolsammlung::SammlungEinfuegen(tExterneToolsammlung* gruppe) {
  if (!gruppe) return false;
  AtInsert(Count, gruppe);
  return true;
}

tRemoteWHATRadioknopf* tMetaToolsammlung::ToolKnopfErzeugen(int32_t id, void (*enabler)(tXHandle, bool, bool),
                                                           int32_t luecke, bool positionNutzen, int32_t modus,
                                                           int32_t& start, uint16_t optionen) {
  using namespace externetools;
  if (derKnopf) return derKnopf;
  if (Count == 0) return nullptr;
  tSymbolleiste* kleiste = Konstruktionsleiste();
  if (!kleiste || !Elementleiste()) return nullptr;
  std::vector<HBITMAP> bilder;
  std::vector<std::string> namen;
  for (int32_t i = 0; i < Count; ++i) {
    bilder.push_back(Gruppe(i)->Beschreibung.Bitmap);
    namen.emplace_back(StrOderLeer(Gruppe(i)->Beschreibung.Name));
  }
  tRemoteWHATRadioknopf* k = nullptr;
  try {
    tKnopfEigenschaften e;
    e.BitmapId = 1;
    e.Meldung = kMetaKnopfMeldung;
    e.TooltipId = kTextGegeben;
    const uint32_t status = ksSichtbar | (ProjektOffen() ? static_cast<uint32_t>(ksAktiv) : 0u);
    k = new tRemoteWHATRadioknopf(kleiste, e, status, static_cast<uint16_t>(id),
                                  Handle);
    k->Enabler = enabler;
    k->Optionen = optionen;
    k->SetzeNeueBitmaps(bilder.data(), Count, 0, 0, 0);  // without valid images the resource symbol stays
    k->SetzeNeueBubblehelps2(namen);
    for (int32_t i = 0; i < Count; ++i)
      if (!Gruppe(i)->KnoepfeEinsetzen()) throw std::bad_alloc();  // earlier groups' buttons stay
    if (luecke > 0) NachRegelEinfuegen(kleiste, new tZwischenraum(kleiste, k->Hoehe(), luecke), positionNutzen, modus, start);
    NachRegelEinfuegen(kleiste, k, positionNutzen, modus, start);
  } catch (...) {
    delete k;
    return nullptr;
  }
  if (kleiste->derWirt) kleiste->derWirt->WirtNeuAufteilen();
  k->Invalidieren();
  derKnopf = k;
  Id = id;
  return k;
}

// ---- the registry -------------------------------------------------------------------------------

tAlleTools::tAlleTools() : TCollection(true, 160, 1), dieSammlungen(true, 160, 1), dieMetasammlungen(true, 10, 10) {}

tAlleTools::~tAlleTools() {
  dieMetasammlungen.FreeAll();  // their buttons first, then groups and tools
  dieSammlungen.FreeAll();
  FreeAll();
}

tExternesTool* tAlleTools::NeuesTool(const tExternesToolBeschreibung& b) {
  try {
    auto* t = new tExternesTool(b);
    AtInsert(Count, t);
    return t;
  } catch (...) {
    return nullptr;
  }
}

tExterneToolsammlung* tAlleTools::NeueToolsammlung(const tToolsammlungBeschreibung& b) {
  if (dieSammlungen.Count >= kMaxToolsammlungen) return nullptr;
  try {
    auto* g = new tExterneToolsammlung(b, static_cast<uint16_t>(kErsteToolsammlungsMeldung + dieSammlungen.Count));
    dieSammlungen.AtInsert(dieSammlungen.Count, g);
    return g;
  } catch (...) {
    return nullptr;
  }
}

tMetaToolsammlung* tAlleTools::NeueMetaToolsammlung() {
  try {
    auto* m = new tMetaToolsammlung();
    dieMetasammlungen.AtInsert(dieMetasammlungen.Count, m);
    return m;
  } catch (...) {
    return nullptr;
  }
}

tRemoteWHATRadioknopf* tAlleTools::NeuenToolknopfErzeugen(tMetaToolsammlung* meta, void (*enabler)(tXHandle, bool, bool),
                                                          int32_t luecke, bool positionNutzen, int32_t modus,
                                                          int32_t& start, uint16_t optionen) {
  const int32_t i = meta ? dieMetasammlungen.IndexOf(meta) : -1;
  if (i < 0) return nullptr;
  return meta->ToolKnopfErzeugen(kErsteMetaId + i, enabler, luecke, positionNutzen, modus, start, optionen);
}

tMetaToolsammlung* tAlleTools::MetaMitId(int32_t id) const {
  for (int32_t i = 0; i < dieMetasammlungen.Count; ++i) {
    auto* m = static_cast<tMetaToolsammlung*>(dieMetasammlungen.At(i));
    if (m->Id == id) return m;
  }
  return nullptr;
}

void tAlleTools::WMExternesWerkzeug(int32_t metaId) {
  using namespace externetools;
  tMetaToolsammlung* m = MetaMitId(metaId);
  if (!m) return;
  AktMetaId = metaId;
  g_aktGruppe = m->Gruppe(m->AktGruppe);
  g_aktKommando = g_aktGruppe ? g_aktGruppe->Kommando : -1;
}

void tAlleTools::KeinExternesWerkzeug() {
  using namespace externetools;
  g_aktKommando = -1;
  g_aktGruppe = nullptr;
  g_aktTool = nullptr;
  g_aktIndex = -1;
  AktMetaId = -1;
}

void tAlleTools::BenutzeExtTool(int32_t index) {
  using namespace externetools;
  tMetaToolsammlung* m = MetaMitId(AktMetaId);
  tExterneToolsammlung* g = m ? m->Gruppe(index) : nullptr;
  if (!g) return;
  m->AktGruppe = index;
  g_aktGruppe = g;
  g_aktKommando = g->Kommando;
  g_aktTool = g->Tool(g->AktTool);
  g_aktIndex = g_aktTool ? g->AktTool : -1;
}

void tAlleTools::WaehleTool(int32_t index) {
  using namespace externetools;
  tMetaToolsammlung* m = MetaMitId(AktMetaId);
  tExterneToolsammlung* g = m ? m->Gruppe(m->AktGruppe) : nullptr;
  tExternesTool* t = g ? g->Tool(index) : nullptr;
  if (!t) return;
  g->AktTool = index;
  g_aktTool = t;
  g_aktIndex = index;
  g_aktGruppe = g;
  g_aktKommando = g->Kommando;
}

void tAlleTools::ExtraKnoepfeAktivieren() {
  tMetaToolsammlung* m = MetaMitId(AktMetaId);
  tExterneToolsammlung* aktuell = m ? m->Gruppe(m->AktGruppe) : nullptr;
  for (int32_t i = 0; i < dieSammlungen.Count; ++i) {
    auto* g = static_cast<tExterneToolsammlung*>(dieSammlungen.At(i));
    const bool an = g == aktuell;
    for (tExtToolKnopf* e : g->dieExtToolButtons.Eintraege)
      if (e->Knopf) {
        e->Knopf->SichtbarMachen(an);
        e->Knopf->Aktivieren(an);
      }
  }
}

void tAlleTools::AktiviereWHATTools(bool an, bool flag) {
  for (int32_t i = 0; i < dieMetasammlungen.Count; ++i) {
    auto* m = static_cast<tMetaToolsammlung*>(dieMetasammlungen.At(i));
    if (m->derKnopf) m->derKnopf->CallEnabler(an, true, flag);
  }
}

void tAlleTools::ToolknopfEntfernen(tKnopf* knopf) {
  using namespace externetools;
  try {
    if (!knopf || !Konstruktionsleiste() || !dynamic_cast<tRemoteWHATRadioknopf*>(knopf)) return;
    tMetaToolsammlung* m = nullptr;
    for (int32_t i = 0; i < dieMetasammlungen.Count && !m; ++i) {
      auto* x = static_cast<tMetaToolsammlung*>(dieMetasammlungen.At(i));
      if (x->derKnopf == knopf) m = x;
    }
    if (!m) return;
    if ((knopf->Status & ksUnten) && g_umgebung.WerkzeugAuswaehlen) g_umgebung.WerkzeugAuswaehlen(0);
    dieMetasammlungen.Delete(m);
    for (int32_t i = 0; i < m->Count; ++i) {
      tExterneToolsammlung* g = m->Gruppe(i);
      for (int32_t t = 0; t < g->Count; ++t) KnopfWeg(g->Tool(t)->derKnopf);
      g->dieExtToolButtons.KnoepfeEntfernen();
    }
    if (AktMetaId == m->Id) KeinExternesWerkzeug();
    delete m;  // its groups and tools stay registered
  } catch (...) {
  }
}

// ---- the buttons --------------------------------------------------------------------------------

tRemoteHOWRadioknopf::tRemoteHOWRadioknopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status,
                                           uint16_t index, tXHandle tool)
    : tRadioknopf(leiste, e, status | ksSichtbar, index), Tool(tool) {}

void tRemoteHOWRadioknopf::HilfeInfo(uint16_t& tooltip, int32_t& hilfe, bool& palette, char*& text) {
  tRadioknopf::HilfeInfo(tooltip, hilfe, palette, text);
  tExternesTool* t = ToolAusHandle(Tool);
  tooltip = kTextGegeben;
  text = t ? const_cast<char*>(t->Beschreibung.Bubblehilfe) : nullptr;
}

void tRemoteHOWRadioknopf::EsWurdeGedrueckt() {
  if (tExternesTool* t = ToolAusHandle(Tool))
    if (t->Beschreibung.Druck) t->Beschreibung.Druck(Tool);
  tRadioknopf::EsWurdeGedrueckt();
}

void tRemoteHOWRadioknopf::WMRButtonDown(POINT) {
  if (tExternesTool* t = ToolAusHandle(Tool))
    if (t->Beschreibung.Rechtsklick) t->Beschreibung.Rechtsklick(Tool);
}

tRemoteWHATRadioknopf::tRemoteWHATRadioknopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status,
                                             uint16_t id, tXHandle meta)
    : tRadioknopf(leiste, e, status, id), Meta(meta) {}

void tRemoteWHATRadioknopf::CallEnabler(bool an, bool sichtbar, bool flag) {
  using namespace externetools;
  if (Enabler) Enabler(Meta, an, sichtbar);
  if (g_umgebung.ProjektArbeitsmodus && g_umgebung.ProjektArbeitsmodus() == 1) return;  // room planning
  const int32_t modus = g_umgebung.Arbeitsmodus ? g_umgebung.Arbeitsmodus() : 0;
  Aktivieren(an && ProjektOffen() && modus == 0 && (!flag || (Optionen & 1)));
  SichtbarMachen(sichtbar);
}

void tRemoteWHATRadioknopf::EsWurdeGedrueckt() {
  tRadioknopf::EsWurdeGedrueckt();
  tMetaToolsammlung* m = MetaAusHandle(Meta);
  tExterneToolsammlung* g = m ? m->Gruppe(IDInt2Ext(AktuellesSymbol)) : nullptr;
  if (g && g->Beschreibung.Druck) g->Beschreibung.Druck(g->Handle);
}

void tRemoteWHATRadioknopf::WMRButtonDown(POINT) {
  tMetaToolsammlung* m = MetaAusHandle(Meta);
  tExterneToolsammlung* g = m ? m->Gruppe(m->AktGruppe) : nullptr;
  if (g && g->Beschreibung.Rechtsklick) g->Beschreibung.Rechtsklick(g->Handle);
}

// ---- the construction tool's bridge -------------------------------------------------------------

bool& FangpunktAlsFadenkreuz() { return externetools::g_fadenkreuz; }

tXToolGenerisch::tXToolGenerisch(tExternesTool* tool)
    : dasExterneTool(tool),
      Handle(tool->Handle),
      Rueckrufe(tool->Beschreibung),
      KeinFang(tool->Beschreibung.KeinFang != 0),
      KeinSchnittFang(tool->Beschreibung.KeinSchnittFang != 0) {
  GemerktesFadenkreuz = externetools::g_fadenkreuz;
  externetools::g_fadenkreuz = false;
  // Only a tool that snaps itself asks to be asked first.
  if (Rueckrufe.Fang) externetools::g_fangHaken = this;
}

tXToolGenerisch::~tXToolGenerisch() {
  if (externetools::g_fangHaken == this) externetools::g_fangHaken = nullptr;
  ExternesToolEntfernen();
  externetools::g_fadenkreuz = GemerktesFadenkreuz;
}

void tXToolGenerisch::ExternesToolEntfernen() {
  if (dasExterneTool) {
    if (externetools::g_fangHaken == this) externetools::g_fangHaken = nullptr;
    tExternesTool* t = dasExterneTool;
    dasExterneTool = nullptr;
    Handle = 0;
    if (t->dasExterneWerkzeug == this) t->ExternesWerkzeugEntfernen();
  }
  if (externetools::g_aktuellesWerkzeug == this) externetools::g_aktuellesWerkzeug = nullptr;
}

tXToolGenerisch::tKlickFolge tXToolGenerisch::Klick(void*, const int32_t* punkt, const int32_t* vorher, int32_t a,
                                                    int32_t b, int32_t c) {
  externetools::g_aktuellesWerkzeug = nullptr;
  if (!dasExterneTool) return kEndeOk;
  ZyklusLaeuft = true;
  if (!Rueckrufe.Klick) {
    ZyklusLaeuft = false;
    return kEndeOk;
  }
  int32_t schritte = Schritte;
  const int32_t antwort = Rueckrufe.Klick(Handle, punkt, vorher, a, b, c, &schritte, nullptr);
  if (antwort == 2) {
    Schritte = schritte;
    return kWeiter;
  }
  ZyklusLaeuft = false;
  if (antwort == 1) {
    if (Rueckrufe.Ende) Rueckrufe.Ende(Handle);
    return kEndeAnders;
  }
  if (Rueckrufe.Ende) Rueckrufe.Ende(Handle);
  return kEndeOk;
}

bool tXToolGenerisch::Bewegt(void* manager, const int32_t* punkt, HDC dc, const RECT* bereich) {
  externetools::g_aktuellesWerkzeug = nullptr;
  if (!dasExterneTool || !Rueckrufe.VorBewegung || Rueckrufe.VorBewegung(Handle, manager, punkt) != 1) return false;
  externetools::g_aktuellesWerkzeug = this;
  if (Rueckrufe.NachBewegung) Rueckrufe.NachBewegung(Handle);
  if (dc) Zeichnen(manager, dc, bereich);
  return true;
}

void tXToolGenerisch::Zeichnen(void* manager, HDC dc, const RECT* bereich) {
  if (!Rueckrufe.Zeichnen || !dc) return;
  const int alt = SetROP2(dc, R2_XORPEN);
  const RECT leer{0, 0, 0, 0};
  Rueckrufe.Zeichnen(Handle, manager, dc, bereich ? bereich : &leer);
  SetROP2(dc, alt);
}

bool tXToolGenerisch::EscapeHeisstAbbrechen() { return !(Rueckrufe.Escape && Rueckrufe.Escape(Handle) != 0); }

bool tXToolGenerisch::WMSetCursor() { return !(Rueckrufe.Cursor && Rueckrufe.Cursor(Handle) != 0); }

void tXToolGenerisch::Abbrechen() {
  ZyklusLaeuft = false;
  if (Rueckrufe.Abbruch) Rueckrufe.Abbruch(Handle);
}

void tXToolGenerisch::ToggleRefPoint() {
  if (Rueckrufe.RefPunktWechseln) Rueckrufe.RefPunktWechseln(Handle, this);
}

bool tXToolGenerisch::XSnap(void* manager, int32_t* punkt, int32_t fang) {
  if (KeinFang) return false;
  return dasExterneTool && Rueckrufe.Fang && Rueckrufe.Fang(Handle, manager, punkt, fang) != 0;
}

bool ExternerFang(void* manager, int32_t* punkt, int32_t fang) {
  return externetools::g_fangHaken && externetools::g_fangHaken->XSnap(manager, punkt, fang);
}

tXToolGenerisch* AktuellesExternesWerkzeug() { return externetools::g_aktuellesWerkzeug; }
void AktuellesExternesWerkzeugLoeschen() { externetools::g_aktuellesWerkzeug = nullptr; }

// ---- the one registry ---------------------------------------------------------------------------

tAlleTools* AlleExternenTools() {
  if (!externetools::g_alle) externetools::g_alle = new tAlleTools();
  return externetools::g_alle;
}

void ExterneToolsFreigeben() {
  if (externetools::g_alle) externetools::g_alle->KeinExternesWerkzeug();
  delete externetools::g_alle;
  externetools::g_alle = nullptr;
  externetools::g_letzterMittelknopf = nullptr;
}

void ExterneToolsWMExternesWerkzeug(int32_t metaId) { AlleExternenTools()->WMExternesWerkzeug(metaId); }
void ExterneToolsKeinWerkzeug() { AlleExternenTools()->KeinExternesWerkzeug(); }
void ExterneToolsBenutzen(int32_t index) { AlleExternenTools()->BenutzeExtTool(index); }
void ExterneToolsWaehlen(int32_t index) { AlleExternenTools()->WaehleTool(index); }
tXToolGenerisch* ExterneToolsWerkzeugErzeugen() {
  return externetools::g_aktTool ? externetools::g_aktTool->ErzeugeExternesWerkzeug() : nullptr;
}
int32_t ExterneToolsAktuelleGruppe() { return externetools::g_aktKommando; }
tExterneToolsammlung* ExterneToolsAktuelleSammlung() { return externetools::g_aktGruppe; }
tExternesTool* ExterneToolsAktuellesTool() { return externetools::g_aktTool; }
int32_t ExterneToolsAktuellerIndex() { return externetools::g_aktIndex; }
void ExterneToolsKnopfEntfernen(tKnopf* knopf) { AlleExternenTools()->ToolknopfEntfernen(knopf); }
