// The picture preview, the building list and the project preview on files the tests write.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Bildcache.h"
#include "Geschoss.h"
#include "Projekt.h"
#include "Projektdatei.h"
#include "VirtuelleDatei.h"
#include "Vorschaublock.h"
#include "Vorschaufenster.h"

namespace {

std::string TempPfad(const char* name) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + name;
}

void Schreiben(const std::string& pfad, const std::vector<uint8_t>& d) {
  HANDLE f = CreateFileA(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  WriteFile(f, d.data(), static_cast<DWORD>(d.size()), &n, nullptr);
  CloseHandle(f);
}

// A 24-bit packed DIB of one colour.
std::vector<uint8_t> PackedDIB(int32_t b, int32_t h, uint8_t rot) {
  const size_t zeile = (static_cast<size_t>(b) * 3 + 3) & ~size_t(3);
  std::vector<uint8_t> d(sizeof(BITMAPINFOHEADER) + zeile * h, 0);
  BITMAPINFOHEADER k{};
  k.biSize = sizeof k;
  k.biWidth = b;
  k.biHeight = h;
  k.biPlanes = 1;
  k.biBitCount = 24;
  k.biSizeImage = static_cast<DWORD>(zeile * h);
  std::memcpy(d.data(), &k, sizeof k);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < b; ++x) d[sizeof k + y * zeile + x * 3 + 2] = rot;
  return d;
}

std::vector<uint8_t> BMPDatei(int32_t b, int32_t h) {
  const std::vector<uint8_t> dib = PackedDIB(b, h, 200);
  std::vector<uint8_t> d(14, 0);
  d[0] = 'B';
  d[1] = 'M';
  const uint32_t groesse = static_cast<uint32_t>(14 + dib.size()), versatz = 14 + sizeof(BITMAPINFOHEADER);
  std::memcpy(&d[2], &groesse, 4);
  std::memcpy(&d[10], &versatz, 4);
  d.insert(d.end(), dib.begin(), dib.end());
  return d;
}

template <class F> F* Fenster(F* objekt, int b, int h) {
  return static_cast<F*>(SimplesFensterErzeugen(objekt, 0, "", WS_POPUP | WS_VISIBLE, 0, 0, b, h, nullptr,
                                                nullptr, nullptr));
}

COLORREF GemaltesPixel(tPreviewFenster* f, int x, int y, int b, int h) {
  HDC schirm = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(schirm);
  HBITMAP bmp = CreateCompatibleBitmap(schirm, b, h);
  ReleaseDC(nullptr, schirm);
  HGDIOBJ alt = SelectObject(dc, bmp);
  PAINTSTRUCT ps{};
  ps.rcPaint = RECT{0, 0, b, h};
  f->Paint(dc, ps);
  const COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, alt);
  DeleteObject(bmp);
  DeleteDC(dc);
  return c;
}

TEST(Texturvorschau, BildTextUndPunkte) {
  VorschaufensterKlassenRegistrieren();
  const std::string bild = TempPfad("vorschau40x20.bmp"), text = TempPfad("vorschau.txt");
  Schreiben(bild, BMPDatei(40, 20));
  Schreiben(text, {'k', 'e', 'i', 'n', ' ', 'B', 'i', 'l', 'd'});
  auto* f = Fenster(new tkvTexturPreviewFenster, 100, 100);
  ASSERT_NE(f, nullptr);
  tkvTexturPreviewer* p = f->Previewer();
  ASSERT_NE(p, nullptr);  // made with the window

  f->SetzePreviewdatei(bild.c_str());
  ASSERT_TRUE(p->HatBild());
  EXPECT_EQ(p->Status(), tkvTexturPreviewer::kNichts);
  // Letterboxed into the (square) client: full width, half the height, centred.
  RECT k{};
  GetClientRect(f->Fenster, &k);
  ASSERT_EQ(k.right, k.bottom);
  EXPECT_EQ(p->Anzeige().top, k.bottom / 4);
  EXPECT_EQ(p->Anzeige().bottom, k.bottom / 4 + k.right / 2);
  POINT pixel{};
  ASSERT_TRUE(f->HoleXY({k.right / 2, k.bottom / 2}, pixel));
  EXPECT_EQ(pixel.x, 20);
  EXPECT_EQ(pixel.y, 10);
  EXPECT_FALSE(f->HoleXY({k.right / 2, 5}, pixel));
  EXPECT_EQ(GemaltesPixel(f, k.right / 2, k.bottom / 2, k.right, k.bottom), RGB(200, 0, 0));
  // The same name again (in another case) keeps the picture.
  std::string gross = bild;
  for (char& c : gross) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  f->SetzePreviewdatei(gross.c_str());
  EXPECT_TRUE(p->HatBild());
  f->StretcheDIBs(true);
  EXPECT_EQ(p->Anzeige().top, 0);

  // Readable but no picture: the second text on grey.
  f->SetzePreviewdatei(text.c_str());
  EXPECT_FALSE(p->HatBild());
  EXPECT_EQ(p->Status(), tkvTexturPreviewer::kKeinBild);
  EXPECT_EQ(GemaltesPixel(f, 2, 2, 100, 100), RGB(192, 192, 192));
  f->SetzePreviewdatei(TempPfad("gibtsnicht.bmp").c_str());
  EXPECT_EQ(p->Status(), tkvTexturPreviewer::kNichts);
  f->SetzePreviewdatei("");
  EXPECT_EQ(p->Status(), tkvTexturPreviewer::kNichts);
  DestroyWindow(f->Fenster);
  DeleteFileA(bild.c_str());
  DeleteFileA(text.c_str());
}

// A project file carrying only the given chunks (slot, id, bytes).
struct tChunk {
  int32_t slot;
  uint32_t id;
  std::vector<uint8_t> daten;
};
bool ChunksSchreiben(ChunkKontext& k, void* daten) {
  for (const tChunk& c : *static_cast<std::vector<tChunk>*>(daten))
    if (!ChunkSchreiben(*k.Datei, c.id, c.daten.data(), static_cast<int32_t>(c.daten.size()),
                        k.Verzeichnis[static_cast<size_t>(c.slot)]))
      return false;
  return true;
}
void ProjektdateiMit(const std::string& pfad, std::vector<tChunk> chunks) {
  std::unique_ptr<tVirtuelleDatei> d(tVirtuelleDatei::Datei(pfad.c_str(), pfad.c_str()));
  ASSERT_TRUE(ProjektdateiSchreiben(*d, 0, &ChunksSchreiben, &chunks)) << VorgemerkterFehlerText();
}

std::vector<uint8_t> Wurzel(const std::vector<const char*>& namen) {
  std::vector<tovpGebaeude*> bauten;
  for (const char* n : namen) bauten.push_back(new tovpGebaeude(n, 0.0f, 0, 3));
  std::vector<uint8_t> w(static_cast<size_t>(WurzelNBytes(bauten)));
  tSpeicherCursor c = tSpeicherCursor::Schreiben(w.data(), w.size());
  EXPECT_TRUE(WurzelSchreiben(c, bauten));
  for (tovpGebaeude* b : bauten) delete b;
  return w;
}

TEST(Gebaeudevorschau, ListeUndAuswahl) {
  VorschaufensterKlassenRegistrieren();
  const std::string zwei = TempPfad("zweiGebaeude.ovpu"), ohne = TempPfad("ohneListe.ovpu");
  ProjektdateiMit(zwei, {{41, kIDWurzel, Wurzel({"Haus", "Garage"})}});
  ProjektdateiMit(ohne, {{0, kVorschauChunkArt, {1, 2, 3, 4}}});
  tGebaeudeAuswahl auswahl{7, nullptr};
  auto* f = Fenster(new tkvGebaeudePreviewFenster, 160, 120);
  ASSERT_NE(f, nullptr);
  f->SetzePreviewer(&auswahl);
  EXPECT_EQ(auswahl.Anzahl, 0);  // zeroed by the previewer
  tkvGebaeudePreviewer* p = f->Previewer();
  ASSERT_NE(p->Liste(), nullptr);

  f->NeuePrevDatei(zwei.c_str());
  ASSERT_TRUE(p->Gueltig());
  ASSERT_EQ(SendMessageA(p->Liste(), LB_GETCOUNT, 0, 0), 2);
  char name[64] = {};
  SendMessageA(p->Liste(), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(name));
  EXPECT_STREQ(name, "Garage");
  // Nothing selected: the dialog closes with an empty selection.
  EXPECT_TRUE(p->MitOKBeenden(nullptr));
  EXPECT_EQ(auswahl.Anzahl, 0);
  EXPECT_EQ(auswahl.Indizes, nullptr);
  SendMessageA(p->Liste(), LB_SETSEL, TRUE, 1);
  EXPECT_TRUE(p->MitOKBeenden(nullptr));
  ASSERT_EQ(auswahl.Anzahl, 1);
  EXPECT_EQ(auswahl.Indizes[0], 1);

  // Without the building list the file offers one building, selected.
  f->NeuePrevDatei(ohne.c_str());
  ASSERT_TRUE(p->Gueltig());
  ASSERT_EQ(SendMessageA(p->Liste(), LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageA(p->Liste(), LB_GETSEL, 0, 0), 1);
  SendMessageA(p->Liste(), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(name));
  EXPECT_STREQ(name, tkvGebaeudePreviewer::kNurEinGebaeude);
  // An empty list keeps the dialog open.
  SendMessageA(p->Liste(), LB_RESETCONTENT, 0, 0);
  EXPECT_FALSE(p->MitOKBeenden(nullptr));

  // A file that is no project shows nothing and lets the dialog close.
  const std::string kaputt = TempPfad("keinProjekt.ovpu");
  Schreiben(kaputt, std::vector<uint8_t>(300, 0x5A));
  const int32_t fehler = VorgemerkteFehlerID();
  f->NeuePrevDatei(kaputt.c_str());
  EXPECT_FALSE(p->Gueltig());
  EXPECT_EQ(VorgemerkteFehlerID(), fehler);  // the preview leaves no message behind
  EXPECT_TRUE(p->MitOKBeenden(nullptr));
  DestroyWindow(f->Fenster);
  GebaeudeAuswahlFreigeben(auswahl);
  for (const std::string& d : {zwei, ohne, kaputt}) DeleteFileA(d.c_str());
}

TEST(Projektvorschau, TabsBilderUndInfo) {
  VorschaufensterKlassenRegistrieren();
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  std::vector<uint8_t> block;
  ASSERT_TRUE(VorschauBlockErzeugen("Einfamilienhaus", 3, PackedDIB(8, 8, 50), PackedDIB(8, 4, 250), block));
  const std::string datei = TempPfad("mitVorschau.ovpu");
  ProjektdateiMit(datei, {{0, kVorschauChunkArt, block}});

  // The dialog part: tab control and info edit beside the preview.
  HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                                nullptr);
  HWND tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 200, dialog,
                              reinterpret_cast<HMENU>(tkvProjektPreviewer::kTabs), nullptr, nullptr);
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_MULTILINE, 20, 40, 100, 100, dialog,
                              reinterpret_cast<HMENU>(tkvProjektPreviewer::kInfoEdit), nullptr, nullptr);
  auto* f = static_cast<tkvProjektPreviewFenster*>(SimplesFensterErzeugen(
      new tkvProjektPreviewFenster, 0, "", WS_CHILD | WS_VISIBLE, 20, 40, 160, 160, dialog, nullptr, nullptr));
  ASSERT_NE(f, nullptr);
  tkvProjektPreviewer* p = f->Previewer();
  ASSERT_NE(p, nullptr);  // made with the window, which found tabs and edit in its parent
  ASSERT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
  f->NeuePrevDatei(datei.c_str());
  EXPECT_EQ(p->Info(), "Einfamilienhaus");
  char text[64] = {};
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "Einfamilienhaus");
  EXPECT_EQ(p->AktuellerTab(), 0);
  EXPECT_TRUE(p->TabHatBild());
  RECT r{};
  GetClientRect(f->Fenster, &r);
  EXPECT_EQ(GemaltesPixel(f, r.right / 2, r.bottom / 2, r.right, r.bottom), RGB(50, 0, 0));

  SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
  p->TabSelChanged(nullptr);
  EXPECT_EQ(p->AktuellerTab(), 1);
  EXPECT_EQ(GemaltesPixel(f, r.right / 2, r.bottom / 2, r.right, r.bottom), RGB(250, 0, 0));
  SendMessageA(tabs, TCM_SETCURSEL, 2, 0);
  p->TabSelChanged(nullptr);
  EXPECT_TRUE(IsWindowVisible(edit));
  EXPECT_FALSE(IsWindowVisible(f->Fenster));

  f->BeendePreview();
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, " ");
  SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
  p->TabSelChanged(nullptr);
  EXPECT_FALSE(p->TabHatBild());
  EXPECT_EQ(GemaltesPixel(f, 2, 2, r.right, r.bottom), RGB(192, 192, 192));  // "(Keine Grafik)"
  DestroyWindow(dialog);
  DeleteFileA(datei.c_str());
}

}  // namespace
