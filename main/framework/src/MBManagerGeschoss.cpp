// The current storey of a view frame: the managers of one frame share it through their data
// block, so changing it here changes it for the plan and the 3D managers alike.
#include "MBManager.h"

#include "Automationsmeldungen.h"
#include "EindeutigeID.h"
#include "Geschoss.h"
#include "OwlApp.h"
#include "Projekt.h"
#include "Weltbetrachter.h"
#include "Weltobjekt.h"
#include "Wohneinheiten.h"

#include <algorithm>
#include <vector>

namespace {
constexpr UINT kWMNeuerFenstertitel = 1533;
// The storeys above a deleted one move down by its height.
constexpr int32_t kAnpassungObereRuecken = 1;
// The change event a deleted building's numberer fires.
constexpr int32_t kEreignisGeloescht = 64;
}  // namespace

void tMBManager::wbFenstertitelAktualisieren() {
  if (HWND rahmen = Ansichtsfenster()) SendMessageA(rahmen, kWMNeuerFenstertitel, 0, 0);
}

tSichtbarkeitsmeldungen& Sichtbarkeitsmeldungen() {
  static tSichtbarkeitsmeldungen m;
  return m;
}

bool tMBManager::SichtbarkeitWechselt(const VisInfo& vorher, const VisInfo& nachher) {
  const tSichtbarkeitsmeldungen& m = Sichtbarkeitsmeldungen();
  const bool anders = !VisInfoGleich(vorher, nachher);
  if (anders) {
    RayLightVerwerfen();
    if (m.AussenAnsichten) m.AussenAnsichten(vorher);
    if (m.Storyboard) m.Storyboard(nachher);
    if (m.Vorschau) m.Vorschau(vorher, nachher);
  }
  if (m.Makro) m.Makro(this);
  return anders;
}

void tMBManager::SelektionUeberpruefen() {
  DasWeltobjekt().DrawlisteErneuern();
  ObjektselektionUeberpruefen(false, true);
}

void tMBManager::SichtbarkeitFolgen(const VisInfo& vorher) {
  if (tGlobaleMBDaten* daten = GlobaleDaten()) SichtbarkeitWechselt(vorher, daten->Sicht);
  SelektionUeberpruefen();
  SetzeClipbereich2D();
}

void tMBManager::AnzeigeAktuellesGeschoss(tkvEinGeschoss* geschoss, bool kopiert, bool neuZeichnen) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!geschoss || !daten) return;
  if (daten->Sicht.aktG == geschoss) {
    // A design variant shows its own state of the storey: it is drawn anew.
    if (neuZeichnen || AlleVarianten().Aktuelle) AllesNeu();
    return;
  }
  AnzeigeAktuellesGeschossEX(geschoss, kopiert, neuZeichnen);
  // Automation clients follow the storey the user works on.
  AutomationGeschossGewechselt();
}

void tMBManager::AnzeigeAktuellesGeschossEX(tkvEinGeschoss* geschoss, bool, bool neuZeichnen) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!geschoss || !daten) return;
  const tVisInfoKopie vorher(daten->Sicht);
  daten->WechsleGeschoss(geschoss);
  wbFenstertitelAktualisieren();
  SichtbarkeitFolgen(vorher.Sicht());
  if (neuZeichnen || !VisInfoGleich(vorher.Sicht(), daten->Sicht) || BeiGeschosswechselRedraw()) AllesNeu();
}

void tMBManager::AnzeigeAktuellesGebaeude(tovpGebaeude* gebaeude, bool kopiert) {
  tkvEinGeschoss* g = AktuellesGeschossVonGebaeude(gebaeude);
  if (g) AnzeigeAktuellesGeschoss(g, kopiert, false);
}

tkvEinGeschoss* tMBManager::AktuellesGeschossVonGebaeude(tovpGebaeude* gebaeude) const {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!gebaeude || !daten) return nullptr;
  tkvEinGeschoss* g = daten->AktGvonGB(gebaeude);
  if (!g || g->dasGebaeude != gebaeude) g = gebaeude->Count() > 0 ? gebaeude->Geschoss(0) : nullptr;
  return g;
}

void tMBManager::AnzeigeAktuelleEinheit(void* einheit, bool) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!einheit || !daten || daten->Sicht.aktWE == einheit) return;
  const tVisInfoKopie vorher(daten->Sicht);
  daten->WechsleEinheit(einheit);
  wbFenstertitelAktualisieren();
  SichtbarkeitFolgen(vorher.Sicht());
  if (!VisInfoGleich(vorher.Sicht(), daten->Sicht) || BeiGeschosswechselRedraw()) AllesNeu();
}

bool tMBManager::GeschossWechseln(int32_t richtung) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  tkvEinGeschoss* akt = daten ? daten->Sicht.aktG : nullptr;
  if (!akt || !akt->dasGebaeude) return false;
  tkvEinGeschoss *unten = nullptr, *oben = nullptr;
  akt->dasGebaeude->AngrenzendeGs(akt, unten, nullptr, oben);
  tkvEinGeschoss* ziel = richtung == 0 ? unten : oben;
  if (!ziel) return false;
  AnzeigeAktuellesGeschoss(ziel, true, false);
  return true;
}

// Every visibility setter runs the same way: the change on the frame's data and, when it changed
// something, the follow-up and a redraw.
namespace {
template <class F> bool SichtAendern(tMBManager& m, F aendern) {
  tGlobaleMBDaten* daten = m.GlobaleDaten();
  if (!daten) return false;
  const tVisInfoKopie vorher(daten->Sicht);
  if (!aendern(*daten)) return false;
  m.SichtbarkeitFolgen(vorher.Sicht());
  m.AllesNeu();
  return true;
}
}  // namespace

void tMBManager::SetzeGSichtbarkeit(uint8_t modus) {
  SichtAendern(*this, [modus](tGlobaleMBDaten& d) { return d.SetzeGeschossanzeige(modus == 3 ? 0 : modus), true; });
}

void tMBManager::SetzeGBSichtbarkeit(uint8_t modus) {
  SichtAendern(*this, [modus](tGlobaleMBDaten& d) { return d.SetzeGebaeudeanzeige(modus), true; });
}

void tMBManager::SetzeWESichtbarkeit(uint8_t modus) {
  SichtAendern(*this, [modus](tGlobaleMBDaten& d) { return d.SetzeWEanzeige(modus), true; });
}

bool tMBManager::SetzeGeschossSichtbarkeit(tkvEinGeschoss* geschoss, bool sichtbar) {
  return SichtAendern(*this, [&](tGlobaleMBDaten& d) {
    if (!d.SetzeGeschossSichtbarkeit(geschoss, sichtbar)) return false;
    d.NeueSichtbarkeit();
    return true;
  });
}

bool tMBManager::SetzeGebaeudeSichtbarkeit(tovpGebaeude* gebaeude, bool sichtbar) {
  return SichtAendern(*this, [&](tGlobaleMBDaten& d) {
    if (!d.SetzeGebaeudeSichtbarkeit(gebaeude, sichtbar)) return false;
    d.NeueSichtbarkeit();
    return true;
  });
}

bool tMBManager::AnzeigeSichtbarkeit(const std::function<bool(tGlobaleMBDaten&)>& dialog) {
  return dialog && SichtAendern(*this, dialog);
}

namespace {
TWindowsObject* DialogEltern() {
  TApplication* app = Application();
  return app ? app->MainWindow : nullptr;
}
}  // namespace

bool tMBManager::AnzeigeSichtbareGeschosse() {
  return AnzeigeSichtbarkeit([](tGlobaleMBDaten& d) { return d.dlgAngezeigteGeschosse(DialogEltern()); });
}

bool tMBManager::AnzeigeSichtbaregebaeude() {
  return AnzeigeSichtbarkeit([](tGlobaleMBDaten& d) { return d.dlgAngezeigteGebaeude(DialogEltern()); });
}

bool tMBManager::AnzeigeSichtbareEinheiten() {
  return AnzeigeSichtbarkeit([](tGlobaleMBDaten& d) { return d.dlgAngezeigteWohnEinheiten(DialogEltern()); });
}

void tMBManager::AnzeigeSichtbarkeitEX() {
  SichtAendern(*this, [](tGlobaleMBDaten&) { return true; });
}

void tMBManager::NeueGBGSSichtbarkeit(bool welche, uint8_t modus) {
  SichtAendern(*this, [welche, modus](tGlobaleMBDaten& d) {
    if (welche) d.SetzeGebaeudeanzeige(modus);
    else d.SetzeGeschossanzeige(modus);
    return true;
  });
}

void tMBManager::AlleGBGSSichtbar(bool wiederherstellen) {
  SichtAendern(*this, [this, wiederherstellen](tGlobaleMBDaten& d) {
    if (!wiederherstellen) {
      delete[] GespeicherteGeschossanzeigen;
      GespeicherteGeschossanzeigen = new int32_t[static_cast<size_t>(std::max(d.Count, 1))];
      nGespeicherteGeschossanzeigen = d.Count;
      GespeicherteGebaeudeanzeige = d.Sicht.Gebaeudeanzeige;
      d.Sicht.Gebaeudeanzeige = 1;
      for (int32_t i = 0; i < d.Count; ++i) {
        GespeicherteGeschossanzeigen[i] = d.Eintrag(i)->Geschossanzeige;
        d.Eintrag(i)->Geschossanzeige = 1;
      }
    } else if (GespeicherteGeschossanzeigen) {
      // Without a saved state there is nothing to put back.
      d.Sicht.Gebaeudeanzeige = GespeicherteGebaeudeanzeige;
      for (int32_t i = 0; i < std::min(d.Count, nGespeicherteGeschossanzeigen); ++i)
        d.Eintrag(i)->Geschossanzeige = static_cast<uint8_t>(GespeicherteGeschossanzeigen[i]);
    }
    d.NeueSichtbarkeit();
    return true;
  });
}

void tMBManager::NeueSichtbarkeit() {
  if (tGlobaleMBDaten* daten = GlobaleDaten()) daten->NeueSichtbarkeit();
}

void tMBManager::ToggleGWG(int32_t art) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!daten) return;
  const VisInfo& s = daten->Sicht;
  const uint8_t modus = art == 1 ? s.Gebaeudeanzeige : art == 2 ? s.WEanzeige : s.Geschossanzeige;
  if (modus != 0) {
    if (art == 1) SetzeGBSichtbarkeit(0);
    else if (art == 2) SetzeWESichtbarkeit(0);
    else SetzeGSichtbarkeit(0);
    return;
  }
  // The one after the current one, the first after the last.
  auto naechstes = [](const std::vector<void*>& alle, void* aktuell) -> void* {
    if (alle.size() < 2) return nullptr;
    for (size_t i = 0; i < alle.size(); ++i)
      if (alle[i] == aktuell) return alle[(i + 1) % alle.size()];
    return nullptr;
  };
  if (art == 1) {
    std::vector<void*> bauten;
    for (tovpGebaeude* b : AlleGebaeudeListe()) bauten.push_back(b);
    if (void* b = naechstes(bauten, s.aktGB)) AnzeigeAktuellesGebaeude(static_cast<tovpGebaeude*>(b), true);
  } else if (art == 2) {
    if (void* e = naechstes(WohneinheitenDerSicht(), s.aktWE)) AnzeigeAktuelleEinheit(e, true);
  } else if (tovpGebaeude* b = s.aktGB) {
    std::vector<void*> geschosse;
    for (int32_t i = 0; i < b->Count(); ++i) geschosse.push_back(b->Geschoss(i));
    if (void* g = naechstes(geschosse, s.aktG)) AnzeigeAktuellesGeschoss(static_cast<tkvEinGeschoss*>(g), true, false);
  }
  if (Sichtbarkeitsmeldungen().Storyboard) Sichtbarkeitsmeldungen().Storyboard(daten->Sicht);
}

void tMBManager::wbGeschossLoeschen(tkvEinGeschoss* geschoss) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!geschoss || !daten || daten->Sicht.aktG != geschoss) return;
  tovpGebaeude* b = geschoss->dasGebaeude;
  const int32_t i = b ? b->IndexVon(geschoss) : -1;
  if (i < 0) return;
  // The only storey of its building: the building goes with it.
  if (b->Count() < 2) return wbGebaeudeGeloescht(b);
  // The nearest neighbours among the visible storeys; among all when none other is visible.
  auto nachbar = [&](int32_t schritt, bool nurSichtbare) -> tkvEinGeschoss* {
    for (int32_t k = i + schritt; k >= 0 && k < b->Count(); k += schritt) {
      tkvEinGeschoss* g = b->Geschoss(k);
      if (g && (!nurSichtbare || g->WirdDargestellt(daten->Sicht.Geschosse))) return g;
    }
    return nullptr;
  };
  tkvEinGeschoss* neu = nachbar(-1, true);
  if (!neu) neu = nachbar(1, true);
  if (!neu) neu = nachbar(-1, false);
  if (!neu) neu = nachbar(1, false);
  if (neu) AnzeigeAktuellesGeschossEX(neu, true, true);
}

void tMBManager::wbEinheitGeloescht(void* einheit) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!einheit || !daten || daten->Sicht.aktWE != einheit) return;
  daten->WechsleEinheit(AlleWohneinheiten().LeereWohnEinheit);
  wbFenstertitelAktualisieren();
}

void tMBManager::wbGebaeudeGeloescht(tovpGebaeude* gebaeude) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  if (!gebaeude || !daten || daten->Sicht.aktGB != gebaeude) return;
  const std::vector<tovpGebaeude*> bauten = AlleGebaeudeListe();
  for (size_t i = 0; i < bauten.size(); ++i) {
    if (bauten[i] != gebaeude) continue;
    // The next one, the previous one after the last; nothing when it was the only one.
    tovpGebaeude* neu = i + 1 < bauten.size() ? bauten[i + 1] : i > 0 ? bauten[i - 1] : nullptr;
    if (!neu) return;
    daten->WechsleGebaeude(neu);
    if (tkvEinGeschoss* g = AktuellesGeschossVonGebaeude(neu)) daten->WechsleGeschoss(g);
    wbFenstertitelAktualisieren();
    return;
  }
}

void tMBManager::wbUeberpruefeGeschossSichtbarkeit(tkvEinGeschoss*) {
  if (tGlobaleMBDaten* daten = GlobaleDaten()) daten->Aktualisieren();
  SelektionUeberpruefen();
}

bool tMBManager::GebaeudeLoeschenEX(tovpGebaeude* gebaeude) {
  tGlobaleMBDaten* daten = GlobaleDaten();
  const std::vector<tovpGebaeude*> bauten = AlleGebaeudeListe();
  if (!daten || !gebaeude || std::find(bauten.begin(), bauten.end(), gebaeude) == bauten.end()) return false;
  const tVisInfoKopie vorher(daten->Sicht);
  // Taken before the building goes: without an undo list it is freed at once.
  tObjektMitEindeutigerID* numerierer = ObjektZuEID(gebaeude->derNumeriererEID);
  alleWeltbetrachter().GebaeudeGeloescht(gebaeude);
  LoescheGebaeude(gebaeude);
  daten->Aktualisieren();
  SichtbarkeitWechselt(vorher.Sicht(), daten->Sicht);
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  if (numerierer && IstGueltigesEIDObjekt(numerierer)) numerierer->EventAusloesen(kEreignisGeloescht, false);
  return true;
}

bool tMBManager::GebaeudeLoeschen() {
  tGlobaleMBDaten* daten = GlobaleDaten();
  return daten && GebaeudeLoeschenEX(daten->Sicht.aktGB);
}

bool tMBManager::GeschossLoeschen() {
  tGlobaleMBDaten* daten = GlobaleDaten();
  tkvEinGeschoss* g = daten ? daten->Sicht.aktG : nullptr;
  tovpGebaeude* b = g ? g->dasGebaeude : nullptr;
  if (!b || b->IndexVon(g) < 0) return false;
  if (b->Count() < 2) return GebaeudeLoeschenEX(b);
  alleWeltbetrachter().GeschossLoeschen(g);
  if (!b->GeschossLoeschen(g, kAnpassungObereRuecken)) {
    // Refused: the views that left it come back.
    AnzeigeAktuellesGeschossEX(g, true, true);
    return false;
  }
  daten->Aktualisieren();
  if (Sichtbarkeitsmeldungen().Storyboard) Sichtbarkeitsmeldungen().Storyboard(daten->Sicht);
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return true;
}

bool tMBManager::EinheitLoeschen() {
  tGlobaleMBDaten* daten = GlobaleDaten();
  auto* e = daten ? static_cast<tovpWohneinheit*>(daten->Sicht.aktWE) : nullptr;
  tovpAlleWohneinheiten& alle = AlleWohneinheiten();
  if (!e || e == alle.LeereWohnEinheit) return false;
  const tVisInfoKopie vorher(daten->Sicht);
  // The step tells every view before the unit goes, so that the views showing it move on.
  if (!alle.LoescheEinheitMitUNDO(e)) return false;
  daten->Aktualisieren();
  SichtbarkeitWechselt(vorher.Sicht(), daten->Sicht);
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return true;
}

bool tMBManager::VarianteLoeschenEx(tkvEineVariante* variante) {
  tVariantenStand& s = AlleVarianten();
  const bool bekannt = std::any_of(s.Liste.begin(), s.Liste.end(), [variante](const auto& v) { return v.get() == variante; });
  if (!variante || !bekannt) return false;
  VarianteEntfernen(variante);
  if (tGlobaleMBDaten* daten = GlobaleDaten()) daten->Aktualisieren();
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  AllesNeu();
  alleWeltbetrachter().FenstertitelAktualisieren();
  return true;
}

bool tMBManager::VarianteLoeschen() { return VarianteLoeschenEx(AlleVarianten().Aktuelle); }
