// Material indices of columns, chimneys, beams and walls: the names from "Material.ini" in the
// program folder (one section per element kind plus a general one), the drop-down that offers
// them in dialogs, and the default index per kind in the settings.
#pragma once
#include "BPObjekt.h"
#include "Listen.h"

#include <cstdint>

constexpr int32_t kMaterialArten = 8;  // 0 general, 1 columns, 2 chimneys, 3 beams below,
                                       // 4 beams above, 5 walls, 6 wall sides, 7 wall layers

class tMatIdxINIEintrag : public TBPObject {
 public:
  tMatIdxINIEintrag(int32_t index, const char* name);
  ~tMatIdxINIEintrag() override;
  int32_t Index;
  char* Name;
};

class tMatIdxINIAbschnitt : public TSortedCollection {
 public:
  tMatIdxINIAbschnitt() : TSortedCollection(true, 100, 10) {}
  int32_t Compare(void* key1, void* key2) override;
  void* KeyOf(void* item) override;
  tMatIdxINIEintrag* Eintrag(int32_t i) const { return static_cast<tMatIdxINIEintrag*>(At(i)); }
  tMatIdxINIEintrag* MitIndex(int32_t index);
};

class tMatIdxINIAbschnittAllgemein : public tMatIdxINIAbschnitt {};

void MaterialIndexLaden();
// Forgets what was read, so the next question reads the file again (at program exit).
void MaterialIndexFreigeben();
bool MaterialIndexVorhanden(int32_t art);
int32_t MaterialIndexAnzahl(int32_t art);
int32_t MaterialIndexAnPosition(int32_t art, int32_t position);
// The name of `index` in the kind's section; false and nil when there is none.
bool MaterialIndexSuchen(int32_t art, int32_t index, const char*& name);
bool MaterialIndexBekannt(int32_t art, int32_t index);
bool MaterialIndexBekanntAuchAllgemein(int32_t art, int32_t index, bool auchAllgemein);
bool AbschnittsnameHolen(int32_t art, char* puffer, int32_t groesse);

void StandardwerteLaden();
int32_t StandardwerteHolen(int32_t art);
int32_t StandardwerteSicherstellen(int32_t x);
bool StandardwerteSetzen(int32_t art, int32_t index, bool schreiben);

// The bound drop-down of a material index (a 32-bit value).
class tMatIDXDropDownListBox : public tDropDownListBox {
 public:
  tMatIDXDropDownListBox(TWindowsObject* parent, int id, int32_t art, int32_t* index);
  int32_t Art;
  bool Gefuellt = false;

  int32_t DlgDataType() override { return dtLong; }
  int32_t nByPassBytes() override { return 4; }
  void SetupWindow() override;
  void InitialFuellen();
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;
  void GetVariant(int32_t n, DlgTransferVariant& v) override;
  void SetVariant(int32_t n, const DlgTransferVariant& v) override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void Auswaehlen(int32_t index);
};

// A material drop-down for the dialog item when the kind's or the general section has names;
// nil otherwise (the dialog keeps its plain control).
tMatIDXDropDownListBox* MaterialIndexListeErzeugen(TWindowsObject* dialog, int id, int32_t art, int32_t* index);
