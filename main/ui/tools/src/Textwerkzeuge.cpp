// The text tool and the height-mark tools.
#include "Textwerkzeuge.h"

#include "Fangpunkte.h"
#include "Hoehenkoten.h"
#include "KonstMBManager.h"
#include "Weltbetrachter.h"
#include "Werkzeugfabrik.h"

namespace textwerkzeuge_intern {

tTextDialog g_dialog = nullptr;
tModusAnzeigeEinschalten g_anzeige = nullptr;

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

// Snaps with intersections in any window; a snap in a section window would bind the tool to it.
void Fangen(tkvKWerkzeug& w, tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  SchnittfangErlauben(true, nullptr);
  w.PaPFangExt(m, p, gefangen, massstab);
  w.fangSchnittFenster = nullptr;   // the plan has no section windows yet
}

}  // namespace textwerkzeuge_intern

namespace twi = textwerkzeuge_intern;

void TextDialogSetzen(tTextDialog dialog) { twi::g_dialog = dialog; }
void ModusAnzeigeEinschaltenSetzen(tModusAnzeigeEinschalten einschalten) { twi::g_anzeige = einschalten; }

// ---- texts -------------------------------------------------------------------------------------------

bool tkvKW_Text::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  twi::Fangen(*this, m, p, massstab, gefangen);
  return true;
}

void tkvKW_Text::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool, bool, bool) {
  tkvKonstMBManager* k = twi::Konst(m);
  if (!k) return;
  tTextVorgaben& v = TextVorgaben();
  tTextProps schrift = v.Schrift;
  std::string text;
  uint8_t mitGebaeude = v.mitGebaeudeDrehen;
  float winkel = v.freierWinkel;
  const int32_t antwort = twi::g_dialog ? twi::g_dialog(schrift, text, mitGebaeude, winkel, !fangSchnittFenster) : 0;
  if (text.size() > kTextDialogHoechstlaenge) text.resize(kTextDialogHoechstlaenge);
  if (antwort == 1 && !text.empty()) {
    tkvText* t = nullptr;
    try {
      t = tkvText::CreateMitWinkel(&GlobaleTexte(), schrift, p, text.c_str(), k->AktuellesGeschoss(), mitGebaeude != 0,
                                   winkel);
      GlobaleTexte().InsertMitUNDO(t);
    } catch (...) {
      delete t;
      t = nullptr;
    }
    if (t && GlobaleTexte().IndexOf(static_cast<TBPObject*>(t)) < 0) {
      delete t;   // recording refused the insertion: nothing stays half-made
      t = nullptr;
    }
    if (t) {
      t->derFreieWinkel = winkel;
      alleWeltbetrachter().Elementeingefuegt(t, nullptr);
      alleWeltbetrachter().ElementInvalidierenEX(t, nullptr);
    }
  }
  if (twi::g_anzeige) twi::g_anzeige(OV_INPUTMODE_Text);
  SchrittNr(0);
}

bool tkvKW_Text::WMSetCursor(tMBManager* m) {
  if (NumerischeEingabeAktiv()) return tkvKWerkzeug::WMSetCursor(m);
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32513)));   // the I-beam
  return false;
}

void tkvKW_Text::KlassifizierenIntern(tNumDialog*) { DefiniereAlsXY(0, 25600); }

// ---- height marks ------------------------------------------------------------------------------------------

bool tkvKW_KoteRoh::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  twi::Fangen(*this, m, p, massstab, gefangen);
  return true;
}

void tkvKW_KoteRoh::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = twi::Konst(m);
  if (!k) return;
  if (k->inEinemZyklus()) {
    k->ZyklusLButtonDown(Fangpunkt, shift, ctrl);
    return;
  }
  // A snap in a section window would start the section's height-mark cycle there; the plan's
  // marks go straight in.
  tKotenProps props = KotenVorgabe();
  props.Art = meinTyp();
  props.TextOben = 1;
  props.Punkt = props.Linienende = p;
  props.Nachkommastellen = KotenByteVorgabe();
  try {
    AlleHoehenkoten().NeueKote(k->AktuellesGeschoss(), props, true);
  } catch (...) {
  }
}

void tkvKW_KoteRoh::KlassifizierenIntern(tNumDialog*) { DefiniereAlsXY(0, 25600); }

void TextwerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_Text, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_Text(); });
  WerkzeugZeileEintragen(OV_INPUTMODE_KoteRohkonstruktion,
                         [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_KoteRoh(); });
  WerkzeugZeileEintragen(OV_INPUTMODE_KoteFertigkonstruktion,
                         [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_KoteFertig(); });
  WerkzeugZeileEintragen(kModusKoteFertigZusatz,
                         [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_KoteFertigZusatz(); });
  WerkzeugZeileEintragen(kModusKoteRohZusatz,
                         [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_KoteRohZusatz(); });
}
