// A separate tool window (the storyboard, the catalogue explorer) docked at an edge of the main
// frame: a border bar of the frame reserves a strip at one edge of its client area and keeps the
// tool window over that strip; dragging the tool window over an edge docks it there. Placement
// and docking state live in the settings store. Subclasses supply the tool window and section.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Parasiten.h"

// Dock decisions and wished modes: 0 none, 1 place once at the wished rectangle, 2 dock where
// the window overlaps, 3 top, 4 right, 5 bottom, 6 left.
constexpr int32_t kDockMindestmass = 170;

// The edge a tool window rectangle `v` docks at in the host's client rectangle `h` (same
// coordinates): 0 without overlap; 4 when it covers `h`; else the touched edge with the largest
// share of the edge's length, tested left, right, top, bottom (a later one only when strictly
// larger). `streifen` is the overlap widened to the full edge.
uint8_t DockseiteAusUeberlappung(const RECT& h, const RECT& v, RECT& streifen);
// The bar edge of a decision 3..6 (0 top, 3 right, 1 bottom, 2 left); others keep `seite`.
uint8_t KanteFuerEntscheidung(uint8_t entscheidung, uint8_t seite);

// The program suspends following while it moves windows of its own.
void DockingNachfuehrenAussetzen(bool aussetzen);
bool DockingNachfuehrenAusgesetzt();

// A window placement under the keys of the current settings section; false when nothing is
// stored (the placement stays).
bool PlatzierungLesen(WINDOWPLACEMENT& p);
void PlatzierungSchreiben(const WINDOWPLACEMENT& p);

class tDockingView : public tRandParasit {
 public:
  tDockingView() { Seite = 3; }
  bool Angedockt = false;
  bool Folgen = true;
  bool Groessenaenderung = false;
  bool Gelesen = false;
  uint8_t LetzteEntscheidung = 0;
  bool ZeigeDateiSystem = true;
  int32_t TreeViewWidth = kDockMindestmass, ListViewWidth = kDockMindestmass;

  void Paint(HDC dc, const RECT& r) override;
  bool PlatzSuchen(RECT& rest) override;
  // The strip's extent across its edge, as the last place search decided it.
  void HoeheBreiteBestimmen(int& hoehe, int& breite, bool endgueltig) override;
  virtual HWND dieView() = 0;
  virtual bool* ViewAndocken() = 0;
  virtual bool sollViewAnzeigen() = 0;
  virtual uint8_t* GewuenschterDockmodus() = 0;
  virtual RECT* GewuenschtesRect() = 0;
  virtual bool ExtSizeMoveVerboten() { return false; }
  virtual void PositionChanged(bool erzwingen);
  virtual uint16_t iniAbschnittID() = 0;
  virtual void INILesen(bool flag);
  virtual void INILesenEX(bool flag, const RECT& bildschirm);

  bool KannDocken();
  bool HoleViewRect(RECT& r);
  void HoleViewMinMasse(int32_t& hoehe, int32_t& breite);
  // The decision for the host's client rectangle and the strip's size across the edge.
  uint8_t DockbereichFestlegen(const RECT& host, int32_t& breite, int32_t& hoehe);
  void ViewNachfuehren();
  void SizeMove(bool beginnt);
  void DockenGetoggelt();
  void Wuenschen(uint8_t modus, const RECT* rechteck);
  void INISchreiben();

 private:
  int32_t streifenBreite_ = 0, streifenHoehe_ = 0;
  bool Sichtbar(HWND v);
  void Einlesen(bool mitBildschirm, const RECT& bildschirm);
};
