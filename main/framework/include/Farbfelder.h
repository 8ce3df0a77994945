// Colour fields and stipple samples of the dialogs: small painted items bound to a colour,
// with an optional menu button beside them that opens the colour chooser.
#pragma once
#include "XControls.h"

#include <cstdint>
#include <functional>

class tMenuButton;

// The fields bind float colour records {red, green, blue}, each 0..1 (the render helpers'
// tFarbe3, converted there to and from Windows colour values).
struct tFarbe3;

// The colour chooser: answers whether a colour was chosen (written into `farbe`). The system's
// chooser unless a test installs its own; nil puts the system's back.
using tFarbwahl = bool (*)(HWND eigentuemer, COLORREF& farbe, COLORREF* eigeneFarben);
void FarbwahlSetzen(tFarbwahl wahl);
COLORREF* EigeneFarben();  // the program's 16 shared custom colours

// Joins a field and its menu button into one row: the button 15 pixels wide on the side where it
// lies, both as high as their union. Flag 0 keeps the heights.
void MenueKnopfAnordnen(HWND feld, HWND knopf, int flag);

class tFarbflaeche : public tXControl {
 public:
  tFarbflaeche(TWindowsObject* parent, int id, tFarbe3* farbe);
  COLORREF Farbe = 0;
  int32_t Alpha = 0;

  int32_t DlgDataType() override { return dtLong; }
  int32_t nByPassBytes() override { return sizeof(COLORREF); }
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;
  void TransferX(int32_t n, void* adresse, uint16_t richtung) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  void SetzeFarbe(COLORREF farbe);
  void SetzeFarbeEx(COLORREF farbe, int32_t alpha);
  bool Farbauswahl(COLORREF* eigeneFarben);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  // How a sub-object's field converts: the float record, or a colour value.
  virtual COLORREF FeldLesen(const void* feld);
  virtual void FeldSchreiben(void* feld, COLORREF farbe);
};

using tFarbRueckruf = std::function<void(int32_t kennung, tFarbflaeche* feld, const tFarbe3* rgb)>;

class tFarbflaecheEX : public tFarbflaeche {
 public:
  tFarbflaecheEX(TWindowsObject* parent, int id, int knopfId, bool platzieren, tFarbe3* farbe, tFarbRueckruf rueckruf,
                 int32_t kennung);
  // The alpha comes from a Longint.
  static tFarbflaecheEX* CreateMitAlpha(TWindowsObject* parent, int id, int knopfId, bool platzieren, tFarbe3* farbe,
                                        const int32_t* alpha, tFarbRueckruf rueckruf, int32_t kennung);
  int32_t KnopfId;
  bool KnopfPlatzieren;
  tMenuButton* Knopf = nullptr;
  int32_t Kennung;
  tFarbRueckruf Rueckruf;

  void SetupWindow() override;
  void SetVariantX(int32_t n, const DlgTransferVariant& v) override;
  void MenuButtonClicked(tMenuButton* knopf);
};

// Bound to a Windows colour value instead of a float record.
class tFarbflaecheEX2 : public tFarbflaecheEX {
 public:
  tFarbflaecheEX2(TWindowsObject* parent, int id, int knopfId, bool platzieren, COLORREF* farbe,
                  tFarbRueckruf rueckruf, int32_t kennung);
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;

 protected:
  COLORREF FeldLesen(const void* feld) override { return *static_cast<const COLORREF*>(feld); }
  void FeldSchreiben(void* feld, COLORREF farbe) override { *static_cast<COLORREF*>(feld) = farbe; }
};

// A dashed sample line on light grey, in a pen style and colour (light grey draws black).
class tStippleDrawer : public tXControl {
 public:
  tStippleDrawer(TWindowsObject* parent, int id, int32_t stiftStil, COLORREF farbe);
  int32_t StiftStil;
  COLORREF Farbe;
  void FarbeSetzen(COLORREF farbe);
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

// Clicked, toggles the check box it stands for (no click notification to the dialog).
class tStippleChecker : public tStippleDrawer {
 public:
  tStippleChecker(TWindowsObject* parent, int id, int checkId, int32_t stiftStil, COLORREF farbe);
  int CheckId;
  virtual void Klick();

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

// Clicked, checks its partner radio button within the group from `erste` to `letzte`.
class tStippleRadio : public tStippleChecker {
 public:
  tStippleRadio(TWindowsObject* parent, int id, int partner, int erste, int letzte, int32_t stiftStil, COLORREF farbe);
  int Erste, Letzte;
  void Klick() override;
};
