// The registry of prefabricated room shapes that room planning offers (rectangle, L shape,
// sloped, niche, projection, bay, polygonal, sloped corner): the current choice, inserting a
// room from a template, and the template's XOR feedback in the construction plan.
#pragma once
#include "BPObjekt.h"

#include <windows.h>
#include <cstdint>

class tExtDC;
class tMBManager;
class tkvSelektierbares;

constexpr size_t kFertigRaumPropsGroesse = 1308 + 1;  // room planning's default room properties
constexpr int32_t kRaumNamenGroesse = 522;

struct tFertigRaumPunkt {
  double x = 0, y = 0;
};

// A room template of room planning: a shape with its measures that follows the mouse.
class tFertigRaumTemplate : public TBPObject {
 public:
  virtual bool dlgEigenschaften(uint8_t* raumProps) = 0;  // false: cancelled
  virtual void MoveTo(const tFertigRaumPunkt& punkt, int32_t wert) = 0;
  virtual void AnpassenAn(const tFertigRaumPunkt& punkt, int32_t wert, bool& geaendert, int32_t art,
                          tFertigRaumTemplate* vorlage) = 0;
  virtual bool IdxIstZentrum(int32_t index) = 0;
  virtual void MaleTmpInDC(tExtDC* dc, tMBManager* abbildung, bool a, bool b, bool c) = 0;
  virtual bool RaumToolRaumOK() = 0;
};

// One shape's user-interface element, made by room planning's loader.
class tFertigRaumUIElement : public TBPObject {
 public:
  // Virtual operations in slot order.
  virtual bool dlgEigenschaftenStandard() = 0;
  virtual tFertigRaumTemplate* ErzeugeTemplate() = 0;
  virtual tFertigRaumTemplate* stdTemplate() = 0;
  virtual void stdRaumProps(uint8_t* raumProps) = 0;
  virtual void LoescheStdTemplate() = 0;
  virtual void stdRaumpropsInitialisieren(const uint8_t* raumProps) = 0;
  virtual bool GetMenuItemInfo(char* text, int32_t groesse) = 0;
  virtual void HoleRESIDs(int32_t& bitmap, int32_t& extra1, int32_t& extra2, int32_t& text) = 0;
};

// What room planning provides to this registry; installed by room planning when it starts.
// Without it no elements load and no room is inserted.
struct tRaumplanungDienst {
  void (*ElementeLaden)() = nullptr;  // registers one element per shape
  bool (*OptionenVorhanden)() = nullptr;
  void (*RaumNameBesorgen)(tMBManager* manager, uint8_t* raumProps, int32_t groesse) = nullptr;
  tkvSelektierbares* (*AusTemplate)(tFertigRaumTemplate* vorlage, tMBManager* manager, const uint8_t* raumProps) =
      nullptr;
  bool (*RaumEinfuegen)(tkvSelektierbares* raum, bool undo) = nullptr;
  void (*StandardsFuellen)(uint8_t* raumProps) = nullptr;  // the program's current room defaults
};
void RaumplanungDienstSetzen(const tRaumplanungDienst* dienst);  // nil: none

// The main window's tool choice (the room placement tool is 34); installed by the main window.
using tWerkzeugWahl = void (*)(int32_t werkzeug);
void WerkzeugWahlSetzen(tWerkzeugWahl wahl);
void WerkzeugAuswaehlenLassen(int32_t werkzeug);

void FertigRaumElementRegistrieren(tFertigRaumUIElement* element);
bool FertigRaumElementeGeladen();
TCollection* FertigRaumRegister(bool laden);
int32_t FertigRaumElementAnzahl();
bool FertigRaumElementInfo(int32_t index, int32_t& bitmap, int32_t& extra1, int32_t& extra2, int32_t& text);
bool FertigRaumButtonDaten(int32_t& anzahl, char**& texte, HBITMAP*& bitmaps);
void FertigRaumButtonDatenFreigeben(int32_t& anzahl, char**& texte, HBITMAP*& bitmaps);
void FertigRaumElementWaehlen(int32_t index);
void FertigRaumElementSetzen(int32_t index);
tFertigRaumUIElement* FertigRaumAktuellesElement();
bool FertigRaumStandardDialog();
bool FertigRaumStandardDialogFuer(int32_t index);
bool RaumplanungsOptionenVorhanden();
tkvSelektierbares* FertigRaumEinfuegen(tMBManager* manager, tFertigRaumTemplate*& vorlage, bool ohneDialog);
tkvSelektierbares* FertigRaumAnPunktEinfuegen(tMBManager* manager, const tFertigRaumPunkt& punkt, int32_t wert,
                                              bool ohneDialog);
void FertigRaumStandardsZuruecksetzen();
void FertigRaumStandardsHolen(uint8_t (&raumProps)[kFertigRaumPropsGroesse]);
bool FertigRaumTemplateBenutzbar();
tFertigRaumTemplate* FertigRaumAktuellesTemplate();
void FertigRaumTemplateSetzen(tFertigRaumTemplate* vorlage);
void FertigRaumFeedbackZeichnen(tExtDC* dc);
void FertigRaumManagerSetzen(tMBManager* manager);
void FertigRaumManagerLoesen();
tMBManager* FertigRaumFeedbackManager();
void FertigRaumVerschieben(tMBManager* manager, const tFertigRaumPunkt& punkt, int32_t wert);
void FertigRaumAnpassen(tMBManager* manager, const tFertigRaumPunkt& punkt, int32_t wert);
bool FertigRaumIstZentrum(int32_t index);
// Frees the registry at program exit.
void FertigRaeumeFreigeben();
