// The plan symbol of a placed 3D object (furniture, sanitary objects, and through subclasses
// stairs and dormers): a set of outline polygons in the object's own coordinates, drawn, snapped,
// intersected and exported under the placement matrix of the instance.
//
// Two forms, exactly one filled: a polygon block (stored in object files or projected from the
// 3D object by the engine) or polygon records converted from the object's substitute 2D drawing
// by the automation library's converter. Constructors throw tZweiDAnsichtFehler when their source
// is missing or unusable; callers catch it and keep no 2D view.
#pragma once
#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "BPObjekt.h"
#include "Bildabbildung.h"
#include "Vektoren.h"
#include "kvobj.h"

class tExtDC;
class tExport2D;
class tkvSelektierbares;

class tZweiDAnsichtFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The polygon block's byte layout: n (int32), m (int32), n point counts (uint16), m points of two
// 32-bit floats; 8 + 2n + 8m bytes in all, little-endian, no padding.
constexpr int32_t kPolygonblockKopf = 8;
int64_t PolygonblockGroesse(int32_t polygone, int32_t punkte);

// One polygon record of the substitute 2D drawing as the converter hands it over (in memory only:
// never stored by this program). The converter owns the points and the further bytes.
struct tKonstPolygonSatz {
  int32_t Strichart = 0;  // dash style index
  int32_t Breite = 0;     // line width
  uint32_t Farbe = 0;     // Windows colour value
  int32_t Punktanzahl = 0;
  tV2* Punkte = nullptr;
  uint8_t Weitere[31] = {};  // fill, hatch and the rest: passed through unread
};

// The automation library's services for substitute 2D drawings. The host installs them when the
// converter library is present; without them no view of the record form can be made.
struct tKonstPolygonDienste {
  // Converts the blob; true with a record count and an array the converter owns.
  bool (*Konvertieren)(int32_t groesse, const void* blob, int32_t* anzahl, tKonstPolygonSatz** saetze) = nullptr;
  void (*Freigeben)(int32_t anzahl, tKonstPolygonSatz** saetze) = nullptr;
  // Draws the records under the mapping and matrix; mode 0 plain, 1 marked in `farbe`, 2 dimmed.
  bool (*Zeichnen)(HDC dc, const Bildabbildung& abb, int32_t anzahl, const tKonstPolygonSatz* saetze,
                   int32_t modus, const tMatrix33& matrix, COLORREF farbe) = nullptr;
  bool (*Exportieren)(tExport2D* ziel, int32_t anzahl, const tKonstPolygonSatz* saetze,
                      const tMatrix33& matrix) = nullptr;
};
void KonstPolygonDiensteSetzen(const tKonstPolygonDienste* dienste);  // nil uninstalls
// Lets the model's object loaders make their templates' plan symbols as views of this kind (from
// the engine object or from the object file); a source that gives none leaves the template
// without one. Installed for the life of the program.
void ZweiDAnsichtenFuerLaderAnmelden();
void ZweiDAnsichtenFuerLaderAbmelden();
const tKonstPolygonDienste* KonstPolygonDienste();

// Drag feedback drawn straight on a window's own context shows only the symbol's box, unless the
// simplification is off (while a stair hot spot moves) or a print runs.
void DirektesZeichnenSetzen(bool direkt);
void ZiehenVereinfachtSetzen(bool an);
bool ZiehenVereinfacht();

// The colour marked symbols are drawn in (the snap options' marking colour).
COLORREF Markierungsfarbe2D();

// Projection used when no matrix is given: the object seen from above as it is.
const kvmat44& Standardprojektion2D();

// Receives the intersection points of LiefereSPs: point, kind (3), the caller's tag, parameter.
using tSchnittpunktRueckruf = void (*)(void* kontext, const tV2& punkt, int32_t art, int32_t tag, float parameter);

class t2DAnsicht : public TBPObject {
 public:
  static t2DAnsicht* AusPolygonblock(std::vector<uint8_t> block);
  static t2DAnsicht* AusDatei(const char* datei, int32_t groesse, int32_t position);
  static t2DAnsicht* AusObjekt(kvobjtyp* objekt);
  static t2DAnsicht* AusObjektMitMatrix(kvobjtyp* objekt, const float (&matrix)[16]);
  static t2DAnsicht* AusBlob(int32_t groesse, const void* blob);
  ~t2DAnsicht() override;

  int32_t AnzahlPolygone() const { return n_; }
  int32_t AnzahlPunkte(int32_t i) const;
  int32_t AnzahlSaetze() const { return satzAnzahl_; }
  int32_t MaxPunkteProPoly() const { return summe_; }
  const tV2& BoxMin() const { return boxMin_; }
  const tV2& BoxMax() const { return boxMax_; }
  const std::vector<uint8_t>& Block() const { return block_; }

  // The points of polygon i through the matrix, in the shared world point buffer; the cursor
  // (the polygon's first point) moves past them. Nil when the buffer cannot grow.
  tV2* HolePolygon(int32_t i, int32_t& cursor, const tMatrix33& matrix) const;
  void PolyPufferAnlegen(std::vector<tV2>& puffer) const;
  void BerechneBBox();
  void BerechneBBoxEX();
  void BerechnemaxPunkteProPoly();

  // ---- drawing (the context's current pen unless said otherwise) ----
  virtual bool DrawIt(tExtDC& dc, const tMatrix33& matrix, const RECT& client);
  bool DrawAndMove(tExtDC& dc, const tMatrix33& matrix, bool zeichnen, const RECT& client);
  void DrawMCinDC() {}
  bool DrawinDC(tExtDC& dc, const tMatrix33& matrix, const RECT& client);
  bool DrawinDCEX(tExtDC& dc, const Bildabbildung& abb, const tMatrix33& matrix);
  bool DrawinDCEX2(tExtDC& dc, const Bildabbildung& abb, bool gefuellt, bool markiert, const tMatrix33& matrix);
  // Every edge as one line of the width: below the line index limit through the record drawing's
  // single-line call, else as a plain GDI line; colour from the RGB triple (0..1) or marked.
  bool DrawinDCLD(tExtDC& dc, const Bildabbildung& abb, const tMatrix33& matrix, int32_t linienIndex,
                  float breite, const float (&farbe)[3], bool markiert);

  // ---- snapping and intersections ----
  virtual void PunktAufPunktFang(tkvSelektierbares* besitzer, const tMatrix33& matrix, const tV2& p);
  virtual void PunktAufStreckeFang(tkvSelektierbares* besitzer, const tMatrix33& matrix, const tV2& p);
  virtual void LiefereSPs(int32_t tag, const tMatrix33& matrix, bool strecke, const tV2& a, const tV2& b,
                          tSchnittpunktRueckruf rueckruf, void* kontext);

  // ---- export ----
  bool Exportiere2D(tExport2D* ziel, const tMatrix33& matrix);
  bool Exportiere2DEX(tExport2D* ziel, const tMatrix33& matrix);

 protected:
  t2DAnsicht() = default;

 private:
  const uint16_t* Zaehler16() const;
  const float* Punkte() const;
  tV2 Punkt(int32_t index) const;
  // Calls f(a, b) for every edge between consecutive points of every polygon, in both forms;
  // `satzSchliessen` adds the closing edge of every record.
  template <class F> void FuerAlleKanten(bool satzSchliessen, F f) const;
  bool BoxNahe(const tMatrix33& matrix, const tV2& p) const;
  bool BlockZeichnen(HDC dc, const Bildabbildung& abb, const tMatrix33& matrix) const;
  bool BoxZeichnen(HDC dc, const Bildabbildung& abb, const tMatrix33& matrix) const;

  std::vector<uint8_t> block_;
  int32_t n_ = 0, m_ = 0;
  std::vector<int32_t> zaehler_;
  int32_t summe_ = 0;

  std::vector<uint8_t> blob_;
  int32_t satzAnzahl_ = 0;
  tKonstPolygonSatz* saetze_ = nullptr;

  tV2 boxMin_{}, boxMax_{};
};
