// The tool buttons' messages: the construction bar's tool group (2049) sends a tool number and
// the variant of a multi-button, the fixed tool messages a variant for one tool. Each becomes an
// input mode and a remembered variant, and the construction mode changes to that input mode.
#include "Befehle.h"
#include "Eingabearten.h"
#include "Hauptfenster.h"
#include "KWerkzeug.h"
#include "Planteilwerkzeuge.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "Symbolleiste.h"
#include "Wandendenbefehle.h"

#include <array>
#include <utility>

namespace werkzeugmeldungen_intern {

constexpr int32_t kExternesWerkzeug = 88;
constexpr int32_t kBaugrube = 64;
// Dimension kinds by the variant of the dimension tool's multi-button.
constexpr uint8_t kMassarten[6] = {1, 0, 2, 4, 3, 5};

// The 2D tool's variants: lines, rectangles, two more shapes, circles, ellipses, text frames.
constexpr int32_t k2DModi[7] = {75, 76, 77, 78, 79, 81, 86};

// The last variant per input mode, read by the tools; the selection tool's is its sub-mode.
std::array<uint8_t, 96> gVarianten{};
uint8_t gMassart = 0;

// The input mode a tool button and its variant stand for.
int32_t ModusVon(int32_t t, int32_t& v) {
  if (t >= 87 && t <= 95) {
    v = t - 87;   // the nine prefabricated rooms are one tool with nine variants
    return 34;
  }
  if (t >= 96) return kExternesWerkzeug;
  int32_t m = t & 0xFF;
  if (m == 3 && v >= 7) m = v == 8 ? 32 : 26;
  else if (m == 15 || m == 16) m = v + 15;
  else if (m >= 21 && m <= 24) m = v + 21;
  else if (m >= 11 && m <= 13) {
    m = v <= 5 ? 11 : v <= 7 ? v + 6 : 61;
    if (v == 9) m = 70;
    if (v == 10) m = 71;
  } else if (m == 17 || m == 18) m = v + 17;
  else if (m == 6 && v == 0) m = 44;
  else if (m == 2 && v >= 2 && v <= 4) m = v == 2 ? 57 : v == 3 ? 43 : 58;
  else if (m == 74 && v >= 0 && v <= 6) m = k2DModi[v];
  // A construction pit needs the natural terrain, which the program cannot make yet.
  if (m == kBaugrube) m = 0;
  return m;
}

}  // namespace werkzeugmeldungen_intern

uint8_t WerkzeugVariante(int32_t modus) {
  return modus >= 0 && modus < 96 ? werkzeugmeldungen_intern::gVarianten[static_cast<size_t>(modus)] : 0;
}

uint8_t Massart() { return werkzeugmeldungen_intern::gMassart; }

void tKVPFenster::WerkzeugUndVarianteWaehlen(int32_t modus, uint8_t variante, bool zuruecksetzen) {
  namespace in = werkzeugmeldungen_intern;
  if (modus < 0 || modus >= 96) return;
  Eingabemodus = static_cast<uint8_t>(modus);
  in::gVarianten[static_cast<size_t>(modus)] = variante;
  Eingabearten().Art[modus] = variante;   // the tool factory reads the mode's input kind here
  if (modus == 11) in::gMassart = in::kMassarten[variante < 6 ? variante : 0];
  KonstruktionsmodusAendern(modus, zuruecksetzen ? 1 : 0, variante);
}

namespace werkzeugmeldungen_intern {

// The construction bar's button a tool number is shown on, and the symbol that button shows.
std::pair<uint16_t, int> KnopfUndSymbol(int32_t werkzeug) {
  if (werkzeug == 15 || werkzeug == 16) return {15, werkzeug - 15};
  if (werkzeug >= 21 && werkzeug <= 24) return {21, werkzeug - 21};
  if (werkzeug == 11) {
    // The dimension button shows the current variant at its place in the fixed order.
    const uint8_t v = WerkzeugVariante(11);
    for (int i = 0; i < 6; ++i)
      if (kMassarten[i] == v) return {11, i};
    return {11, v};
  }
  if (werkzeug == 12 || werkzeug == 13) return {11, werkzeug - 7};
  if (werkzeug == 17 || werkzeug == 18) return {17, werkzeug - 17};
  if (werkzeug == 3 || werkzeug == 26) return {3, werkzeug == 3 ? 0 : 7};
  return {static_cast<uint16_t>(werkzeug), -1};
}

}  // namespace werkzeugmeldungen_intern

void tKVPFenster::WerkzeugAuswaehlen(int32_t werkzeug) {
  namespace in = werkzeugmeldungen_intern;
  if (werkzeug < 0 || werkzeug >= 96) return;
  if (dieKLeiste) {
    const auto [knopf, symbol] = in::KnopfUndSymbol(werkzeug);
    if (symbol >= 0)
      if (auto* multi = dynamic_cast<tMultiknopf*>(dieKLeiste->RadioKnopfmitID(2049, knopf))) {
        multi->SetzeSymbol(symbol);
        multi->Invalidieren();
      }
    if (tRadiogruppe* gruppe = dieKLeiste->RadiogruppeMitMeldung(2049)) gruppe->Knoepfedruecken(knopf);
  }
  WerkzeugUndVarianteWaehlen(werkzeug, WerkzeugVariante(werkzeug), true);
}

void tKVPFenster::WMWerkzeug(TMessage& msg, uint32_t) {
  namespace in = werkzeugmeldungen_intern;
  if (!AktuellesProjekt()) return;
  const int32_t t = static_cast<int32_t>(msg.WParam);
  int32_t v = LOWORD(msg.LParam);
  const int32_t modus = in::ModusVon(t, v);
  const uint8_t variante = static_cast<uint8_t>(v & 0xFF);
  // The selection tool keeps sub-mode 1 or 2; property transfer keeps what it picked.
  const bool zuruecksetzen = !(modus == 35 || (modus == 0 && (variante == 1 || variante == 2)));
  WerkzeugUndVarianteWaehlen(modus, variante, zuruecksetzen);
}

void tKVPFenster::WMFestesWerkzeug(TMessage& msg, uint32_t modus) {
  if (!AktuellesProjekt()) return;
  WerkzeugUndVarianteWaehlen(static_cast<int32_t>(modus), static_cast<uint8_t>(msg.WParam & 0xFF), true);
}

void tKVPFenster::WMWandBearbeitenVariante(TMessage&, uint32_t variante) {
  if (!AktuellesProjekt()) return;
  WerkzeugUndVarianteWaehlen(32, static_cast<uint8_t>(variante), true);
}

void tKVPFenster::WMSollKonstruktionsmodusAendern(TMessage& msg, uint32_t) {
  const int32_t modus = static_cast<int32_t>(msg.WParam & 0xFF);
  Eingabemodus = static_cast<uint8_t>(modus);
  KonstruktionsmodusAendern(modus, msg.LParam != 0 ? 1 : 0, 1);
}

void tKVPFenster::WMPlanteilBefehl(TMessage& msg, uint32_t art) {
  tkvKonstMBManager* k = AktiverPlanManager();
  switch (art) {
    case 0: PlanteileNumerischVerschiebenStarten(k); break;
    case 1:
    case 2: PlanteileNumerischRotierenStarten(k, art == 2); break;
    case 5:
    case 6: ObjekteRotierenStarten(k, art == 6); break;
    default: PolygonpunkteBearbeiten(k, art == 4, msg.WParam != 0); break;
  }
}

void tKVPFenster::WMKeinTool(TMessage&, uint32_t) { Fehlerton(); }

void tKVPFenster_Menue::cmToggleWandende(TMessage&, uint32_t welches) {
  tkvKonstMBManager* k = AktiverPlanManager();
  if (welches == 0) ErstesWandendeUmschalten(k);
  else if (welches == 1) BeideWandendenUmschalten(k);
  else ZweitesWandendeUmschalten(k);
}
