// Storey, building and variant lists of dialogs and of the mode bar. They sit with the design
// variants because a current variant decides which buildings and storeys are offered.
#include <windows.h>

#include "Auswahlliste.h"
#include "Geschoss.h"
#include "Numerierobjekt.h"
#include "Planzeichnen.h"
#include "Projekt.h"

namespace {

// While a variant is current, only its buildings take part.
bool ImAktuellenEntwurf(const tovpGebaeude& b) {
  const tkvEineVariante* v = AlleVarianten().Aktuelle;
  return !v || b.meineVariante == v;
}

std::string Text(const char* s) { return s ? s : ""; }

std::vector<auswahlliste::tEintrag> Geschosseintraege(tovpGebaeude& b, bool vonOben) {
  std::vector<auswahlliste::tEintrag> r;
  if (!ImAktuellenEntwurf(b)) return r;
  for (int32_t k = 0; k < b.Count(); ++k) {
    tkvEinGeschoss* g = b.Geschoss(vonOben ? b.Count() - 1 - k : k);
    if (g) r.push_back({Text(g->dieBezeichnung), g});
  }
  return r;
}

}  // namespace

void tovpGebaeude::FuelleGeschossliste(int32_t art, void* steuerelement, tGWGRListe* filter, bool mehrfach) {
  const bool einziges = Count() == 1;
  const int i = auswahlliste::Fuellen(static_cast<HWND>(steuerelement), art == 1, mehrfach, Geschosseintraege(*this, true),
                                      [&](void* g) { return einziges || (filter && filter->Enthaelt(g)); });
  if (i >= 0) derListenGeschossIndex = i;
}

void tovpGebaeude::FuelleGeschosslisteEx(int32_t art, void* steuerelement, tGWGRListe* filter, bool mehrfach) {
  const bool einziges = Count() == 1;
  auswahlliste::Fuellen(static_cast<HWND>(steuerelement), art == 1, mehrfach, Geschosseintraege(*this, false),
                        [&](void* g) { return einziges || (filter && filter->Enthaelt(g)); });
}

void tovpGebaeude::HoleMarkierteGeschosse(tGWGRListe* ziel, int32_t art, bool mehrfach, void* steuerelement) {
  if (!ziel) return;
  ziel->DeleteAll();
  // The list runs from the highest storey down.
  for (int k : auswahlliste::Gewaehlte(static_cast<HWND>(steuerelement), art == 1, mehrfach)) {
    if (k < 0 || k >= Count()) continue;
    ziel->Insert(Geschoss(Count() - 1 - k));
    derListenGeschossIndex = Count() - 1 - k;
  }
}

void tovpAlleGebaeude::FuelleGebaeudeliste(bool istCombo, void* steuerelement, tGWGRListe* auswahl, bool mehrfach) {
  std::vector<auswahlliste::tEintrag> eintraege;
  for (tovpGebaeude* b : AlleGebaeudeListe())
    if (b && ImAktuellenEntwurf(*b)) eintraege.push_back({Text(b->derName), b});
  auswahlliste::Fuellen(static_cast<HWND>(steuerelement), istCombo, mehrfach, eintraege,
                        [auswahl](void* b) { return auswahl && auswahl->Enthaelt(b); });
}

void tovpAlleGebaeude::HoleMarkierteGebaeude(tGWGRListe* ziel, bool istCombo, bool mehrfach, void* steuerelement) {
  if (!ziel) return;
  ziel->DeleteAll();
  HWND h = static_cast<HWND>(steuerelement);
  for (int k : auswahlliste::Gewaehlte(h, istCombo, mehrfach))
    if (void* b = auswahlliste::DatenVon(h, istCombo, k)) ziel->Insert(b);
}

void FuelleVariantenliste(bool istCombo, void* steuerelement, bool mehrfach, const std::vector<tkvEineVariante*>& auswahl) {
  std::vector<auswahlliste::tEintrag> eintraege;
  for (const auto& v : AlleVarianten().Liste) eintraege.push_back({Text(v->Variantenname), v.get()});
  auswahlliste::Fuellen(static_cast<HWND>(steuerelement), istCombo, mehrfach, eintraege, [&](void* v) {
    for (tkvEineVariante* a : auswahl)
      if (a == v) return true;
    return false;
  });
}

std::vector<tkvEineVariante*> HoleMarkierteVarianten(bool istCombo, void* steuerelement, bool mehrfach) {
  std::vector<tkvEineVariante*> r;
  HWND h = static_cast<HWND>(steuerelement);
  for (int k : auswahlliste::Gewaehlte(h, istCombo, mehrfach))
    if (void* v = auswahlliste::DatenVon(h, istCombo, k)) r.push_back(static_cast<tkvEineVariante*>(v));
  return r;
}
