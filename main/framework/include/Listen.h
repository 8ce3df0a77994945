// List boxes and drop-downs of the dialogs: one list interface over both kinds, filling helpers,
// a list of names the user edits through a text prompt, an editable combo box, and owner-drawn
// drop-downs of GDI hatch patterns and pen styles.
#pragma once
#include "XControls.h"

#include <cstdint>
#include <functional>

class tListBox : public tXControl {
 public:
  tListBox(TWindowsObject* parent, int id) : tXControl(parent, id) {}
  const char* GetClassName() override { return "ListBox"; }
  int32_t DlgDataType() override { return dtLong; }
  int32_t nByPassBytes() override { return 4; }
  void GetVariant(int32_t n, DlgTransferVariant& v) override;
  void SetVariant(int32_t n, const DlgTransferVariant& v) override;

  // Virtual operations in slot order.
  virtual int32_t GetCount();
  virtual int32_t GetCurSel();
  virtual void SetCurSel(int32_t n);
  virtual int32_t FindString(const char* text);
  virtual int32_t FindStringExact(const char* text);
  virtual int32_t AddStringIntern(const char* text);
  virtual int32_t InsertString(int32_t n, const char* text);
  virtual int32_t DeleteString(int32_t n);
  // The callback answers whether entry n exists and fills its text and item data.
  using tFuellRueckruf = std::function<bool(int32_t n, char* text, LPARAM& daten, int32_t groesse)>;
  virtual void Fuellen(const tFuellRueckruf& rueckruf);
  virtual void FuellenMitString00(const char* liste);
  virtual void ResetContent();
  virtual LPARAM GetItemData(int32_t n);
  virtual void SetItemData(int32_t n, LPARAM wert);
  virtual int32_t ItemFromPoint(POINT p);
  virtual bool GetSel(int32_t n);
  virtual void SelItemRangeEX(int32_t erste, int32_t letzte);
  virtual void SetTopIndex(int32_t n);
  virtual int32_t GetText(int32_t n, char* puffer, int32_t groesse);

  int32_t AddString(const char* text) { return AddStringIntern(text ? text : ""); }
  int32_t GetSelCount();
  int32_t GetTopIndex();
  bool GetItemRect(int32_t n, RECT& r);
  void MakeVisible(int32_t n);
  int32_t getItemDataIndex(LPARAM wert);
  bool SetString(int32_t n, const char* text);
  int32_t GroessteBreite();

 protected:
  LRESULT Senden(UINT meldung, WPARAM wp = 0, LPARAM lp = 0, LRESULT ohneFenster = -1);
};

// Whether a name is in the room designation's first (1) or second (2) room-name list; the room
// designation installs it. Without one no name is taken.
using tRaumnamenPruefung = bool (*)(int32_t liste, const char* name);
void RaumnamenPruefungSetzen(tRaumnamenPruefung pruefung);

class tListBoxTextEdit : public tListBox {
 public:
  using tListBox::tListBox;
  void neuerEintrag() { NeuerEintragIn(1); }
  void neuerEintragEX() { NeuerEintragIn(2); }
  void aktEintragAendern();
  void aktEintragLoeschen();

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void NeuerEintragIn(int32_t liste);
};

class tDropDownListBox : public tListBox {
 public:
  using tListBox::tListBox;
  const char* GetClassName() override { return "COMBOBOX"; }
  int32_t GetCount() override;
  int32_t GetCurSel() override;
  void SetCurSel(int32_t n) override;
  int32_t FindString(const char* text) override;
  int32_t FindStringExact(const char* text) override;
  int32_t AddStringIntern(const char* text) override;
  int32_t InsertString(int32_t n, const char* text) override;
  int32_t DeleteString(int32_t n) override;
  void ResetContent() override;
  LPARAM GetItemData(int32_t n) override;
  void SetItemData(int32_t n, LPARAM wert) override;
  int32_t GetText(int32_t n, char* puffer, int32_t groesse) override;
};

// Editable combo box: its variant is the text of the edit part.
class tDropDownComboBox : public tDropDownListBox {
 public:
  using tDropDownListBox::tDropDownListBox;
  int32_t DlgDataType() override { return dtText; }
  void GetVariant(int32_t n, DlgTransferVariant& v) override;
  void SetVariant(int32_t n, const DlgTransferVariant& v) override;
};

class tFuellMusterCB : public tDropDownListBox {
 public:
  tFuellMusterCB(TWindowsObject* parent, int id, int32_t* stil, bool mitKeinem, bool mitVoll);
  uint8_t MitKeinem, MitVoll;
  void SetupWindow() override;
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tStippleCB : public tDropDownListBox {
 public:
  tStippleCB(TWindowsObject* parent, int id, int32_t* stil, COLORREF farbe);
  COLORREF Farbe;
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;
  void SetzeFarbe(COLORREF farbe);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

// Height of an owner-drawn drop-down entry: the larger of |icon title font height| + 2 and 15.
int32_t EintragHoehe();
