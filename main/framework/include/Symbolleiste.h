// Tool bars and their buttons: bars built from tool-bar resources (type 100) that dock at an
// edge of their host and post each button's message to it; the status line and the position bar.
#pragma once

#include "Parasiten.h"

#include <cstdint>
#include <string>
#include <vector>

class tSymbolleiste;
class tRadiogruppe;
class tSymbolpalette;

constexpr uint16_t kTextGegeben = 1543;  // tooltip id meaning "the text is given directly"

// State word bits of a button.
enum : uint32_t {
  ksAktiv = 1,
  ksSichtbar = 2,
  ksUnten = 4,
  ksRechts = 8,
  ksMulti = 16,
  ksTooltipProSymbol = 32,
  ksHilfeProSymbol = 64,
  ksSymbolOhneUmschalten = 128,
  ksSenden = 256,
  ksRechtsImmer = 512,
  ksAussenNummern = 1024,
  ksNurWennUnten = 2048,
  ksVersteckenWennInaktiv = 4096,
  ksErobert = 0x10000,
  ksGedruecktGezeichnet = 0x20000,
};

struct tKnopfEigenschaften {
  HBITMAP Bitmap = nullptr;
  int32_t BitmapId = 0;
  uint16_t Meldung = 0;
  uint16_t Meldung2 = 0;
  uint16_t TooltipId = 0;
  int32_t HilfeId = 0;
};

// A cursor over the bytes of a tool-bar resource; every read checks what remains.
struct tResourceCursor {
  const uint8_t* p = nullptr;
  size_t rest = 0;
  bool U16(uint16_t& v);
  bool I32(int32_t& v);
};

// Reads the state and properties that follow the kind in the records of bitmap buttons (state,
// reserved, bitmap id, message, second message, tooltip id, help context id); false when short.
bool KnopfEigenschaftenLesen(tResourceCursor& c, uint16_t& state, tKnopfEigenschaften& e);

// One strip from a list of bitmaps: the valid ones (their size readable) centred in cells of the
// largest size (from the minimum up, at most `maxZelle`; a larger bitmap is shrunk), one pixel
// apart, on the button face. `gueltig` gets their list positions. Nil when none is valid.
HBITMAP StreifenAusBitmaps(const HBITMAP* bitmaps, int anzahl, int minBreite, int minHoehe, int maxZelle,
                           std::vector<int>& gueltig, int& zelleB, int& zelleH);

class tKnopf : public tFensterRechteck {
 public:
  tKnopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status, const RECT& bereich);
  ~tKnopf() override;
  tSymbolleiste* dieLeiste;
  uint32_t Status;
  tKnopfEigenschaften Eigenschaften;
  bool GemerktAktiv = false;
  bool SuperUnsichtbar = false;
  bool SuperDeaktiviert = false;

  void Paint(HDC, const RECT&) override {}
  // Width and height this button takes in the layout; invisible buttons take 0 x 0.
  virtual void MasseBestimmen(size_t index, size_t anzahl, int& breite, int& hoehe, bool horizontal, bool erzwingen);
  virtual void Positioniere(int& x, int& y, int inhaltBreite, int inhaltHoehe, bool horizontal);
  virtual bool binUnterCursor(POINT p) { return istSichtbar() && Innerhalb(p); }
  virtual void NeueEigenschaften(const tKnopfEigenschaften& e) { Eigenschaften = e; }
  virtual bool istRadioknopf() const { return false; }
  virtual bool Aktivieren(bool an);
  virtual bool SuperDeaktivieren(bool an);
  virtual void tempDeAktivieren(bool an);
  virtual bool SichtbarMachen(bool an);
  virtual bool SuperUnSichtbarMachen(bool an);
  virtual bool istAktiv() const;
  virtual bool istSichtbar() const;
  virtual bool hatMeldung(uint16_t m) const { return m != 0 && m == Eigenschaften.Meldung; }
  virtual void MeldungAbsetzen() {}
  virtual void StarteEroberung(POINT p);
  virtual void SetzeEroberungfort(POINT p);
  virtual void BeendeEroberung(POINT p);
  virtual void Druecken();
  virtual void Loslassen();
  virtual void EsWurdeGedrueckt() { MeldungAbsetzen(); }
  virtual void knPaintOhneMAske(HDC, const RECT&) {}
  virtual void Redraw();
  virtual void HilfeInfo(uint16_t& tooltip, int32_t& hilfe, bool& palette, char*& text);
  virtual void WMLButtonDown(POINT p);
  virtual void WMLButtonUp(POINT p);
  virtual void WMLButtonDblclk(POINT p);
  virtual void WMMousemove(POINT p);
  virtual void WMRButtonDown(POINT p);
  virtual void LeisteWurdeAktiviert(bool) {}
  // Whether the button keeps its hover palette (and so stays the palette button); the plain
  // button has none.
  virtual bool UeberpruefePalette(bool, bool) { return false; }
  virtual void LoescheTmpPalette() {}
  // Drawn again when the button becomes or stops being the hovered (raised) one.
  virtual void Hoovern() { Invalidieren(); }

  bool istRAktiv() const;
  void Invalidieren();
  int d3Status() const { return (Status & (ksErobert | ksGedruecktGezeichnet)) ? 2 : (Status & ksUnten) ? 1 : 0; }
  LRESULT SendeMeldung(uint16_t m, uint16_t wort, bool senden, LPARAM lang);
  bool Hooverbar() const { return istAktiv() && istSichtbar(); }
  bool Gehoovert() const;
};

// A gap between buttons; never hit.
class tZwischenraum : public tKnopf {
 public:
  tZwischenraum(tSymbolleiste* leiste, int hoehe, int breite);
  bool Innerhalb(POINT) const override { return false; }
};

class tKleinerZwischenraum : public tZwischenraum {
 public:
  explicit tKleinerZwischenraum(tSymbolleiste* leiste) : tZwischenraum(leiste, 7, 7) {}
};

// Stacks the n buttons after it across the bar.
class tFormatierung : public tKnopf {
 public:
  tFormatierung(tSymbolleiste* leiste, int anzahl);
  int Anzahl;
  int BlockBreite = 0, BlockHoehe = 0;
  bool Innerhalb(POINT) const override { return false; }
  void MasseBestimmen(size_t index, size_t anzahl, int& breite, int& hoehe, bool horizontal, bool erzwingen) override;
  void Positioniere(int& x, int& y, int inhaltBreite, int inhaltHoehe, bool horizontal) override;
};

// A button showing a bitmap: its area is the bitmap plus the button margins.
class tKnopfmitBitmap : public tKnopf {
 public:
  tKnopfmitBitmap(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status);
  ~tKnopfmitBitmap() override;
  int BitmapBreite = 0, BitmapHoehe = 0;
  HICON Maske = nullptr;
  virtual HBITMAP dieBitmap();
  void knPaintOhneMAske(HDC dc, const RECT& update) override;
  void NeueEigenschaften(const tKnopfEigenschaften& e) override;

 protected:
  void Masse();
};

// A bitmap button that may hold a strip of symbols; dragging from it opens a palette of them.
class tMultiknopf : public tKnopfmitBitmap {
 public:
  tMultiknopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status);
  ~tMultiknopf() override;
  int AktuellesSymbol = 0;
  int AnzahlSymbole = 1;
  int SymbolBreite = 0;
  HBITMAP Streifen = nullptr;
  tSymbolpalette* dieSympal = nullptr;
  tSymbolpalette* dieTmpSympal = nullptr;  // the hover palette
  DWORD HooverStart = 0;                   // when the cursor came to rest on the button; 0: not
  int GewaehltesSymbol = 0;  // the last palette's choice; AnzahlSymbole when none
  // One entry per symbol, each closed by the text's last character; empty: none.
  std::string AlternativeTexte;
  std::vector<int> Nummern;  // symbol number to outside number, used with bit 1024
  bool SymbolGeaendert = false;
  bool ImPaletteLosgelassen = false;
  POINT Startpunkt{0, 0};
  // The current symbol, with bit 31 when this press chose a new one on a button with bit 128.
  int Wert() const;
  bool istMultiknopf() const { return (Status & ksMulti) && AnzahlSymbole > 1; }
  int Spalten = -1;  // palette columns set with new bitmaps; below 0: state bits 13 to 15
  int PalettenSpalten() const { return Spalten >= 0 ? Spalten : static_cast<int>((Status >> 13) & 7); }
  // Builds a new strip from a list of bitmaps (the button does not take them over); cells grow
  // from the minimum to the largest bitmap, at most 40 x 40; spalten below 1: a near-square grid.
  // False, and nothing changed, when no bitmap is valid.
  bool SetzeNeueBitmaps(const HBITMAP* bitmaps, int anzahl, int minHoehe, int minBreite, int spalten);
  // Makes symbol n current (cut from the strip); answers the previous symbol.
  int SetzeSymbol(int n);
  virtual void FokusWechseltWaehrenddesEroberns(int symbol, HWND fenster, const RECT& zelle);
  // Bit 32 and 64 move the tooltip and help ids by the current symbol; an enabled multi-symbol
  // button announces its palette.
  void HilfeInfo(uint16_t& tooltip, int32_t& hilfe, bool& palette, char*& text) override;
  void SetzeNeueBubblehelps(const char* text);
  // Entries closed by the character code 1; false (and nothing kept) when all are empty.
  bool SetzeNeueBubblehelps2(const std::vector<std::string>& texte);
  // Entry n of the alternative texts (at most 255 characters); false when there is none.
  bool AlternativerText(int n, std::string& text) const;
  int IDInt2Ext(int n) const;
  int IDExt2Int(int n) const;
  // A multi-symbol button with help per symbol runs its press cycle in help mode too.
  void WMLButtonDown(POINT p) override;
  bool Innerhalb(POINT p) const override;
  bool UeberpruefePalette(bool innen, bool cursorPruefen) override;
  void LoescheTmpPalette() override;
  void StarteEroberung(POINT p) override;
  void SetzeEroberungfort(POINT p) override;
  void BeendeEroberung(POINT p) override;
  void EsWurdeGedrueckt() override;

 protected:
  void StreifenTeilen();
  // Cuts symbol n from the strip as the button's image (with the corner mark); false on failure.
  bool SymbolZeigen(int n);
  // Marks the image of a multi-symbol button in its bottom right corner: it opens a palette.
  void EckeAnsetzen();
  void ErzeugePalettenfenster();
  void PaletteSchliessen();
  // Takes over the palette's choice; true when it is a new symbol.
  bool SymbolUebernehmen();
  // In help mode: the help of the chosen symbol, or of the current one when none was chosen.
  void SymbolHilfeZeigen();
};

class tDruckknopf : public tMultiknopf {
 public:
  using tMultiknopf::tMultiknopf;
  void MeldungAbsetzen() override;
};

class tActionknopf : public tDruckknopf {
 public:
  using tDruckknopf::tDruckknopf;
  void StarteEroberung(POINT p) override;
  void EsWurdeGedrueckt() override {}
};

class tFensterMitUndoliste;

// The undo or redo button: while held it shows the list of steps below it; releasing over the
// list undoes (message 1826) or redoes (message 1827) the steps chosen there at once.
class tKnopfMitUndoPalette : public tDruckknopf {
 public:
  using tDruckknopf::tDruckknopf;
  ~tKnopfMitUndoPalette() override;
  tFensterMitUndoliste* dasFEnster = nullptr;
  bool ZeigtRedo() const { return Eigenschaften.Meldung == 1827; }
  void StarteEroberung(POINT p) override;
  void SetzeEroberungfort(POINT p) override;
  // Inside the button, or inside the open list: a release over the list counts as a press.
  bool Innerhalb(POINT p) const override;
  void MeldungAbsetzen() override;
  void BeendeEroberung(POINT p) override;

 private:
  void ListeSchliessen();
};

class tStatusknopf : public tMultiknopf {
 public:
  using tMultiknopf::tMultiknopf;
  bool istGedrueckt() const { return Status & ksUnten; }
  virtual void NeuerZustand(bool unten);
  void EsWurdeGedrueckt() override;
  void MeldungAbsetzen() override;
};

class tLupenknopf : public tStatusknopf {
 public:
  using tStatusknopf::tStatusknopf;
  bool Innerhalb(POINT p) const override;
};

class tRadioknopf : public tStatusknopf {
 public:
  tRadioknopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status, uint16_t radioId);
  uint16_t RadioId;
  bool istRadioknopf() const override { return true; }
  bool hatID(uint16_t id) const { return id == RadioId; }
  void EsWurdeGedrueckt() override;
};

class tToolknopf : public tRadioknopf {
 public:
  using tRadioknopf::tRadioknopf;
};

class tMauerRadioknopf : public tRadioknopf {
 public:
  using tRadioknopf::tRadioknopf;
};

// A button with two faces that flips at each press.
class tJanusKnopf : public tKnopfmitBitmap {
 public:
  tJanusKnopf(tSymbolleiste* leiste, const tKnopfEigenschaften& gesicht0, const tKnopfEigenschaften& gesicht1,
              uint32_t status);
  tKnopfEigenschaften Gesichter[2];
  int Gesicht = 0;
  int Miene() const { return Gesicht; }
  void SetzeAuf(int gesicht, bool neuZeichnen);
  bool hatMeldung(uint16_t m) const override;
  void EsWurdeGedrueckt() override;
};

// A button hosting a window (created with the button's area).
class tKnopfMitFenster : public tKnopf {
 public:
  tKnopfMitFenster(tSymbolleiste* leiste, int hoehe, int breite, uint16_t fensterId, uint16_t meldung, uint32_t status);
  ~tKnopfMitFenster() override;
  uint16_t FensterId;
  HWND Fenster = nullptr;
  virtual void ErzeugeFenster() {}
  virtual void LoescheDasFenster();
  virtual void ShowTheWindow(bool zeigen);
  virtual void EnableTheWindow(bool an);
  virtual int Fensterbreite() { return Breite(); }
  virtual int Fensterhoehe() { return Hoehe(); }
  void SetzeBereich(int l, int t, int r, int b) override;
  void knPaintOhneMAske(HDC, const RECT&) override;
  void LeisteWurdeAktiviert(bool an) override { ShowTheWindow(an && istSichtbar()); }
  bool Aktivieren(bool an) override;
  bool SichtbarMachen(bool an) override;
  void Redraw() override { Invalidieren(); }
  HWND dasSichereFenster();
};

class tComboboxKnopf : public tKnopfMitFenster {
 public:
  using tKnopfMitFenster::tKnopfMitFenster;
  void ErzeugeFenster() override;
  int Fensterhoehe() override { return 300; }
};

class tRadiogruppe {
 public:
  tRadiogruppe(tSymbolleiste* leiste, uint16_t meldung) : dieLeiste(leiste), Meldung(meldung) {}
  tSymbolleiste* dieLeiste;
  uint16_t Meldung;
  uint16_t AktuelleID = 0;
  std::vector<tRadioknopf*> Knoepfe;  // not owned
  void Knoepfedruecken(uint16_t radioId);
  uint16_t aktuelleID() const { return AktuelleID; }
  bool hatMeldung(uint16_t m) const { return m == Meldung; }
};

class tSymbolleiste : public tRandParasit {
 public:
  tSymbolleiste() = default;
  ~tSymbolleiste() override;
  // Builds a bar from the tool-bar resource `name` (type 100) of the program.
  static tSymbolleiste* AusResource(tFenstermitParasiten* wirt, LPCSTR name);
  bool LadeAusResource(tFenstermitParasiten* wirt, LPCSTR name);

  int GroessteBreite = 0, GroessteHoehe = 0;
  std::vector<tKnopf*> dieKnoepfe;         // owned
  std::vector<tRadiogruppe*> dieGruppen;   // owned
  tKnopf* derEroberer = nullptr;
  tKnopf* derFokusknopf = nullptr;
  int Verschiebung = 0;
  int Ueberlauf = 0;
  bool Rollbar = false;

  virtual void dieKnoepfeLaden(tResourceCursor& c);
  virtual bool KnopfausResource(tResourceCursor& c, tKnopf*& knopf, bool& ende);
  virtual bool ExtendedKnopfausResource(tResourceCursor&, tKnopf*&) { return false; }
  virtual tKnopf* KnopfmitMeldung(uint16_t meldung);
  virtual tRadioknopf* RadioKnopfmitID(uint16_t meldung, uint16_t radioId);
  virtual void HoeheBreiteOhneMasken(int& hoehe, int& breite, bool positionieren);
  virtual void knPaint(HDC dc, const RECT& update);
  virtual void MausfokusWechselt(tKnopf* knopf);

  void InitIt(tFenstermitParasiten* wirt, uint8_t seite, bool aktiv, uint16_t meldung, int32_t hilfe) override;
  void HoeheBreiteBestimmen(int& hoehe, int& breite, bool endgueltig) override;
  void SetzeBereich(int l, int t, int r, int b) override;
  void Paint(HDC dc, const RECT& update) override;
  void PaintBKGRND(HDC dc, const RECT& r) override;
  bool aktivieren(bool on) override;
  void WMMouseMove(POINT p, WPARAM) override;
  void WMLButtonDown(POINT p, WPARAM) override;
  void WMLButtonUp(POINT p, WPARAM) override;
  void WMLButtonDblClk(POINT p, WPARAM) override;
  void WMRButtonDown(POINT p, WPARAM) override;
  void FokusWechseln(bool verloren) override;

  void KnopfEinfuegen(tKnopf* k) { KnopfAnPositionEinfuegen(k, dieKnoepfe.size()); }
  void KnopfAnPositionEinfuegen(tKnopf* k, size_t index);
  void KnopfEntfernen(tKnopf* k);
  tRadiogruppe* RadiogruppeMitMeldung(uint16_t meldung);
  void KnopfAktivieren(uint16_t meldung, bool an);
  void KnopfSichtbarmachen(uint16_t meldung, bool an);
  void KnopfAktivUndSichtbar(uint16_t meldung, bool an);
  // A state button shows pressed (unten) or released; nothing for other buttons.
  void KnopfZustandZeigen(uint16_t meldung, bool unten);
  void alleKnoepfeAktivieren(bool an);
  void RadioknopfwurdeGedrueckt(uint16_t meldung, uint16_t radioId, bool senden, bool melden, bool symbolGeaendert,
                                int symbol);
  void StartCapture(tKnopf* k);
  void EndCapture(tKnopf* k);
  tKnopf* KnopfunterCursor(POINT p);
  void LeisteNeuAufteilen();
  void NeueAusdehnungBerechnen();
};

// The status line: a help or default text, and a progress display while a long operation runs.
class tStatuszeile : public tSymbolleiste {
 public:
  tStatuszeile(tFenstermitParasiten* wirt, bool aktiv, const char* standardText, uint16_t meldung, int32_t hilfe);
  ~tStatuszeile() override;
  char* Hilfetext = nullptr;
  char* Standardtext = nullptr;
  int RandX = 4, RandY = 3;
  int Texthoehe = 13, Zeilenhoehe = 19;
  bool Laeuft = false;
  uint16_t Prozent = 0;
  RECT Beschriftung{}, Balken{};
  char* Balkentext = nullptr;

  void Setup() override;
  void HoeheBreiteBestimmen(int& hoehe, int& breite, bool endgueltig) override;
  void Paint(HDC dc, const RECT& update) override;
  void SetzeHilfetext(const char* text, bool neuZeichnen);
  void SetzeStandardText(const char* text, bool neuZeichnen);
  const char* aktText() const;
  void StarteBalken(int a, const char* beschriftung, uint16_t prozent);
  void SetzeBalkenprozent(int32_t prozent);
  void SetzeBalkentext(const char* text);
  void BeendeBalken(int a);
  RECT Textbereich() const;

 private:
  void SetzeText(char*& slot, const char* text, bool neuZeichnen);
  void ZeichneText(HDC dc);
  void ZeichneBalken(HDC dc);
  void TextbereichNeuZeichnen();
};

// The bar that hosts the position dialog; created from its tool-bar resource.
class tkvPositionsLeiste : public tSymbolleiste {
 public:
  tkvPositionsLeiste(tFenstermitParasiten* wirt, LPCSTR resource, int groesse);
  ~tkvPositionsLeiste() override;
  int InhaltBreite, InhaltHoehe;
  TWindowsObject* derDialog = nullptr;
  RECT RechterRest{};
  bool DialogErzeugen(void* daten, TWindowsObject* (*fabrik)(void*));
  void AllesWegraeumen(bool neuAufteilen, bool neuZeichnen);
  bool aktivieren(bool on) override;
  void HoeheBreiteBestimmen(int& hoehe, int& breite, bool endgueltig) override;
  void Paint(HDC dc, const RECT& update) override;
};
tkvPositionsLeiste* PositionsLeiste();
void PositionseingabeSetzen(bool an);
bool PositionseingabeMoeglich();

// The one button whose hover palette may be open (nil when none). Every mouse move over a bar
// offers the button under the cursor; the host's timer checks the palette button.
tKnopf* PalettenKnopf();
void PalettenKnopfSetzen(tKnopf* knopf);
void PalettenKnopfPruefen();

// The one button drawn raised under the mouse (nil when none). A button that cannot be hovered
// counts as nil. The host's timer checks it, since a cursor that left the bar sends no move.
tKnopf* HooverKnopf();
void HooverKnopfSetzen(tKnopf* knopf);
void HooverKnopfPruefen();
constexpr DWORD kPalettenVerzoegerung = 750;  // ms of rest before the hover palette opens

// The shared font of bars and combo boxes.
HFONT DialogSchrift();
// Reports of the bar unit: missing resources, unknown kinds; each goes to the internal message.
void SymbolleistenInitialisieren();
