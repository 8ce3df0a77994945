// Small dialogs of the dialog chain: a one-line text prompt, the in-place edit of one unit value
// (a double click on a chart label) and the choice of extras when buildings are loaded.
#pragma once
#include "Dialogbasen.h"

#include <string>
#include <vector>

class tSingleEditMitEinheit;
class tGWGRListe;
class tkvEinGeschoss;
class tovpGebaeude;

// Resource 5239: item 959 edits a heap copy of the variable's text; on OK the variable's old text
// is freed and the copy stored in it (nil for an empty text).
class tdlgTextEingabe : public tDialogWithExternalChild {
 public:
  tdlgTextEingabe(TWindowsObject* parent, char** variable);
  ~tdlgTextEingabe() override;
  char** Variable;
  char* Kopie = nullptr;
  void idOKCanClose() override;
};
// Runs the prompt modally; true when it ended with OK.
bool TextEingabe(TWindowsObject* parent, char** text);

// Resource 4442: item 512 edits a copy of the reference edit's value in its unit and limits;
// 513 shows the label's text, 514 the unit's name. On OK the text goes into the reference edit.
class tdlgDBCLKEdit : public tDialogWithExternalChild {
 public:
  tdlgDBCLKEdit(TWindowsObject* parent, HWND label, tSingleEditMitEinheit* referenz);
  HWND Label;
  tSingleEditMitEinheit* Referenz;
  float Wert = 0;
  void SetupWindow() override;
  void idOKCanClose() override;
};
bool DBCLKEditAusfuehren(TWindowsObject* parent, HWND label, tSingleEditMitEinheit* referenz);
// The unit names the dialog shows: "mm", "cm", "m", "Inch", "Yard", "Feet", "Grad", "Prozent", "".
const char* EinheitName(int32_t einheit);

// Resource 5301 "Gebäude laden": which extras of another project come along with its buildings.
// 2650 plots and terrain areas, 2651 sections, 2652 apartment assignments; the bytes change only
// on OK.
class tdlgGebaeudeLadenAuswahl : public tDialogWithExternalChild {
 public:
  tdlgGebaeudeLadenAuswahl(TWindowsObject* parent, uint8_t* gelaende, uint8_t* schnitte, uint8_t* wohnungen);
  uint8_t* Ziele[3];
  uint8_t Werte[3] = {};
  void idOKCanClose() override;
};
// True exactly when the user pressed OK.
bool GebaeudeLadenDialogAusfuehren(TWindowsObject* parent, uint8_t* gelaende, uint8_t* schnitte, uint8_t* wohnungen);
// Lets the project's building import ask through this dialog.
void GebaeudeLadenDialogAnmelden();

// The display choice of a set: which storeys of the current building (resource 4131), which
// buildings (4376) or which housing units (4377) the views show. Radio buttons 512 only the
// current one (mode 0), 513 all (1), 514 the current one and those marked in the list 510 (2; the
// list is enabled only then). The list shows the entries, those in the caller's collection
// marked. The caller's mode and collection change only on OK; elements the list does not show
// stay in the collection.
class tdlgAngezeigteMenge : public tDialogWithExternalChild {
 public:
  struct tEintrag {
    std::string Name;
    void* Element = nullptr;
  };
  tdlgAngezeigteMenge(TWindowsObject* parent, int vorlage, int32_t hilfe, std::vector<tEintrag> eintraege,
                      uint8_t* modus, tGWGRListe* markierte);
  std::vector<tEintrag> Eintraege;
  uint8_t* Modus;
  tGWGRListe* dieMarkierten;
  void SetupWindow() override;
  void idOKCanClose() override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;

 private:
  void ListeFreischalten();
};

// Resource 4131 "Geschosse": the storeys of the given storey's building.
class tdlgAngezeigteGeschosse : public tdlgAngezeigteMenge {
 public:
  tdlgAngezeigteGeschosse(TWindowsObject* parent, tkvEinGeschoss* geschoss, uint8_t* modus, tGWGRListe* sichtbare);
};
// Each runner answers true exactly when the user pressed OK.
bool AngezeigteGeschosseDialogAusfuehren(TWindowsObject* parent, tkvEinGeschoss* geschoss, uint8_t& modus,
                                         tGWGRListe& sichtbare);
// Resource 4376 "Gebäude": the project's buildings.
bool AngezeigteGebaeudeDialogAusfuehren(TWindowsObject* parent, uint8_t& modus, tGWGRListe& markierte);
// Resource 4377 "Wohnungen": the housing units the views know.
bool AngezeigteWohnEinheitenDialogAusfuehren(TWindowsObject* parent, uint8_t& modus, tGWGRListe& markierte);
