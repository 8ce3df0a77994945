// The render library draws a scene or an object list in one long call. These passes feed it a
// progress callback that keeps the window alive, show a bar in the status line, let the user stop
// with Escape (the partial picture stays and the pass counts as drawn), and divert the next scene
// pass into a 3D export when one is armed.
#pragma once
#include <cstdint>
#include <string>

#include "kvdraw.h"

class tRectShape;
struct kvlightmapopttyp;

// Status bar of a pass: Escape pending is cleared, the abort flag with it.
void BalkenStart(int32_t titelId, int32_t textId);
void BalkenEnde();
void LichtBalkenStart();
void LichtBalkenEnde();
bool BalkenLaeuft();
bool RenderAbgebrochen();
// The progress callback of every pass: false stops the library (Escape or an abort).
int FortschrittMelden(float anteil);
// Sets the abort flag (the progress display's Cancel).
void RenderAbbrechen();
// Where the pass reads Escape; tests press it themselves.
using tEscapeAbfrage = bool (*)();
void EscapeAbfrageSetzen(tEscapeAbfrage abfrage);

// An object list into the target's buffer; the shape, when given, collects what was drawn. An
// aborted pass counts as drawn.
bool IObjListeZeichnen(kvdrawtyp* ziel, kviobjtyp** liste, tRectShape* form);
// The scene pass of the exterior views: an armed export takes it (once), else the rooms are drawn.
bool SzeneZeichnen(kvdrawtyp* block, kviobjtyp** raeume, kviobjtyp** hintergrund, bool imRaumBeginnen,
                   const kvlightmapopttyp* licht);
bool RaumZeichnen(kvdrawtyp* block, kviobjtyp** raeume);

// Export arming: the next scene pass writes the file instead of drawing, then disarms.
enum class tSzenenExport { VRML, DXF3D, DS3, TGF };
void ExportVormerken(tSzenenExport art, bool scharf, const char* dateiname);
void VRMLExportVormerken(bool scharf, const char* dateiname);
void DXF3DExportVormerken(bool scharf, const char* dateiname);
void DS3ExportVormerken(bool scharf, const char* dateiname);
void TGFExportVormerken(bool scharf, const char* dateiname);
bool ExportVorgemerkt(tSzenenExport art);
extern bool VRMLOhneTexturen;

// The view-bar index of the display mode in bits 0xF000 of the display flags; -1 for none.
int32_t DisplayModusIndex(uint32_t flags);
