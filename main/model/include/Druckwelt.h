// Printing worlds: one view of the model printed on a printer, as the plan at the plan scale or
// as the rendered 3D view. The picture is split over several sheets when it is larger than one,
// with overlaps, cut marks and numbered joins, and the print job runs with an abort procedure.
//
// All sizes are printer pixels; x runs to the right, y downwards on the paper.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "BPObjekt.h"
#include "OvVisu.h"

class tExtDC;
class teineGanzeWelt;

// The layout of the pages in one direction.
struct tSeitenaufteilung {
  int32_t Seiten = 1;        // pages in this direction
  int32_t Gesamt = 0;        // pages x printable size
  int32_t Ueberdeckt = 0;    // the picture with its overlaps
  int32_t Versatz = 0;       // centring offset of the picture on the paper
  int32_t Bild = 0;          // the picture size
  int32_t Schritt = 0;       // step between pages: printable size less both overlaps
  int32_t Ueberlappung = 0;
};
// Printable size a, overlap b, picture size c; a factor x > 0 asks for ceil(x) pages with the
// picture spanning x pages' worth, x <= 0 for as many pages as the picture needs.
tSeitenaufteilung SeitenAufteilen(int32_t a, int32_t b, int32_t c, float x);
// The join number of one edge of a page (0 top, 1 bottom, 2 left, 3 right); both pages of a
// join show the same number.
int32_t Stossnummer(int32_t kante, int32_t zeile, int32_t spalte, int32_t seitenQuer);

// The calls of a print job, so that tests can run a print world on a context they made and see
// the job's calls. The platform's job is the default.
class tDruckauftrag {
 public:
  virtual ~tDruckauftrag() = default;
  virtual int SetAbortProc(HDC dc, ABORTPROC proc) { return ::SetAbortProc(dc, proc); }
  virtual int StartDoc(HDC dc, const DOCINFOA* info) { return ::StartDocA(dc, info); }
  virtual int StartPage(HDC dc) { return ::StartPage(dc); }
  virtual int EndPage(HDC dc) { return ::EndPage(dc); }
  virtual int EndDoc(HDC dc) { return ::EndDoc(dc); }
  virtual int AbortDoc(HDC dc) { return ::AbortDoc(dc); }
  // Whether the job is to stop (the abort procedure's answer); the platform's asks the queue.
  virtual bool AbbruchGewuenscht();
};
tDruckauftrag& PlattformDruckauftrag();

class tDruckwelt;
// What the post-print callback receives after each page or tile.
struct tNachDruck {
  tDruckwelt* Druckwelt = nullptr;
  bool Seite = true;        // true after a whole page, false after a tile
  RECT Rechteck{};
  bool Letztes = true;
  HDC DC = nullptr;
};

class tDruckwelt : public TBPObject {
 public:
  // The DC and the view are not owned. The capabilities of the printer are read here.
  tDruckwelt(tExtDC* dc, teineGanzeWelt* originalwelt, const char* dokumentname, int32_t wert,
             tDruckauftrag* auftrag = nullptr);
  ~tDruckwelt() override;

  tExtDC* derDC = nullptr;
  teineGanzeWelt* dieOriginalwelt = nullptr;
  kvworldtyp Seitenwelt{};
  RECT Seitenabbildung{};   // x offset, y offset, printable width and height of the page
  std::string Dokumentname;
  int32_t Wert = 0;
  int32_t PixelProZollX = 0, PixelProZollY = 0;
  int32_t DruckbarX = 0, DruckbarY = 0;
  tSeitenaufteilung X, Y;
  bool Banding = false;
  int32_t SeitenQuer = 1, SeitenHoch = 1, Seitenzahl = 1;
  std::function<void(const tNachDruck&)> PostPrint;
  tDruckauftrag* Auftrag = nullptr;
  int32_t LetztesErgebnis = 1;
  bool Abgebrochen = false;

  virtual void dieWeltInitialisieren() {}
  virtual bool DruckenInitialisierenEX2() { return false; }
  virtual bool DruckenInitialisieren() { return false; }
  virtual bool DruckenInitialisierenEX() { return false; }
  virtual int32_t formatID() { return 0; }
  virtual void Seite_DruckenIntern(HDC dc, int32_t seite, const RECT& rechteck, bool& ergebnis) = 0;

  void SetzePostPrint(std::function<void(const tNachDruck&)> f) { PostPrint = std::move(f); }
  // Prints every page; false when nothing was printed (refused set-up, "no" to the question,
  // aborted or a failed job).
  bool Drucken(int32_t frageID, int32_t titelID, HWND fenster);
  // The page's strip of the whole picture (left, top, right, bottom) and its row and column.
  RECT SeitenRechteck(int32_t seite, int32_t& zeile, int32_t& spalte) const;
  void MarkiereSchnitte(HDC dc, int32_t zeile, int32_t spalte);
  std::string DokumentTitel();
  void SeiteInitialisieren(HDC dc);
  void Seite_Drucken(HDC dc, int32_t seite, const RECT& r, bool& ergebnis) { Seite_DruckenIntern(dc, seite, r, ergebnis); }
  virtual void FehlerAufgetreten(int32_t code) { (void)code; }

 protected:
  // The plan sheet at the plan scale with 5 mm overlaps, as many pages as it needs each way.
  bool AufPlanblattAufteilen();
  // Both directions from picture sizes, overlaps and factors; sets the page counts.
  void Aufteilen(int32_t bildX, int32_t bildY, int32_t ueberlappungX, int32_t ueberlappungY, float faktorX, float faktorY);
};

// The plan at the plan scale: the sheet fills one page in each direction.
class tGrundrissDruckwelt : public tDruckwelt {
 public:
  tGrundrissDruckwelt(tExtDC* dc, teineGanzeWelt* originalwelt, HWND refView, bool waendeGefuellt, bool masse,
                      bool texte, const char* dokumentname, int32_t wert, tDruckauftrag* auftrag = nullptr);
  HWND dieRefView = nullptr;
  bool WaendeGefuellt = false, Masse = false, Texte = false;

  void dieWeltInitialisieren() override;
  bool DruckenInitialisierenEX2() override;
  bool DruckenInitialisieren() override { return DruckenInitialisierenEX2(); }
  int32_t formatID() override { return 1533; }
  void Seite_DruckenIntern(HDC dc, int32_t seite, const RECT& rechteck, bool& ergebnis) override;
  // The world-to-page mapping of the page being printed.
  float SkalaX = 0, SkalaY = 0, VersatzX = 0, VersatzY = 0;
};

// Who draws the plan's layers onto a printed page; installed by the plan's painters.
using tPlanDruckMaler = std::function<void(tGrundrissDruckwelt& welt, HDC dc, const RECT& seite)>;
void PlanDruckMalerSetzen(tPlanDruckMaler maler);

// The 3D view as rendered: the picture keeps the size it has on the screen, or the pages-across
// factor decides how many pages it spans.
class t3DViewDruckwelt : public tDruckwelt {
 public:
  t3DViewDruckwelt(tExtDC* dc, teineGanzeWelt* originalwelt, int32_t aufloesung, float seitenQuer,
                   const char* dokumentname, bool echtfarben, tDruckauftrag* auftrag = nullptr);
  int32_t AufloesungX = 0, AufloesungY = 0;
  float VerhaeltnisX = 1, VerhaeltnisY = 1;
  float SeitenQuerFaktor = 0;
  bool Echtfarben = true;
  int32_t BytesProPixel = 3;
  int32_t BildschirmPixelProZollX = 96, BildschirmPixelProZollY = 96;

  void dieWeltInitialisieren() override;
  bool DruckenInitialisierenEX2() override;
  bool DruckenInitialisieren() override;
  bool DruckenInitialisierenEX() override { return DruckenInitialisieren(); }
  int32_t formatID() override { return 1532; }
  void Seite_DruckenIntern(HDC dc, int32_t seite, const RECT& rechteck, bool& ergebnis) override;
  // Renders one tile of the picture into 24-bit pixels (bottom-up rows); installed by the
  // view rendering. Without it the tile stays white.
  using tKachelRenderer = std::function<bool(const kvworldtyp& welt, int32_t breite, int32_t hoehe, uint8_t* pixel)>;
  static void KachelRendererSetzen(tKachelRenderer r);
};

// The program-wide switch that suppresses the page-count question.
extern bool SeitenfrageUnterdruecken;
