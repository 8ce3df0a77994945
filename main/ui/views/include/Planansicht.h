// The plan view in design mode: the storeys a view shows, seen from above, painted with GDI in
// layers (sheet, grid, room fills, the buildings, helper and print border lines, the 3D objects
// in plan), with the sheet of the layout display, the show-all bounds, the origin set with the
// mouse, and the plan's exports (metafiles, bitmaps, a preview DIB, rendered pictures). The plan
// construction manager derives from it and paints its own layers in the same order.
#pragma once
#include "MBManager.h"
#include "Planzeichnen.h"

#include <cstdint>
#include <string>
#include <vector>

struct kviobjtyp;

class tExtDC;
class tGlobaleSammlung;

// ---- program-wide plan state ------------------------------------------------------------------
// False while a mover drags the sheet, a camera, a cursor, a section frame or a building: the
// sheet is then not drawn.
extern bool BlattMalenErlaubt;
// The grid spacing in metres.
extern float Rasterabstand;
// True while show-all bounds are gathered: elements clip their boxes to the plan area.
extern bool NurImPlanbereich;
// True while a metafile is drawn, so that elements draw their metafile form.
extern bool MetadateiWirdGezeichnet;

// The working point: origin and rotation of the grid's coordinate system.
struct tArbeitspunkt {
  tV2 Ursprung;
  float Winkel = 0;   // radians, counter-clockwise
};
tArbeitspunkt& Arbeitspunkt();
// The plan origin (kind 0) and the working point (kind 1); kind 2 sets both.
tV2& Planursprung();

// Display switches of the plan (bits of AnzeigeSchalter).
constexpr uint32_t kSchalterSchriftfeld = 1, kSchalterRaster = 2, kSchalterWaendeGefuellt = 8,
                   kSchalterMasse = 16, kSchalterTexte = 32, kSchalterHilfslinien = 128, kSchalterFolien = 256,
                   kSchalterUrsprung = 512, kSchalterNordpfeil = 0x8000;
bool RasterAn();

// The project-wide element collections whose elements widen the plan's show-all bounds
// (dimensions, texts, height marks, ...); the libraries that own them are registered at start.
// `nurAllesZeigen` collections (the scale bars) count for show-all but not for the visible area.
// Registering the same collection twice keeps one.
using tAllesZeigenSammlung = tGlobaleSammlung& (*)();
void AllesZeigenSammlungAnmelden(tAllesZeigenSammlung sammlung, bool nurAllesZeigen);

// The north arrow draws itself over the plan while its display switch is on; its owner installs
// the painter.
using tNordpfeilMaler = void (*)(HDC dc, const tWeltAbbildung& abbildung);
void NordpfeilMalerSetzen(tNordpfeilMaler maler);

// Sizes of a rendered picture: each side within 16 .. 8192 / supersampling.
int32_t BildseiteBegrenzen(int32_t seite, int32_t supersampling);
// Widths of GDI+ pictures are whole multiples of 4 pixels.
int32_t GdiPlusBreite(int32_t breite);

class tkv2DMBManager : public tMBManager {
 public:
  tkv2DMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
                 const uint8_t* sonneMond, uint8_t ansichtsart);

  // ---- constant answers -----------------------------------------------------------------------
  virtual bool bin2D() { return true; }
  virtual bool BeiGeschosswechselRedraw() { return true; }
  virtual bool meineTageszeit() { return true; }
  virtual bool meineLampenzeit() { return true; }
  virtual bool DROPObjektFallenlassen() { return true; }
  int32_t SetzeDISPLAYModus(int32_t, int32_t) override { return 1; }
  int32_t hID__() override { return 2050; }
  int32_t HK__() override { return 4098; }
  virtual void AlleBBoxenEntfernen() {}
  virtual void Loesche2DVorTransformation() {}
  virtual void BlattZeigen() { tMBManager_KNOPFAllesZeigen(true); }
  void GoHome() override { tMBManager_KNOPFAllesZeigen(true); }
  void KNOPFAllesZeigen() override { tMBManager_KNOPFAllesZeigen(false); }
  virtual void AendereGlobalenModusEX() { AllesNeu(); }
  // Invalidates the whole client area without erasing.
  void AllesNeu() override;
  void BeendePANIntern(int32_t) override { Zustand &= static_cast<uint16_t>(~kMBPAN); }
  // A pan step scrolls the plan by the scroll bars' step and shows it at once; the plan has no
  // frames of a motion to draw, so the answer is always false.
  bool PANBerechnen(int32_t richtung, bool& behandelt, bool& b) override;
  bool PANBerechnenFrei(POINT p, POINT vorher, bool& a, bool& behandelt) override;

  // ---- registration and activation --------------------------------------------------------------
  void Anmelden(TWindow* fenster, uint16_t anzeigeflags, int32_t art) override;
  void Abmelden(TWindow* fenster) override;
  bool GroesseundPositionAnpassen(bool erzwingen) override;
  void AktivierungWechselt(bool aktiv, bool erstes) override;
  bool AngepasstSeitAnmeldung = false;

  // ---- mouse --------------------------------------------------------------------------------------
  void Mausbewegung(POINT p, bool flag) override;
  void Maus2DNach3D(POINT p, tV3& welt) override;
  void lButtonPicken(POINT p, const tV3& welt) override;
  void BestimmeDasNaechsteObjekt(POINT p, const tV3& welt) override;
  bool WMSetCursor(TMessage& msg) override;
  float Tiefe = 0;            // the depth that lifts screen points into 3D
  int16_t Tiefe16 = 0;
  tV3 Pickpunkt;

  // ---- painting -----------------------------------------------------------------------------------
  void OnPaint(tExtDC* dc, const PAINTSTRUCT& ps) override;
  // Paints the plan in its layers into the context: the screen with both flags false, a
  // metafile with forMetafile (no grid, no sheet frame), a picture with forBitmap (no grid).
  virtual void internalPaint(tExtDC* dc, const RECT& rechteck, bool fuerMetafile, bool fuerBitmap,
                             teineGanzeWelt* welt);
  // The 2D overlay of a rendered picture; the plan view has none.
  virtual void internalPaintEx(tExtDC* dc, const RECT& rechteck, teineGanzeWelt* welt) {
    (void)dc, (void)rechteck, (void)welt;
  }
  virtual void internalPaintSchnitte(tExtDC* dc, const RECT& rechteck, teineGanzeWelt* welt) {
    (void)dc, (void)rechteck, (void)welt;
  }
  // The buildings' layers of the plan: their room fills and their drawing. The room-planning
  // plan shows its prefabricated rooms in their place.
  virtual void FuelleRaeume(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse, const tPlanMalAuftrag& auftrag);
  virtual void MaleGebaeude(tExtDC& dc, const std::vector<tkvEinGeschoss*>& geschosse, const tPlanMalAuftrag& auftrag);
  virtual void FertigRaeumeMalen(tExtDC& dc, const tPlanMalAuftrag& auftrag) { (void)dc, (void)auftrag; }
  // The 3D objects in the plan: each shown object's plan outline (plan symbols are not read by
  // this build), selected ones in the marking colour.
  virtual void ObjekteIn2DZeichnen(tExtDC& dc, const tPlanAbbildung& abb, const RECT& sichtbar);
  int32_t Objekte2DGezeichnet = 0;   // outlines drawn by the last paint
  // The sheet of the layout display; `sichtbar` gets the part of the paint rectangle that lies
  // on it. False when nothing of the sheet is in the rectangle: then nothing else is drawn.
  virtual bool ZeichneBlatt(tExtDC* dc, const RECT& malRechteck, bool ohneRahmen, teineGanzeWelt* welt,
                            RECT& sichtbar);
  virtual void GetMinMaxFuerAllesZeigenEX() {}
  // The world rectangle under the client area {left, bottom, right, top}.
  virtual void SichtbarerBereich(tRechteckS& bereich);
  // Grid dots in the working point's system, none when they would lie closer than 5 pixels.
  void RasterZeichnen(tExtDC* dc, const tPlanAbbildung& abbildung, const RECT* rechteck);
  void NeuerRasterabstand(float abstand);
  void HilfslinienZeichnen(tExtDC* dc, teineGanzeWelt* welt, int32_t a, int32_t b, const RECT& rechteck);
  void DruckRandLinienZeichnen(tExtDC* dc, teineGanzeWelt* welt, int32_t a, const RECT& rechteck);
  // The storeys this view shows in plan (the visibility record from above).
  virtual std::vector<tkvEinGeschoss*> GezeigteGeschosse();

  // ---- show-all, origin, modes ----------------------------------------------------------------------
  bool GetMinMaxFuerAllesZeigen(tV3& minimum, tV3& maximum) override;
  bool GetMinMaxFuerAllesZeigenEx2(tV3& minimum, tV3& maximum);
  bool GetMinMaxSichtbarerBereich(tV3& minimum, tV3& maximum);
  virtual void AendereGlobalenModus(uint32_t bit, bool an);
  // Sets the origin of the kind (0 plan origin, 1 working point, 2 both); moving the working
  // point while the grid shows redraws the view.
  virtual void SetzeNeuenUrsprung(const tV2& punkt, int32_t art);
  void UrsprungPerMausSetzen(POINT p, bool endgueltig) override;
  // The snap of the origin: the plan construction manager snaps to its snap points; the plain
  // plan takes the point as it is.
  virtual bool UrsprungFangen(const tV2& p, tV2& gefangen) {
    gefangen = p;
    return false;
  }
  static int32_t Ursprungsart;

  // ---- invalidation ---------------------------------------------------------------------------------
  // Invalidates the screen rectangles around the old and then the new corner points.
  virtual void wbElementInvalidieren(const tV2 (&alteEcken)[4], const tV2 (&neueEcken)[4]);
  RECT EckenBildRechteck(const tV2 (&ecken)[4], const tPlanAbbildung& abbildung) const;
  static int32_t Markengroesse;

  // ---- exports ------------------------------------------------------------------------------------
  // A copy of the own world for a target of the rectangle's size (the client area unless
  // `rechteckNutzen`) times the scale; nil on failure. The caller frees it.
  teineGanzeWelt* ErzeugeMetaWelt(const RECT& rechteck, bool rechteckNutzen, float massstab);
  static void DCInitialisierenEMF(tExtDC* dc);
  // The client area (or the marked area) as an enhanced metafile; false with a message on failure.
  virtual bool AlsEnhancedMetafileSpeichern(const std::string& datei, bool markierterBereich);
  // A Windows metafile of the client area, recorded on the short file name.
  virtual bool AlsWMFSpeichern(const std::string& datei);
  // The client area painted into a screen-compatible bitmap and written as an 8-bit BMP
  // (typ 1) or JPEG (typ 2).
  virtual bool AlsBitmapSpeichern(const std::string& datei, int32_t typ);
  // Writes the file of the chosen type (1 BMP, 2 JPEG, 3 WMF, 4 EMF; others by `vektor`).
  bool BildNachTypSpeichern(const std::string& datei, int32_t typ, bool vektor);
  // Asks for a file and its type, then writes it.
  virtual bool BildSpeichern(bool vektor);
  // The plan rendered by the engine as seen from above, saved as BMP or JPEG (the file and type
  // asked for), written through a unique temporary file; all views render anew afterwards.
  virtual bool BildSpeichernEx(bool fenstergroesse, int32_t supersampling, int32_t breite, int32_t hoehe);
  // The engine instances of the storeys the plan shows.
  std::vector<kviobjtyp*> Szene3D();
  virtual bool AlsEMFExportieren(const std::string& vorgabe);
  // A packed 8-bit DIB (header, palette, pixels) of the plan at the size, in global memory.
  virtual bool HolePreviewDIB(HGLOBAL& dib, int32_t breite, int32_t hoehe);
  virtual bool PSPlugInAusfuehren() { return true; }
  // The marked area of the plan for exports (world corners); set by the construction input.
  static tV2 MarkierterBereich[4];

 protected:
  int IconNummer() const override { return 5122; }
  void PaintGeschuetzt(tExtDC* dc, const RECT& rechteck, bool fuerMetafile, bool fuerBitmap, teineGanzeWelt* welt);
};

class tkv2DVonUntenMBManager : public tkv2DMBManager {
 public:
  using tkv2DMBManager::tkv2DMBManager;
};

// The file dialog of the plan's exports: filter, default extension, title and the type offered
// first (1-based, answered with the chosen one). Empty when cancelled. Tests replace it.
using tExportdateiWahl = std::string (*)(HWND besitzer, const char* filter, const char* erweiterung, const char* titel,
                                         int32_t& typ);
tExportdateiWahl ExportdateiWahlSetzen(tExportdateiWahl wahl);
// The dialog in use; the perspective view's pictures ask through it as well.
tExportdateiWahl ExportdateiWahl();
