// Bound dialog controls: one object per dialog item that holds the address of one field of the
// dialog's settings record and moves the value between the field and the item in both
// directions; the per-dialog registry through which macros read and write values by item id;
// sub-objects (one item standing for the same field in several elements); the text controls.
#pragma once
#include "BPObjekt.h"
#include "OwlDialog.h"

#include <cstdint>

// Messages the bound controls send to their dialog.
constexpr UINT WM_VERAENDERT = 1292;        // wParam item id, lParam depends on the control
constexpr UINT WM_CHILDCHANGEFOCUS = 1522;  // wParam / lParam: the windows losing and gaining focus

// Type codes of the values a control exchanges.
enum : int32_t { dtKein = 0, dtLong = 1, dtSingle = 2, dtText = 3, dtFlag = 4 };

// The 16-byte record in which values cross between a bound control and a macro. A text handed
// out belongs to the control that produced it until its next transfer or its destruction.
#pragma pack(push, 1)
struct DlgTransferVariant {
  int32_t Gueltig;
  int32_t Typ;
  union {
    int32_t Long;
    float Single;
    const char* Text;
    uint8_t Flag;
    uint8_t Bytes[8];
  } Wert;
};
#pragma pack(pop)
static_assert(sizeof(DlgTransferVariant) == 16);

class tXControls;
class tDialogWithExternalChild;

class tXControl : public TControl {
 public:
  tXControl(TWindowsObject* parent, int id);
  // A new child window (child, visible, group, tab stop); transfer stays disabled.
  tXControl(TWindowsObject* parent, int id, const char* title, int x, int y, int width, int height);
  ~tXControl() override;

  void* Daten = nullptr;
  int32_t AktSubObj = 0;
  int32_t SubObjAnzahl = 0;
  void** SubObjTabelle = nullptr;
  char* VariantText = nullptr;
  tXControls* dieAnderenXControls = nullptr;

  // Virtual operations in their slot order.
  virtual bool HasVariant() { return true; }
  virtual void SetVariantX(int32_t n, const DlgTransferVariant& v);
  virtual void GetVariant(int32_t n, DlgTransferVariant& v) { GetVariantX(n, v); }
  virtual void SetVariant(int32_t n, const DlgTransferVariant& v) { SetVariantX(n, v); }
  virtual int32_t DlgDataType() { return dtKein; }
  virtual void RegisterVariant();
  virtual void TransferX(int32_t n, void* adresse, uint16_t richtung);
  virtual int32_t ByPass(void* ziel, const void* quelle);
  virtual int32_t nByPassBytes() { return 0; }
  virtual bool Gueltig(bool meldungZeigen) { (void)meldungZeigen; return true; }
  virtual uint16_t TransferPointer(void* adresse, uint16_t richtung) { (void)adresse; (void)richtung; return 0; }
  virtual void inPuffer(char* puffer, int32_t max);
  virtual void ausPuffer(const char* text);
  virtual bool DefiniereSubObj(int32_t n, void* adresse);
  virtual bool SetzeAktSubObjNo(int32_t n);

  void SetupWindow() override;
  uint16_t Transfer(uint16_t richtung) override { return TransferPointer(Daten, richtung); }
  bool mayBeMDIChild() override { return false; }

  void GetVariantX(int32_t n, DlgTransferVariant& v);
  void DefSubObjs(void* a0, void* a1, void* a2, void* a3);
  void DefSubObjs2(void* a0, void* a1) { DefSubObjs(a0, a1, nullptr, nullptr); }
  void DefSubObjs3(void* a0, void* a1, void* a2) { DefSubObjs(a0, a1, a2, nullptr); }
  void* SubObjAdresse(int32_t n) const;
  void SetzeStil(LONG bits, bool an);
  void SetRedraw(bool an);
  void VariantTextFreigeben();
  // The dialog this control belongs to, when it is one of the program's bound dialogs.
  tDialogWithExternalChild* Dialog() const;
  HWND DialogFenster() const;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void FokusMelden(TMessage& msg, bool gesetzt);
};

// The bound controls of one dialog, sorted by item id; the dialog's child list owns them.
class tXControls : public TSortedCollection {
 public:
  explicit tXControls(TWindowsObject* dialog);
  TWindowsObject* derDialog;
  int32_t Compare(void* key1, void* key2) override;
  void* KeyOf(void* item) override;
  tXControl* MitId(int32_t id);
  bool SetExtData(int32_t n, int32_t id, const DlgTransferVariant& v);
  bool GetExtData(int32_t n, int32_t id, DlgTransferVariant& v);
  void SetzeAktSubObjNo(int32_t n);
};

// ---- text controls -------------------------------------------------------------------------

class tstatischerText : public tXControl {
 public:
  tstatischerText(TWindowsObject* parent, int id);  // starts unbound, transfer disabled
  tstatischerText(TWindowsObject* parent, int id, const char* title, int x, int y, int width, int height);
  uint16_t Groesse = 0;  // buffer size, the terminating zero counted

  const char* GetClassName() override { return "STATIC"; }
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;
  void SetzeTransferdaten(char* adresse, uint16_t groesse);
};

class tkontrolliertesEdit : public tstatischerText {
 public:
  tkontrolliertesEdit(TWindowsObject* parent, int id, char* puffer, uint16_t groesse);
  // A new edit window: border, automatic horizontal scrolling, title "dummy"; multi-line on request.
  tkontrolliertesEdit(TWindowsObject* parent, int id, int x, int y, int width, int height, char* puffer,
                      uint16_t groesse, bool mehrzeilig);
  uint16_t Flags = 0;  // bit 0: check on close

  const char* GetClassName() override { return "EDIT"; }
  int32_t DlgDataType() override { return dtText; }
  void GetVariant(int32_t n, DlgTransferVariant& v) override;
  void SetVariant(int32_t n, const DlgTransferVariant& v) override;
  void SetupWindow() override;
  void AllesSelektieren();

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tbpTextEdit : public tkontrolliertesEdit {
 public:
  using tkontrolliertesEdit::tkontrolliertesEdit;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tbpTextEditOhneTransfer : public tkontrolliertesEdit {
 public:
  using tkontrolliertesEdit::tkontrolliertesEdit;
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;
};

// Bound to a heap text (char* variable, nil for the empty text) of any length up to 16,096.
class tbppCharEdit : public tXControl {
 public:
  tbppCharEdit(TWindowsObject* parent, int id, char** variable);
  int32_t DlgDataType() override { return dtText; }
  int32_t nByPassBytes() override { return sizeof(char*); }
  // Another sub-object's text is handed out as it is on reading and copied on writing, so that
  // no variable ever holds a text its owner did not make.
  void TransferX(int32_t n, void* adresse, uint16_t richtung) override;
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;

 private:
  void Abschliessen(bool melden);
  bool beschaeftigt_ = false;
  bool anstehend_ = false;
};

constexpr UINT_PTR kVeraenderungsTimer = 21845;
