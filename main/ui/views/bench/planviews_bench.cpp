// Times the plan and perspective views of a storey built from the walls of a plan file written by
// plan_polygons.py ("plan R SEED"): each W ring is a wall whose axis joins the middles of its two
// short sides and whose thickness is the short side. Best of five in the process: a full plan
// paint into a 1920 x 1080 DIB section (with the lines and filled polygons it issued, counted from
// a metafile of the same paint), and a 1280 x 1024 perspective render of the raised storey with
// the share of the picture the storey covers (a render that misses the storey is no measure).
//   planviews_bench FILE [PICTURE.bmp]   (the perspective picture is kept where a file is named)
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "DIB.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "Mauerliste.h"
#include "Perspektive.h"
#include "Planwaende.h"
#include "Planansicht.h"
#include "Programmzustand.h"
#include "Urmauer.h"
#include "Wandsaetze.h"

namespace planviews_bench {

using planwaende::Jetzt;
using tWand = planwaende::tPlanwand;

// The plan manager over one storey of its own.
class tBankPlan : public tkv2DMBManager {
 public:
  using tkv2DMBManager::tkv2DMBManager;
  tkvEinGeschoss* Geschoss = nullptr;
  std::vector<tkvEinGeschoss*> GezeigteGeschosse() override { return {Geschoss}; }
};

class tBankPerspektive : public tkvMBManager {
 public:
  using tkvMBManager::tkvMBManager;
  tkvEinGeschoss* Geschoss = nullptr;
  std::vector<kviobjtyp*> Szene() override {
    std::vector<kviobjtyp*> s;
    Geschoss->dieMauerliste->Instanzen3D(s);
    return s;
  }
};

teineGanzeWelt* Welt(int breite, int hoehe, bool plan, float mx, float my, float ausdehnung) {
  ViewWeltDaten d;
  d.Speicher[2] = breite, d.Speicher[3] = hoehe;
  if (plan) {
    d.Flag = true;
    d.Welt[2] = ausdehnung * breite / hoehe, d.Welt[3] = ausdehnung;
    d.Welt[0] = -d.Welt[2] / 2, d.Welt[1] = -d.Welt[3] / 2;
    d.Distanz = 50, d.Nah = 1, d.Fern = 100;
    d.Auge[0] = mx, d.Auge[1] = my, d.Auge[2] = 50;
    d.Ziel[0] = mx, d.Ziel[1] = my, d.Ziel[2] = 0;
    d.Oben[0] = 0, d.Oben[1] = 1, d.Oben[2] = 0;
  } else {
    d.Welt[2] = 1, d.Welt[3] = static_cast<float>(hoehe) / static_cast<float>(breite);
    d.Welt[0] = -0.5f, d.Welt[1] = -d.Welt[3] / 2;
    d.Distanz = 1, d.Nah = 0.5f, d.Fern = 3000;
    d.Auge[0] = mx - ausdehnung * 0.6f, d.Auge[1] = my - ausdehnung * 0.8f, d.Auge[2] = ausdehnung * 0.5f;
    d.Ziel[0] = mx, d.Ziel[1] = my, d.Ziel[2] = 0;
  }
  teineGanzeWelt* w = teineGanzeWelt::Create(StandardWeltsatz());
  if (w && !ViewWeltDatenAnwenden(d, *w)) {
    delete w;
    return nullptr;
  }
  return w;
}

struct tZaehler {
  long Linien = 0, Polygone = 0;
};

int CALLBACK Zaehlen(HDC, HANDLETABLE*, const ENHMETARECORD* r, int, LPARAM z) {
  auto* c = reinterpret_cast<tZaehler*>(z);
  switch (r->iType) {
    case EMR_POLYGON16: case EMR_POLYGON: ++c->Polygone; break;
    case EMR_POLYPOLYGON16: c->Polygone += static_cast<long>(reinterpret_cast<const EMRPOLYPOLYGON16*>(r)->nPolys); break;
    case EMR_POLYPOLYGON: c->Polygone += static_cast<long>(reinterpret_cast<const EMRPOLYPOLYGON*>(r)->nPolys); break;
    case EMR_POLYLINE16: c->Linien += static_cast<long>(reinterpret_cast<const EMRPOLYLINE16*>(r)->cpts) - 1; break;
    case EMR_POLYLINE: c->Linien += static_cast<long>(reinterpret_cast<const EMRPOLYLINE*>(r)->cptl) - 1; break;
    case EMR_LINETO: ++c->Linien; break;
    default: break;
  }
  return 1;
}

}  // namespace planviews_bench

int main(int argc, char** argv) {
  using namespace planviews_bench;
  if (argc < 2) {
    std::fprintf(stderr, "usage: planviews_bench FILE  (a plan file written by plan_polygons.py)\n");
    return 2;
  }
  const std::vector<tWand> waende = planwaende::PlanwaendeLesen(argv[1]);
  if (waende.empty()) {
    std::fprintf(stderr, "no walls in %s\n", argv[1]);
    return 1;
  }
  tovpGebaeude gebaeude("", 0.0f, 0, 3);
  tGRec hoehen;
  hoehen.dieGeschosshoehe = 2.5f;
  tkvEinGeschoss geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, hoehen, 0, 3);
  auto* liste = new tkvMauerliste(&geschoss);
  delete geschoss.dieMauerliste;
  geschoss.dieMauerliste = liste;
  float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
  for (const tWand& w : waende) {
    tMauerProps props = Mauertyp(1);
    props.Dicke = w.dicke;
    liste->AtInsert(liste->Count, static_cast<TBPObject*>(new tkvUrmauer(w.a, w.e, props, &geschoss, 0, liste)));
    minx = std::fmin(minx, std::fmin(w.a.x, w.e.x)), maxx = std::fmax(maxx, std::fmax(w.a.x, w.e.x));
    miny = std::fmin(miny, std::fmin(w.a.y, w.e.y)), maxy = std::fmax(maxy, std::fmax(w.a.y, w.e.y));
  }
  for (int32_t i = 0; i < liste->Count; ++i) liste->Mauer(i)->WaendeEinziehen();
  if (!liste->AddAllWalls(false, false)) std::printf("adding the walls failed\n");
  liste->InPolygoneZerlegen();
  AnzeigeSchalter |= kSchalterWaendeGefuellt;
  const float mx = (minx + maxx) / 2, my = (miny + maxy) / 2, ausdehnung = std::fmax(maxx - minx, maxy - miny) * 1.05f;

  // Plan paint.
  tGlobaleMBDaten* daten = new tGlobaleMBDaten();
  std::unique_ptr<teineGanzeWelt> planwelt{Welt(1920, 1080, true, mx, my, ausdehnung)};
  tBankPlan plan(planwelt.get(), nullptr, &daten, nullptr, 0);
  plan.Geschoss = &geschoss;
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 1920, -1080, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(dc, bmp);
  std::unique_ptr<tExtDC> ext{tExtDC::AusDC(dc, false)};
  const RECT r{0, 0, 1920, 1080};
  double bestPlan = 1e30;
  for (int lauf = 0; lauf < 5; ++lauf) {
    const double t0 = Jetzt();
    plan.internalPaint(ext.get(), r, false, false, planwelt.get());
    GdiFlush();
    bestPlan = std::fmin(bestPlan, Jetzt() - t0);
  }
  HDC meta = CreateEnhMetaFileA(dc, nullptr, nullptr, nullptr);
  {
    std::unique_ptr<tExtDC> m{tExtDC::AusDC(meta, false)};
    plan.internalPaint(m.get(), r, false, false, planwelt.get());
  }
  HENHMETAFILE h = CloseEnhMetaFile(meta);
  tZaehler z;
  EnumEnhMetaFile(nullptr, h, &Zaehlen, &z, nullptr);
  DeleteEnhMetaFile(h);

  // Perspective render.
  std::unique_ptr<teineGanzeWelt> welt3D{Welt(1280, 1024, false, mx, my, ausdehnung)};
  tBankPerspektive perspektive(welt3D.get(), nullptr, &daten, nullptr, 0);
  perspektive.Geschoss = &geschoss;
  perspektive.WeltAktualisierenIntern(false);   // the first render raises the rooms
  double bestRender = 1e30;
  for (int lauf = 0; lauf < 5; ++lauf) {
    const double t0 = Jetzt();
    perspektive.WeltAktualisierenIntern(false);
    bestRender = std::fmin(bestRender, Jetzt() - t0);
  }
  // The picture as the view shows it: every pixel other than the sky's is the storey's.
  BITMAPINFO bi3D{};
  bi3D.bmiHeader = {sizeof(BITMAPINFOHEADER), 1280, -1024, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  uint32_t* pixel = nullptr;
  HDC dc3D = CreateCompatibleDC(nullptr);
  HBITMAP bmp3D = CreateDIBSection(dc3D, &bi3D, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixel), nullptr, 0);
  HGDIOBJ alt3D = SelectObject(dc3D, bmp3D);
  perspektive.BufferZeigen(dc3D, 0);
  GdiFlush();
  const uint32_t himmel = pixel[0] & 0xFFFFFF;
  long bedeckt = 0;
  for (int i = 0; i < 1280 * 1024; ++i) bedeckt += (pixel[i] & 0xFFFFFF) != himmel;
  SelectObject(dc3D, alt3D);
  if (argc > 2 && !BitmapAls8BitDIBSpeichern(dc3D, bmp3D, argv[2])) std::printf("the picture was not saved\n");
  DeleteObject(bmp3D);
  DeleteDC(dc3D);
  std::vector<kviobjtyp*> raeume;
  liste->Instanzen3D(raeume);
  std::printf("walls %d, rooms %d, raised rooms %d\n", static_cast<int>(liste->Count), static_cast<int>(liste->AnzahlRaeume()),
              static_cast<int>(raeume.size()));
  std::printf("plan paint 1920x1080: %.2f ms (best of 5), %ld lines, %ld filled polygons\n", bestPlan, z.Linien,
              z.Polygone);
  std::printf("perspective render 1280x1024: %.2f ms (best of 5), the storey covers %.1f%% of the picture\n", bestRender,
              100.0 * static_cast<double>(bedeckt) / (1280.0 * 1024.0));
  ext.reset();
  DeleteDC(dc);
  DeleteObject(bmp);
  delete daten;
  return 0;
}
