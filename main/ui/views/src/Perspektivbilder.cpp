// Rendered pictures of the views: the scene rendered off-screen at a size of its own with
// supersampling, written as BMP band by band or as JPEG, and ShiftN run on the saved file; the
// perspective view's picture saving.
#include "Perspektivbilder.h"

#include "DIB.h"
#include "GanzeWelt.h"
#include "OTPuffer.h"
#include "OvUtil.h"
#include "Perspektive.h"
#include "Planansicht.h"
#include "ResTexte.h"
#include "Meldungen.h"
#include "Weltbetrachter.h"
#include "Renderhilfen.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvobj.h"
#include "kvworld.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace perspektivbilder_intern {

// Rows written between two looks at the abort request.
constexpr int32_t kBandzeilen = 64;
constexpr int32_t kBildFilter = 4393, kBildErweiterung = 4375, kBildTitel = 4372, kRendererFehlt = 1168;
constexpr int32_t kJpegQualitaet = 90;

bool EscapeGedrueckt() { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }
tBildAbbruch g_abbruch = &EscapeGedrueckt;

std::string OhneErweiterung(const std::string& datei) {
  const size_t punkt = datei.find_last_of('.');
  const size_t trenner = datei.find_last_of("\\/:");
  if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner)) return datei;
  return datei.substr(0, punkt);
}

// One picture row (0x00RRGGBB) as the blue, green, red bytes of a 24-bit DIB row.
void DIBZeile24Fuellen(const uint32_t* quelle, int32_t breite, uint8_t* zeile) {
  for (int32_t x = 0; x < breite; ++x) {
    zeile[3 * x] = static_cast<uint8_t>(quelle[x]);
    zeile[3 * x + 1] = static_cast<uint8_t>(quelle[x] >> 8);
    zeile[3 * x + 2] = static_cast<uint8_t>(quelle[x] >> 16);
  }
}

// A 24-bit BMP written from the bottom row up, as the format stores it; the abort request is
// asked after every band, and an aborted or failed file is deleted.
bool BMPSchreiben(const std::string& datei, const std::vector<uint32_t>& pixel, int32_t breite, int32_t hoehe) {
  BITMAPINFOHEADER kopf{};
  DIBKopfFuellen(kopf, breite, hoehe, 24, 0, 0, 0, 0);
  tDIBDateikopf dateikopf;
  int32_t infoGroesse = 0, pixelGroesse = 0;
  DIBDateikopfFuellen(kopf, dateikopf, infoGroesse, pixelGroesse);
  uint8_t kopfBytes[14];
  DateikopfSchreiben(dateikopf, kopfBytes);
  FILE* f = std::fopen(datei.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(kopfBytes, 1, sizeof kopfBytes, f) == sizeof kopfBytes &&
            std::fwrite(&kopf, 1, sizeof kopf, f) == sizeof kopf;
  const int32_t zeilenLaenge = DIBZeilenLaenge(kopf);
  std::vector<uint8_t> zeile(static_cast<size_t>(zeilenLaenge), 0);
  for (int32_t y = hoehe - 1; ok && y >= 0; --y) {
    DIBZeile24Fuellen(pixel.data() + static_cast<size_t>(y) * static_cast<size_t>(breite), breite, zeile.data());
    ok = std::fwrite(zeile.data(), 1, zeile.size(), f) == zeile.size();
    if (ok && (hoehe - y) % kBandzeilen == 0 && BildAbbrechen()) ok = false;
  }
  ok = std::fclose(f) == 0 && ok;
  if (!ok) DeleteFileA(datei.c_str());
  return ok;
}

bool JPEGSchreiben(const std::string& datei, const std::vector<uint32_t>& pixel, int32_t breite, int32_t hoehe) {
  if (BildAbbrechen()) return false;
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), breite, -hoehe, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = dc ? CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  bool ok = false;
  if (bitmap && bits) {
    std::copy(pixel.begin(), pixel.end(), static_cast<uint32_t*>(bits));
    ok = BitmapAlsJpegSpeichern(dc, bitmap, datei.c_str(), kJpegQualitaet, false);
  }
  if (bitmap) DeleteObject(bitmap);
  if (dc) DeleteDC(dc);
  return ok;
}

// The mean of each factor x factor block of the rendered picture (top-down, 0x00RRGGBB).
std::vector<uint32_t> Verkleinern(const uint32_t* gross, int32_t breite, int32_t hoehe, int32_t faktor) {
  std::vector<uint32_t> klein(static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
  const int32_t grossBreite = breite * faktor, n = faktor * faktor;
  for (int32_t y = 0; y < hoehe; ++y)
    for (int32_t x = 0; x < breite; ++x) {
      uint32_t r = 0, g = 0, b = 0;
      for (int32_t j = 0; j < faktor; ++j) {
        const uint32_t* z = gross + static_cast<size_t>(y * faktor + j) * static_cast<size_t>(grossBreite) + x * faktor;
        for (int32_t i = 0; i < faktor; ++i) {
          r += (z[i] >> 16) & 0xFF, g += (z[i] >> 8) & 0xFF, b += z[i] & 0xFF;
        }
      }
      klein[static_cast<size_t>(y) * static_cast<size_t>(breite) + x] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
    }
  return klein;
}

}  // namespace perspektivbilder_intern

tBildEinstellungen& BildEinstellungen() {
  static tBildEinstellungen einstellungen;
  return einstellungen;
}

tBildgroesse BildgroesseBegrenzen(bool fenstergroesse, int32_t klientBreite, int32_t klientHoehe, int32_t breite,
                                  int32_t hoehe, int32_t faktor) {
  if (fenstergroesse) breite = klientBreite, hoehe = klientHoehe;
  return {BildseiteBegrenzen(breite, faktor), BildseiteBegrenzen(hoehe, faktor)};
}

tBildAbbruch BildAbbruchSetzen(tBildAbbruch abbruch) {
  return std::exchange(perspektivbilder_intern::g_abbruch, abbruch ? abbruch : &perspektivbilder_intern::EscapeGedrueckt);
}

bool BildAbbrechen() { return perspektivbilder_intern::g_abbruch(); }

// ---- ShiftN ----------------------------------------------------------------------------------------

std::string ShiftNEinstellungsdatei() {
  char pfad[MAX_PATH] = {};
  if (!OvUtil_GetProgPathRoamingAppData(pfad) || !OvUtil_GetProgPathAppData(pfad)) return {};
  std::string p = pfad;
  if (!p.empty() && p.back() != '\\') p += '\\';
  return p + "ShiftN.ini";
}

char ShiftNTrimSetzen(const std::string& ini, char wert, bool pruefen) {
  std::ifstream ein(ini);
  if (!ein) return '0';
  std::vector<std::string> zeilen;
  char alt = '0';
  bool gefunden = false;
  for (std::string z; std::getline(ein, z);) {
    if (!gefunden && z.size() >= 6 && z.compare(2, 4, "trim") == 0) {
      gefunden = true;
      alt = z[0];
      if (pruefen && alt == wert) return alt;
      z[0] = wert;
    }
    zeilen.push_back(z);
  }
  ein.close();
  if (!gefunden) return alt;
  // Written to the copy first, so that a failed write leaves the settings as they were.
  const std::string neu = ini.substr(0, ini.find_last_of("\\/") + 1) + "ShiftN.neu";
  {
    std::ofstream aus(neu, std::ios::trunc);
    for (const std::string& z : zeilen) aus << z << '\n';
    if (!aus) return alt;
  }
  if (!MoveFileExA(neu.c_str(), ini.c_str(), MOVEFILE_REPLACE_EXISTING)) DeleteFileA(neu.c_str());
  return alt;
}

std::string ShiftNArgumente(const std::string& datei, bool automatisch, bool jpeg) {
  return "\"" + datei + "\" \"" + perspektivbilder_intern::OhneErweiterung(datei) + "\" " + (automatisch ? "A" : "M") +
         (jpeg ? "1" : "2");
}

std::string ShiftNProgramm() {
  char modul[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, modul, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  std::string p = modul;
  for (int stufe = 0; stufe < 2; ++stufe) {
    const size_t t = p.find_last_of('\\');
    if (t == std::string::npos) return {};
    p.erase(t);
  }
  return p + "\\ShiftN\\ShiftN.exe";
}

bool ShiftNAufDateiAnwenden(const std::string& datei, bool automatisch, bool beschneiden, bool jpeg) {
  // A quote in the name would end the quoting and pass the rest as arguments of their own.
  const std::string programm = ShiftNProgramm();
  if (datei.empty() || programm.empty() || datei.find('"') != std::string::npos) return false;
  const std::string ini = ShiftNEinstellungsdatei();
  const char gewuenscht = beschneiden ? '1' : '0';
  const char alt = ini.empty() ? gewuenscht : ShiftNTrimSetzen(ini, gewuenscht, true);
  const bool ok = OvUtil_ExecuteProgramEX(programm.c_str(), ShiftNArgumente(datei, automatisch, jpeg).c_str()) != 0;
  if (alt != gewuenscht) ShiftNTrimSetzen(ini, alt, true);
  return ok;
}

// ---- the manager's pictures -----------------------------------------------------------------------

const kvClearStruct& StandardHintergrund() {
  static const kvClearStruct satz = [] {
    kvClearStruct s{};
    s.clearMode = 1;
    const float farben[5][3] = {{0.8f, 0.87f, 0.95f},     // plain: the horizon's sky
                                {0.5f, 0.66f, 0.9f},      // zenith
                                {0.8f, 0.87f, 0.95f},     // sky at the horizon
                                {0.62f, 0.65f, 0.58f},    // ground at the horizon
                                {0.42f, 0.46f, 0.39f}};   // nadir
    float* ziele[5] = {s.clearColour, s.zenithColour, s.skyHorizonColour, s.groundHorizonColour, s.nadirColour};
    for (int i = 0; i < 5; ++i) std::copy(farben[i], farben[i] + 3, ziele[i]);
    return s;
  }();
  return satz;
}

bool HintergrundFuellen(tFZBuffer& puffer, kvworldtyp* welt, const kvClearStruct& satz, bool ueberDemTerrain) {
  // The engine keeps the record it was given for its change test: a copy of the program's slot.
  kvClearStruct kopie = satz;
  ErweiterteLoeschfarbeSetzenKopie(kopie);
  return welt && puffer.ExtFillFZBuffer(nullptr, welt, ueberDemTerrain, nullptr);
}

bool SzeneInRamZeichnen(RamStruct* ziel, kvworldtyp* welt, const std::vector<kviobjtyp*>& szene) {
  if (!ziel || !welt) return false;
  kvSetWorld(welt);
  kvdrawtyp req{};
  req.world = welt;
  req.buf = ziel;
  req.mode = KV_DRAW_FLAT;
  for (kviobjtyp* i : szene) {
    req.iobj = i;
    kvDrawIObj(&req);
  }
  VisuFehlerVerwerfen();
  return true;
}

void SzeneInPufferZeichnen(tFZBuffer& ziel, kvworldtyp* welt, const std::vector<kviobjtyp*>& szene,
                           bool hintergrund) {
  if (hintergrund) HintergrundFuellen(ziel, welt, StandardHintergrund(), true);
  SzeneInRamZeichnen(ziel.RamH(), welt, szene);
}

bool HintergrundInRamFuellen(RamStruct* ziel, recttyp* rechteck, kvworldtyp* welt) {
  if (!ziel || !welt) return false;
  ErweiterteLoeschfarbeSetzenKopie(StandardHintergrund());
  return kvExtFillFZBuffer(ziel, nullptr, rechteck, welt, 1) != 0;
}

RamStruct* tOTPufferSpeicher::RamH(int32_t art) { return puffer_.RamH(art); }
bool tOTPufferSpeicher::BesorgeFZAlias(int32_t zeilenbreite, int32_t& zeilen) {
  return puffer_.BesorgeFZAlias(zeilenbreite, zeilen);
}
bool tOTPufferSpeicher::VerwerfeFZAlias() { return puffer_.VerwerfeFZAlias(); }
bool tOTPufferSpeicher::BitBltFZ(int32_t quelle, int32_t ziel, recttyp* rechteck) {
  return puffer_.BitBltFZ(quelle, ziel, rechteck);
}

bool SzeneInPatchesRendern(teineGanzeWelt& welt, tOTPuffer& puffer, const std::vector<kviobjtyp*>& szene,
                           int32_t breite, int32_t hoehe, int32_t faktor, bool filtern, std::vector<uint32_t>& pixel) {
  pixel.clear();
  if (breite <= 0 || hoehe <= 0 || faktor <= 0) return false;
  tOTPufferSpeicher speicher(puffer);
  tSpeicherweltOptionen optionen;
  optionen.Loeschen = &HintergrundInRamFuellen;
  auto zeichner = [&szene](RamStruct* ziel, kvworldtyp* w) { return SzeneInRamZeichnen(ziel, w, szene); };
  // Patch heights are whole multiples of the factor: every patch shrinks to whole rows.
  std::unique_ptr<tSpeicherwelt> s{
      tSpeicherwelt::Create(&welt, &speicher, zeichner, optionen, breite * faktor, hoehe * faktor, faktor, false, true)};
  RamStruct* klein = nullptr;
  if (s && s->Spalten() == 1) kvNewFBuffer(breite, s->PatchHoehe() / faktor, 4, &klein, 0, nullptr);
  if (!klein) {
    FehlerAusResource(perspektivbilder_intern::kRendererFehlt);
    return false;
  }
  pixel.assign(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), 0);
  const int32_t zeilenLaenge = (breite * 3 + 3) & ~3;
  bool ok = true;
  for (int32_t z = 1; ok && z <= s->Zeilen(); ++z) {
    int32_t groesse = 0;
    const auto* bits = static_cast<const uint8_t*>(
        BildAbbrechen() ? nullptr : s->RenderSampledPatchinDIB(z, faktor, groesse, filtern, klein));
    ok = bits != nullptr;
    // DIB rows go bottom up from the patch's first device row; the picture's rows go top down.
    const int32_t y0 = s->Patch().y / faktor, zeilen = s->Patch().hoehe / faktor;
    for (int32_t j = 0; ok && j < zeilen; ++j) {
      const uint8_t* q = bits + static_cast<size_t>(j) * static_cast<size_t>(zeilenLaenge);
      uint32_t* ziel = pixel.data() + static_cast<size_t>(hoehe - 1 - (y0 + j)) * static_cast<size_t>(breite);
      for (int32_t x = 0; x < breite; ++x)
        ziel[x] = static_cast<uint32_t>(q[3 * x]) | (static_cast<uint32_t>(q[3 * x + 1]) << 8) |
                  (static_cast<uint32_t>(q[3 * x + 2]) << 16);
    }
  }
  kvDelFBuffer(&klein);
  if (!ok) pixel.clear();
  return ok;
}

bool SzeneRendern(teineGanzeWelt& quelle, const std::vector<kviobjtyp*>& szene, int32_t breite, int32_t hoehe,
                  int32_t faktor, std::vector<uint32_t>& pixel) {
  pixel.clear();
  if (breite <= 0 || hoehe <= 0 || faktor <= 0) return false;
  const int32_t rb = breite * faktor, rh = hoehe * faktor;
  std::unique_ptr<teineGanzeWelt> welt{quelle.KopieMitGroesse(rb, rh)};
  std::unique_ptr<tFZBuffer> puffer{welt ? tFZBuffer::Erzeugen(rb, rh, 4) : nullptr};
  if (!puffer || !puffer->RamH()) {
    FehlerAusResource(perspektivbilder_intern::kRendererFehlt);
    return false;
  }
  SzeneInPufferZeichnen(*puffer, welt->derWeltPtr(), szene);
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), rb, -rh, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  uint32_t* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = dc ? CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0) : nullptr;
  bool ok = false;
  if (bitmap && bits) {
    HGDIOBJ alt = SelectObject(dc, bitmap);
    tPlatzierung platz;
    platz.FensterUnten = rh;
    ok = puffer->BitBltDC(dc, nullptr, platz);
    GdiFlush();
    SelectObject(dc, alt);
    if (ok) pixel = perspektivbilder_intern::Verkleinern(bits, breite, hoehe, faktor);
  }
  if (bitmap) DeleteObject(bitmap);
  if (dc) DeleteDC(dc);
  return ok;
}

bool BildSchreiben(const std::string& datei, int32_t format, const std::vector<uint32_t>& pixel, int32_t breite,
                   int32_t hoehe) {
  return format == 2 ? perspektivbilder_intern::JPEGSchreiben(datei, pixel, breite, hoehe)
                     : perspektivbilder_intern::BMPSchreiben(datei, pixel, breite, hoehe);
}

bool tkvMBManager::BildSpeichernIn(const std::string& datei, int32_t format, const tBildEinstellungen& e) {
  RECT c{0, 0, 0, 0};
  if (Fenster && Fenster->WindowHandle) GetClientRect(Fenster->WindowHandle, &c);
  const int32_t faktor = std::max(1, e.Supersampling + 1);
  int32_t hoehe = e.Hoehe;
  // Mode 1 keeps the window's proportions at the width asked for.
  if (e.Groessenmodus == 1 && c.right > 0) hoehe = static_cast<int32_t>(static_cast<int64_t>(e.Breite) * c.bottom / c.right);
  const tBildgroesse g = BildgroesseBegrenzen(e.Groessenmodus == 0, c.right, c.bottom, e.Breite, hoehe, faktor);
  std::vector<uint32_t> pixel;
  tOTPuffer* puffer = OTPuffer();
  if (!dieWelt || !puffer || BildAbbrechen() ||
      !SzeneInPatchesRendern(*dieWelt, *puffer, Szene(), g.Breite, g.Hoehe, faktor, e.Gesampelt, pixel))
    return false;
  const bool ok = BildSchreiben(datei, format, pixel, g.Breite, g.Hoehe);
  if (ok && e.ShiftN) ShiftNAufDateiAnwenden(datei, e.ShiftNAutomatisch, e.ShiftNBeschneiden, format == 2);
  return ok;
}

bool tkvMBManager::HolePreviewDIB(HGLOBAL& dib, bool anzeigeBehalten, int32_t breite, int32_t hoehe) {
  constexpr int32_t kFaktor = 4, kMin = 16, kMax = 2048;
  dib = nullptr;
  tOTPuffer* puffer = OTPuffer();
  if (!Fenster || !Fenster->WindowHandle || !dieWelt || !puffer) return false;
  breite = std::clamp(breite, kMin, kMax), hoehe = std::clamp(hoehe, kMin, kMax);
  std::vector<uint32_t> pixel;
  const bool ok = SzeneInPatchesRendern(*dieWelt, *puffer, Szene(), breite, hoehe, kFaktor, false, pixel);
  if (ok) {
    BITMAPINFOHEADER kopf{};
    DIBKopfFuellen(kopf, breite, hoehe, 24, 0, 0, 0, 0);
    const size_t zeile = static_cast<size_t>(DIBZeilenLaenge(kopf));
    dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof kopf + zeile * static_cast<size_t>(hoehe));
    if (auto* ziel = dib ? static_cast<uint8_t*>(GlobalLock(dib)) : nullptr) {
      std::memcpy(ziel, &kopf, sizeof kopf);
      // Bottom row first, as the format stores it.
      for (int32_t y = 0; y < hoehe; ++y)
        perspektivbilder_intern::DIBZeile24Fuellen(pixel.data() + static_cast<size_t>(hoehe - 1 - y) * breite, breite,
                                                   ziel + sizeof kopf + zeile * static_cast<size_t>(y));
      GlobalUnlock(dib);
    }
  }
  if (!anzeigeBehalten) RectAktualisieren(nullptr);
  return dib != nullptr;
}

bool tkvMBManager::BildSpeichern() {
  using namespace perspektivbilder_intern;
  tBildEinstellungen& e = BildEinstellungen();
  int32_t typ = e.Format;
  const char* filter = ResText(kBildFilter);
  const std::string datei = ExportdateiWahl()(Fenster ? Fenster->WindowHandle : nullptr, filter ? filter : "",
                                              ResText(kBildErweiterung), ResText(kBildTitel), typ);
  bool ok = false;
  if (!datei.empty()) {
    e.Format = typ == 2 ? 2 : 1;
    ok = BildSpeichernIn(datei, e.Format, e);
  }
  // Every view shows its own rendering again.
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return ok;
}
