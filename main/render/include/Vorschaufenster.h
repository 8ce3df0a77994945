// The previews the open-file dialogs embed beside the object previewer: a picture preview for
// texture files ("kvTexturPreview32"), the list of the buildings inside a project file
// ("kvGebaeudePreview32") and a three-tab preview of a project file ("kvProjektPreview32"), with
// the open dialogs that show them.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// By its folder: the construction cycles have a header of the same name.
#include "../../framework/include/Vorschau.h"

class tImplDIBitmap;

// ---- picture preview ----------------------------------------------------------------------------
class tkvTexturPreviewer : public tPreviewer {
 public:
  // 0: no file or nothing to show; 1: the file is readable but no picture.
  static constexpr int32_t kNichts = 0, kKeinBild = 1;

  tkvTexturPreviewer();
  ~tkvTexturPreviewer() override;
  void SetzePreviewdatei(const char* name) override;
  void BeendePreview() override;
  void Paint(HDC dc, const RECT& bereich) override;

  void SetzeHorizont(bool an, float hoehe);
  void SetzeKreuz(float x, float y, bool an);
  // The picture's pixel under a window point (y from the top); false outside the picture.
  bool HoleXY(POINT fensterpunkt, POINT& pixel) const;
  void StretcheDIBs(bool an);

  int32_t Status() const { return status_; }
  const RECT& Anzeige() const { return anzeige_; }
  bool HatBild() const { return bits_ != nullptr; }

 private:
  void Laden();
  void AnzeigeBerechnen();
  int32_t status_ = kNichts;
  tImplDIBitmap* bild_ = nullptr;
  const void* bits_ = nullptr;
  const BITMAPINFOHEADER* info_ = nullptr;
  RECT anzeige_{};
  bool horizontAn_ = false;
  float horizont_ = 0;
  bool kreuzAn_ = false;
  float kreuzX_ = 0, kreuzY_ = 0;
  bool strecken_ = false;
};

class tkvTexturPreviewFenster : public tPreviewFenster {
 public:
  using tPreviewFenster::tPreviewFenster;
  const char* GetClassName() override { return "kvTexturPreview32"; }
  void WMCreate(TMessage& msg) override;
  // Makes its picture previewer; quadratisch also makes the window square (the smaller side)
  // and centres it in its former rectangle.
  void SetzePreviewerIntern(bool quadratisch);
  void SetzePreviewer(tPreviewer* previewer) override;
  tkvTexturPreviewer* Previewer() const { return dynamic_cast<tkvTexturPreviewer*>(derPreviewer); }
  void SetzeHorizont(bool an, float hoehe);
  void SetzeKreuz(float x, float y, bool an);
  bool HoleXY(POINT fensterpunkt, POINT& pixel) const;
  void StretcheDIBs(bool an);
  void SetzePreviewdatei(const char* datei);
};

// ---- building list ------------------------------------------------------------------------------
// The caller's selection result: the chosen buildings' indices (array from GlobalAlloc, nil when
// none is chosen).
struct tGebaeudeAuswahl {
  int32_t Anzahl = 0;
  int32_t* Indizes = nullptr;
};
// Frees the array of the result and empties it.
void GebaeudeAuswahlFreigeben(tGebaeudeAuswahl& auswahl);

class tkvGebaeudePreviewer : public tPreviewer {
 public:
  static constexpr char kNurEinGebaeude[] = "<Nur ein Gebäude ohne Namen>";
  // Nil: the program's shared result.
  explicit tkvGebaeudePreviewer(tGebaeudeAuswahl* auswahl);
  ~tkvGebaeudePreviewer() override;
  void Setup(tPreviewFenster* fenster) override;
  void SetzePreviewdatei(const char* name) override;
  void BeendePreview() override;
  // daten: the open dialog's notification (OFNOTIFYA) or nil; false keeps the dialog open.
  bool MitOKBeenden(void* daten) override;
  void Paint(HDC, const RECT&) override {}

  HWND Liste() const { return liste_; }
  bool Gueltig() const { return gueltig_; }
  tGebaeudeAuswahl& Auswahl() const { return *auswahl_; }
  // Whether the file's building names could be read (the same walk the preview makes).
  static bool GebaeudeNamenLesen(const char* datei, std::vector<std::string>& namen, bool& ohneListe);

 private:
  void GebaeudeInfoLaden();
  HWND liste_ = nullptr;
  bool gueltig_ = false;
  tGebaeudeAuswahl* auswahl_;
};
tGebaeudeAuswahl& GemeinsameGebaeudeAuswahl();

class tkvGebaeudePreviewFenster : public tPreviewFenster {
 public:
  using tPreviewFenster::tPreviewFenster;
  const char* GetClassName() override { return "kvGebaeudePreview32"; }
  void WMCreate(TMessage& msg) override;
  void SetzePreviewer(tGebaeudeAuswahl* auswahl);
  tkvGebaeudePreviewer* Previewer() const { return dynamic_cast<tkvGebaeudePreviewer*>(derPreviewer); }
};

// ---- project preview ----------------------------------------------------------------------------
class tkvProjektPreviewer : public tPreviewer {
 public:
  static constexpr int kInfoEdit = 1310, kTabs = 1311;
  tkvProjektPreviewer() = default;
  ~tkvProjektPreviewer() override;
  void Setup(tPreviewFenster* fenster) override;
  void SetzePreviewdatei(const char* name) override;
  void BeendePreview() override;
  void TabSelChanged(void* daten) override;
  void Paint(HDC dc, const RECT& bereich) override;

  // 0 construction plan, 1 3D view, 2 info.
  int32_t AktuellerTab() const;
  bool TabHatBild() const;
  const std::string& Info() const { return info_; }
  const std::vector<uint8_t>& Bild(int32_t tab) const { return tab == 1 ? bild3D_ : bildPlan_; }
  void TabsAnzeigen();

 private:
  void ProjektInfoLaden();
  HWND dialog_ = nullptr, edit_ = nullptr, tabs_ = nullptr;
  int32_t tabIndex_[3] = {-1, -1, -1};
  std::vector<uint8_t> bildPlan_, bild3D_;  // packed DIBs
  std::string info_;
};

class tkvProjektPreviewFenster : public tPreviewFenster {
 public:
  using tPreviewFenster::tPreviewFenster;
  const char* GetClassName() override { return "kvProjektPreview32"; }
  void WMCreate(TMessage& msg) override;
  bool DispatchMsg(TMessage& msg) override;
  tkvProjektPreviewer* Previewer() const { return dynamic_cast<tkvProjektPreviewer*>(derPreviewer); }
};

// Registers the three window classes with their factories (once).
void VorschaufensterKlassenRegistrieren();
struct tVorschau;
// The preview block of a project file (its first chunk of that kind), decoded; false when the
// file cannot be read or holds no readable block.
bool VorschauAusDatei(const char* datei, tVorschau& vorschau);

// Paints a packed DIB letterboxed into the rectangle (aspect kept, centred); false without one.
bool GepacktesDIBZeichnen(HDC dc, const RECT& r, const std::vector<uint8_t>& dib);
// The centred, word-wrapped notice on light grey, 10 pixels narrower than the rectangle.
void KeineGrafikZeichnen(HDC dc, const RECT& r, const char* text);

// ---- open dialogs with a preview -------------------------------------------------------------
// Each answers whether a file was chosen (its full name in datei); the folder is the call site's
// remembered one. A preview window made from the dialog's template makes its previewer itself
// (the building list with the selection record given to its dialog).
bool TexturOeffnenMitPreview(HWND besitzer, std::string& datei, std::string& ordner, int32_t hilfekontext,
                             bool& sofortAnzeigen);
bool GebaeudeOeffnenMitPreview(HWND besitzer, std::string& datei, std::string& ordner, int32_t hilfekontext,
                               bool& spiegeln, tGebaeudeAuswahl* auswahl);
bool ProjektOeffnenMitPreview(HWND besitzer, std::string& datei, std::string& ordner, int32_t hilfekontext);
