// The shared data of a view frame's managers: entries per building, visibility and the
// arrays of the frame's memory image.
#include "GlobaleMBDaten.h"

#include "OTPuffer.h"

#include "Geschoss.h"
#include "KleineDialoge.h"
#include "Projekt.h"

#include <algorithm>

// The project's housing units, the empty one among them, unless a source is installed.
std::vector<void*> WohneinheitenDerSicht() {
  const auto& q = Sichtbarkeitsquellen().Wohneinheiten;
  if (q) return q();
  std::vector<void*> r;
  for (const auto& e : AlleWohneinheiten().Einheiten) r.push_back(e.get());
  return r;
}

namespace globalembdaten_intern {


std::vector<void*> Raeume(tkvEinGeschoss* g) {
  const auto& q = Sichtbarkeitsquellen().Raeume;
  return q && g ? q(g) : std::vector<void*>{};
}

// Adds every room of the storeys but the first (the outside).
void RaeumeHinzufuegen(const tGWGRListe& geschosse, tGWGRListe& raeume) {
  for (int32_t i = 0; i < geschosse.Count; ++i) {
    const std::vector<void*> r = Raeume(static_cast<tkvEinGeschoss*>(geschosse.At(i)));
    for (size_t k = 1; k < r.size(); ++k) raeume.Insert(r[k]);
  }
}

uint8_t Modus(int32_t v) { return static_cast<uint8_t>(v > 2 || v < 0 ? 0 : v); }

void Leeren(tGWGRListe* l) {
  if (l) l->DeleteAll();
}

bool Passt(const tSpeicherCursor& c, int32_t anzahl) {
  return static_cast<uint64_t>(anzahl) * 4u <= c.Rest();
}

int32_t Uebersetzt(const tGlobaleMBDaten::tIDUebersetzung& u, int32_t id) { return u ? u(id) : id; }

bool ListenGleich(tGWGRListe* a, tGWGRListe* b) {
  const int32_t na = a ? a->Count : 0, nb = b ? b->Count : 0;
  if (na != nb) return false;
  for (int32_t i = 0; i < na; ++i)
    if (a->At(i) != b->At(i)) return false;
  return true;
}

}  // namespace globalembdaten_intern

tSichtbarkeitsquellen& Sichtbarkeitsquellen() {
  static tSichtbarkeitsquellen q;
  return q;
}

bool VisInfoGleich(const VisInfo& a, const VisInfo& b) {
  using globalembdaten_intern::ListenGleich;
  return a.aktG == b.aktG && a.Geschossanzeige == b.Geschossanzeige && a.aktGB == b.aktGB &&
         a.Gebaeudeanzeige == b.Gebaeudeanzeige && a.aktWE == b.aktWE && a.WEanzeige == b.WEanzeige &&
         a.Schnitt == b.Schnitt && a.Flag1 == b.Flag1 && a.Flag2 == b.Flag2 && ListenGleich(a.Geschosse, b.Geschosse) &&
         ListenGleich(a.Gebaeude, b.Gebaeude) && ListenGleich(a.WEs, b.WEs) && ListenGleich(a.Raeume, b.Raeume);
}

tVisInfoKopie::tVisInfoKopie(const VisInfo& v) : sicht_(v) {
  for (tGWGRListe** l : {&sicht_.Geschosse, &sicht_.Gebaeude, &sicht_.WEs, &sicht_.Raeume})
    if (*l) *l = (*l)->Kopie();
}

tVisInfoKopie::~tVisInfoKopie() {
  delete sicht_.Geschosse;
  delete sicht_.Gebaeude;
  delete sicht_.WEs;
  delete sicht_.Raeume;
}

tGlobaleMBDaten::tGlobaleMBDaten(tkvEinGeschoss* aktG, uint8_t gsAnzeige, tovpGebaeude* aktGB, uint8_t gbAnzeige,
                                 void* aktWE, uint8_t weAnzeige)
    : TCollection(true, 5, 10) {
  Sicht.Geschosse = new tGWGRListe();
  Sicht.Gebaeude = new tGWGRListe();
  Sicht.WEs = new tGWGRListe();
  Sicht.Raeume = new tGWGRListe();
  Sicht.Gebaeudeanzeige = globalembdaten_intern::Modus(gbAnzeige);
  Sicht.WEanzeige = globalembdaten_intern::Modus(weAnzeige);
  Sicht.aktWE = aktWE ? aktWE : AlleWohneinheiten().LeereWohnEinheit;
  const std::vector<tovpGebaeude*> bauten = AlleGebaeudeListe();
  if (!aktGB && !bauten.empty()) aktGB = bauten.front();
  if (!aktG && aktGB && aktGB->Count() > 0) aktG = aktGB->Geschoss(0);
  for (tovpGebaeude* b : bauten) NeuesGebaeude(b, globalembdaten_intern::Modus(gsAnzeige));
  WechsleGeschoss(aktG);
  if (!aktG) NeueSichtbarkeit();
}

tGlobaleMBDaten::~tGlobaleMBDaten() {
  delete derOTPuffer;
  delete Sicht.Geschosse;
  delete Sicht.Gebaeude;
  delete Sicht.WEs;
  delete Sicht.Raeume;
  FreeAll();
}

void tGlobaleMBDaten::FreeItemIntern(void*& item) {
  auto* e = static_cast<tGebaeudeEintrag*>(item);
  if (e) delete e->dieSelektiertenGs;
  delete e;
  item = nullptr;
}

void tGlobaleMBDaten::NeuesGebaeude(tovpGebaeude* b, uint8_t geschossanzeige) {
  if (!b) return;
  auto* e = new tGebaeudeEintrag();
  e->dasGebaeude = b;
  e->aktG = b->Count() > 0 ? b->Geschoss(0) : nullptr;
  e->dieSelektiertenGs = new tGWGRListe(b->Count() + 1);
  e->Geschossanzeige = geschossanzeige;
  Insert(e);
}

int32_t tGlobaleMBDaten::Gebaeudeindex(tovpGebaeude* b) const {
  for (int32_t i = 0; i < Count; ++i)
    if (Eintrag(i)->dasGebaeude == b) return i;
  return -1;
}

tkvEinGeschoss* tGlobaleMBDaten::AktGvonGB(tovpGebaeude* b) const {
  const int32_t i = Gebaeudeindex(b);
  if (i >= 0 && Eintrag(i)->aktG) return Eintrag(i)->aktG;
  return Sicht.aktG;
}

int32_t tGlobaleMBDaten::nAktGebaeude() const { return GebaeudeAnzahl(); }

int32_t tGlobaleMBDaten::nAktSichtbareGeschosse() const {
  int32_t n = 0;
  for (int32_t i = 0; i < Count; ++i) n += Eintrag(i)->dieSelektiertenGs->Count;
  return n;
}

void tGlobaleMBDaten::Aktualisieren() {
  const std::vector<tovpGebaeude*> bauten = AlleGebaeudeListe();
  // The current building is kept by what it is: entries before it may go.
  tovpGebaeude* aktuelles = aktGBIndex >= 0 && aktGBIndex < Count ? Eintrag(aktGBIndex)->dasGebaeude : nullptr;
  for (int32_t i = 0; i < Count;) {
    tGebaeudeEintrag* e = Eintrag(i);
    if (std::find(bauten.begin(), bauten.end(), e->dasGebaeude) == bauten.end()) {
      AtFree(i);
      continue;
    }
    for (int32_t k = e->dieSelektiertenGs->Count - 1; k >= 0; --k)
      if (e->dasGebaeude->IndexVon(static_cast<tkvEinGeschoss*>(e->dieSelektiertenGs->At(k))) < 0)
        e->dieSelektiertenGs->AtDelete(k);
    if (!e->aktG || e->dasGebaeude->IndexVon(e->aktG) < 0)
      e->aktG = e->dasGebaeude->Count() > 0 ? e->dasGebaeude->Geschoss(0) : nullptr;
    ++i;
  }
  for (tovpGebaeude* b : bauten)
    if (Gebaeudeindex(b) < 0) NeuesGebaeude(b, 1);
  aktGBIndex = aktuelles ? Gebaeudeindex(aktuelles) : -1;
  if (aktGBIndex < 0 || aktGBIndex >= Count) {
    aktGBIndex = 0;
    if (Count > 0) Sicht.aktG = Eintrag(0)->aktG;
  }
  NeueSichtbarkeit();
}

void tGlobaleMBDaten::SichtLeeren() {
  using globalembdaten_intern::Leeren;
  Leeren(Sicht.Geschosse);
  Leeren(Sicht.Gebaeude);
  Leeren(Sicht.WEs);
  Leeren(Sicht.Raeume);
  die2DVisGS.DeleteAll();
  die2DVisRs.DeleteAll();
  die2DvUVisGS.DeleteAll();
  die2DvUVisRs.DeleteAll();
}

void tGlobaleMBDaten::NeueSichtbarkeit() {
  SichtLeeren();
  if (aktGBIndex < 0 || aktGBIndex >= Count) aktGBIndex = 0;
  tGebaeudeEintrag* akt = Count > 0 ? Eintrag(aktGBIndex) : nullptr;
  Sicht.aktG = akt ? akt->aktG : nullptr;
  Sicht.Geschossanzeige = akt ? akt->Geschossanzeige : 0;
  Sicht.aktGB = Sicht.aktG ? Sicht.aktG->dasGebaeude : nullptr;
  // Buildings.
  if (Sicht.Gebaeudeanzeige == 1) {
    for (tovpGebaeude* b : AlleGebaeudeListe()) Sicht.Gebaeude->Insert(b);
  } else {
    Sicht.Gebaeude->Insert(Sicht.aktGB);
    if (Sicht.Gebaeudeanzeige == 2)
      for (int32_t i = 0; i < selektierteGBs.Count; ++i) Sicht.Gebaeude->Insert(selektierteGBs.At(i));
  }
  // Housing units.
  if (Sicht.WEanzeige == 1) {
    for (void* we : WohneinheitenDerSicht()) Sicht.WEs->Insert(we);
  } else {
    Sicht.WEs->Insert(Sicht.aktWE);
    if (Sicht.WEanzeige == 2)
      for (int32_t i = 0; i < selektierteWEs.Count; ++i) Sicht.WEs->Insert(selektierteWEs.At(i));
  }
  // Storeys of the visible buildings.
  for (int32_t i = 0; i < Count; ++i) {
    tGebaeudeEintrag* e = Eintrag(i);
    if (!Sicht.Gebaeude->Enthaelt(e->dasGebaeude)) continue;
    if (e->Geschossanzeige == 1) {
      for (int32_t k = 0; k < e->dasGebaeude->Count(); ++k) Sicht.Geschosse->Insert(e->dasGebaeude->Geschoss(k));
    } else {
      Sicht.Geschosse->Insert(e->aktG);
      if (e->Geschossanzeige == 2)
        for (int32_t k = 0; k < e->dieSelektiertenGs->Count; ++k) Sicht.Geschosse->Insert(e->dieSelektiertenGs->At(k));
    }
  }
  // Plans from above show what lies below the current storey, from below what lies above.
  tkvEinGeschoss* g = Sicht.aktG;
  die2DVisGS.Insert(g);
  die2DvUVisGS.Insert(g);
  for (int32_t i = 0; i < Sicht.Geschosse->Count; ++i) {
    auto* s = static_cast<tkvEinGeschoss*>(Sicht.Geschosse->At(i));
    const bool anderes = !g || s->dasGebaeude != g->dasGebaeude;
    if (anderes || s->derIndex() < g->derIndex()) die2DVisGS.Insert(s);
    if (anderes || s->derIndex() > g->derIndex()) die2DvUVisGS.Insert(s);
  }
  globalembdaten_intern::RaeumeHinzufuegen(*Sicht.Geschosse, *Sicht.Raeume);
  globalembdaten_intern::RaeumeHinzufuegen(die2DVisGS, die2DVisRs);
  globalembdaten_intern::RaeumeHinzufuegen(die2DvUVisGS, die2DvUVisRs);
  VisInfo2D = Sicht;
  VisInfo2D.Geschosse = &die2DVisGS;
  VisInfo2D.Raeume = &die2DVisRs;
  VisInfo2DvU = Sicht;
  VisInfo2DvU.Geschosse = &die2DvUVisGS;
  VisInfo2DvU.Raeume = &die2DvUVisRs;
}

void tGlobaleMBDaten::WechsleGeschoss(tkvEinGeschoss* g) {
  if (!g) return;
  const int32_t i = Gebaeudeindex(g->dasGebaeude);
  if (i < 0) return;
  aktGBIndex = i;
  Eintrag(i)->aktG = g;
  NeueSichtbarkeit();
}

void tGlobaleMBDaten::WechsleGebaeude(tovpGebaeude* b) {
  const int32_t i = b ? Gebaeudeindex(b) : -1;
  if (i < 0) return;
  aktGBIndex = i;
  NeueSichtbarkeit();
}

void tGlobaleMBDaten::WechsleEinheit(void* we) {
  if (!we) return;
  Sicht.aktWE = we;
  NeueSichtbarkeit();
}

void tGlobaleMBDaten::SetzeGebaeudeanzeige(uint8_t modus) {
  Sicht.Gebaeudeanzeige = globalembdaten_intern::Modus(modus);
  NeueSichtbarkeit();
}

void tGlobaleMBDaten::SetzeWEanzeige(uint8_t modus) {
  Sicht.WEanzeige = globalembdaten_intern::Modus(modus);
  NeueSichtbarkeit();
}

void tGlobaleMBDaten::SetzeGeschossanzeige(uint8_t modus) {
  if (aktGBIndex >= 0 && aktGBIndex < Count) Eintrag(aktGBIndex)->Geschossanzeige = globalembdaten_intern::Modus(modus);
  NeueSichtbarkeit();
}

bool tGlobaleMBDaten::SetzeGebaeudeSichtbarkeit(tovpGebaeude* b, bool sichtbar) {
  if (!b) return false;
  const bool istSichtbar = Sicht.Gebaeude->Enthaelt(b);
  if ((!sichtbar && b == Sicht.aktGB) || sichtbar == istSichtbar) return false;
  const uint8_t vorher = Sicht.Gebaeudeanzeige;
  Sicht.Gebaeudeanzeige = 2;
  if (sichtbar) {
    tGWGRListe* alt = selektierteGBs.Kopie();
    selektierteGBs.DeleteAll();
    for (tovpGebaeude* x : AlleGebaeudeListe())
      if (x == b || (alt && alt->Enthaelt(x))) selektierteGBs.Insert(x);
    delete alt;
  } else if (vorher == 2) {
    selektierteGBs.Delete(b);
  } else if (vorher == 1) {
    selektierteGBs.DeleteAll();
    for (tovpGebaeude* x : AlleGebaeudeListe())
      if (x != b && x != Sicht.aktGB) selektierteGBs.Insert(x);
  }
  return true;
}

bool tGlobaleMBDaten::SetzeGeschossSichtbarkeit(tkvEinGeschoss* g, bool sichtbar) {
  if (!g) return false;
  const bool istSichtbar = Sicht.Geschosse->Enthaelt(g);
  if ((!sichtbar && g == Sicht.aktG) || sichtbar == istSichtbar) return false;
  if (!Sicht.Gebaeude->Enthaelt(g->dasGebaeude)) return SetzeGebaeudeSichtbarkeit(g->dasGebaeude, true);
  const int32_t i = Gebaeudeindex(g->dasGebaeude);
  if (i < 0) return false;
  tGebaeudeEintrag* e = Eintrag(i);
  const uint8_t vorher = e->Geschossanzeige;
  e->Geschossanzeige = 2;
  tGWGRListe& sel = *e->dieSelektiertenGs;
  if (sichtbar) {
    if (vorher == 0) sel.DeleteAll();
    sel.Insert(g);
  } else if (vorher == 2) {
    sel.Delete(g);
  } else if (vorher == 1) {
    sel.DeleteAll();
    for (int32_t k = 0; k < e->dasGebaeude->Count(); ++k) {
      tkvEinGeschoss* s = e->dasGebaeude->Geschoss(k);
      if (s != g && s != e->aktG) sel.Insert(s);
    }
  }
  return true;
}

void tGlobaleMBDaten::SetzeSchnitt(void* schnitt) {
  derSchnitt = schnitt;
  Sicht.Schnitt = VisInfo2D.Schnitt = VisInfo2DvU.Schnitt = schnitt;
}

void tGlobaleMBDaten::UebernehmenVon(const tGlobaleMBDaten* a) {
  if (!a || a->Count != Count) return;
  for (int32_t i = 0; i < Count; ++i) {
    tGebaeudeEintrag* e = Eintrag(i);
    const int32_t k = a->Gebaeudeindex(e->dasGebaeude);
    if (k < 0) continue;
    const tGebaeudeEintrag* q = a->Eintrag(k);
    e->aktG = q->aktG;
    e->Geschossanzeige = q->Geschossanzeige;
    e->dieSelektiertenGs->DeleteAll();
    for (int32_t n = 0; n < q->dieSelektiertenGs->Count; ++n) e->dieSelektiertenGs->Insert(q->dieSelektiertenGs->At(n));
  }
  Sicht.aktG = a->Sicht.aktG;
  Sicht.Geschossanzeige = a->Sicht.Geschossanzeige;
  Sicht.aktGB = a->Sicht.aktGB;
  Sicht.Gebaeudeanzeige = a->Sicht.Gebaeudeanzeige;
  Sicht.aktWE = a->Sicht.aktWE;
  Sicht.WEanzeige = a->Sicht.WEanzeige;
  selektierteWEs.DeleteAll();
  for (int32_t n = 0; n < a->selektierteWEs.Count; ++n) selektierteWEs.Insert(a->selektierteWEs.At(n));
  selektierteGBs.DeleteAll();
  for (int32_t n = 0; n < a->selektierteGBs.Count; ++n) selektierteGBs.Insert(a->selektierteGBs.At(n));
  aktGBIndex = a->aktGBIndex;
  WechsleGeschoss(Sicht.aktG);
}

// ---- memory-image arrays ---------------------------------------------------------------------

void tGlobaleMBDaten::SichtbareGeschosseInSpeicher(tSpeicherCursor& c) const {
  for (int32_t i = 0; i < Count; ++i) {
    const tGWGRListe& sel = *Eintrag(i)->dieSelektiertenGs;
    for (int32_t k = 0; k < sel.Count; ++k) SchreibeL(c, static_cast<tkvEinGeschoss*>(sel.At(k))->dieGeschossID);
  }
}

void tGlobaleMBDaten::SichtbareGebaeudeInSpeicher(tSpeicherCursor& c) const {
  for (int32_t i = 0; i < selektierteGBs.Count; ++i)
    SchreibeL(c, static_cast<tovpGebaeude*>(selektierteGBs.At(i))->derGebaeudeIndex);
}

void tGlobaleMBDaten::RestAktGeschosseInSpeicher(tSpeicherCursor& c) const {
  for (int32_t i = 0; i < Count; ++i) {
    const tGebaeudeEintrag* e = Eintrag(i);
    if (e->dasGebaeude == Sicht.aktGB) continue;
    SchreibeL(c, e->aktG ? e->aktG->dieGeschossID : -1);
  }
}

void tGlobaleMBDaten::GeschossAnzeigeInSpeicher(tSpeicherCursor& c) const {
  for (int32_t i = 0; i < Count; ++i) SchreibeL(c, globalembdaten_intern::Modus(Eintrag(i)->Geschossanzeige));
}

void tGlobaleMBDaten::SelektierteWEsInSpeicher(tSpeicherCursor& c) const {
  const std::vector<void*> alle = WohneinheitenDerSicht();
  for (int32_t i = 0; i < selektierteWEs.Count; ++i) {
    const auto it = std::find(alle.begin(), alle.end(), selektierteWEs.At(i));
    SchreibeL(c, it == alle.end() ? -1 : static_cast<int32_t>(it - alle.begin()));
  }
}

namespace globalembdaten_intern {

// Reads count Longints at once, or none: a count beyond what remains is refused.
bool WerteLesen(tSpeicherCursor& c, int32_t anzahl, std::vector<int32_t>& werte) {
  werte.clear();
  if (anzahl <= 0) return true;
  if (!Passt(c, anzahl)) {
    if (c.Fehler.empty()) c.Fehler = "view image: stored count beyond the image";
    return false;
  }
  werte.resize(static_cast<size_t>(anzahl));
  for (int32_t& w : werte) LeseL(c, w);
  return true;
}

}  // namespace globalembdaten_intern

bool tGlobaleMBDaten::SichtbareGeschosseAusSpeicher(tSpeicherCursor& c, int32_t anzahl, const tIDUebersetzung& u) {
  std::vector<int32_t> ids;
  if (!globalembdaten_intern::WerteLesen(c, anzahl, ids)) return false;
  for (int32_t id : ids) {
    const int32_t neu = globalembdaten_intern::Uebersetzt(u, id);
    for (int32_t j = 0; j < Count; ++j) {
      tGebaeudeEintrag* e = Eintrag(j);
      for (int32_t k = 0; k < e->dasGebaeude->Count(); ++k)
        if (e->dasGebaeude->Geschoss(k)->dieGeschossID == neu) e->dieSelektiertenGs->Insert(e->dasGebaeude->Geschoss(k));
    }
  }
  return true;
}

bool tGlobaleMBDaten::SichtbareGebaeudeAusSpeicher(tSpeicherCursor& c, int32_t anzahl) {
  std::vector<int32_t> ids;
  if (!globalembdaten_intern::WerteLesen(c, anzahl, ids)) return false;
  if (anzahl <= 0) return true;
  selektierteGBs.DeleteAll();
  for (tovpGebaeude* b : AlleGebaeudeListe())
    if (std::find(ids.begin(), ids.end(), b->derGebaeudeIndex) != ids.end()) selektierteGBs.Insert(b);
  return true;
}

bool tGlobaleMBDaten::RestAktGeschosseAusSpeicher(tSpeicherCursor& c, int32_t anzahl, const tIDUebersetzung& u) {
  std::vector<int32_t> ids;
  if (!globalembdaten_intern::WerteLesen(c, anzahl, ids)) return false;
  size_t n = 0;
  for (int32_t i = 0; i < Count && n < ids.size(); ++i) {
    tGebaeudeEintrag* e = Eintrag(i);
    if (e->dasGebaeude == Sicht.aktGB) continue;
    e->aktG = e->dasGebaeude->GeschossMitID(globalembdaten_intern::Uebersetzt(u, ids[n++]));
  }
  return true;
}

bool tGlobaleMBDaten::GeschossAnzeigeAusSpeicher(tSpeicherCursor& c, int32_t anzahl) {
  std::vector<int32_t> werte;
  if (!globalembdaten_intern::WerteLesen(c, anzahl, werte)) return false;
  for (size_t i = 0; i < werte.size() && static_cast<int32_t>(i) < Count; ++i)
    Eintrag(static_cast<int32_t>(i))->Geschossanzeige = globalembdaten_intern::Modus(werte[i] & 0xFF);
  NeueSichtbarkeit();
  return true;
}

bool tGlobaleMBDaten::SelektierteWEsAusSpeicher(tSpeicherCursor& c, int32_t anzahl) {
  std::vector<int32_t> indizes;
  if (!globalembdaten_intern::WerteLesen(c, anzahl, indizes)) return false;
  const std::vector<void*> alle = WohneinheitenDerSicht();
  for (int32_t i : indizes)
    if (i >= 0 && static_cast<size_t>(i) < alle.size()) selektierteWEs.Insert(alle[static_cast<size_t>(i)]);
  return true;
}

bool tGlobaleMBDaten::dlgAngezeigteGeschosse(TWindowsObject* parent) {
  tkvEinGeschoss* g = Sicht.aktG;
  tGebaeudeEintrag* e = g ? Eintrag(Gebaeudeindex(g->dasGebaeude)) : nullptr;
  if (!e || !e->dieSelektiertenGs) return false;
  if (!AngezeigteGeschosseDialogAusfuehren(parent, g, e->Geschossanzeige, *e->dieSelektiertenGs)) return false;
  WechsleGeschoss(g);
  return true;
}

bool tGlobaleMBDaten::dlgAngezeigteGebaeude(TWindowsObject* parent) {
  tkvEineVariante* variante = AlleVarianten().Aktuelle;
  if (!variante) {
    uint8_t modus = Sicht.Gebaeudeanzeige;
    if (!AngezeigteGebaeudeDialogAusfuehren(parent, modus, selektierteGBs)) return false;
    SetzeGebaeudeanzeige(modus);
    return true;
  }
  // A design variant keeps its own choice of buildings.
  tGWGRListe gewaehlt;
  for (tovpGebaeude* b : variante->SelektierteGBs) gewaehlt.Insert(b);
  uint8_t modus = variante->GebaeudeAnzeige;
  if (!AngezeigteGebaeudeDialogAusfuehren(parent, modus, gewaehlt)) return false;
  variante->SelektierteGBs.clear();
  for (tovpGebaeude* b : AlleGebaeudeListe())
    if (gewaehlt.IndexOf(b) >= 0) variante->SelektierteGBs.push_back(b);
  variante->GebaeudeAnzeige = modus;
  NeueSichtbarkeit();
  return true;
}

bool tGlobaleMBDaten::dlgAngezeigteWohnEinheiten(TWindowsObject* parent) {
  uint8_t modus = Sicht.WEanzeige;
  if (!AngezeigteWohnEinheitenDialogAusfuehren(parent, modus, selektierteWEs)) return false;
  SetzeWEanzeige(modus);
  return true;
}
