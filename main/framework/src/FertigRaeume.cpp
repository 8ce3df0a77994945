// The prefabricated room registry and its feedback.
#include "FertigRaeume.h"

#include "ExtDC.h"
#include "MBManager.h"
#include "ResTexte.h"
#include "Texte.h"
#include "Weltbetrachter.h"
#include "Windowshilfen.h"

#include <cstring>
#include <memory>
#include <new>

namespace fertigraeume {

TCollection* g_register = nullptr;
bool g_geladen = false;
tFertigRaumUIElement* g_aktuell = nullptr;
tFertigRaumTemplate* g_ueberschrieben = nullptr;  // replaces the element's default template
tMBManager* g_manager = nullptr;
uint8_t g_standardProps[kFertigRaumPropsGroesse] = {};
tRaumplanungDienst g_dienst;
tWerkzeugWahl g_werkzeugWahl = nullptr;
constexpr int32_t kRaumWerkzeug = 34;

tFertigRaumUIElement* Element(int32_t index) {
  if (!FertigRaumElementeGeladen()) return nullptr;
  return static_cast<tFertigRaumUIElement*>(g_register->At(index));
}

// Draws the feedback once more: the second drawing with R2_NOT takes the first away.
void Loeschen() { FertigRaumFeedbackZeichnen(nullptr); }

}  // namespace fertigraeume

void RaumplanungDienstSetzen(const tRaumplanungDienst* dienst) {
  fertigraeume::g_dienst = dienst ? *dienst : tRaumplanungDienst{};
}

void WerkzeugWahlSetzen(tWerkzeugWahl wahl) { fertigraeume::g_werkzeugWahl = wahl; }

void WerkzeugAuswaehlenLassen(int32_t werkzeug) {
  if (fertigraeume::g_werkzeugWahl) fertigraeume::g_werkzeugWahl(werkzeug);
}

void FertigRaumElementRegistrieren(tFertigRaumUIElement* element) {
  using namespace fertigraeume;
  if (!element) return;
  if (!g_register) {
    g_register = new (std::nothrow) TCollection(true, 20, 10);
    if (!g_register) {
      delete element;
      return;
    }
    g_aktuell = element;
  }
  g_register->Insert(element);
}

bool FertigRaumElementeGeladen() {
  using namespace fertigraeume;
  if (!g_geladen) {
    g_geladen = true;
    if (g_dienst.ElementeLaden) {
      try {
        g_dienst.ElementeLaden();
      } catch (...) {
      }
    }
  }
  return g_register && g_register->Count > 0;
}

TCollection* FertigRaumRegister(bool laden) {
  if (laden) FertigRaumElementeGeladen();
  return fertigraeume::g_register;
}

int32_t FertigRaumElementAnzahl() { return FertigRaumElementeGeladen() ? fertigraeume::g_register->Count : 0; }

bool FertigRaumElementInfo(int32_t index, int32_t& bitmap, int32_t& extra1, int32_t& extra2, int32_t& text) {
  tFertigRaumUIElement* e = fertigraeume::Element(index);
  if (!e) return false;
  e->HoleRESIDs(bitmap, extra1, extra2, text);
  return true;
}

void FertigRaumButtonDatenFreigeben(int32_t& anzahl, char**& texte, HBITMAP*& bitmaps) {
  for (int32_t i = 0; i < anzahl; ++i) {
    if (texte) StrFreigeben(texte[i]);
    if (bitmaps && bitmaps[i]) DeleteObject(bitmaps[i]);
  }
  delete[] texte;
  delete[] bitmaps;
  texte = nullptr;
  bitmaps = nullptr;
  anzahl = 0;
}

bool FertigRaumButtonDaten(int32_t& anzahl, char**& texte, HBITMAP*& bitmaps) {
  anzahl = 0;
  texte = nullptr;
  bitmaps = nullptr;
  const int32_t n = FertigRaumElementAnzahl();
  if (n == 0) return false;
  try {
    texte = new char*[static_cast<size_t>(n)]();
    bitmaps = new HBITMAP[static_cast<size_t>(n)]();
    anzahl = n;
    for (int32_t i = 0; i < n; ++i) {
      int32_t bitmap = 0, e1 = 0, e2 = 0, text = 0;
      FertigRaumElementInfo(i, bitmap, e1, e2, text);
      texte[i] = ResTextNeu(text);
      bitmaps[i] = LadeBitmap(bitmap);
    }
    return true;
  } catch (...) {
    FertigRaumButtonDatenFreigeben(anzahl, texte, bitmaps);
    return false;
  }
}

void FertigRaumElementSetzen(int32_t index) {
  using namespace fertigraeume;
  tFertigRaumUIElement* e = Element(index);
  if (!e) return;
  const bool anderes = e != g_aktuell;
  g_aktuell = e;
  if (anderes && !g_ueberschrieben) g_manager = nullptr;
}

void FertigRaumElementWaehlen(int32_t index) {
  tFertigRaumUIElement* e = fertigraeume::Element(index);
  if (!e) return;
  fertigraeume::g_aktuell = e;
  WerkzeugAuswaehlenLassen(fertigraeume::kRaumWerkzeug);
}

tFertigRaumUIElement* FertigRaumAktuellesElement() { return fertigraeume::g_aktuell; }

bool FertigRaumStandardDialog() {
  return FertigRaumElementeGeladen() && fertigraeume::g_aktuell && fertigraeume::g_aktuell->dlgEigenschaftenStandard();
}

bool FertigRaumStandardDialogFuer(int32_t index) {
  tFertigRaumUIElement* e = fertigraeume::Element(index);
  return e && e->dlgEigenschaftenStandard();
}

bool RaumplanungsOptionenVorhanden() {
  return fertigraeume::g_dienst.OptionenVorhanden && fertigraeume::g_dienst.OptionenVorhanden();
}

tkvSelektierbares* FertigRaumEinfuegen(tMBManager* manager, tFertigRaumTemplate*& vorlage, bool ohneDialog) {
  using namespace fertigraeume;
  if (!FertigRaumElementeGeladen() || !vorlage || !g_aktuell || !g_dienst.AusTemplate || !g_dienst.RaumEinfuegen)
    return nullptr;
  uint8_t props[kFertigRaumPropsGroesse] = {};
  g_aktuell->stdRaumProps(props);
  if (g_dienst.RaumNameBesorgen) g_dienst.RaumNameBesorgen(manager, props, kRaumNamenGroesse);
  if (!ohneDialog && !vorlage->dlgEigenschaften(props)) {
    delete vorlage;
    vorlage = nullptr;
    return nullptr;
  }
  tkvSelektierbares* raum = nullptr;
  try {
    raum = g_dienst.AusTemplate(vorlage, manager, props);
  } catch (...) {
    return nullptr;
  }
  if (!raum) return nullptr;
  g_dienst.RaumEinfuegen(raum, true);
  alleWeltbetrachter().ElementInvalidierenEX(raum, nullptr);
  return raum;
}

tkvSelektierbares* FertigRaumAnPunktEinfuegen(tMBManager* manager, const tFertigRaumPunkt& punkt, int32_t wert,
                                              bool ohneDialog) {
  using namespace fertigraeume;
  if (!FertigRaumElementeGeladen() || !g_aktuell || !FertigRaumTemplateBenutzbar()) return nullptr;
  tFertigRaumTemplate* neu = nullptr;
  try {
    neu = g_aktuell->ErzeugeTemplate();
  } catch (...) {
    neu = nullptr;
  }
  if (!neu) return nullptr;
  neu->MoveTo(punkt, wert);
  tkvSelektierbares* raum = FertigRaumEinfuegen(manager, neu, ohneDialog);
  delete neu;  // the room took what it needs from it
  return raum;
}

void FertigRaumStandardsZuruecksetzen() {
  using namespace fertigraeume;
  TCollection* r = FertigRaumRegister(true);
  for (int32_t i = 0; r && i < r->Count; ++i) static_cast<tFertigRaumUIElement*>(r->At(i))->LoescheStdTemplate();
  std::memset(g_standardProps, 0, sizeof g_standardProps);
  if (g_dienst.StandardsFuellen) g_dienst.StandardsFuellen(g_standardProps);
  for (int32_t i = 0; r && i < r->Count; ++i)
    static_cast<tFertigRaumUIElement*>(r->At(i))->stdRaumpropsInitialisieren(g_standardProps);
}

void FertigRaumStandardsHolen(uint8_t (&raumProps)[kFertigRaumPropsGroesse]) {
  std::memcpy(raumProps, fertigraeume::g_standardProps, kFertigRaumPropsGroesse);
}

bool FertigRaumTemplateBenutzbar() {
  tFertigRaumUIElement* e = fertigraeume::g_aktuell;
  tFertigRaumTemplate* t = e ? e->stdTemplate() : nullptr;
  return t && t->RaumToolRaumOK();
}

tFertigRaumTemplate* FertigRaumAktuellesTemplate() {
  using namespace fertigraeume;
  if (g_ueberschrieben) return g_ueberschrieben;
  return g_aktuell ? g_aktuell->stdTemplate() : nullptr;
}

void FertigRaumTemplateSetzen(tFertigRaumTemplate* vorlage) {
  fertigraeume::Loeschen();
  fertigraeume::g_manager = nullptr;
  fertigraeume::g_ueberschrieben = vorlage;
}

void FertigRaumFeedbackZeichnen(tExtDC* dc) {
  using namespace fertigraeume;
  tFertigRaumTemplate* t = FertigRaumAktuellesTemplate();
  if (!g_manager || !t) return;
  std::unique_ptr<tExtDC> eigener;
  if (!dc) {
    eigener.reset(tExtDC::GetDC(static_cast<HWND>(g_manager->hWindow())));
    dc = eigener.get();
  }
  if (!dc) return;
  const int alt = dc->SetROP2(R2_NOT);
  t->MaleTmpInDC(dc, g_manager, false, true, true);
  dc->SetROP2(alt);
}

void FertigRaumManagerSetzen(tMBManager* manager) {
  fertigraeume::Loeschen();
  fertigraeume::g_manager = manager;
}

void FertigRaumManagerLoesen() {
  if (fertigraeume::g_ueberschrieben) return;
  fertigraeume::Loeschen();
  fertigraeume::g_manager = nullptr;
}

tMBManager* FertigRaumFeedbackManager() { return fertigraeume::g_manager; }

void FertigRaumVerschieben(tMBManager* manager, const tFertigRaumPunkt& punkt, int32_t wert) {
  fertigraeume::g_manager = manager;
  if (tFertigRaumTemplate* t = FertigRaumAktuellesTemplate()) {
    t->MoveTo(punkt, wert);
    FertigRaumFeedbackZeichnen(nullptr);
  }
}

void FertigRaumAnpassen(tMBManager* manager, const tFertigRaumPunkt& punkt, int32_t wert) {
  using namespace fertigraeume;
  g_manager = manager;
  if (!g_ueberschrieben) return;
  bool geaendert = false;
  g_ueberschrieben->AnpassenAn(punkt, wert, geaendert, 1, g_aktuell ? g_aktuell->stdTemplate() : nullptr);
  FertigRaumFeedbackZeichnen(nullptr);
}

bool FertigRaumIstZentrum(int32_t index) {
  tFertigRaumTemplate* t = FertigRaumAktuellesTemplate();
  return !t || t->IdxIstZentrum(index);
}

void FertigRaeumeFreigeben() {
  using namespace fertigraeume;
  delete g_register;
  g_register = nullptr;
  g_geladen = false;
  g_aktuell = nullptr;
  g_ueberschrieben = nullptr;
  g_manager = nullptr;
}
