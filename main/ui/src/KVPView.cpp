// The program's view window and the managers of its display modes.
#include "KVPView.h"
#include "Viewzustand.h"

#include "Hauptfenster.h"
#include "KonstMBManager.h"
#include "Projekt.h"
#include "kvManager.h"
#include "MBManager.h"
#include "GlobaleMBDaten.h"
#include "Geschoss.h"
#include "Speicherabbild.h"
#include "Wohneinheiten.h"
#include "Bildarten.h"
#include "Planansicht.h"
#include "Vorschaublock.h"

#include <cstring>

#include <string>

namespace {

std::string Ansichtstitel(int32_t nummer) { return "Ansicht " + std::to_string(nummer); }

// The worlds a new view starts with: the plan from 50 m above (and below) showing 20 x 15 m,
// the perspective from 10 m before the origin at eye height with a 50 degree field of view,
// and the sections as parallel views from the front.
ViewWeltDaten Parallelwelt(float augeZ, float augeY, float zielZ, bool vonOben) {
  ViewWeltDaten d;
  d.Flag = true;
  d.Welt[0] = -10, d.Welt[1] = -7.5f, d.Welt[2] = 20, d.Welt[3] = 15;
  d.Distanz = 50, d.Nah = 1, d.Fern = 100;
  d.Auge[0] = 0, d.Auge[1] = augeY, d.Auge[2] = augeZ;
  d.Ziel[0] = 0, d.Ziel[1] = 0, d.Ziel[2] = zielZ;
  d.Oben[0] = 0, d.Oben[1] = vonOben ? 1.0f : 0.0f, d.Oben[2] = vonOben ? 0.0f : 1.0f;
  return d;
}

ViewWeltDaten Perspektivwelt() {
  ViewWeltDaten d;
  d.Welt[0] = -4.663f, d.Welt[1] = -3.497f, d.Welt[2] = 9.326f, d.Welt[3] = 6.995f;
  return d;
}

const ViewWeltDaten kSchnitte[5] = {Parallelwelt(1.5f, -50, 1.5f, false), Parallelwelt(1.5f, -50, 1.5f, false),
                                    Parallelwelt(1.5f, -50, 1.5f, false), Parallelwelt(1.5f, -50, 1.5f, false),
                                    Parallelwelt(1.5f, -50, 1.5f, false)};

}  // namespace

tKVPView::tKVPView(TWindowsObject* hauptfenster, uint8_t ansichtsart, int32_t nummer, tGlobaleMBDaten* globaleDaten)
    : tkvFenstermitParasiten(hauptfenster, Ansichtstitel(nummer).c_str(), Parallelwelt(50, 0, 0, true),
                             Perspektivwelt(), Parallelwelt(-50, 0, 0, true), kSchnitte, nullptr, ansichtsart),
      Nummer(nummer) {
  Status.Nummer = static_cast<int16_t>(nummer);
  Status.Art = ansichtsart;
  // The managers of one view share one data block; a view opened on its own makes its own.
  dieGlobalenMBDaten = globaleDaten ? globaleDaten : new tGlobaleMBDaten();
  Fertigstellen();
}

tMBManager* tKVPView::MBManagerErzeugen(uint8_t modus, uint8_t art) {
  tGlobaleMBDaten** g = &dieGlobalenMBDaten;
  const uint8_t* sm = SonneMondDaten;
  switch (modus) {
    case 0: return new tkv2DMBManager(die2DWelt, die3DWelt, g, sm, art);
    case 1: return new tkv3DParallelMBManager(die2DWelt, die3DWelt, g, sm, art);
    case 2: return new tkvMBManager(die3DWelt, die2DWelt, g, sm, art);
    case 3: return new tkv2DVonUntenMBManager(die2DWeltVonUnten, die3DWelt, g, sm, art);
    case 4: return new tkv3DVonUntenMBManager(die2DWeltVonUnten, die3DWelt, g, sm, art);
    case 5: return new tkv2DSchnittMBManager(dieSchnittWelten, g, true, sm, art);
    case 6: return new tkvSchnittMBManager(dieSchnittWelten, g, true, sm, art);
    case 8: return new tkvKonstMBManager(die2DWelt, die3DWelt, g, sm, art);
    case 15: return new tkvKM3DVonObenManager(die2DWelt, die3DWelt, g, sm, art);
    default: return nullptr;  // 7: room planning is not part of the program yet
  }
}

void tKVPView::Done() {
  AVI.AVIautomatischSTOP(false);
  dieEindeutigeView.reset();
  // A closing view stops being the frame's active one; the next activation names its successor.
  if (auto* haupt = dynamic_cast<tKVPBasisFenster*>(Parent); haupt && haupt->aktiveView == this)
    haupt->ViewAktiviert(nullptr);
  tkvFenstermitParasiten::Done();
}

bool IstKVPView(TWindowsObject* fenster) { return dynamic_cast<tKVPView*>(fenster) != nullptr; }

// ---- stored state --------------------------------------------------------------------------------

std::vector<uint8_t> tKVPView::DateiStatus() {
  std::vector<uint8_t> s(179, 0);
  s[0] = static_cast<uint8_t>(Nummer);
  s[1] = Ansichtsart;
  s[2] = Displaymodus;
  // The display-mode indices, walk and sun switches of the status follow.
  uint8_t status[kAnsichtStatusGroesse];
  AnsichtStatusSchreiben(Status, status);
  std::memcpy(s.data() + 3, status + 3, 4);
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  if (WindowHandle && GetWindowPlacement(WindowHandle, &wp)) {
    const LONG r[4] = {wp.rcNormalPosition.left, wp.rcNormalPosition.top, wp.rcNormalPosition.right,
                       wp.rcNormalPosition.bottom};
    for (int i = 0; i < 4; ++i) {
      s[7 + 2 * i] = static_cast<uint8_t>(r[i]);
      s[8 + 2 * i] = static_cast<uint8_t>(r[i] >> 8);
    }
    s[15] = static_cast<uint8_t>(wp.showCmd);
    s[16] = static_cast<uint8_t>(wp.showCmd >> 8);
  }
  ViewWeltDaten plan, welt3D, unten, schnitte[kSchnittwelten];
  HoleDieWelten(plan, welt3D, unten, schnitte);
  uint8_t puffer[kViewWeltDatenGroesse];
  ViewWeltDatenSchreiben(plan, puffer);
  std::memcpy(s.data() + 17, puffer, kViewWeltDatenGroesse);
  ViewWeltDatenSchreiben(welt3D, puffer);
  std::memcpy(s.data() + 98, puffer, kViewWeltDatenGroesse);
  return s;
}

namespace kvpview_intern {

// What the view's image holds of the view: its storey, worlds, status bytes and section.
tViewBild Bildinhalt(const tKVPView& v) {
  tViewBild b;
  if (v.dieGlobalenMBDaten && v.dieGlobalenMBDaten->Sicht.aktG) b.GeschossID = v.dieGlobalenMBDaten->Sicht.aktG->dieGeschossID;
  if (v.dieGlobalenMBDaten) {
    b.Wohneinheit = AlleWohneinheiten().IndexVon(static_cast<const tovpWohneinheit*>(v.dieGlobalenMBDaten->Sicht.aktWE));
    b.Selektoren[0] = v.dieGlobalenMBDaten->Sicht.Geschossanzeige;
    b.Selektoren[1] = v.dieGlobalenMBDaten->Sicht.Gebaeudeanzeige;
    b.Selektoren[2] = v.dieGlobalenMBDaten->Sicht.WEanzeige;
  }
  ViewWeltDaten plan, welt3D;
  v.HoleDieWelten(plan, welt3D, b.VonUnten, b.Unterarten);
  const tAnsichtStatus& s = v.Status;
  b.Status7 = s.Schatten, b.Status17 = s.DispArt5, b.Status8 = s.PlanUnterart, b.Status9 = s.DraufsichtUnterart;
  b.Status16 = s.PerspektiveMitSchnitt, b.Status10 = s.PlanVariante, b.Status11 = s.DraufsichtVariante;
  b.Status18 = s.RayLight;
  b.Schnitt = v.AktiverSchnitt >= 0 ? v.AktiverSchnitt : -1;
  return b;
}

// What the image stores of the shared manager data: the current storey (with its building), the
// current dwelling unit by index, the three display selectors, then the lists behind the
// background text (visible storeys, extension blocks skipped, visible buildings, the current
// storeys of the other buildings, each building's storey display, selected dwelling units).
// A list whose count runs past the image ends the reading; what was read stays.
void SichtAusBild(tGlobaleMBDaten& d, const std::vector<uint8_t>& bild, const tViewBild& v) {
  if (tkvEinGeschoss* g = GeschossMitID(v.GeschossID)) {
    d.WechsleGebaeude(g->dasGebaeude);
    d.WechsleGeschoss(g);
  }
  const auto& einheiten = AlleWohneinheiten().Einheiten;
  if (v.Wohneinheit >= 0 && static_cast<size_t>(v.Wohneinheit) < einheiten.size())
    d.WechsleEinheit(einheiten[static_cast<size_t>(v.Wohneinheit)].get());
  d.SetzeGeschossanzeige(static_cast<uint8_t>(v.Selektoren[0]));
  d.SetzeGebaeudeanzeige(static_cast<uint8_t>(v.Selektoren[1]));
  d.SetzeWEanzeige(static_cast<uint8_t>(v.Selektoren[2]));
  if (v.ListenAnfang >= static_cast<size_t>(v.Gesamtgroesse)) return;
  tSpeicherCursor c =
      tSpeicherCursor::Lesen(bild.data() + v.ListenAnfang, static_cast<size_t>(v.Gesamtgroesse) - v.ListenAnfang);
  if (!d.SichtbareGeschosseAusSpeicher(c, v.SichtbareGeschosse)) return;
  if (v.Erweiterungen > 0) {
    if (static_cast<size_t>(v.Erweiterungen) > c.Rest()) return;
    c.Pos += static_cast<size_t>(v.Erweiterungen);
  }
  if (!d.SichtbareGebaeudeAusSpeicher(c, v.SichtbareGebaeude)) return;
  if (v.Gebaeude > 1 && !d.RestAktGeschosseAusSpeicher(c, v.Gebaeude - 1)) return;
  if (!d.GeschossAnzeigeAusSpeicher(c, v.Gebaeude)) return;
  d.SelektierteWEsAusSpeicher(c, v.Wohneinheiten);
}

}  // namespace kvpview_intern

int32_t tKVPView::nByteZumSpeichern() { return ViewBildGroesse(kvpview_intern::Bildinhalt(*this), dieGlobalenMBDaten); }

std::vector<uint8_t> tKVPView::inSpeicher() {
  const tViewBild inhalt = kvpview_intern::Bildinhalt(*this);
  std::vector<uint8_t> b(static_cast<size_t>(ViewBildGroesse(inhalt, dieGlobalenMBDaten)), 0);
  tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
  ViewBildSchreiben(c, inhalt, dieGlobalenMBDaten, true);
  return b;
}

void tKVPView::AusDateiStatus(const std::vector<uint8_t>& status, const std::vector<uint8_t>& bild) {
  if (status.size() >= 17 && WindowHandle) {
    auto i16 = [&status](size_t off) { return static_cast<int16_t>(status[off] | status[off + 1] << 8); };
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    GetWindowPlacement(WindowHandle, &wp);
    wp.rcNormalPosition = {i16(7), i16(9), i16(11), i16(13)};
    wp.showCmd = static_cast<UINT>(status[15] | status[16] << 8);
    if (wp.rcNormalPosition.right > wp.rcNormalPosition.left && wp.rcNormalPosition.bottom > wp.rcNormalPosition.top &&
        wp.showCmd != 0)
      SetWindowPlacement(WindowHandle, &wp);
  }
  // The view shows again the display mode it was stored with.
  if (status.size() > 2) NeuerMBManager(status[2]);
  // The plan and 3D worlds come with the file status, the one from below and the section worlds
  // with the view's image; a world the engine refuses stays as the view made it.
  auto anwenden = [](const ViewWeltDaten& d, teineGanzeWelt* w) {
    if (w) ViewWeltDatenAnwenden(d, *w);
  };
  tViewDateiStatus datei;
  if (ViewDateiStatusLesen(status, datei)) {
    anwenden(datei.Plan, die2DWelt);
    anwenden(datei.Welt3D, die3DWelt);
    KameraEingerichtet = true;
  }
  if (status.size() >= 7) {
    Status.DispPerspektive = status[3], Status.DispDraufsicht = status[4], Status.Walk = status[5];
    Status.SonneAus = status[6];
  }
  tViewBild v;
  if (ViewBildLesen(bild, v)) {
    Status.Schatten = v.Status7, Status.DispArt5 = v.Status17, Status.PlanUnterart = ViewUnterart(v.Status8);
    Status.DraufsichtUnterart = ViewUnterart(v.Status9), Status.PerspektiveMitSchnitt = v.Status16;
    Status.PlanVariante = v.Status10, Status.DraufsichtVariante = v.Status11, Status.RayLight = v.Status18;
    Status.Schnitt = v.Schnitt;
    anwenden(v.VonUnten, die2DWeltVonUnten);
    for (int i = 0; i < kSchnittwelten && i < kViewUnterarten; ++i) anwenden(v.Unterarten[i], dieSchnittWelten[i]);
    // The section number sits at 622, inside a full head only.
    if (bild.size() >= 626) AktiverSchnitt = v.Schnitt;
    if (dieGlobalenMBDaten) kvpview_intern::SichtAusBild(*dieGlobalenMBDaten, bild, v);
  }
}

bool tKVPView::CanClose() {
  if (tAVISteuerung::WiedergabeLaeuft()) return false;
  auto* rahmen = dynamic_cast<tKVPBasisFenster*>(Hauptfenster());
  if (!rahmen || !rahmen->WindowHandle || rahmen->SchliessenLaeuft || rahmen->DesktopLaedt || !AktuellesProjekt())
    return tkvFenstermitParasiten::CanClose();
  // 1: other views stay; 2: the project was closed with this view; 3: the user kept it open.
  return SendMessageA(rahmen->WindowHandle, kWMEineViewWillSchliessen, 0, 0) != 3 && tkvFenstermitParasiten::CanClose();
}

// ---- pictures for the project's preview block ------------------------------------------------------

bool tKVPView::VorschaubildVonManager(uint8_t index, int32_t breite, int32_t hoehe, std::vector<uint8_t>& dib) {
  dib.clear();
  // Only the plan managers draw small pictures of themselves.
  auto* plan = index < kModi ? dynamic_cast<tkv2DMBManager*>(Manager[index]) : nullptr;
  if (!plan) return false;
  const uint8_t vorher = Displaymodus;
  if (vorher != index) NeuerMBManager(index);
  HGLOBAL bild = nullptr;
  const bool ok = plan->HolePreviewDIB(bild, breite, hoehe);
  if (vorher != index) NeuerMBManager(vorher);
  if (!ok || !bild) return false;
  if (const auto* daten = static_cast<const uint8_t*>(GlobalLock(bild))) {
    const size_t groesse = GepackteDIBGroesse(daten, GlobalSize(bild));
    dib.assign(daten, daten + groesse);
    GlobalUnlock(bild);
  }
  GlobalFree(bild);
  return !dib.empty();
}

bool tKVPView::HolePrviewDIBs(std::vector<uint8_t>& planbild, std::vector<uint8_t>& bild3D, int32_t breite,
                              int32_t hoehe) {
  planbild.clear();
  bild3D.clear();
  const uint32_t schalter = VorschauEinstellungen().Schalter;
  if (schalter & 1) VorschaubildVonManager(8, breite, hoehe, planbild);
  if (schalter & 2) {
    lasseSonneScheinen(!Status.SonneAus, Status.Schatten != 0, false);
    VorschaubildVonManager(2, breite, hoehe, bild3D);
  }
  return !planbild.empty() || !bild3D.empty();
}

namespace kvpview_intern {

bool VorschaublockSchreiben(std::vector<uint8_t>& block) {
  auto* haupt = dynamic_cast<tKVPBasisFenster*>(Hauptfenster());
  auto* view = haupt ? dynamic_cast<tKVPView*>(haupt->aktiveView) : nullptr;
  std::vector<uint8_t> plan, raum;
  if (view) view->HolePrviewDIBs(plan, raum, kVorschauBildgroesse, kVorschauBildgroesse);
  const tVorschauEinstellungen& e = VorschauEinstellungen();
  return VorschauBlockErzeugen(e.Text, e.Schalter, plan, raum, block);
}

void VorschaublockUebernehmen(const std::vector<uint8_t>& block) { VorschauEinstellungenLesen(block.data(), block.size()); }

void VorschaublockLeeren() { VorschauEinstellungen() = tVorschauEinstellungen{}; }

}  // namespace kvpview_intern

void ProjektVorschauAnmelden() {
  namespace kv = kvpview_intern;
  ProjektbildArtAnmelden(kVorschauChunkArt, {&kv::VorschaublockSchreiben, nullptr, &kv::VorschaublockUebernehmen,
                                             &kv::VorschaublockLeeren});
}
