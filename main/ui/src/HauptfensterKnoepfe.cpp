// The multi-symbol buttons of the construction bar: each shows the kinds its library offers
// and is hidden when the library offers none.
#include "Hauptfenster.h"
#include "Texte.h"

#include <string>
#include <vector>

namespace {

constexpr uint16_t kWerkzeug = 2049;
constexpr int kTreppenBilder = 17;
constexpr int kEigeneTreppe = 3029;
constexpr int kSchornsteinBilder[4] = {2983, 2984, 2985, 2986};
constexpr int kSchornsteinTexte[4] = {9309, 9310, 9311, 9312};
constexpr int kBetrachterSymbole = 6;

using tTreppenGetBitmapIDs = int32_t (*)(HBITMAP* bilder, int32_t anzahl);

tTreppenGetBitmapIDs g_treppenBilder = nullptr;
bool g_dialogbibliothekGebunden = false;

// The dialog library offers the stair kinds' pictures; without it there are none.
void DialogbibliothekBinden() {
  if (g_dialogbibliothekGebunden) return;
  g_dialogbibliothekGebunden = true;
  if (HMODULE m = LoadLibraryA("OvDlg.dll"))
    g_treppenBilder =
        reinterpret_cast<tTreppenGetBitmapIDs>(reinterpret_cast<void*>(GetProcAddress(m, "TreppenGetBitmapIDs")));
}

std::vector<HBITMAP> Treppenbilder() {
  DialogbibliothekBinden();
  std::vector<HBITMAP> bilder(kTreppenBilder, nullptr);
  if (!g_treppenBilder || !g_treppenBilder(bilder.data(), kTreppenBilder)) return {};
  std::vector<HBITMAP> gueltig;
  for (HBITMAP b : bilder)
    if (b) gueltig.push_back(b);
  return gueltig;
}

HBITMAP ProgrammBitmap(int id) { return LoadBitmapA(ProgrammInstanz(), MAKEINTRESOURCEA(id)); }

}  // namespace

void TreppenbilderAnbindungSetzen(int32_t (*bilder)(HBITMAP*, int32_t)) {
  g_dialogbibliothekGebunden = true;
  g_treppenBilder = bilder;
}

bool MultiKnopfFuellen(tMultiknopf* knopf, const std::vector<HBITMAP>& bilder, const std::vector<std::string>& texte) {
  if (!knopf) return false;
  const bool gefuellt = !bilder.empty() && knopf->SetzeNeueBitmaps(bilder.data(), static_cast<int>(bilder.size()), 0, 0, 0);
  if (gefuellt) knopf->SetzeNeueBubblehelps2(texte);
  knopf->SichtbarMachen(gefuellt);
  return gefuellt;
}

void tKVPBasisFenster::MultiKnoepfeFuellen() {
  if (!dieKLeiste) return;
  auto knopf = [this](uint16_t id) { return dieKLeiste->RadioKnopfmitID(kWerkzeug, id); };
  derTreppenknopf = knopf(1);
  derFensterknopf = knopf(4);
  derDachFensterknopf = knopf(5);
  derTuerenknopf = knopf(6);
  derDachKnopf = knopf(9);
  derGaubenknopf = knopf(20);
  derTerrainAssistentKnopf = knopf(33);

  // Stairs: the dialog library's kinds, then the program's own free-form stair.
  std::vector<HBITMAP> treppen = Treppenbilder();
  HBITMAP eigene = nullptr;
  if (!treppen.empty() && (eigene = ProgrammBitmap(kEigeneTreppe))) treppen.push_back(eigene);
  MultiKnopfFuellen(derTreppenknopf, treppen, {});
  if (eigene) DeleteObject(eigene);

  // Windows, roof windows and doors come from the window library, roofs and dormers from the
  // roof library, terrain assistant kinds and columns from their catalogues: none of these is
  // part of the program yet, so their buttons offer nothing.
  for (tMultiknopf* k : {static_cast<tMultiknopf*>(derFensterknopf), static_cast<tMultiknopf*>(derDachFensterknopf),
                         static_cast<tMultiknopf*>(derTuerenknopf), static_cast<tMultiknopf*>(derDachKnopf),
                         static_cast<tMultiknopf*>(derGaubenknopf), static_cast<tMultiknopf*>(derTerrainAssistentKnopf),
                         static_cast<tMultiknopf*>(knopf(8))})
    MultiKnopfFuellen(k, {}, {});

  // Chimneys: the four built-in kinds (the dialog library's chimney files would follow).
  std::vector<HBITMAP> schornsteine;
  std::vector<std::string> texte;
  for (int i = 0; i < 4; ++i) {
    if (HBITMAP b = ProgrammBitmap(kSchornsteinBilder[i])) {
      schornsteine.push_back(b);
      const char* t = ResText(kSchornsteinTexte[i]);
      texte.push_back(t ? t : "");
    }
  }
  MultiKnopfFuellen(knopf(7), schornsteine, texte);
  for (HBITMAP b : schornsteine) DeleteObject(b);

  // Prefabricated rooms: one radio button per room kind follows button 34, which is never shown.
  if (tKnopf* raeume = knopf(34)) raeume->SichtbarMachen(false);

  if (dieViewleiste)
    if (auto* betrachter = dynamic_cast<tMultiknopf*>(dieViewleiste->KnopfmitMeldung(1315)))
      if (betrachter->AnzahlSymbole > kBetrachterSymbole) betrachter->AnzahlSymbole = kBetrachterSymbole;
  dieKLeiste->LeisteNeuAufteilen();
}
