// The cache of exterior views.
#include "Aussenansichten.h"

#include <new>

#include "Geschoss.h"
#include "Numerierobjekt.h"
#include "Renderdurchgang.h"

namespace aussenansichten_intern {

tkvAlleAussenAnsichten* gAlle = nullptr;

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

}  // namespace aussenansichten_intern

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

void tovpAussenAnsicht::Hochziehen(int32_t displaymodus) {
  tSzenensatz& s = Satz(displaymodus);
  if (s.Gebaut) return;
  s.Drawliste.clear();
  s.Geschossstaende.clear();
  if (sicht_.Geschosse)
    for (int32_t i = 0; i < sicht_.Geschosse->Count; ++i) {
      auto* g = static_cast<tkvEinGeschoss*>(sicht_.Geschosse->At(i));
      if (g && g->dieMauerliste) g->dieMauerliste->Instanzen3D(s.Drawliste);
      s.Geschossstaende.push_back(aussenansichten_intern::Geschossstand(g));
    }
  s.Drawliste.push_back(nullptr);
  s.Gebaut = true;  // built in every case: a failed build is not retried until torn down
}

void tovpAussenAnsicht::VeralteteSzeneNiederreissen() {
  for (const tSzenensatz& s : saetze_) {
    if (!s.Gebaut || !sicht_.Geschosse) continue;
    for (int32_t i = 0; i < sicht_.Geschosse->Count && i < static_cast<int32_t>(s.Geschossstaende.size()); ++i)
      if (aussenansichten_intern::Geschossstand(static_cast<tkvEinGeschoss*>(sicht_.Geschosse->At(i))) !=
          s.Geschossstaende[i]) {
        NiederReissen();
        return;
      }
  }
}

kviobjtyp** tovpAussenAnsicht::SicheresROOMLHandle(int32_t displaymodus) {
  VeralteteSzeneNiederreissen();
  Hochziehen(displaymodus);
  return Satz(displaymodus).Drawliste.data();
}

void tovpAussenAnsicht::NiederReissen() {
  for (tSzenensatz& s : saetze_) {
    s.Drawliste.clear();
    s.Geschossstaende.clear();
    s.Gebaut = false;
  }
}

bool tovpAussenAnsicht::DrawIt(kvdrawtyp* ziel, tRectShape* form) {
  if (!ziel) return false;
  const int32_t modus = static_cast<int32_t>(ziel->mode);
  kviobjtyp** liste = SicheresROOMLHandle(modus < 0 ? -modus : modus);
  if (!liste || !liste[0]) return false;
  return IObjListeZeichnen(ziel, liste, form);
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

void tkvAlleAussenAnsichten::SichtbarkeitUeberpruefen(const VisInfo& sicht, bool nochBenutzt) {
  if (nochBenutzt) return;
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
}

void AussenAnsichtenBeenden() {
  GeschossAbbauMeldungSetzen(nullptr);
  delete aussenansichten_intern::gAlle;
  aussenansichten_intern::gAlle = nullptr;
}

tkvAlleAussenAnsichten* AlleAussenAnsichten() { return aussenansichten_intern::gAlle; }

tovpAussenAnsicht* AussenAnsichtHolen(const VisInfo& sicht) {
  return aussenansichten_intern::gAlle ? aussenansichten_intern::gAlle->HoleAnsicht(sicht) : nullptr;
}

bool AussenAnsichtZeichnen(const VisInfo& sicht, kvdrawtyp* ziel, tRectShape* form) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(sicht);
  return a && a->DrawIt(ziel, form);
}

void AussenAnsichtenGeschossNiederreissen(const tkvEinGeschoss* geschoss) {
  if (aussenansichten_intern::gAlle) aussenansichten_intern::gAlle->GeschossNiederreissen(geschoss);
}

void AussenAnsichtenLeeren() {
  if (aussenansichten_intern::gAlle) aussenansichten_intern::gAlle->FreeAll();
}
