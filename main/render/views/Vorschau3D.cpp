// The floating 3D preview of the building.
#include "Vorschau3D.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "Aussenansichten.h"
#include "Einstellungen.h"
#include "MBManager.h"
#include "OvVisu.h"
#include "Programmzustand.h"
#include "Renderhilfen.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltbetrachter.h"

namespace vorschau3d_intern {

const tK3DPreviewUmgebung* gUmgebung = nullptr;
tK3DPreview* gPreview = nullptr;
bool gAusgangAngemeldet = false;
constexpr float kReferenzwinkel = 3.1415927f;
constexpr const char* kAbschnitt = "3D-Preview";

tMBManager* Manager() { return gUmgebung && gUmgebung->AktuellerManager ? gUmgebung->AktuellerManager() : nullptr; }
bool ProjektOffen() { return gUmgebung && gUmgebung->ProjektOffen && gUmgebung->ProjektOffen(); }
void KnopfSetzen(bool gedrueckt) {
  if (gUmgebung && gUmgebung->KnopfSetzen) gUmgebung->KnopfSetzen(gedrueckt);
}
TWindowsObject* Hauptfenster() { return gUmgebung && gUmgebung->Hauptfenster ? gUmgebung->Hauptfenster() : nullptr; }

// The previewer needs an object to frame and turn; this tiny column stands for the model, which
// the plug-in draws in its place.
constexpr float kPlatzhalterFarbe[3] = {0.5f, 0.5f, 0.5f};

// The manager's scene as the exterior views cache it; nil without one.
kviobjtyp** Szene(tMBManager* m) {
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  tovpAussenAnsicht* a = d ? AussenAnsichtHolen(d->Sicht) : nullptr;
  return a ? a->SicheresROOMLHandle(m->derDISPLAYModus()) : nullptr;
}

void AusgangAnmelden() {
  if (gAusgangAngemeldet) return;
  gAusgangAngemeldet = true;
  std::atexit(&K3DPreviewFreigeben);
}

}  // namespace vorschau3d_intern

void K3DPreviewUmgebungSetzen(const tK3DPreviewUmgebung* umgebung) { vorschau3d_intern::gUmgebung = umgebung; }

// ---- plug-in ----------------------------------------------------------------------------------

void tPreviewPlugIn::TransformiereGlobal(const tMatrix44&, const tMatrix44& voll) {
  if (!MatrixInvertieren(Inverse, voll)) Inverse = MatrixEinheit;
}

void tPreviewPlugIn::PreDrawIOBJList(kvdrawtyp* auftrag, tRectShape* ziel, bool) {
  tMBManager* m = vorschau3d_intern::Manager();
  tGlobaleMBDaten* d = m ? m->GlobaleDaten() : nullptr;
  if (!auftrag || !auftrag->world || !d) return;
  try {
    kvworldtyp welt = *auftrag->world;
    if (!WeltTransformiertSetzen(welt, Inverse)) return;
    kvdrawtyp modell = *auftrag;
    modell.world = &welt;
    tRectShape geaendert;
    if (AussenAnsichtZeichnen(d->Sicht, &modell, &geaendert) && ziel) ziel->Combine(&geaendert);
  } catch (...) {
    // A failed model drawing leaves the placeholder's picture.
  }
  kvSetWorld(auftrag->world);  // the previewer's own world again for its placeholder
}

void tPreviewPlugIn::UpdateMinMax(bool, tV3& minimum, tV3& maximum) {
  tMBManager* m = vorschau3d_intern::Manager();
  if (!m) return;
  bool gefunden = false;
  if (kviobjtyp** szene = vorschau3d_intern::Szene(m))
    for (kviobjtyp** i = szene; *i; ++i) {
      if (*i == LeererRaum()) continue;  // closes the list, holds nothing
      const float* b = (*i)->wbox;
      if (!(b[0] <= b[3] && b[1] <= b[4] && b[2] <= b[5])) continue;
      const tV3 lo{b[0], b[1], b[2]}, hi{b[3], b[4], b[5]};
      if (!gefunden) minimum = lo, maximum = hi;
      minimum = {std::min(minimum.x, lo.x), std::min(minimum.y, lo.y), std::min(minimum.z, lo.z)};
      maximum = {std::max(maximum.x, hi.x), std::max(maximum.y, hi.y), std::max(maximum.z, hi.z)};
      gefunden = true;
    }
  if (!gefunden) minimum = {-100, -100, -100}, maximum = {100, 100, 100};
}

// ---- window -----------------------------------------------------------------------------------

tK3DPreviewFenster::tK3DPreviewFenster(tK3DPreviewInterface2* besitzer)
    : tDialogWithExternalChild(vorschau3d_intern::Hauptfenster(), MAKEINTRESOURCEA(5104), 0), derBesitzer(besitzer) {}

tK3DPreviewFenster::~tK3DPreviewFenster() {
  if (derBesitzer) derBesitzer->FensterWurdeExternGeloscht();
  if (derPreviewer) {
    derPreviewer->SetzePlugIn(nullptr);
    derPreviewer->SetzeObjekt(nullptr, 1, false, 1, 0);
  }
  delete dasObjekt;
  delete dasPlugIn;
}

void tK3DPreviewFenster::SetupWindow() {
  tDialogWithExternalChild::SetupWindow();
  derPreviewer = dynamic_cast<tkvObjektPreviewer*>(SimplesFensterVonHandle(GetItemHandle(kPreviewer)));
  if (!derPreviewer) return;
  // The model's box decides the frame at every zoom to all, and turning goes about its centre.
  derPreviewer->BeiZoomAllNeuEinpassen = true;
  derPreviewer->ZentrierungAnwenden = true;
  derPreviewer->SetzePhiRef(false, false, vorschau3d_intern::kReferenzwinkel);
  dasPlugIn = new (std::nothrow) tPreviewPlugIn;
  if (!dasPlugIn) return;
  derPreviewer->SetzePlugIn(dasPlugIn);
  dasObjekt = new (std::nothrow) tQuaderObjekt(0.01f, 0.01f, 0.01f, vorschau3d_intern::kPlatzhalterFarbe);
  if (!dasObjekt) return;
  derPreviewer->SetzeObjekt(dasObjekt, 1, false, 1, 0);
  PreviewMaximieren();
}

void tK3DPreviewFenster::PreviewMaximieren() {
  if (!derPreviewer || !derPreviewer->Fenster || !WindowHandle) return;
  RECT c;
  GetClientRect(WindowHandle, &c);
  MoveWindow(derPreviewer->Fenster, 0, 0, c.right, c.bottom, TRUE);
}

void tK3DPreviewFenster::Aktualisieren() {
  ++Anstehend;
  if (WindowHandle) PostMessageA(WindowHandle, kUpdaten, 0, 0);
}

void tK3DPreviewFenster::WMK3DPreviewUpdaten() {
  if (Anstehend > 0) --Anstehend;
  if (Anstehend > 0 || !derPreviewer || !vorschau3d_intern::ProjektOffen()) return;
  derPreviewer->ZoomAll(false, false);
  derPreviewer->ObjektWurdeTransformiert(true);
}

void tK3DPreviewFenster::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case kUpdaten: WMK3DPreviewUpdaten(); return;
    case WM_SIZE:
      DefWndProc(msg);
      PreviewMaximieren();
      return;
    case WM_CLOSE:
    case kChildRouting + IDCANCEL:
    case kChildRouting + 7956:  // exit
    case kChildRouting + 7957:  // release
      // Closing only hides the preview; the toggle brings it back where it was.
      if (derBesitzer) derBesitzer->FensterAusschalten();
      else tDialogWithExternalChild::Dispatch(number, msg);
      return;
    default: tDialogWithExternalChild::Dispatch(number, msg);
  }
}

// ---- the preview object -----------------------------------------------------------------------

tK3DPreviewInterface* tK3DPreviewInterface::Erzeugen() { return new tK3DPreview; }

tK3DPreview::tK3DPreview() {
  if (!FensterErzeugen()) throw std::runtime_error("3D preview: no window");
}

tK3DPreview::~tK3DPreview() { FensterLoeschen(); }

bool tK3DPreview::FensterErzeugen() {
  if (dasFenster) return true;
  auto* f = new (std::nothrow) tK3DPreviewFenster(this);
  if (!f) return false;
  if (!f->CreateIt() || !f->WindowHandle) {
    f->derBesitzer = nullptr;
    delete f;
    return false;
  }
  dasFenster = f;
  if (!RechteckGemerkt) {
    GetWindowRect(f->WindowHandle, &Rechteck);
    tINIAbschnittWechsel abschnitt(vorschau3d_intern::kAbschnitt);
    Rechteck = {INILongLesenPerName("Left", Rechteck.left), INILongLesenPerName("Top", Rechteck.top),
                INILongLesenPerName("Right", Rechteck.right), INILongLesenPerName("Bottom", Rechteck.bottom)};
    RechteckGemerkt = true;
  }
  MoveWindow(f->WindowHandle, Rechteck.left, Rechteck.top, Rechteck.right - Rechteck.left,
             Rechteck.bottom - Rechteck.top, TRUE);
  SichtbarkeitTesten();
  return true;
}

void tK3DPreview::FensterLoeschen() {
  if (!dasFenster) return;
  if (dasFenster->WindowHandle) {
    GetWindowRect(dasFenster->WindowHandle, &Rechteck);
    RechteckGemerkt = true;
    tINIAbschnittWechsel abschnitt(vorschau3d_intern::kAbschnitt);
    INILongSchreibenPerName("Left", Rechteck.left);
    INILongSchreibenPerName("Top", Rechteck.top);
    INILongSchreibenPerName("Right", Rechteck.right);
    INILongSchreibenPerName("Bottom", Rechteck.bottom);
  }
  tK3DPreviewFenster* f = dasFenster;
  dasFenster = nullptr;
  f->derBesitzer = nullptr;
  delete f;
}

bool tK3DPreview::Sichtbar() {
  return SollSichtbar && vorschau3d_intern::ProjektOffen() && Arbeitsmodus == 0;
}

void tK3DPreview::FensterAusschalten() {
  SollSichtbar = false;
  SichtbarkeitTesten();
  vorschau3d_intern::KnopfSetzen(SollSichtbar);
}

void tK3DPreview::ToggleSichtbarkeit() {
  SollSichtbar = !SollSichtbar;
  SichtbarkeitTesten();
}

void tK3DPreview::Aktualisieren() {
  if (Sichtbar() && dasFenster) dasFenster->Aktualisieren();
}

void tK3DPreview::AendereGlobalenModus() { Aktualisieren(); }

bool tK3DPreview::GleichParentOderOwner(HWND fenster) {
  if (!Sichtbar() || !dasFenster || !dasFenster->WindowHandle || !fenster) return false;
  HWND eigenes = dasFenster->WindowHandle;
  return fenster == eigenes || GetParent(fenster) == eigenes || GetWindow(fenster, GW_OWNER) == eigenes;
}

void tK3DPreview::SichtbarkeitTesten() {
  if (!dasFenster || !dasFenster->WindowHandle) return;
  if (SollSichtbar && !vorschau3d_intern::ProjektOffen()) {
    SollSichtbar = false;
    vorschau3d_intern::KnopfSetzen(false);
  }
  const bool sichtbar = Sichtbar();
  if (sichtbar) dasFenster->Aktualisieren();
  ShowWindow(dasFenster->WindowHandle, sichtbar ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// ---- program-wide ----------------------------------------------------------------------------

bool K3DPreviewAnlegen() {
  namespace vi = vorschau3d_intern;
  if (!vi::gPreview) {
    try {
      vi::gPreview = new tK3DPreview;
    } catch (...) {
      vi::gPreview = nullptr;
    }
    vi::AusgangAnmelden();
  }
  return vi::gPreview != nullptr;
}

void K3DPreviewToggle() {
  if (tK3DPreview* p = vorschau3d_intern::gPreview) {
    if (!p->dasFenster && !p->FensterErzeugen()) return;
    p->ToggleSichtbarkeit();
  } else {
    K3DPreviewAnlegen();
  }
}

void K3DPreviewSichtbarkeitTesten() {
  if (tK3DPreview* p = vorschau3d_intern::gPreview) p->SichtbarkeitTesten();
}
bool K3DPreviewSollSichtbarSein() { return vorschau3d_intern::gPreview && vorschau3d_intern::gPreview->SollSichtbar; }
void K3DPreviewAktualisieren() {
  if (tK3DPreview* p = vorschau3d_intern::gPreview) p->Aktualisieren();
}
void K3DPreviewGlobalerModus() {
  if (tK3DPreview* p = vorschau3d_intern::gPreview) p->AendereGlobalenModus();
}
bool K3DPreviewGleichParentOderOwner(HWND fenster) {
  return vorschau3d_intern::gPreview && vorschau3d_intern::gPreview->GleichParentOderOwner(fenster);
}
tK3DPreview* K3DPreview() { return vorschau3d_intern::gPreview; }
void K3DPreviewFreigeben() {
  delete vorschau3d_intern::gPreview;
  vorschau3d_intern::gPreview = nullptr;
}
