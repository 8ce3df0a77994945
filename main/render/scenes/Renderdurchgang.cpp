// Render passes with progress, abort and export hand-over.
#include "Renderdurchgang.h"

#include <windows.h>

#include "Hardware3D.h"
#include "Hilfe.h"
#include "Weltbetrachter.h"
#include "Windowshilfen.h"
#include "kvexport.h"
#include "kvraylight.h"
#include "kvroombuild.h"

namespace renderdurchgang_intern {

bool gAbgebrochen = false;
bool gBalkenLaeuft = false;
bool gLichtBalken = false;
bool gVerdecktBalken = false;

struct tVormerkung {
  bool scharf = false;
  std::string datei;
};
tVormerkung gExporte[4];

bool EscapeGedrueckt() { return GetAsyncKeyState(VK_ESCAPE) != 0; }
tEscapeAbfrage gEscape = &EscapeGedrueckt;

constexpr int32_t kLichtTitel = 16754, kLichtText = 16755, kVerdecktTitel = 16753;
constexpr uint32_t kVerdeckteKanten = 129;

// The hardware use for the pass: on exactly when the target is the hardware buffer.
class tHardwareFuerDurchgang {
 public:
  explicit tHardwareFuerDurchgang(const void* puffer) {
    VooDooNutzungMerken(IstHardwarePuffer(static_cast<const RamStruct*>(puffer)));
  }
  ~tHardwareFuerDurchgang() { VooDooNutzungZurueck(); }
  tHardwareFuerDurchgang(const tHardwareFuerDurchgang&) = delete;
  tHardwareFuerDurchgang& operator=(const tHardwareFuerDurchgang&) = delete;
};

// Bars of one pass end in every case, also when the library throws.
class tBalkenDesDurchgangs {
 public:
  explicit tBalkenDesDurchgangs(uint32_t modus) {
    if (modus == kVerdeckteKanten) {
      BalkenStart(kVerdecktTitel, 0);
      gVerdecktBalken = true;
    }
  }
  ~tBalkenDesDurchgangs() {
    LichtBalkenEnde();
    if (gVerdecktBalken) {
      gVerdecktBalken = false;
      BalkenEnde();
    }
  }
  tBalkenDesDurchgangs(const tBalkenDesDurchgangs&) = delete;
  tBalkenDesDurchgangs& operator=(const tBalkenDesDurchgangs&) = delete;
};

// The export armed first in the order VRML, 3D DXF, 3DS, TGF; -1 when none.
int ScharfeExport() {
  for (int i = 0; i < 4; ++i)
    if (gExporte[i].scharf) return i;
  return -1;
}

bool ExportAusfuehren(int art, kvdrawtyp* block, kviobjtyp** raeume, kviobjtyp** hintergrund, bool imRaum) {
  tVormerkung v = gExporte[art];
  gExporte[art] = {};  // used once, whatever the outcome
  Sanduhr(true);
  bool ok = false;
  switch (static_cast<tSzenenExport>(art)) {
    case tSzenenExport::VRML:
      block->mode = VRMLOhneTexturen ? 1 : 3;
      ok = kvExportRoomAndHoles(block, raeume, hintergrund, imRaum ? 1 : 0,
                                reinterpret_cast<void*>(&FortschrittMelden), v.datei.c_str()) != 0 ||
           gAbgebrochen;
      break;
    case tSzenenExport::DXF3D:
      ok = kvDDDxfExportRoomAndHoles(raeume, hintergrund, v.datei.c_str()) != 0;
      block->rect = {0, 0, 0, 0};
      break;
    default:
      // The 3DS and TGF writers belong to the import and export library, which this program
      // does not have: the export fails and the pass draws nothing.
      ok = false;
      break;
  }
  Sanduhr(false);
  return ok;
}

}  // namespace renderdurchgang_intern

bool VRMLOhneTexturen = false;

void BalkenStart(int32_t titelId, int32_t textId) {
  namespace rd = renderdurchgang_intern;
  GetAsyncKeyState(VK_ESCAPE);  // a pending Escape press is taken away
  BalkenStarten(nullptr, titelId, 0);
  if (textId > 0) BalkentextSetzen(textId);
  Sanduhr(true);
  rd::gAbgebrochen = false;
  rd::gBalkenLaeuft = true;
}

void BalkenEnde() {
  BalkenBeenden(nullptr);
  Sanduhr(false);
  renderdurchgang_intern::gBalkenLaeuft = false;
}

void LichtBalkenStart() {
  BalkenStart(renderdurchgang_intern::kLichtTitel, renderdurchgang_intern::kLichtText);
  renderdurchgang_intern::gLichtBalken = true;
}

void LichtBalkenEnde() {
  if (!renderdurchgang_intern::gLichtBalken) return;
  renderdurchgang_intern::gLichtBalken = false;
  BalkenEnde();
}

bool BalkenLaeuft() { return renderdurchgang_intern::gBalkenLaeuft; }
bool RenderAbgebrochen() { return renderdurchgang_intern::gAbgebrochen; }
void RenderAbbrechen() { renderdurchgang_intern::gAbgebrochen = true; }
void EscapeAbfrageSetzen(tEscapeAbfrage abfrage) {
  renderdurchgang_intern::gEscape = abfrage ? abfrage : &renderdurchgang_intern::EscapeGedrueckt;
}

int FortschrittMelden(float anteil) {
  namespace rd = renderdurchgang_intern;
  int32_t modus = 0;
  if (!rd::gBalkenLaeuft && kvGetRayLightMode(&modus) && modus != 0) LichtBalkenStart();
  const bool weiter = !rd::gEscape() && !rd::gAbgebrochen;
  const float f = anteil < 0 ? 0 : anteil > 1 ? 1 : anteil;
  BalkenProzentSetzen(static_cast<uint16_t>(f * 99 + 0.5f));
  if (!weiter) rd::gAbgebrochen = true;
  return weiter ? 1 : 0;
}

bool IObjListeZeichnen(kvdrawtyp* ziel, kviobjtyp** liste, tRectShape* form) {
  namespace rd = renderdurchgang_intern;
  if (!ziel) return false;
  rd::tHardwareFuerDurchgang hardware(ziel->buf);
  rd::tBalkenDesDurchgangs balken(ziel->mode);
  try {
    const int ok = kvDrawIObjList(ziel, liste, form ? form->Shape() : nullptr, &FortschrittMelden);
    return ok != 0 || rd::gAbgebrochen;
  } catch (...) {
    return false;
  }
}

bool SzeneZeichnen(kvdrawtyp* block, kviobjtyp** raeume, kviobjtyp** hintergrund, bool imRaumBeginnen,
                   const kvlightmapopttyp* licht) {
  namespace rd = renderdurchgang_intern;
  if (!block) return false;
  rd::tHardwareFuerDurchgang hardware(block->buf);
  rd::tBalkenDesDurchgangs balken(block->mode);
  try {
    const int art = rd::ScharfeExport();
    if (art >= 0) return rd::ExportAusfuehren(art, block, raeume, hintergrund, imRaumBeginnen);
    const int ok = kvDrawRoomAndHoles(block, raeume, hintergrund, imRaumBeginnen ? 1 : 0, &FortschrittMelden, licht);
    return ok != 0 || rd::gAbgebrochen;
  } catch (...) {
    return false;
  }
}

bool RaumZeichnen(kvdrawtyp* block, kviobjtyp** raeume) {
  try {
    return block && kvDrawRoom(block, raeume) != 0;
  } catch (...) {
    return false;
  }
}

void ExportVormerken(tSzenenExport art, bool scharf, const char* dateiname) {
  renderdurchgang_intern::tVormerkung& v = renderdurchgang_intern::gExporte[static_cast<int>(art)];
  v.scharf = scharf && dateiname;
  v.datei = v.scharf ? dateiname : "";
}
void VRMLExportVormerken(bool scharf, const char* dateiname) { ExportVormerken(tSzenenExport::VRML, scharf, dateiname); }
void DXF3DExportVormerken(bool scharf, const char* dateiname) { ExportVormerken(tSzenenExport::DXF3D, scharf, dateiname); }
void DS3ExportVormerken(bool scharf, const char* dateiname) { ExportVormerken(tSzenenExport::DS3, scharf, dateiname); }
void TGFExportVormerken(bool scharf, const char* dateiname) { ExportVormerken(tSzenenExport::TGF, scharf, dateiname); }
bool ExportVorgemerkt(tSzenenExport art) { return renderdurchgang_intern::gExporte[static_cast<int>(art)].scharf; }

int32_t DisplayModusIndex(uint32_t flags) {
  switch (flags & 0xF000u) {
    case 0x1000: return 0;
    case 0x2000: return 1;
    case 0x3000: return 2;
    case 0x4000: return 3;
    case 0x5000: return 4;
    case 0x6000: return 129;
    default: return -1;
  }
}
