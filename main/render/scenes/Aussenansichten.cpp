// The cache of exterior views.
#include "Aussenansichten.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "GanzeWelt.h"
#include "Geschoss.h"
#include "MBManager.h"
#include "Numerierobjekt.h"
#include "OvVisu.h"
#include "RayLight.h"
#include "Renderdurchgang.h"
#include "Renderhilfen.h"
#include "Weltbetrachter.h"
#include "kvroombuild.h"

namespace aussenansichten_intern {

tkvAlleAussenAnsichten* gAlle = nullptr;
// The shared empty room: made once, on first need; gLeererRaumVersucht keeps a refused one from
// being asked for again on every build.
kviobjtyp* gLeererRaum = nullptr;
bool gLeererRaumVersucht = false;

// An owned copy of a list of the info (nil stays nil).
tGWGRListe* ListeKopieren(const tGWGRListe* quelle) {
  if (!quelle) return nullptr;
  auto* kopie = new tGWGRListe(quelle->Count > 0 ? quelle->Count : 1);
  for (int32_t i = 0; i < quelle->Count; ++i) kopie->AtInsert(kopie->Count, quelle->At(i));
  return kopie;
}

// A storey's change count: its 3D instances are rebuilt (and the old ones freed) when it moves.
int32_t Geschossstand(const tkvEinGeschoss* g) { return g ? g->AnzahlNeuaufbauten + g->AnzahlAenderungen : 0; }

void GeschossGehtWeg(const tkvEinGeschoss* geschoss) { AussenAnsichtenGeschossNiederreissen(geschoss); }

// Shaded modes are drawn room by room; outlines, hidden lines and the rest need the whole scene in
// one pass (the engine collects their edges over it).
bool RaumweiseZeichenbar(uint32_t modus) { return (modus & ~static_cast<uint32_t>(KV_DRAW_GHOST)) <= KV_DRAW_SMOOTH; }

// Whether a view of the program shows what the info shows (its kind not compared).
bool SichtBenutzt(const VisInfo& sicht) {
  talleWeltbetrachter& alle = alleWeltbetrachter();
  for (int32_t i = 0; i < alle.Count; ++i) {
    auto* m = dynamic_cast<tMBManager*>(alle.BetrachterNr(i));
    tGlobaleMBDaten* daten = m ? m->GlobaleDaten() : nullptr;
    if (daten && VisInfoGleich(daten->Sicht, sicht)) return true;
  }
  return false;
}

// A room or object with a material the engine blends (an alpha other than 0).
bool Durchsichtig(kviobjtyp* instanz) {
  matTyp m;
  for (uint32_t i = 0; instanz && kvGetIObjMaterialByIndex(instanz, i, &m); ++i)
    if (m.alpha != 0.0f) return true;
  return false;
}

void LeerenRaumFreigeben() {
  if (gLeererRaum) kvDelRoom(&gLeererRaum);
  gLeererRaum = nullptr;
  gLeererRaumVersucht = false;
}

}  // namespace aussenansichten_intern

kviobjtyp* LeererRaum() {
  namespace aa = aussenansichten_intern;
  if (aa::gLeererRaum || aa::gLeererRaumVersucht) return aa::gLeererRaum;
  aa::gLeererRaumVersucht = true;
  kviobjtyp* raum = nullptr;
  if (kvBeginRoom(-4, 0, 0, 0, nullptr, nullptr) && kvEndRoom(0, nullptr, &raum) && raum) aa::gLeererRaum = raum;
  else VisuFehlerVerwerfen();
  return aa::gLeererRaum;
}

tovpAussenAnsicht::tovpAussenAnsicht(const VisInfo& sicht) : sicht_(sicht) {
  namespace aa = aussenansichten_intern;
  sicht_.Geschosse = aa::ListeKopieren(sicht.Geschosse);
  sicht_.Gebaeude = aa::ListeKopieren(sicht.Gebaeude);
  sicht_.WEs = aa::ListeKopieren(sicht.WEs);
  sicht_.Raeume = aa::ListeKopieren(sicht.Raeume);
}

tovpAussenAnsicht::~tovpAussenAnsicht() {
  NiederReissen();
  for (tGWGRListe* l : {sicht_.Geschosse, sicht_.Gebaeude, sicht_.WEs, sicht_.Raeume}) {
    if (l) l->DeleteAll();
    delete l;
  }
}

bool tovpAussenAnsicht::ZeigtGeschoss(const tkvEinGeschoss* geschoss) const {
  if (!geschoss || !sicht_.Geschosse) return false;
  for (int32_t i = 0; i < sicht_.Geschosse->Count; ++i)
    if (sicht_.Geschosse->At(i) == geschoss) return true;
  return false;
}

std::vector<kviobjtyp*> tovpAussenAnsicht::InstanzenDerGeschosse() const {
  std::vector<kviobjtyp*> instanzen;
  if (sicht_.Geschosse)
    for (int32_t i = 0; i < sicht_.Geschosse->Count; ++i) {
      auto* g = static_cast<tkvEinGeschoss*>(sicht_.Geschosse->At(i));
      if (g && g->dieMauerliste) g->dieMauerliste->Instanzen3D(instanzen);
    }
  return instanzen;
}

void tovpAussenAnsicht::Hochziehen(int32_t displaymodus) {
  tSzenensatz& s = Satz(displaymodus);
  if (s.Gebaut) return;
  SatzFreigeben(s);
  // The storeys raise their rooms when asked first after a change: the counts are read after.
  s.Instanzen = InstanzenDerGeschosse();
  if (sicht_.Geschosse)
    for (int32_t i = 0; i < sicht_.Geschosse->Count; ++i)
      s.Geschossstaende.push_back(aussenansichten_intern::Geschossstand(static_cast<tkvEinGeschoss*>(sicht_.Geschosse->At(i))));
  std::vector<kviobjtyp*> raeume = s.Instanzen;
  if (kviobjtyp* leer = LeererRaum()) raeume.push_back(leer);
  if (raeume.empty() || !kvMakeRoomList(static_cast<uint32_t>(raeume.size()), raeume.data(), &s.Raumliste))
    s.Raumliste = nullptr;
  VisuFehlerVerwerfen();
  s.Gebaut = true;  // built in every case: a failed build is not retried until torn down
}

void tovpAussenAnsicht::VeralteteSzeneNiederreissen() {
  bool veraltet = false;
  std::vector<kviobjtyp*> jetzt;
  bool jetztGeholt = false;
  for (const tSzenensatz& s : saetze_) {
    if (!s.Gebaut || veraltet) continue;
    for (int32_t i = 0; sicht_.Geschosse && i < sicht_.Geschosse->Count && i < static_cast<int32_t>(s.Geschossstaende.size()); ++i)
      if (aussenansichten_intern::Geschossstand(static_cast<tkvEinGeschoss*>(sicht_.Geschosse->At(i))) != s.Geschossstaende[i])
        veraltet = true;
    if (veraltet) break;
    // Openings and elements bring their instances along without a storey change: a scene that no
    // longer holds what the storeys give would draw freed ones or miss new ones. Only the
    // addresses are compared, never followed.
    if (!jetztGeholt) jetzt = InstanzenDerGeschosse(), jetztGeholt = true;
    if (jetzt != s.Instanzen) veraltet = true;
  }
  if (veraltet) NiederReissen();
}

kviobjtyp** tovpAussenAnsicht::SicheresROOMLHandle(int32_t displaymodus) {
  VeralteteSzeneNiederreissen();
  Hochziehen(displaymodus);
  return Satz(displaymodus).Raumliste;
}

void tovpAussenAnsicht::SatzFreigeben(tSzenensatz& s) {
  if (s.Raumliste) kvDelRoomList(&s.Raumliste);
  s.Raumliste = nullptr;
  s.Instanzen.clear();
  s.Geschossstaende.clear();
  s.Gebaut = false;
}

void tovpAussenAnsicht::NiederReissen() {
  for (tSzenensatz& s : saetze_) SatzFreigeben(s);
}

bool tovpAussenAnsicht::RaeumeEinzelnZeichnen(kvdrawtyp* ziel, const tSzenensatz& s, tRectShape* form) {
  tRechteck gesamt;
  bool ok = true;
  // Panes are blended over what lies behind them: everything opaque is drawn first.
  std::vector<kviobjtyp*> reihe = s.Instanzen;
  std::stable_partition(reihe.begin(), reihe.end(), [](kviobjtyp* r) { return !aussenansichten_intern::Durchsichtig(r); });
  for (kviobjtyp* raum : reihe) {
    kvdrawtyp auftrag = *ziel;
    auftrag.iobj = raum;
    auftrag.rect = {0, 0, 0, 0};
    if (!RaumZeichnen(&auftrag, nullptr)) {
      ok = false;
      continue;
    }
    if (form) form->AddRect(auftrag.rect);
    RechteckErweitern(gesamt, Rechteck(auftrag.rect.x, auftrag.rect.y, auftrag.rect.w, auftrag.rect.h));
  }
  VisuFehlerVerwerfen();
  ziel->rect = {gesamt.Links, gesamt.Oben, gesamt.Breite, gesamt.Hoehe};
  return ok;
}

bool tovpAussenAnsicht::DrawIt(kvdrawtyp* ziel, tRectShape* form) {
  if (!ziel) return false;
  const uint32_t modus = ziel->mode;
  const int32_t satz = static_cast<int32_t>(modus) < 0 ? -static_cast<int32_t>(modus) : static_cast<int32_t>(modus);
  kviobjtyp** liste = SicheresROOMLHandle(satz);
  if (!liste || !liste[0]) return false;
  if (SatzIndex(satz) == 1 && aussenansichten_intern::RaumweiseZeichenbar(modus))
    return RaeumeEinzelnZeichnen(ziel, Satz(satz), form);
  kvdrawtyp block = *ziel;
  block.iobj = nullptr;  // no start room: every room of the list is drawn
  block.rect = {0, 0, 0, 0};
  const bool ok = SzeneZeichnen(&block, liste, nullptr, false, nullptr);
  ziel->rect = block.rect;
  if (form) form->AddRect(block.rect);
  return ok;
}

tovpAussenAnsicht* tkvAlleAussenAnsichten::HoleAnsicht(const VisInfo& sicht) {
  for (int32_t i = 0; i < Count; ++i) {
    auto* a = static_cast<tovpAussenAnsicht*>(At(i));
    if (VisInfoGleich(a->Sicht(), sicht)) return a;
  }
  auto* neu = new (std::nothrow) tovpAussenAnsicht(sicht);
  if (neu) AtInsert(Count, neu);
  return neu;
}

void tkvAlleAussenAnsichten::GeschossNiederreissen(const tkvEinGeschoss* geschoss) {
  for (int32_t i = 0; i < Count; ++i) {
    auto* a = static_cast<tovpAussenAnsicht*>(At(i));
    if (a->ZeigtGeschoss(geschoss)) a->NiederReissen();
  }
}

void tkvAlleAussenAnsichten::SichtbarkeitUeberpruefen(const VisInfo& sicht) {
  if (aussenansichten_intern::SichtBenutzt(sicht)) return;
  for (int32_t i = 0; i < Count; ++i)
    if (VisInfoGleich(static_cast<tovpAussenAnsicht*>(At(i))->Sicht(), sicht)) {
      AtFree(i);
      return;
    }
}

void tkvAlleAussenAnsichten::HandlesLoeschen() {
  for (int32_t i = 0; i < Count; ++i) static_cast<tovpAussenAnsicht*>(At(i))->NiederReissen();
}

void AussenAnsichtenStarten() {
  if (!aussenansichten_intern::gAlle) aussenansichten_intern::gAlle = new (std::nothrow) tkvAlleAussenAnsichten();
  GeschossAbbauMeldungSetzen(&aussenansichten_intern::GeschossGehtWeg);
  Sichtbarkeitsmeldungen().AussenAnsichten = [](const VisInfo& vorher) { AussenAnsichtenSichtbarkeitPruefen(vorher); };
}

void AussenAnsichtenBeenden() {
  GeschossAbbauMeldungSetzen(nullptr);
  Sichtbarkeitsmeldungen().AussenAnsichten = nullptr;
  delete aussenansichten_intern::gAlle;
  aussenansichten_intern::gAlle = nullptr;
  aussenansichten_intern::LeerenRaumFreigeben();
}

tkvAlleAussenAnsichten* AlleAussenAnsichten() { return aussenansichten_intern::gAlle; }

tovpAussenAnsicht* AussenAnsichtHolen(const VisInfo& sicht) {
  return aussenansichten_intern::gAlle ? aussenansichten_intern::gAlle->HoleAnsicht(sicht) : nullptr;
}

bool AussenAnsichtZeichnen(const VisInfo& sicht, kvdrawtyp* ziel, tRectShape* form) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(sicht);
  try {
    return a && a->DrawIt(ziel, form);
  } catch (...) {
    return false;  // a failed drawing counts as not drawn
  }
}

kviobjtyp** AussenAnsichtRaumliste(const VisInfo& sicht, int32_t displaymodus) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(sicht);
  return a ? a->SicheresROOMLHandle(displaymodus) : nullptr;
}

void AussenAnsichtenGeschossNiederreissen(const tkvEinGeschoss* geschoss) {
  if (aussenansichten_intern::gAlle) aussenansichten_intern::gAlle->GeschossNiederreissen(geschoss);
}

void AussenAnsichtenSichtbarkeitPruefen(const VisInfo& sicht) {
  if (aussenansichten_intern::gAlle) aussenansichten_intern::gAlle->SichtbarkeitUeberpruefen(sicht);
  RayLightViewsPruefen(false);
}

void AussenAnsichtenLeeren() {
  if (aussenansichten_intern::gAlle) aussenansichten_intern::gAlle->FreeAll();
}
