// The mode bar's drop-down lists of storeys, buildings and design variants, the visibility
// buttons beside them and the storey entries of the menus. The lists show what the current
// manager's view shows; choosing in them makes the view show another storey, building or variant.
#include <windows.h>

#include <algorithm>
#include <string>

#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "Hauptfenster.h"
#include "MBManager.h"
#include "Numerierobjekt.h"
#include "Planzeichnen.h"
#include "Projekt.h"
#include "Wohneinheiten.h"
#include "Symbolleiste.h"

namespace auswahllisten_intern {

// The list's window when its button is shown and has one.
HWND ListenFenster(tKnopf* knopf) {
  auto* k = dynamic_cast<tKnopfMitFenster*>(knopf);
  if (!k || !k->istSichtbar()) return nullptr;
  return k->dasSichereFenster();
}

tkvEinGeschoss* AktuellesGeschoss(tMBManager* m) {
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  return d ? d->Sicht.aktG : nullptr;
}

tovpGebaeude* AktuellesGebaeude(tMBManager* m) {
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  return d ? d->Sicht.aktGB : nullptr;
}

// The building the lists work on: the current variant's active one, else the view's.
tovpGebaeude* ListenGebaeude(tMBManager* m) {
  const tkvEineVariante* v = AlleVarianten().Aktuelle;
  return v && v->aktGB ? v->aktGB : AktuellesGebaeude(m);
}

void Menuepunkt(HMENU menu, UINT id, bool an) { EnableMenuItem(menu, id, MF_BYCOMMAND | (an ? MF_ENABLED : MF_GRAYED)); }

}  // namespace auswahllisten_intern

namespace al = auswahllisten_intern;

// What every refill does after filling: the list shows, its drop-down is wide enough and the
// insertion tools follow the floor-slab test of the current storey.
static void NachDemFuellen(tKVPBasisFenster& f, tKnopf* knopf, HWND liste, tMBManager* m) {
  knopf->SichtbarMachen(true);
  InvalidateRect(liste, nullptr, TRUE);
  tkvEinGeschoss* g = al::AktuellesGeschoss(m);
  f.SetDroppedWidth(knopf, g);
  if (f.Fenstermodus() == 0) f.EinfuegeModusAnschalten(!(g && g->istBodenplatte()));
}

void tKVPBasisFenster::AktuelleGeschosseCB_aktualisieren() {
  HWND liste = al::ListenFenster(dieAktuellesGeschossCB);
  tMBManager* m = liste ? AktuellerMBManager(true) : nullptr;
  if (!m) return;
  tovpGebaeude* b = al::ListenGebaeude(m);
  if (!b) return;
  tGWGRListe markiert(1);
  markiert.Insert(al::AktuellesGeschoss(m));
  b->FuelleGeschossliste(1, liste, &markiert, false);
  NachDemFuellen(*this, dieAktuellesGeschossCB, liste, m);
}

void tKVPBasisFenster::AktuelleGebaeudeCB_aktualisieren() {
  HWND liste = al::ListenFenster(dieAktuellesGebaeudeCB);
  tMBManager* m = liste ? AktuellerMBManager(true) : nullptr;
  if (!m) return;
  tGWGRListe markiert(1);
  markiert.Insert(al::ListenGebaeude(m));
  tovpAlleGebaeude::FuelleGebaeudeliste(true, liste, &markiert, false);
  NachDemFuellen(*this, dieAktuellesGebaeudeCB, liste, m);
}

void tKVPBasisFenster::AktuelleVarianteCB_aktualisieren() {
  auto* knopf = dynamic_cast<tKnopfMitFenster*>(dieAktuelleVarianteCB);
  tMBManager* m = knopf ? AktuellerMBManager(true) : nullptr;
  if (!m) return;
  tkvEineVariante* v = AlleVarianten().Aktuelle;
  if (!v) {
    // Without a current variant the list has nothing to offer.
    if (knopf->istSichtbar()) {
      knopf->SichtbarMachen(false);
      if (dieMLeiste) {
        dieMLeiste->LeisteNeuAufteilen();
        dieMLeiste->Invalidieren();
      }
    }
    return;
  }
  HWND liste = knopf->dasSichereFenster();
  if (!liste) return;
  FuelleVariantenliste(true, liste, false, {v});
  NachDemFuellen(*this, knopf, liste, m);
}

void tKVPBasisFenster::SetDroppedWidth(tKnopf* knopf, tkvEinGeschoss*) {
  auto* k = dynamic_cast<tKnopfMitFenster*>(knopf);
  HWND liste = k ? k->dasSichereFenster() : nullptr;
  if (!liste) return;
  // Never narrower than the storey list, and wide enough for the longest entry in the list's font.
  int breite = dieAktuellesGeschossCB ? dieAktuellesGeschossCB->Breite() : k->Breite();
  HDC dc = GetDC(liste);
  HGDIOBJ alt = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(liste, WM_GETFONT, 0, 0)));
  const LRESULT n = SendMessageA(liste, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    const LRESULT laenge = SendMessageA(liste, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (laenge <= 0) continue;
    std::string text(static_cast<size_t>(laenge) + 1, '\0');
    SendMessageA(liste, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    SIZE s{};
    if (GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(laenge), &s)) breite = std::max<int>(breite, s.cx + 8);
  }
  SelectObject(dc, alt);
  ReleaseDC(liste, dc);
  SendMessageA(liste, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(breite), 0);
}

void tKVPBasisFenster::AktuelleGeschosseCB_SelChange() {
  HWND liste = al::ListenFenster(dieAktuellesGeschossCB);
  tMBManager* m = liste ? AktuellerMBManager(true) : nullptr;
  tovpGebaeude* b = al::AktuellesGebaeude(m);
  if (!b) return;
  tGWGRListe markiert(20);
  b->HoleMarkierteGeschosse(&markiert, 1, false, liste);
  if (markiert.Count > 0) m->AnzeigeAktuellesGeschoss(static_cast<tkvEinGeschoss*>(markiert.At(0)), true, false);
  SichtbarkeitsKnoepfeAktualisieren();
  tkvEinGeschoss* g = al::AktuellesGeschoss(m);
  if (Fenstermodus() == 0) EinfuegeModusAnschalten(!(g && g->istBodenplatte()));
}

void tKVPBasisFenster::AktuelleGebaeudeCB_SelChange() {
  HWND liste = al::ListenFenster(dieAktuellesGebaeudeCB);
  tMBManager* m = liste ? AktuellerMBManager(true) : nullptr;
  if (!m) return;
  tGWGRListe markiert(20);
  tovpAlleGebaeude::HoleMarkierteGebaeude(&markiert, true, false, liste);
  if (markiert.Count == 0) return;
  auto* b = static_cast<tovpGebaeude*>(markiert.At(0));
  if (tkvEineVariante* v = AlleVarianten().Aktuelle) v->aktGB = b;
  m->AnzeigeAktuellesGebaeude(b, true);
  SichtbarkeitsKnoepfeAktualisieren();
  AktuelleGeschosseCB_aktualisieren();
  tkvEinGeschoss* g = al::AktuellesGeschoss(m);
  if (Fenstermodus() == 0) EinfuegeModusAnschalten(!(g && g->istBodenplatte()));
}

void tKVPBasisFenster::AktuelleVarianteCB_SelChange() {
  auto* k = dynamic_cast<tKnopfMitFenster*>(dieAktuelleVarianteCB);
  HWND liste = k ? k->dasSichereFenster() : nullptr;
  if (!liste) return;
  VarianteAuswaehlen(static_cast<int32_t>(SendMessageA(liste, CB_GETCURSEL, 0, 0)), false);
}

void tKVPBasisFenster::VarianteAuswaehlen(int32_t index, bool variantenlisteAuffrischen) {
  tMBManager* m = AktuellerMBManager(true);
  tVariantenStand& varianten = AlleVarianten();
  if (!m || index < 0 || index >= static_cast<int32_t>(varianten.Liste.size())) return;
  // Mode 0 shows only the chosen variant, mode 1 every variant; others leave them as they are.
  if (varianten.Anzeigeart == 0 || varianten.Anzeigeart == 1)
    for (auto& v : varianten.Liste) v->IstSichtbar = varianten.Anzeigeart == 1;
  tkvEineVariante* v = varianten.Liste[static_cast<size_t>(index)].get();
  varianten.Aktuelle = v;
  v->IstSichtbar = true;
  if (v->aktGB) m->AnzeigeAktuellesGebaeude(v->aktGB, true);
  AktuelleGeschosseCB_aktualisieren();
  AktuelleGebaeudeCB_aktualisieren();
  if (variantenlisteAuffrischen) AktuelleVarianteCB_aktualisieren();
  if (Fenstermodus() == 0) EinfuegeModusAnschalten(v->Bauteiltyp != 2);
}

void tKVPBasisFenster::SichtbarkeitsKnoepfeAktualisieren() {
  tMBManager* m = AktuellerMBManager(true);
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  if (!d || !dieMLeiste) return;
  // Mode 0 only the current one, 1 all, 2 the current and the chosen ones.
  static const uint16_t kGeschosse[3] = {4161, 4160, 4162};
  static const uint16_t kGebaeude[3] = {4164, 4163, 4165};
  auto zeigen = [&](const uint16_t (&knoepfe)[3], uint8_t modus) {
    if (modus > 2) return;
    for (int i = 0; i < 3; ++i) dieMLeiste->KnopfZustandZeigen(knoepfe[i], i == modus);
  };
  zeigen(kGeschosse, d->Sicht.Geschossanzeige);
  zeigen(kGebaeude, d->Sicht.Gebaeudeanzeige);
}

void tKVPBasisFenster::GeschossMenuesAktualisieren() {
  HMENU menu = GetAktMenu();
  tMBManager* m = AktuellerMBManager(true);
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  tovpGebaeude* b = d ? d->Sicht.aktGB : nullptr;
  tkvEinGeschoss* g = d ? d->Sicht.aktG : nullptr;
  if (!menu || !b) return;
  const bool mehrereGebaeude = GebaeudeAnzahl() > 1;
  al::Menuepunkt(menu, 2209, b->Count() > 1);
  al::Menuepunkt(menu, 2213, b->Count() > 1 || mehrereGebaeude);
  al::Menuepunkt(menu, 2224, mehrereGebaeude);
  al::Menuepunkt(menu, 2228, mehrereGebaeude);
  al::Menuepunkt(menu, 2264, true);
  // The project's empty flat stands for "no flat": it cannot be deleted.
  al::Menuepunkt(menu, 2267, d->Sicht.aktWE && d->Sicht.aktWE != AlleWohneinheiten().LeereWohnEinheit);
  al::Menuepunkt(menu, 2215, g && !g->istBodenplatte() && g->dieGeschossart != 0);
}
