// A view rendered off-screen at another size, in patches: the picture is cut into rows (and,
// beyond 8192 pixels, columns) that fit the memory of the view's own render buffer, each patch
// seen through the part of the view's world area it covers. Pictures for files, previews and
// print pages are made this way, whatever the size of the window.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "BPObjekt.h"
#include "GanzeWelt.h"
#include "kvlinedraw.h"
#include "kvobj.h"

// The render buffers of a view as the off-screen renderer uses them (the renderer's buffer set
// answers these): buffer 0 the off-screen picture, 1 the copy of the view's rendering, 2 an
// alias of another row width over buffer 0.
class tSpeicherweltPuffer {
 public:
  virtual ~tSpeicherweltPuffer() = default;
  virtual RamStruct* RamH(int32_t art) = 0;
  // A new alias over buffer 0 with this row width; `zeilen` asks for rows and answers as many as
  // fit (it may come back lower). False when no alias can be made.
  virtual bool BesorgeFZAlias(int32_t zeilenbreite, int32_t& zeilen) = 0;
  virtual bool VerwerfeFZAlias() = 0;
  virtual bool BitBltFZ(int32_t quelle, int32_t ziel, recttyp* rechteck) = 0;
};

// Draws the view's complete list with its furniture through the world into the buffer (the
// exterior view, or else its normal objects at the display level); false when nothing was drawn.
using tSpeicherweltZeichner = std::function<bool(RamStruct* puffer, kvworldtyp* welt)>;

// Clears a patch of the buffer seen through the patch's world before it is drawn: the view's
// sky with sun and moon when it paints one, else its clear record. False when it failed.
using tSpeicherweltLoescher = std::function<bool(RamStruct* puffer, recttyp* rechteck, kvworldtyp* welt)>;

struct tSpeicherweltOptionen {
  tSpeicherweltLoescher Loeschen;   // nil: the patch is cleared to black
  bool ZeilenVonUnten = false;      // patch row 1 is the picture's bottom
};

class tSpeicherwelt : public TBPObject {
 public:
  // Picture sizes up to this many pixels a side go in one patch; larger ones in several.
  static constexpr int32_t kMaxPatch = 8192;
  static constexpr int32_t kMinPatch = 16;

  // The renderer for a picture of the given size. The patch is the buffer's own size when
  // `puffergroesse` is set, else the picture clamped to 16 .. 8192 a side and as many rows as the
  // buffer accepts, rounded down to a multiple of `vielfaches`. Without true colour the palette is
  // made from the view's current rendering. Nil when the buffer takes no patch of that width or
  // the picture is empty.
  static tSpeicherwelt* Create(teineGanzeWelt* ansicht, tSpeicherweltPuffer* puffer, tSpeicherweltZeichner zeichner,
                               const tSpeicherweltOptionen& optionen, int32_t breite, int32_t hoehe,
                               int32_t vielfaches, bool puffergroesse, bool echtfarben);
  ~tSpeicherwelt() override;

  int32_t Breite() const { return breite_; }
  int32_t Hoehe() const { return hoehe_; }
  int32_t PatchBreite() const { return patchBreite_; }
  int32_t PatchHoehe() const { return patchHoehe_; }
  int32_t Zeilen() const { return zeilen_; }
  int32_t Spalten() const { return spalten_; }
  int32_t BytesProPixel() const { return echtfarben_ ? 3 : 1; }
  // The world area the picture shows: the view's, widened in one direction to the picture's
  // proportions and centred on 0 there.
  const tBereichF& Bildbereich() const { return bildbereich_; }
  // The patch last rendered, in picture pixels: x from the left, y in the engine's device rows.
  const tBereichL& Patch() const { return patch_; }
  // The pixels of the patch last rendered, rows of exactly its width (they share the memory of the
  // buffer it was drawn into).
  const RamStruct& PatchPuffer() const { return patchPuffer_; }

  // The bitmap header of the picture: 24 bits without a palette, else 8 bits with up to 256
  // entries of the palette (or of the system palette of the window's context).
  void FuelleBITMAPINFO(HWND fenster, BITMAPINFO& info, int32_t& paletteneintraege) const;

  // Renders patch (row, column), both counted from 1, into the alias of the buffer; false when
  // the position lies outside the picture or nothing could be drawn.
  bool RenderPatch(int32_t zeile, int32_t spalte);
  // The first column of the row as bottom-up DIB rows (3 or 1 bytes a pixel, rows padded to 4);
  // `groesse` is the bytes of the patch's rows. Nil and 0 on failure.
  void* RenderPatchinDIB(int32_t zeile, int32_t& groesse);
  // The row rendered at `faktor` times the size, filtered and shrunk into `ziel` (a buffer the
  // width of the picture divided by the factor), as DIB rows; nil and 0 on failure.
  void* RenderSampledPatchinDIB(int32_t zeile, int32_t faktor, int32_t& groesse, bool filtern, RamStruct* ziel);

 private:
  tSpeicherwelt() = default;
  // Pixels drawn beyond a patch's edges inside the picture: the engine clips a face at the edge of
  // its window, and a face that ends just beyond a patch would otherwise miss the patch's last row.
  static constexpr int32_t kRand = 1;
  void PatchWeltSetzen(kvworldtyp& satz, const tBereichL& bereich) const;
  // Moves the patch's pixels out of the drawn area with its margins into rows of the patch's width.
  void PatchVerdichten(RamStruct* gezeichnet, const tBereichL& bereich);
  void* AlsDIB(RamStruct* puffer, int32_t zeilen, int32_t& groesse);

  teineGanzeWelt* ansicht_ = nullptr;
  tSpeicherweltPuffer* puffer_ = nullptr;
  tSpeicherweltZeichner zeichner_;
  tSpeicherweltOptionen optionen_;
  int32_t breite_ = 0, hoehe_ = 0;
  int32_t patchBreite_ = 0, patchHoehe_ = 0;
  int32_t zeilen_ = 0, spalten_ = 0;
  bool echtfarben_ = true;
  bool puffergroesse_ = false;
  bool aliasBesorgt_ = false;
  HPALETTE palette_ = nullptr;
  uint32_t* farben_ = nullptr;
  int32_t farbanzahl_ = 0;
  tBereichF bildbereich_;
  tBereichL patch_;
  RamStruct patchPuffer_{};
};
