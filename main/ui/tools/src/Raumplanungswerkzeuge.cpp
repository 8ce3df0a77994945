// The room planning tools and the external click tool.
#include "Raumplanungswerkzeuge.h"

#include "Eingabearten.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Numerikleiste.h"
#include "Statustexte.h"
#include "Werkzeugfabrik.h"
#include "ovConn.h"

namespace raumplanungswerkzeuge_intern {

int32_t g_anker = 1;

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

void VorschauLoeschen() {
  if (RaumplanungDienste().VorschauLoeschen) RaumplanungDienste().VorschauLoeschen();
}

void VorschauZeigen(tMBManager* m, const tV2& p, int32_t anker) {
  if (RaumplanungDienste().VorschauZeigen) RaumplanungDienste().VorschauZeigen(Konst(m), p, anker);
}

// The one-click request of a macro.
struct tEinKlick {
  bool ausstehend = false;
  std::string text;
  tV2 punkt;
  bool gueltig = false;
  tEinKlickEmpfaenger empfaenger = kvConGotOneClick;
} g_klick;

}  // namespace raumplanungswerkzeuge_intern

namespace rpw = raumplanungswerkzeuge_intern;

tRaumplanungDienste& RaumplanungDienste() {
  static tRaumplanungDienste dienste;
  return dienste;
}

int32_t& Raumanker() { return rpw::g_anker; }

void RaumankerWeiterschalten() {
  if (dynamic_cast<tkvKW_Raumplanung*>(AktuellesWerkzeug())) ++rpw::g_anker;
}

// ---- room planning ----------------------------------------------------------------------------------------

tkvKW_Raumplanung::tkvKW_Raumplanung() {
  if (RaumplanungDienste().VorlageVerwerfen) RaumplanungDienste().VorlageVerwerfen();
  rpw::g_anker = 1;
}

tkvKW_Raumplanung::~tkvKW_Raumplanung() { rpw::VorschauLoeschen(); }

bool tkvKW_Raumplanung::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  derFang = PaPFangExt(m, p, gefangen, massstab);
  return derFang != FangartKeiner;
}

void tkvKW_Raumplanung::RaumSetzen(tMBManager* m, const tV2& p, int32_t anker, bool ctrl) {
  tkvKonstMBManager* k = rpw::Konst(m);
  if (k) {
    bool gesetzt = false;
    try {
      gesetzt = RaumplanungDienste().RaumPlatzieren && RaumplanungDienste().RaumPlatzieren(k, p, anker, ctrl);
    } catch (...) {
      gesetzt = false;
    }
    if (!gesetzt) Fehlerpiep();
    // The single step ends: the main window replaces the tool when it gets the message, not
    // while the tool is still at work here.
    k->BeendeZyklus(false, false, ctrl);
    AnHauptfensterSenden(kWMSingulaererZyklusBeendet, 0, 0);
  }
  Schritt = 0;
}

void tkvKW_RaumplanungFIX::FangpunktBewegtIntern(tMBManager* m) { rpw::VorschauZeigen(m, Fangpunkt, rpw::g_anker); }

void tkvKW_RaumplanungFIX::AendereFangpunktOderModus(tMBManager* m, const tV2& p, bool punktNehmen) {
  rpw::VorschauZeigen(m, Fangpunkt, rpw::g_anker);
  tkvKW_Raumplanung::AendereFangpunktOderModus(m, p, punktNehmen);
}

void tkvKW_RaumplanungFIX::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool, bool ctrl, bool) {
  rpw::VorschauLoeschen();
  RaumSetzen(m, p, rpw::g_anker, ctrl);
}

void tkvKW_RaumplanungFrei::FangpunktBewegtIntern(tMBManager* m) {
  tkvKonstMBManager* k = rpw::Konst(m);
  if (k && k->inEinemZyklus()) {
    k->ZyklusMoveEX(Fangpunkt, derFang, false);
    return;
  }
  rpw::VorschauZeigen(m, Fangpunkt, 1);
}

void tkvKW_RaumplanungFrei::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = rpw::Konst(m);
  if (k && k->inEinemZyklus()) {
    k->ZyklusLButtonDown(p, shift, ctrl);
    return;
  }
  rpw::VorschauLoeschen();
  const bool platzierbar = RaumplanungDienste().VorlagePlatzierbar && RaumplanungDienste().VorlagePlatzierbar();
  if (shift && k && platzierbar) {
    RaumSetzen(m, p, 1, ctrl);
    return;
  }
  if (k) k->StarteRaumplanungZyklus(p);
}

// ---- one click for a macro --------------------------------------------------------------------------------

void EinKlickAnfordern(const std::string& statustext) {
  rpw::g_klick.ausstehend = true;
  rpw::g_klick.text = statustext;
  rpw::g_klick.gueltig = false;
}

bool EinKlickAusstehend() { return rpw::g_klick.ausstehend; }
const std::string& EinKlickStatustext() { return rpw::g_klick.text; }

void EinKlickEmpfaengerSetzen(tEinKlickEmpfaenger empfaenger) {
  rpw::g_klick.empfaenger = empfaenger ? empfaenger : kvConGotOneClick;
}

void EinKlickAntworten(const tV2& p, bool gueltig, bool zwischen) {
  rpw::tEinKlick& k = rpw::g_klick;
  if (!k.ausstehend) return;
  k.text.clear();
  if (zwischen) {
    k.punkt = p;
    k.gueltig = gueltig;
    // The main window replaces the tool, which gives the final answer.
    AnHauptfensterSenden(kWMSingulaererZyklusBeendet, 0, 0);
    return;
  }
  k.ausstehend = false;
  if (gueltig || !k.gueltig) k.punkt = p;
  const bool antwort = gueltig || k.gueltig;
  k.gueltig = false;
  k.empfaenger(k.punkt.x, k.punkt.y, antwort ? 1 : 0);
}

tkvk_ExternalHidden::tkvk_ExternalHidden() {
  if (tkvNumerischeLeiste* l = WerkzeugZustand().Leiste) l->AllesWegraeumen(true, true);
}

tkvk_ExternalHidden::~tkvk_ExternalHidden() { EinKlickAntworten({0, 0}, false, false); }

bool tkvk_ExternalHidden::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvk_ExternalHidden::xyMausInfo(tMBManager*, const tV2& p) {
  KoordinatenInfoZeigen(nullptr, p, EinKlickStatustext().c_str());
}

void tkvk_ExternalHidden::ReturnWurdeGedruecktIntern(tMBManager*, const tV2& p, bool, bool, bool) {
  EinKlickAntworten(p, true, true);
}

void RaumplanungswerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_Raumplanung, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    return w.Art == 0 ? static_cast<tkvWerkzeug*>(new tkvKW_RaumplanungFrei())
           : w.Art == 1 ? new tkvKW_RaumplanungFIX() : nullptr;
  });
  WerkzeugZeileEintragen(kModusExternVerborgen, [](const tWerkzeugwahl&) -> tkvWerkzeug* {
    return new tkvk_ExternalHidden();
  });
}
