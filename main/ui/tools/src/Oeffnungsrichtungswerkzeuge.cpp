// The opening direction of new and existing doors.
#include "Oeffnungsrichtungswerkzeuge.h"

#include <algorithm>
#include <stdexcept>

#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Tuer.h"
#include "Urmauer.h"
#include "Weltbetrachter.h"

namespace oeffnungsrichtungswerkzeuge_intern {

// The screen rectangle round world points, grown by the mark size.
RECT Umgebung(tkvKonstMBManager& m, const tV2* punkte, int n) {
  RECT r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int i = 0; i < n; ++i) {
    const POINT p = m.WeltNachPixel(punkte[i]);
    r.left = std::min<LONG>(r.left, p.x);
    r.top = std::min<LONG>(r.top, p.y);
    r.right = std::max<LONG>(r.right, p.x);
    r.bottom = std::max<LONG>(r.bottom, p.y);
  }
  constexpr LONG kMarke = 6;
  InflateRect(&r, kMarke, kMarke);
  return r;
}

}  // namespace oeffnungsrichtungswerkzeuge_intern

namespace orwi = oeffnungsrichtungswerkzeuge_intern;

bool TuerMitZweiFluegeln() {
  const tZargenInfo* zarge = ZargeFuerNr(AktuelleTuerDaten().Typ);
  if (!zarge) return false;
  const int32_t anzahl = zarge->dieGeometrie.Blattreihen;
  int32_t art = zarge->dieGeometrie.Tuerart;
  if (art == 0) art = anzahl != 0 ? 1 : 3;
  return art != 3 && (anzahl != 1 || art == 2 || art == 4);
}

void TuerRichtungAusCode(uint8_t seite, int32_t code, bool& nachInnen, bool& linksAngeschlagen) {
  // Code -1 (no move yet): bit 1 clear, bit 0 set, as integer division and masking give it.
  const int32_t q = (code / 2) & 1, h = code & 1, s = seite ? 1 : 0;
  nachInnen = (s ^ 1 ^ q) != 0;
  linksAngeschlagen = (q ^ 1 ^ h) != 0;
}

void TuerRichtungBestimmt(tkvKonstMBManager* m, const tV2& p, uint8_t seite, int32_t code) {
  tkvMauerliste* liste = m ? m->AktuelleMauerliste() : nullptr;
  if (!liste) {
    Fehlerpiep();
    return;
  }
  // A copy of the settings carries the direction: the settings themselves stay as they were.
  tTuerDaten daten = AktuelleTuerDaten();
  bool nachInnen = false, links = false;
  TuerRichtungAusCode(seite, code, nachInnen, links);
  daten.NachInnen = nachInnen;
  // Two leaves keep their hinges: only the face is chosen.
  if (!TuerMitZweiFluegeln()) daten.LinksAngeschlagen = links;
  tZargenInfo* zarge = ZargeFuerNr(daten.Typ);
  if (!OeffnungMitUndoEinfuegen(*liste, [&]() -> tkvSelektierbaresMitWandoeffnung* {
        return zarge ? TuerEinfuegen(*liste, p, daten, zarge) : nullptr;
      }))
    Fehlerpiep();
}

// ---- the direction of an existing door -----------------------------------------------------------------

tkvKW_AnschlagAendern::tkvKW_AnschlagAendern(tkvSelektierbaresMitWandoeffnung* element, tkvKonstMBManager* manager) {
  // Windows answer through their window handle, which this tool cannot reach: only doors.
  if (!element || element->MeinTyp() != OeffnungTuer || !element->dieMauer || !manager)
    throw std::invalid_argument("keine Oeffnungsrichtung zu waehlen");
  dasFoT = element;
  dieMauer = element->dieMauer;
  dieAchse = Wandachse(*dieMauer);
  dieNormale = {-dieAchse.y, dieAchse.x};
  derManager = manager;
  diePosition = element->derBezugspunkt;
  const tV2 position = diePosition;
  if (!manager->ZyklusStarten([&]() -> tkvZyklushandler* {
        return new tkv_AnschlagAendernZH(this, position, dieMauer, manager, true);
      }))
    throw std::runtime_error("Oeffnungsrichtung: kein Zyklus");
}

tkvKW_AnschlagAendern::~tkvKW_AnschlagAendern() { OeffnungsrichtungAbbrechen(this, derManager); }

void tkvKW_AnschlagAendern::ManagerEndet(tMBManager* m) {
  if (m && m == derManager) {
    OeffnungsrichtungAbbrechen(this, derManager);
    derManager = nullptr;
  }
  tkvKWerkzeug::ManagerEndet(m);
}

void tkvKW_AnschlagAendern::ReturnWurdeGedruecktIntern(tMBManager*, const tV2&, bool shift, bool ctrl, bool) {
  if (derManager && derManager->inEinemZyklus()) derManager->ZyklusLButtonDown(Fangpunkt, shift, ctrl);
}

void tkvKW_AnschlagAendern::OeffnungAuffrischen(HDC dc, const tPlanAbbildung& a, bool anschlagWahl, int32_t code) {
  derCode = code;
  tLochmasse masse;
  dasFoT->dasLoch(masse);
  const tOeffnungsbild bild =
      OeffnungsbildBerechnen(diePosition, dieAchse, dieMauer->DieDicke(), masse.Breite, false, anschlagWahl, code);
  std::copy(bild.Fluegelenden, bild.Fluegelenden + 4, dieFluegelenden);
  OeffnungsbildZeichnen(dc, a, bild);
}

void tkvKW_AnschlagAendern::OeffnungBestimmt(tkvKonstMBManager* m, int32_t code) {
  auto* tuer = dynamic_cast<tkvTuer*>(dasFoT);
  if (!tuer) return;
  bool nachInnen = false, links = false;
  TuerRichtungAusCode(tuer->dieSeite ? 1 : 0, code, nachInnen, links);
  tuer->dieDaten.NachInnen = nachInnen;
  tuer->dieDaten.LinksAngeschlagen = links;
  // The door's symbol and holes follow its new direction; the faces take the new holes.
  tuer->BerechneBreiteUndEcken();
  tuer->NeueSegmente(tuer->daslSegment, tuer->dasrSegment);
  alleWeltbetrachter().ElementInvalidierenEX(tuer, nullptr);
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  tkvKonstMBManager* manager = m ? m : derManager;
  if (!manager) return;
  if (HWND w = static_cast<HWND>(manager->hWindow())) {
    const RECT r = orwi::Umgebung(*manager, dieFluegelenden, 4);
    InvalidateRect(w, &r, FALSE);
  }
}

bool AnschlagAendernStarten(tkvSelektierbaresMitWandoeffnung* element, tkvKonstMBManager* manager) {
  AktuellesWerkzeugSetzen(nullptr);
  tkvKW_AnschlagAendern* werkzeug = nullptr;
  try {
    werkzeug = new tkvKW_AnschlagAendern(element, manager);
  } catch (...) {
    return false;
  }
  AktuellesWerkzeugSetzen(werkzeug);
  return true;
}
