// Numeric edits with units: a bound edit that shows a stored value (metres, radians, fractions)
// in a display unit, reads arithmetic expressions back, steps with the keys and its spin button
// (the step follows the caret and accelerates while held), checks the range on OK and, in the
// simultaneous classes, reports changes to the dialog at once or after a short delay.
#pragma once
#include "XControls.h"

#include <cstdint>
#include <string>

constexpr UINT WM_PLUSMINUS = 1281;
constexpr UINT WM_PLUSMINUSENDE = 1282;
constexpr int32_t kTextFehler = 1281;
constexpr int32_t kBereichFehler = 1282;

// The exports other modules bind by name: the stepping of the program's edits.
extern "C" __declspec(dllexport) double PMFaktor(const char* text, int32_t selStart, int32_t selEnde);
extern "C" __declspec(dllexport) double AutoRepeatFaktor(int32_t richtung);
extern "C" __declspec(dllexport) double ChangeValue(const char* text, int32_t selStart, int32_t selEnde,
                                                    const double* aktuell, double ersatz, double minimum,
                                                    double maximum, double aenderung, int32_t dezimalen,
                                                    int32_t nullenWeg, char* ausgabe, int32_t ausgabeBreite,
                                                    int32_t* neuStart, int32_t* neuEnde);
// The clock of the acceleration (milliseconds); tests drive their own. Nil: the tick count.
void AutoRepeatUhrSetzen(DWORD (*uhr)());
// Position of the decimal separator: the first ".", else the first ",", else the length.
int32_t TrennerPosition(const char* text);

// Label texts and standard decimals of the display units 0..8.
const char* EinheitLabel(int32_t einheit);
const char* EinheitFlaechenLabel(int32_t einheit);
int32_t EinheitDezimalen(int32_t einheit);

class tpmEdit : public tkontrolliertesEdit {
 public:
  tpmEdit(TWindowsObject* parent, int id, char* puffer, uint16_t groesse);
  virtual void Erhoehen() {}
  virtual void Vermindern() {}
  virtual void AnDenAnfang() {}
  virtual void AnDasEnde() {}
  virtual void SeiteZuruech() {}
  virtual void SeiteVor() {}
  virtual void Auswerten() {}

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tSingleEdit : public tpmEdit {
 public:
  tSingleEdit(TWindowsObject* parent, int id, float* adresse, float minimum, float maximum);
  static tSingleEdit* CreateMitNK(TWindowsObject* parent, int id, float* adresse, float minimum, float maximum,
                                  int32_t dezimalen);
  ~tSingleEdit() override = default;

  float Minimum, Maximum;
  float Wert = 0;
  float Schritt = 1.0f;
  float Seitenschritt = 10.0f;
  std::string Textpuffer;
  uint8_t Unterdruecken = 0;
  uint8_t Verzoegert = 0;
  uint8_t TimerLaeuft = 0;
  float Exakt = 0;
  uint8_t ExaktGueltig = 0;
  uint8_t EigeneAenderung = 0;
  uint8_t Sofort = 1;
  int32_t Meldetiefe = 0;
  uint8_t BeimVerlassenBegrenzen = 0;
  int32_t Dezimalen = 3;

  // Virtual operations added, in slot order.
  virtual float WertAusExternenDaten(const void* adresse);
  virtual void WertInExterneDaten(void* adresse, float x);
  virtual void FehlerAnzeigen(int32_t art);
  virtual bool myStr2SingleEX(const char* text, float& x);
  virtual std::string WertinText(float x);
  virtual std::string WertinTextGenau(float x);
  virtual std::string SingleInText(float x, int32_t dezimalen);
  virtual std::string SingleInTextGenau(float x, int32_t dezimalen);
  virtual float TextinWert(const char* text);
  virtual bool TextInSingle(const char* text, float& x);
  virtual int32_t stdNKSTELLEN() { return Dezimalen; }
  virtual int32_t prezNKSTELLEN() { return 5; }
  virtual bool DarfVerzoegern() { return false; }
  virtual void VeraenderungMitteilenIntern() {}
  virtual void VerzoegerungSetzen(bool an);
  virtual void VerzoegertMitteilen();
  virtual void MitteilungAbschliessen(bool melden);
  virtual void UmBetragAendern(float delta);
  virtual void WertDirektSetzen(float x);
  virtual float SchrittfaktorHolen();

  void Erhoehen() override;
  void Vermindern() override;
  void SeiteZuruech() override { UmBetragAendern(Seitenschritt); }
  void SeiteVor() override { UmBetragAendern(-Seitenschritt); }
  void Auswerten() override;
  bool CanClose() override;
  int32_t DlgDataType() override { return dtSingle; }
  int32_t nByPassBytes() override { return 4; }
  bool Gueltig(bool meldungZeigen) override;
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;
  void GetVariant(int32_t n, DlgTransferVariant& v) override { GetVariantX(n, v); }
  void SetVariant(int32_t n, const DlgTransferVariant& v) override { SetVariantX(n, v); }

  // The value in the field's type at `adresse`, in base units.
  void WertSetzen(const void* adresse, bool klammer);
  // The value in the display unit; the text is read back through the unit.
  void WertSetzenGenau(float anzeigeWert, bool klammer);
  bool WertHolen(void* adresse);
  void SchrittSetzen(float x) { if (x > 0) Schritt = x; }
  void MinimumSetzen(float x) { Minimum = x; GrenzenOrdnen(); }
  void MaximumSetzen(float x) { Maximum = x; GrenzenOrdnen(); }
  void GrenzenSetzen(float minimum, float maximum) { Minimum = minimum, Maximum = maximum; GrenzenOrdnen(); }
  void BegrenzenSetzen(bool an) { BeimVerlassenBegrenzen = an ? 1 : 0; }
  void VerzoegerungErlauben(bool an);
  const std::string& TextHolen();
  void TextZeigen(const std::string& text);
  // The value (base units) that a report or a read takes: exact when still valid, else the text.
  float AktuellerWert();
  // The display-unit value of a stored value.
  virtual float AnzeigeWert(float x) { return x; }

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void GrenzenOrdnen();
  void Melden();
  virtual void WMKillFocus(TMessage& msg);
  bool InGrenzen(float x) const { return x >= Minimum - 0.01f && x <= Maximum + 0.01f; }
};

// Reports every change to the dialog (delayed by 300 ms unless immediate).
class tsimultanEdit : public tSingleEdit {
 public:
  tsimultanEdit(TWindowsObject* parent, int id, float* adresse, float minimum, float maximum);
  bool DarfVerzoegern() override { return !Sofort; }
  void VeraenderungMitteilenIntern() override;
};

class tSingleEditMitEinheit : public tSingleEdit {
 public:
  tSingleEditMitEinheit(TWindowsObject* parent, int id, uint8_t einheit, float* adresse, float minimum, float maximum);
  static tSingleEditMitEinheit* CreateMitNachbarn(TWindowsObject* parent, int id, uint8_t einheit, float* adresse,
                                                  float minimum, float maximum);
  uint8_t Einheit;
  int32_t SpinId = 0;
  int32_t LabelId = 0;

  virtual double MF(int32_t einheit);
  virtual const char* MTD(int32_t einheit);

  void NachbarnSetzen(int32_t spin, int32_t label) { SpinId = spin, LabelId = label; }
  void SetupWindow() override;
  bool myStr2SingleEX(const char* text, float& x) override;
  std::string WertinText(float x) override;
  std::string SingleInText(float x, int32_t dezimalen) override;
  bool TextInSingle(const char* text, float& x) override;
  int32_t stdNKSTELLEN() override { return EinheitDezimalen(Einheit); }
  int32_t prezNKSTELLEN() override { return EinheitDezimalen(Einheit); }
  float AnzeigeWert(float x) override { return static_cast<float>(x / MF(Einheit)); }
  void SetzeNeueEinheit(uint8_t einheit);

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void LabelSchreiben();
};

class tFlaechenEditMitEinheit : public tSingleEditMitEinheit {
 public:
  using tSingleEditMitEinheit::tSingleEditMitEinheit;
  double MF(int32_t einheit) override;
  const char* MTD(int32_t einheit) override { return EinheitFlaechenLabel(einheit); }
};

class tsimultanEditmitEinheit : public tSingleEditMitEinheit {
 public:
  tsimultanEditmitEinheit(TWindowsObject* parent, int id, uint8_t einheit, float* adresse, float minimum,
                          float maximum);
  bool DarfVerzoegern() override { return !Sofort; }
  void VeraenderungMitteilenIntern() override;
};

class tEditMitEinheitUndOffset : public tsimultanEditmitEinheit {
 public:
  using tsimultanEditmitEinheit::tsimultanEditmitEinheit;
  float Offset = 0;
  std::string WertinText(float x) override { return tsimultanEditmitEinheit::WertinText(x + Offset); }
  std::string SingleInText(float x, int32_t d) override { return tsimultanEditmitEinheit::SingleInText(x + Offset, d); }
  bool TextInSingle(const char* text, float& x) override;
  float AnzeigeWert(float x) override { return tsimultanEditmitEinheit::AnzeigeWert(x + Offset); }
  void SetzeOffset(float offset);
};

class tLongEdit : public tSingleEdit {
 public:
  tLongEdit(TWindowsObject* parent, int id, int32_t* adresse, int32_t minimum, int32_t maximum);
  static tLongEdit* CreateMitSpin(TWindowsObject* parent, int id, int32_t* adresse, int32_t minimum, int32_t maximum);
  int32_t SpinId = 0;

  int32_t DlgDataType() override { return dtLong; }
  float WertAusExternenDaten(const void* adresse) override;
  void WertInExterneDaten(void* adresse, float x) override;
  bool myStr2SingleEX(const char* text, float& x) override;
  std::string WertinText(float x) override;
  std::string SingleInText(float x, int32_t dezimalen) override;
  float TextinWert(const char* text) override;
  bool TextInSingle(const char* text, float& x) override;
  void SetupWindow() override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
};

class tSimultanLongEdit : public tLongEdit {
 public:
  tSimultanLongEdit(TWindowsObject* parent, int id, int32_t* adresse, int32_t minimum, int32_t maximum,
                    bool verzoegern);
  bool DarfVerzoegern() override { return !Sofort; }
  void VeraenderungMitteilenIntern() override;
};

class tWordEdit : public tLongEdit {
 public:
  tWordEdit(TWindowsObject* parent, int id, uint16_t* adresse, int32_t minimum, int32_t maximum);
  int32_t nByPassBytes() override { return 2; }
  float WertAusExternenDaten(const void* adresse) override;
  void WertInExterneDaten(void* adresse, float x) override;
};

class tSimultanWordEdit : public tWordEdit {
 public:
  tSimultanWordEdit(TWindowsObject* parent, int id, uint16_t* adresse, int32_t minimum, int32_t maximum,
                    bool verzoegern);
  bool DarfVerzoegern() override { return !Sofort; }
  void VeraenderungMitteilenIntern() override;
};
