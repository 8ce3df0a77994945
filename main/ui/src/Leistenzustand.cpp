// The bars and menus follow the program state: whether a project is open, the working mode and
// the window mode it gives, whether the plan is empty and the selection. Each operation
// recomputes one area from that state and is called by the events that can change it.
#include "Geschoss.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "GlobaleMBDaten.h"
#include "Kurzinfo.h"
#include "MBManager.h"
#include "Menuelisten.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "Undo.h"
#include "Werkzeug.h"
#include "Wohneinheiten.h"
#include "Windowshilfen.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace leistenzustand_intern {

constexpr uint16_t kWerkzeuggruppe = 2049;
constexpr uint16_t kGrundrissassistent = 1873;
constexpr uint16_t kProjektassistent = 1872;
constexpr uint16_t kNeu = 1793, kOeffnen = 1794;
constexpr uint16_t kWerkzeugEigenschaften = 35;

// The construction tools a room planner keeps: selection, walls, texts, dimensions, the
// prefabricated rooms and the room book.
bool InRaumplanung(uint16_t id) {
  return id == 0 || id == 2 || id == 10 || id == 11 || id == 34 || id == 74 || (id >= 87 && id <= 95);
}
bool FertigRaumknopf(uint16_t id) { return id == 34 || (id >= 87 && id <= 95); }

// Every radio button of the tool group, in bar order.
template <typename F>
void FuerJedesWerkzeug(tSymbolleiste* leiste, F&& tun) {
  if (!leiste) return;
  for (tKnopf* k : leiste->dieKnoepfe)
    if (auto* r = dynamic_cast<tRadioknopf*>(k); r && r->hatMeldung(kWerkzeuggruppe)) tun(r);
}

void WerkzeugAktivieren(tSymbolleiste* leiste, uint16_t id, bool an) {
  if (tRadioknopf* r = leiste ? leiste->RadioKnopfmitID(kWerkzeuggruppe, id) : nullptr) r->Aktivieren(an);
}

void Menuepunkt(HMENU m, UINT id, bool an) { EnableMenuItem(m, id, MF_BYCOMMAND | (an ? MF_ENABLED : MF_GRAYED)); }
void Haken(HMENU m, UINT id, bool an) { CheckMenuItem(m, id, MF_BYCOMMAND | (an ? MF_CHECKED : MF_UNCHECKED)); }

// A printer is installed when the profile's devices section names one.
bool DruckerDa() {
  char geraete[512] = "";
  GetProfileStringA("devices", nullptr, "", geraete, sizeof geraete);
  return std::strlen(geraete) >= 4;
}

}  // namespace leistenzustand_intern

uint8_t tKVPBasisFenster::Fenstermodus() const { return AktuellesProjekt() ? ProjektArbeitsmodus : 0; }

bool tKVPBasisFenster::EsIstNurSchnittwerkzeugZulaessig() {
  // Only the section tool applies while a view shows one current section; sections are not
  // part of the program yet, so no view shows one.
  return false;
}

bool tKVPBasisFenster::ProjektHatInhalt() {
  bool inhalt = false;
  for (int32_t i = 0; i < GebaeudeAnzahl() && !inhalt; ++i) {
    tovpGebaeude* b = GebaeudeNr(i);
    for (int32_t g = 0; b && g < b->Count() && !inhalt; ++g) {
      tkvEinGeschoss* s = b->Geschoss(g);
      inhalt = s && s->dieMauerliste && !s->dieMauerliste->IstLeer();
    }
  }
  return inhalt;
}

void tKVPBasisFenster::ParasitenanProjektstatusAnpassen() {
  namespace in = leistenzustand_intern;
  const bool P = AktuellesProjekt() != nullptr;
  const uint8_t M = Fenstermodus();
  if (P) {
    if (dieELeiste) dieELeiste->aktivieren(Arbeitsmodus == 2);
    if (dieMLeiste) dieMLeiste->alleKnoepfeAktivieren(true);
  } else {
    if (dieKLeiste) {
      dieKLeiste->alleKnoepfeAktivieren(false);
      dieKLeiste->aktivieren(M == 0);
    }
    if (dieWIELeiste) dieWIELeiste->aktivieren(M == 0);
    if (dieELeiste) dieELeiste->aktivieren(false);
    ModusleisteOhneProjekt();
  }
  if (derHilfeknopf) derHilfeknopf->Aktivieren(true);
  AMKnoepfeAktualisieren();
  MLeisteAktualisieren();
  VLeisteAktualisieren();
  KLeisteAktualisieren();
}

void tKVPBasisFenster::ModusleisteOhneProjekt() {
  namespace in = leistenzustand_intern;
  if (!dieMLeiste) return;
  // Without a project only new, open, the assistant and the help take a click.
  dieMLeiste->alleKnoepfeAktivieren(false);
  dieMLeiste->KnopfAktivieren(in::kNeu, true);
  dieMLeiste->KnopfAktivieren(in::kOeffnen, true);
  dieMLeiste->KnopfAktivieren(in::kProjektassistent, AssistentVerfuegbar());
  if (derHilfeknopf) derHilfeknopf->Aktivieren(true);
}

void tKVPBasisFenster::AMKnoepfeAktualisieren() {
  if (Janus) Janus->SetzeAuf(Fenstermodus(), true);
}

void tKVPBasisFenster::MLeisteAktualisieren() {
  namespace in = leistenzustand_intern;
  StatusKnoepfeAktualisieren();
  if (!dieMLeiste) return;
  const bool P = AktuellesProjekt() != nullptr;
  const uint8_t M = Fenstermodus();
  dieMLeiste->KnopfAktivieren(in::kGrundrissassistent, P && M == 0 && Arbeitsmodus != 1);
  dieMLeiste->KnopfAktivieren(4108, P && M == 0);
  dieMLeiste->KnopfAktivieren(3409, P && M == 0);
  dieMLeiste->KnopfAktivieren(4193, P && M == 0);
  dieMLeiste->KnopfSichtbarmachen(3549, M == 0);
  dieMLeiste->KnopfAktivieren(3549, P && M == 0);
  dieMLeiste->KnopfAktivieren(1316, P && ProjektHatInhalt());
  dieMLeiste->KnopfAktivieren(1867, P && AktuellerMBManager(true) && ProjektHatInhalt());
  dieMLeiste->KnopfSichtbarmachen(3457, Arbeitsmodus == 0);
  if (!AssistentVerfuegbar()) {
    dieMLeiste->KnopfSichtbarmachen(in::kProjektassistent, false);
    dieMLeiste->KnopfSichtbarmachen(in::kGrundrissassistent, false);
  }
  dieMLeiste->KnopfSichtbarmachen(4114, LXTRendererGefunden());
  if (auto* m = dynamic_cast<tKVPFenster_Menue*>(this)) m->UpdateUndoRedo();
  if (!P) ModusleisteOhneProjekt();
  dieMLeiste->LeisteNeuAufteilen();
  dieMLeiste->Invalidieren();
}

void tKVPBasisFenster::VLeisteAktualisieren() {
  if (dieViewleiste) dieViewleiste->aktivieren(AktuellesProjekt() && Fenstermodus() == 1);
}

void tKVPBasisFenster::KLeisteAktualisieren() {
  if (Fenstermodus() != 0 || !dieKLeiste) return;
  if (!AssistentVerfuegbar()) {
    dieKLeiste->KnopfSichtbarmachen(leistenzustand_intern::kGrundrissassistent, false);
    if (dieMLeiste) dieMLeiste->KnopfSichtbarmachen(leistenzustand_intern::kGrundrissassistent, false);
  }
  KLeisteanXArbeitsmodusAnpassen();
}

void tKVPBasisFenster::KLeisteanXArbeitsmodusAnpassen() {
  namespace in = leistenzustand_intern;
  if (!dieKLeiste) return;
  const bool raumplanung = Arbeitsmodus == 1;
  in::FuerJedesWerkzeug(dieKLeiste, [&](tRadioknopf* r) {
    r->SuperUnSichtbarMachen(raumplanung ? !in::InRaumplanung(r->RadioId) : in::FertigRaumknopf(r->RadioId));
  });
  if (tKnopf* k = dieKLeiste->KnopfmitMeldung(in::kGrundrissassistent)) k->SuperUnSichtbarMachen(Arbeitsmodus != 0);
  dieKLeiste->LeisteNeuAufteilen();
  dieKLeiste->Invalidieren();
}

void tKVPBasisFenster::ParasitenanArbeitsmodusanpassen(bool nurSchnitte) {
  const uint8_t M = Fenstermodus();
  if (dieKLeiste) dieKLeiste->aktivieren(M == 0);
  if (dieWIELeiste) dieWIELeiste->aktivieren(M == 0);
  if (dieELeiste) dieELeiste->aktivieren(AktuellesProjekt() && Arbeitsmodus == 2);
  VLeisteAktualisieren();
  WirtNeuAufteilen();
  if (M == 0) KonstruktionsmodusKnoepfe(nurSchnitte);
  SelektionGeaendert();
}

void tKVPBasisFenster::KonstruktionsmodusKnoepfe(bool nurSchnitte) {
  namespace in = leistenzustand_intern;
  if (!dieKLeiste) return;
  const bool P = AktuellesProjekt() != nullptr;
  // Without a project nothing of the bar takes a click.
  const bool frei = P && !nurSchnitte;
  static const uint16_t kImmer[] = {0, 65, 36, 1, 2, 74, 10, 84, 11};
  static const uint16_t kOhneSchnitte[] = {32, 3, 15, 17, 14, 21, 33, 9, 28, 42, 64, 59, 60, 7, 8,
                                           19, 22, 23, 24, 25, 34, 87, 88, 89, 90, 91, 92, 93, 94, 95};
  for (uint16_t id : kImmer) in::WerkzeugAktivieren(dieKLeiste, id, P);
  for (uint16_t id : kOhneSchnitte) in::WerkzeugAktivieren(dieKLeiste, id, frei);
  // Taking over properties needs an element to take them from, which the tool itself finds.
  in::WerkzeugAktivieren(dieKLeiste, in::kWerkzeugEigenschaften,
                         P && WerkzeugZustand().aktuelleWerkzeugnummer == in::kWerkzeugEigenschaften);
  dieKLeiste->KnopfAktivieren(in::kGrundrissassistent, frei);
  aufPlanungLeerReagieren(nurSchnitte);
  if (tMBManager* m = frei ? AktuellerMBManager(true) : nullptr) {
    tkvEinGeschoss* g = m->GlobaleDaten() ? m->GlobaleDaten()->Sicht.aktG : nullptr;
    EinfuegeModusAnschalten(!(g && g->istBodenplatte()));
  }
  KLeisteanXArbeitsmodusAnpassen();
}

void tKVPBasisFenster::EinfuegeModusAnschalten(bool an) {
  namespace in = leistenzustand_intern;
  if (!dieKLeiste) return;
  dieKLeiste->KnopfAktivieren(2050, true);
  for (uint16_t id : {3, 17, 28, 42, 59, 60, 21, 32, 22, 33, 41, 9}) in::WerkzeugAktivieren(dieKLeiste, id, an);
  // Openings, chimneys and columns keep waiting for the first element of an empty plan.
  for (uint16_t id : {4, 7, 8}) in::WerkzeugAktivieren(dieKLeiste, id, an && !PlanungLeer);
  const tkvEineVariante* v = AlleVarianten().Aktuelle;
  if (v && v->Bauteiltyp == 2) {
    in::WerkzeugAktivieren(dieKLeiste, 64, false);
    in::WerkzeugAktivieren(dieKLeiste, 14, false);
    in::WerkzeugAktivieren(dieKLeiste, 32, true);
  }
  for (tRadioknopf* k : {derTreppenknopf, derTerrainAssistentKnopf, derGaubenknopf, derFensterknopf,
                         derDachFensterknopf, derTuerenknopf})
    if (k && (k != derFensterknopf || !PlanungLeer)) k->Aktivieren(an);
}

void tKVPBasisFenster::aufPlanungLeerReagieren(bool nurSchnitte) {
  namespace in = leistenzustand_intern;
  const bool P = AktuellesProjekt() != nullptr;
  if (dieMLeiste) {
    dieMLeiste->KnopfAktivieren(1316, P && ProjektHatInhalt());
    dieMLeiste->KnopfAktivieren(1867, P && AktuellerMBManager(true) && ProjektHatInhalt());
  }
  if (!dieKLeiste || !P) return;
  dieKLeiste->KnopfAktivieren(2050, true);
  dieKLeiste->KnopfAktivieren(2051, !PlanungLeer);
  // Openings, chimneys and columns need walls or a slab to sit in.
  for (uint16_t id : {4, 7, 8}) in::WerkzeugAktivieren(dieKLeiste, id, !(PlanungLeer || nurSchnitte));
  for (uint16_t id : {9, 25}) in::WerkzeugAktivieren(dieKLeiste, id, !nurSchnitte);
}

void tKVPBasisFenster::WMLeerePlanung() {
  PlanungLeer = 0;
  aufPlanungLeerReagieren(EsIstNurSchnittwerkzeugZulaessig());
}

HMENU tKVPBasisFenster::GetAktMenu() {
  HMENU m = WindowHandle ? GetMenu(WindowHandle) : nullptr;
  if (m) return m;
  return AktuellesProjekt() ? Modusmenues[Fenstermodus()] : Startmenue;
}

void tKVPBasisFenster::MenueAuswechseln() {
  HMENU soll = Vollbild ? nullptr : AktuellesProjekt() ? Modusmenues[Fenstermodus()] : Startmenue;
  if (!WindowHandle || Menue == soll) return;
  Menue = soll;
  Menueeintraege = soll ? static_cast<uint16_t>(GetMenuItemCount(soll)) : 0;
  HMENU fenster = nullptr;
  const int pos = soll ? ChildMenuPos(soll) : -1;
  if (pos >= 0) fenster = GetSubMenu(soll, pos);
  if (soll && derClient && derClient->WindowHandle)
    SendMessageA(derClient->WindowHandle, WM_MDISETMENU, reinterpret_cast<WPARAM>(soll), reinterpret_cast<LPARAM>(fenster));
  else
    SetMenu(WindowHandle, soll);
  DrawMenuBar(WindowHandle);
  if (auto* m = dynamic_cast<tKVPFenster_Menue*>(this)) m->UpdateUndoRedo();
}

void tKVPBasisFenster::KMenueAnXArbeitsmodusAnpassen(HMENU menu, bool durchgang) {
  namespace in = leistenzustand_intern;
  // Each rule's value is applied only in the pass of the same value: the first pass enables,
  // the second greys, and the rules of the menu refresh lie between them.
  auto regel = [&](UINT id, bool wert) {
    if (wert == durchgang) in::Menuepunkt(menu, id, wert);
  };
  const uint8_t G = Arbeitsmodus;
  HMENU einfuegen = nullptr;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID | MIIM_SUBMENU;
    if (GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &mi) && mi.wID == 122) einfuegen = mi.hSubMenu;
  }
  for (int i = 0; einfuegen && i < GetMenuItemCount(einfuegen); ++i) {
    const UINT id = GetMenuItemID(einfuegen, i);
    if (id == static_cast<UINT>(-1) || id == 0) continue;
    if (id == 993 || (id >= 1219 && id <= 1222) || id == 1234) regel(id, G != 1);
    else if (id != 1206 && id != 1207 && id != 1210) regel(id, G == 0);
  }
  for (UINT id : {1655u, 1825u, 1829u, 1831u, 1833u, 1834u, 1836u, 1838u, 1841u, 1849u, 1915u, 3008u, 3130u, 3243u})
    regel(id, G == 0);
}

void tKVPBasisFenster::HauptmenueAuffrischen(HMENU menu) {
  namespace in = leistenzustand_intern;
  if (!menu || !AktuellesProjekt()) return;
  const uint8_t M = Fenstermodus();
  const uint8_t G = Arbeitsmodus;
  TWindowsObject* aktiv = AktivesMDIFenster();
  const bool I = !aktiv || !aktiv->WindowHandle || IsIconic(aktiv->WindowHandle);
  const bool R = in::DruckerDa();
  if (M == 0) KMenueAnXArbeitsmodusAnpassen(menu, true);
  in::Haken(menu, 1055, KurzinfoArtAn(0));
  in::Haken(menu, 988, KurzinfoArtAn(1));
  std::string name = ProjektDateiname;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  in::Menuepunkt(menu, 3265, name.size() > 5 && name.compare(name.size() - 5, 5, ".ovpu") == 0);
  in::Menuepunkt(menu, 806, R);
  in::Menuepunkt(menu, 807, R && !I);
  in::Menuepunkt(menu, 808, !I);
  const uint32_t gm = GlobalerModus;
  in::Haken(menu, 3227, gm & 0x8000);
  in::Haken(menu, 1841, gm & 0x4);
  for (UINT id : {3253u, 3254u, 3252u}) in::Menuepunkt(menu, id, false);
  if (M == 0) {
    in::Menuepunkt(menu, 1193, PlanungLeer);
    for (UINT id : {1204u, 1212u, 1195u, 1196u, 1197u, 1198u, 3117u}) in::Menuepunkt(menu, id, !PlanungLeer);
    in::Menuepunkt(menu, 1194, true);
    in::Menuepunkt(menu, 1053, true);
    static const std::pair<UINT, uint32_t> kBits[] = {{1824, 0x2},    {1825, 0x8},   {1826, 0x10},  {1827, 0x20},
                                                      {1828, 0x80},   {1832, 0x1000}, {1849, 0x80000}, {1829, 0x100},
                                                      {1830, 0x200},  {1831, 0x40},  {1838, 0x1},   {1833, 0x400},
                                                      {1834, 0x800}};
    for (const auto& [id, bit] : kBits) in::Haken(menu, id, gm & bit);
    in::Menuepunkt(menu, 3130, true);
    for (UINT id : {1633u, 1634u, 1635u, 1637u, 1638u, 1646u}) in::Menuepunkt(menu, id, false);
    const UINT format = Applikation() ? Applikation()->ElementClipboardFormat : 0;
    in::Menuepunkt(menu, 3120, format && IsClipboardFormatAvailable(format));
  } else {
    in::Haken(menu, 1824, gm & 0x2);
    in::Haken(menu, 1833, gm & 0x400);
    in::Haken(menu, 1834, gm & 0x800);
    in::Haken(menu, 1831, gm & 0x40);
    in::Haken(menu, 1849, gm & 0x80000);
    for (UINT id : {1833u, 1834u, 1831u}) in::Menuepunkt(menu, id, G != 1);
  }
  if (M == 0) KMenueAnXArbeitsmodusAnpassen(menu, false);
  in::Haken(menu, 1916, G == 1);
  in::Haken(menu, 1918, G == 0);
  in::Haken(menu, 1919, G == 2);
  MenuelistenEinklinken(menu);
  UndoMenueAktualisieren(menu, M);
  GeschossMenuesAktualisieren();
}

void tKVPBasisFenster::MenuelistenEinklinken(HMENU menu) {
  tMBManager* m = AktuellerMBManager(false);
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  if (!d) {
    MenuepunktAktivieren(menu, 2227, false);
    MenuepunktAktivieren(menu, 2263, false);
    return;
  }
  std::vector<std::string> texte;
  const std::vector<tovpGebaeude*> bauten = AlleGebaeudeListe();
  int32_t aktuell = -1;
  for (size_t i = 0; i < bauten.size(); ++i) {
    texte.emplace_back(bauten[i]->derName ? bauten[i]->derName : "");
    if (bauten[i] == d->Sicht.aktGB) aktuell = static_cast<int32_t>(i);
  }
  GeschossMenueEinklinken(menu, 2227, 2229, kMehrGebaeudeText, texte, aktuell, 32);
  texte.clear();
  aktuell = -1;
  if (tovpGebaeude* b = d->Sicht.aktGB) {
    for (int32_t i = 0; i < b->Count(); ++i) {
      const char* name = b->Geschoss(i)->dieBezeichnung;
      texte.emplace_back(name ? name : "");
      if (b->Geschoss(i) == d->Sicht.aktG) aktuell = i;
    }
  }
  GeschossMenueEinklinken(menu, 2160, 2161, kMehrGeschosseText, texte, aktuell, 31);
  texte.clear();
  aktuell = -1;
  const auto& einheiten = AlleWohneinheiten().Einheiten;
  for (size_t i = 0; i < einheiten.size(); ++i) {
    texte.push_back(einheiten[i]->Name);
    if (einheiten[i].get() == d->Sicht.aktWE) aktuell = static_cast<int32_t>(i);
  }
  GeschossMenueEinklinken(menu, 2263, 2268, kMehrEinheitenText, texte, aktuell, 32);
}
