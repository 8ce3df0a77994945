// Small controls that dialogs place by class name: the spin button ("psPlusMinus32") with
// auto-repeat that notifies a buddy control, and the lock buttons ("psFeststeller32",
// "psMausFeststeller32"), toggle buttons bound to a byte.
#pragma once
#include "EinfacheFenster.h"
#include "Owl.h"

#include <cstdint>

constexpr UINT WM_FESTSTELLER = 1532;
constexpr UINT WM_MAUSFESTSTELLER = 1527;

class tPlusMinus : public tsimplesFenster {
 public:
  explicit tPlusMinus(HWND fenster);
  enum : uint16_t { stOben = 1, stUnten = 2, stHorizontal = 4, stWiederholen = 8, stElternMelden = 16 };
  enum : uint16_t { moVerfolgen = 1, moTimer = 2, moObenGedrueckt = 4, moUntenGedrueckt = 8, moGezeigt = 64,
                    moErsteWiederholung = 128 };
  uint16_t Stil = 11;
  uint16_t Modus = 0;
  uint16_t Partner = 0xFFFF;
  RECT Teile[2]{};

  const char* GetClassName() override { return "psPlusMinus32"; }
  bool DispatchMsg(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMCreate(TMessage& msg) override;
  void WMSize(TMessage& msg) override;
  void WMLButtonDown(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;
  void WMMouseMove(TMessage& msg) override;
  void WMTimer(TMessage& msg) override;
  void WMEnable(TMessage& msg) override;
  // The split of the client area into the shown parts (by the style's horizontal bit).
  void TeileBerechnen();
  // Reads the style and the partner from the creation data (a leading size word is skipped).
  void StilUebernehmen(LONG fensterstil, const void* erzeugungsdaten);

 protected:
  void Melden(UINT meldung, bool wiederholung);
  int TeilUnter(POINT p) const;
  void Beenden();
  virtual void DreieckMalen(HDC dc, const RECT& r, int teil, bool aktiv);
};

class tPlusMinusHorizontal : public tPlusMinus {
 public:
  using tPlusMinus::tPlusMinus;

 protected:
  void DreieckMalen(HDC dc, const RECT& r, int teil, bool aktiv) override;
};

class tpsFeststeller : public tsimplesFenster {
 public:
  explicit tpsFeststeller(HWND fenster) : tsimplesFenster(fenster) {}
  ~tpsFeststeller() override;
  uint8_t* Daten = nullptr;
  int32_t Partner = -1;
  HBITMAP Bild = nullptr;

  const char* GetClassName() override { return "psFeststeller32"; }
  void SetzeDaten(uint8_t* daten, int32_t partner, LPCSTR bildName);
  void SetzeAuf(uint8_t wert);
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLButtonDown(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;
  void WMMouseMove(TMessage& msg) override;
  void WMNCHitTest(TMessage& msg) override { msg.Result = HTCLIENT; }
  void WMEnable(TMessage& msg) override;

 protected:
  virtual void Melden();
  virtual uint16_t Kurzinfotext() const { return static_cast<uint16_t>(13354 + (Daten ? *Daten : 0)); }
  void KurzinfoMelden();
};

class tpsMausFeststeller : public tpsFeststeller {
 public:
  using tpsFeststeller::tpsFeststeller;
  const char* GetClassName() override { return "psMausFeststeller32"; }

 protected:
  void Melden() override;
  uint16_t Kurzinfotext() const override { return static_cast<uint16_t>(13356 + (Daten ? *Daten : 0)); }
};

// Registers "psPlusMinus32", "psFeststeller32" and "psMausFeststeller32" with the class registry.
void PlusMinusKlassenAnmelden();
// The keyboard repeat interval the spin button uses after its first repeat (milliseconds).
UINT PlusMinusWiederholIntervall();
