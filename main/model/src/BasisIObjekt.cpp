// The base 3D object: the engine instance of a template with its texture list, placement,
// extents, drawing and texture replacement.
#include "BasisIObjekt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "EindeutigeID.h"
#include "Objektinstanz.h"
#include "Objektmanager.h"
#include "Objektvorlage.h"
#include "Texte.h"
#include "Textur.h"

namespace {
void AlsEngineMatrix(const tMatrix44& m, kvmat44 r) { std::memcpy(r, m.m, sizeof(kvmat44)); }
}  // namespace

bool MatrixNurXY(const tMatrix44& m) {
  const float e = 1e-13f;
  return std::fabs(m.m[0][2]) < e && std::fabs(m.m[1][2]) < e && std::fabs(m.m[2][0]) < e &&
         std::fabs(m.m[2][1]) < e && !(std::fabs(m.m[2][2]) < e);
}

tBasisIObjekt::tBasisIObjekt(tObjektvorlage* vorlage, const tTexturliste* vorgabeliste, const char* ersatzname,
                             bool mitLichtquellen)
    : dieVorlage(vorlage), MitLichtquellen(mitLichtquellen) {
  Erzeugen(vorgabeliste, ersatzname, MatrixEinheit);
}

tBasisIObjekt::tBasisIObjekt(tObjektvorlage* vorlage, const tTexturliste* vorgabeliste, const char* ersatzname,
                             bool mitLichtquellen, const tMatrix44& matrix)
    : dieVorlage(vorlage), MitLichtquellen(mitLichtquellen) {
  Erzeugen(vorgabeliste, ersatzname, matrix);
}

bool tBasisIObjekt::InstanzMachen(tTexturliste* liste, const tMatrix44& matrix, kviobjtyp*& handle) {
  handle = nullptr;
  if (!liste || !dieVorlage->KomponentenLaden(KomponenteGeometrie)) return false;
  kvmat44 m;
  AlsEngineMatrix(matrix, m);
  // The engine's 32-bit owner slot cannot hold an address of this build: objects are found
  // by their instance handle (tObjektmanager::ObjektMitHandle), so the slot stays 0.
  return kvMakeIObj(dieVorlage->dasHandle(), 0, dieVorlage->dieTexHandles(liste), -1, -1, 0,
                    MitLichtquellen ? 1 : 0, m, &handle) &&
         handle;
}

void tBasisIObjekt::Erzeugen(const tTexturliste* vorgabeliste, const char* ersatzname, const tMatrix44& matrix) {
  if (!dieVorlage) throw tBasisIObjektFehler{};
  dieTexturliste = dieVorlage->HoleTexturliste(vorgabeliste, ersatzname);
  if (!InstanzMachen(dieTexturliste, matrix, dasIOBJHandle)) {
    delete dieTexturliste;
    dieTexturliste = nullptr;
    VisuFehlerVerwerfen();
    throw tBasisIObjektFehler{};
  }
  dieVorlage->InstanzEinfuegen(this);
}

tBasisIObjekt::~tBasisIObjekt() {
  tObjektinstanz* besitzer = derBesitzer;
  derBesitzer = nullptr;
  if (besitzer && IstGueltigesEIDObjekt(besitzer)) {
    try {
      besitzer->BasisIObjektWirdGeloescht(this);
    } catch (...) {
    }
  }
  if (dasIOBJHandle) kvDelIObj(&dasIOBJHandle, nullptr);
  delete dieTexturliste;
  dieTexturliste = nullptr;
  if (dieVorlage) {
    tObjektvorlage* v = dieVorlage;
    dieVorlage = nullptr;
    bool freigeben = false;
    v->InstanzEntfernen(this, freigeben);
    if (freigeben) delete v;
  }
}

bool tBasisIObjekt::AnNeuesOBJHandleAnpassen() {
  if (!dieVorlage) return false;
  tTexturliste* liste = dieVorlage->HoleTexturliste(nullptr, nullptr);
  kviobjtyp* neu = nullptr;
  if (!InstanzMachen(liste, MatrixEinheit, neu)) {
    delete liste;
    return false;
  }
  kvDelIObj(&dasIOBJHandle, nullptr);
  dasIOBJHandle = neu;
  delete dieTexturliste;
  dieTexturliste = liste;
  if (derBesitzer) {
    derBesitzer->SetzeFlagsUndDefZ(static_cast<int32_t>(dieVorlage->GPLWort(GPLFlags)),
                                   dieVorlage->GPLFloat(GPLDefaulthoehe));
    derBesitzer->BBoxLoeschen();
  }
  return true;
}

bool tBasisIObjekt::Transparent() const { return dieVorlage && (dieVorlage->GPLWort(GPLFlags) & 64); }

bool tBasisIObjekt::LampenAn(bool an) { return kvSwitchIObjLs(dasIOBJHandle, an ? 1 : 0) != 0; }

void tBasisIObjekt::SetzeMK_WK(const tMatrix44& matrix, int32_t a, int32_t b) {
  kvmat44 m;
  AlsEngineMatrix(matrix, m);
  if (!kvSetPosOfIObj(dasIOBJHandle, a, b, m)) throw tBasisIObjektFehler{};
  Gekippt = !MatrixNurXY(matrix);
}

bool tBasisIObjekt::SetzePosAndTime(const tMatrix44& matrix, float zeit) {
  kvmat44 m;
  AlsEngineMatrix(matrix, m);
  Gekippt = !MatrixNurXY(matrix);
  return kvGeneralSetPosAndTimeOfIObj(dasIOBJHandle, m, zeit) != 0;
}

bool tBasisIObjekt::SetzeMK_WKExt(int32_t a, const float (&b)[4], const float (&c)[4], int32_t d,
                                  const tMatrix44& e) {
  kvmat44 m;
  AlsEngineMatrix(e, m);
  if (kvExtSetPosOfIObj(dasIOBJHandle, a, d, c, b, m)) return true;
  VisuFehlerMelden(1032, Argumente(StrOderLeer(dieVorlage ? dieVorlage->dieBeschreibung() : nullptr)));
  return false;
}

void tBasisIObjekt::HoleDxDyDz(float& dx, float& dy, float& dz) {
  dx = dy = dz = 0;
  if (!dieVorlage) return;
  dx = dieVorlage->GPLFloat(GPLDx);
  dy = dieVorlage->GPLFloat(GPLDx + 4);
  dz = dieVorlage->GPLFloat(GPLDx + 8);
}

bool tBasisIObjekt::Punktinnerhalb2D(const tV3& p) { return PunktinnerhalbEps({p.x, p.y, 0}, 0, 0, INFINITY); }

bool tBasisIObjekt::PunktInnerhalb(const tV3& p) { return PunktinnerhalbEps(p, 0, 0, 0); }

bool tBasisIObjekt::PunktinnerhalbEps(const tV3& p, float tx, float ty, float tz) {
  float dx, dy, dz;
  HoleDxDyDz(dx, dy, dz);
  return 2 * std::fabs(p.x) <= dx + tx && 2 * std::fabs(p.y) <= dy + ty && 2 * std::fabs(p.z) <= dz + tz;
}

bool tBasisIObjekt::GetMinMax(tV3& minimum, tV3& maximum) {
  vct3 a{}, b{};
  if (!kvGetIObjBBox(dasIOBJHandle, &a, &b)) {
    VisuFehlerMelden(1073, nullptr);
    return false;
  }
  minimum = {a.x, a.y, a.z};
  maximum = {b.x, b.y, b.z};
  return true;
}

bool tBasisIObjekt::BerechneUsedRect(recttyp& rechteck, const tViewKontext& kontext, RamStruct* puffer) {
  kvdrawtyp z{};
  z.iobj = dasIOBJHandle;
  z.world = kontext.welt;
  z.buf = puffer;
  const bool ok = kvGetIObjUseRec(&z) != 0;
  rechteck = z.rect;
  return ok;
}

bool tBasisIObjekt::DrawSimpel(const tViewKontext& kontext, RamStruct* puffer, uint32_t a, uint32_t b, void* dc) {
  kvdrawtyp z{};
  z.iobj = dasIOBJHandle;
  z.world = kontext.welt;
  z.buf = puffer;
  // b is the drawing mode (128: straight into the DC); a negative b, as a mirrored drawing
  // hands it, keeps its mode.
  const int32_t modus = static_cast<int32_t>(b);
  z.mode = static_cast<uint32_t>(modus < 0 ? -static_cast<int64_t>(modus) : modus);
  z.maxFaces = a;
  z.hdc = dc;
  const bool ok = kvDrawIObj(&z) != 0;
  dasUsedRect = z.rect;
  return ok;
}

bool tBasisIObjekt::Draw(const tViewKontext& kontext, RamStruct* ziel, bool gespiegelt, uint32_t a, uint32_t b,
                         void* dc) {
  return DrawSimpel(kontext, ziel, a, gespiegelt ? static_cast<uint32_t>(-static_cast<int32_t>(b)) : b, dc);
}

bool tBasisIObjekt::Draw2D(void* dc, const tViewKontext& kontext, bool direkt, bool puffer) {
  // Plan symbols are not read by this build, so every plan drawing goes through the engine.
  if (!puffer) return false;
  return Draw(kontext, nullptr, direkt, 0, 128, dc);
}

bool tBasisIObjekt::Draw2DEX(void* dc, const tViewKontext& kontext, bool a, bool puffer) {
  if (!puffer) return false;
  return Draw(kontext, nullptr, a, 0, 128, dc);
}

bool tBasisIObjekt::Draw2DEX2(void* dc, const tViewKontext& kontext, bool, bool b, bool puffer) {
  if (!puffer) return false;
  return Draw(kontext, nullptr, b, 0, 128, dc);
}

bool tBasisIObjekt::DrawAndMove(void* dc, const tViewKontext& kontext, bool puffer, bool a) {
  if (!puffer || !a) return false;
  return Draw(kontext, nullptr, false, 0, 128, dc);
}

bool tBasisIObjekt::SetzeTexturNrEX(const uint8_t (&eigenschaften)[120], kvtextyp* textur, bool mitUndo) {
  int32_t nummer = 0;
  std::memcpy(&nummer, eigenschaften + 104, 4);
  const bool ok = dieTexturliste && dieTexturliste->HandleSetzen(nummer, textur) &&
                  SetzeTexturNrOhneErsatz(nummer, textur, false);
  (void)mitUndo;
  if (ok && derBesitzer) derBesitzer->NFSetzeTexturNr(nummer, textur);
  return ok;
}

bool tBasisIObjekt::SetzeOBJTexturen() {
  if (dieVorlage && kvSetTexsOfIObj(dasIOBJHandle, dieVorlage->dieTexHandles(dieTexturliste))) return true;
  VisuFehlerMelden(1072, Argumente(StrOderLeer(dieVorlage ? dieVorlage->dieBeschreibung() : nullptr)));
  return false;
}

kvtextyp* tBasisIObjekt::TexturNr(int32_t n) { return dieTexturliste ? dieTexturliste->HandleNr(n) : nullptr; }

bool tBasisIObjekt::SetzeTexturNr(int32_t n, kvtextyp* textur, bool) {
  // The undo step of a texture replacement is not part of this build: the change is made
  // without one.
  const bool ok = dieTexturliste && dieTexturliste->HandleSetzen(n, textur) && SetzeOBJTexturen();
  if (ok && derBesitzer) derBesitzer->NFSetzeTexturNr(n, textur);
  return ok;
}

bool tBasisIObjekt::SetzeTexturNrOhneErsatz(int32_t n, kvtextyp* textur, bool mitUndo) {
  return SetzeTexturNr(n, textur, mitUndo);
}

bool tBasisIObjekt::SetzeAlleTexturen(kvtextyp* textur, bool mitUndo) {
  if (!dieTexturliste || dieTexturliste->Anzahl <= 0) return false;
  bool eines = false;
  for (int32_t i = 1; i <= dieTexturliste->Anzahl; ++i)
    if (SetzeTexturNr(i, textur, mitUndo)) eines = true;
  return eines;
}

bool tBasisIObjekt::UebernehmeTexturen(const tTexturliste& liste) {
  if (!dieTexturliste) return false;
  dieTexturliste->HandlesUebernehmen(liste);
  return SetzeOBJTexturen();
}

// ---- display helpers ----------------------------------------------------------------------

namespace {
using PFN_DrawDibDraw = BOOL(WINAPI*)(HANDLE, HDC, int, int, int, int, const BITMAPINFOHEADER*, const void*, int, int,
                                      int, int, UINT);
using PFN_DrawDibRealize = UINT(WINAPI*)(HANDLE, HDC, BOOL);
using PFN_DrawDibOpen = HANDLE(WINAPI*)();
using PFN_DrawDibClose = BOOL(WINAPI*)(HANDLE);
using PFN_DrawDibSetPalette = BOOL(WINAPI*)(HANDLE, HPALETTE);

struct tDrawDibBasisIObjekt {
  bool versucht = false;
  HANDLE handle = nullptr;
  PFN_DrawDibDraw draw = nullptr;
  PFN_DrawDibRealize realize = nullptr;
  PFN_DrawDibSetPalette setPalette = nullptr;
  bool direkt16 = false, direkt32 = false;
};
tDrawDibBasisIObjekt gDrawDib;
HPALETTE gPalette = nullptr;
int32_t gDithermodus = 3;
bool gDithertabelle = false;
uint8_t gDitherCLUT[32768];

template <class F> F Funktion(HMODULE m, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(m, name)));
}
}  // namespace

bool DrawDibInitialisieren() {
  if (gDrawDib.versucht) return gDrawDib.handle != nullptr;
  gDrawDib.versucht = true;
  // Whether the display driver offers direct access (the DCI escape).
  if (HDC dc = GetDC(nullptr)) {
    int32_t escape = 3073;
    const bool dci = Escape(dc, QUERYESCSUPPORT, sizeof escape, reinterpret_cast<LPCSTR>(&escape), nullptr) > 0;
    gDrawDib.direkt16 = gDrawDib.direkt32 = dci;
    ReleaseDC(nullptr, dc);
  }
  HMODULE vfw = LoadLibraryA("MSVFW32.DLL");
  if (!vfw) return false;
  gDrawDib.draw = Funktion<PFN_DrawDibDraw>(vfw, "DrawDibDraw");
  gDrawDib.realize = Funktion<PFN_DrawDibRealize>(vfw, "DrawDibRealize");
  auto oeffnen = Funktion<PFN_DrawDibOpen>(vfw, "DrawDibOpen");
  auto schliessen = Funktion<PFN_DrawDibClose>(vfw, "DrawDibClose");
  gDrawDib.setPalette = Funktion<PFN_DrawDibSetPalette>(vfw, "DrawDibSetPalette");
  if (!gDrawDib.draw || !gDrawDib.realize || !oeffnen || !schliessen) return false;
  gDrawDib.handle = oeffnen();
  return gDrawDib.handle != nullptr;
}

int32_t DitherModusBestimmen(HDC dc) {
  const bool drawDib = DrawDibInitialisieren();
  HDC bildschirm = dc ? dc : GetDC(nullptr);
  const int tiefe = GetDeviceCaps(bildschirm, BITSPIXEL) * GetDeviceCaps(bildschirm, PLANES);
  if (!dc) ReleaseDC(nullptr, bildschirm);
  if (tiefe < 15) {
    if (drawDib) {
      gDithermodus = 0;
    } else {
      if (!gDithertabelle) {
        kvMakeDitherCLUT(gDitherCLUT);
        gDithertabelle = true;
      }
      gDithermodus = 1;
    }
  } else {
    gDithermodus = drawDib ? 0 : gDrawDib.direkt16 ? 2 : gDrawDib.direkt32 ? 4 : 3;
  }
  return gDithermodus;
}

int32_t DitherModus() { return gDithermodus; }

void BildAusgeben(HDC dc, int32_t x, int32_t y, int32_t zielbreite, int32_t zielhoehe, int32_t quellX,
                  int32_t quellY, int32_t quellbreite, int32_t zeilen, const void* bits, const BITMAPINFO* info,
                  UINT verwendung) {
  if (gDrawDib.handle) {
    gDrawDib.draw(gDrawDib.handle, dc, x, y, zielbreite, zielhoehe, &info->bmiHeader, bits, quellX, quellY,
                  quellbreite, zeilen, 0);
  } else if (zielbreite == quellbreite && zielhoehe == zeilen) {
    SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(zielbreite), static_cast<DWORD>(zielhoehe), quellX, quellY, 0,
                      static_cast<UINT>(std::abs(info->bmiHeader.biHeight)), bits, info, verwendung);
  } else {
    StretchDIBits(dc, x, y, zielbreite, zielhoehe, quellX, quellY, quellbreite, zeilen, bits, info, verwendung,
                  SRCCOPY);
  }
}

UINT PaletteRealisieren(HDC dc, bool hintergrund) {
  if (gDrawDib.handle) return gDrawDib.realize(gDrawDib.handle, dc, hintergrund);
  return RealizePalette(dc);
}

bool PaletteSetzen(HPALETTE palette) {
  const bool ok = gDrawDib.handle && gDrawDib.setPalette && gDrawDib.setPalette(gDrawDib.handle, palette);
  if (gPalette && gPalette != palette) DeleteObject(gPalette);
  gPalette = palette;
  return ok;
}

void PaletteErneuern(HWND hauptfenster) {
  if (gPalette && gDrawDib.handle && gDrawDib.setPalette && gDrawDib.setPalette(gDrawDib.handle, gPalette) &&
      hauptfenster)
    SendMessageA(hauptfenster, WM_QUERYNEWPALETTE, 0, 0);
}

void RechteckeVereinigen(recttyp& summe, const recttyp& dazu) {
  if (dazu.w <= 0 || dazu.h <= 0) return;
  if (summe.w <= 0 || summe.h <= 0) {
    summe = dazu;
    return;
  }
  const int32_t x0 = std::min(summe.x, dazu.x), y0 = std::min(summe.y, dazu.y);
  const int32_t x1 = std::max(summe.x + summe.w, dazu.x + dazu.w), y1 = std::max(summe.y + summe.h, dazu.y + dazu.h);
  summe = {x0, y0, x1 - x0, y1 - y0};
}
