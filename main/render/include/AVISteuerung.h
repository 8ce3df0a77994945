// The viewing lists of one view: loading, recording, replaying and winding a camera path, with
// the AVI buttons of the view bar following the state. One view at a time is the AVI view;
// starting work on another view first finishes the old one.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "AVIDatei.h"
#include "MBManager.h"

class tSymbolleiste;

// What the view lends the viewing lists.
class tAVIWirt {
 public:
  virtual ~tAVIWirt() = default;
  // The view bar while the view is the active one; nil otherwise (the buttons are left alone).
  virtual tSymbolleiste* Viewleiste() = 0;
  // Whether the active manager is the perspective's, whose world the frames move.
  virtual bool Perspektivmanager() = 0;
  virtual bool WeltHolen(ViewWeltDaten& welt) = 0;
  virtual void WeltSetzenUndRendern(const ViewWeltDaten& welt) = 0;
  virtual void WalkBeenden() = 0;
  // The list file to load, chosen from the last one; empty when the user cancels.
  virtual std::string ListeWaehlen(const std::string& letzte) = 0;
  // The main window greys (or brings back) its controls while a replay runs.
  virtual void SteuerelementeSperren(bool sperren) = 0;
  // The delay in frames to record; false when the user cancels.
  virtual bool VerzoegerungErfragen(int32_t& bilder) = 0;
};

class tAVISteuerung {
 public:
  explicit tAVISteuerung(tAVIWirt& wirt) : wirt_(wirt) {}
  ~tAVISteuerung();
  tAVISteuerung(const tAVISteuerung&) = delete;
  tAVISteuerung& operator=(const tAVISteuerung&) = delete;

  // 0 nothing loaded, 1 ready, 2 recording, 3 playing.
  uint8_t Zustand() const { return zustand_; }
  bool Pause() const { return pause_; }
  const std::string& Listenname() const { return listenname_; }
  tAVIDatei* Liste() { return liste_.get(); }

  // Handles a button message 1320 to 1332; false for other messages.
  bool Meldung(uint32_t meldung, bool an);
  // Loads a list by name (the macro interface); false when the file is not readable as a list.
  bool LSTDateiladen(const std::string& name);
  void AVIKnoepfeAufStartwerte();
  void AVIAktionAbschliessen(bool listeFreigeben, bool knoepfeZuruecksetzen);
  // Finishes this view's action when it is the AVI view and gives the reference up.
  void AVIautomatischSTOP(bool zuruecksetzen);
  void MacheAVIPause();
  // While a recording runs, the view's camera moves are recorded through this.
  bool ViewingAufnehmen(const ViewWeltDaten& welt);

  // The program-wide state of the viewing lists.
  static tAVISteuerung* AVIView();
  static bool WiedergabeLaeuft();
  static bool StopGesetzt();

 private:
  tAVIWirt& wirt_;
  std::unique_ptr<tAVIDatei> liste_;
  std::string listenname_;
  uint8_t zustand_ = 0;
  bool pause_ = false;

  void Knoepfe(int ueberspringen, uint32_t maske);
  void Druecken(uint16_t meldung, bool unten);
  void WirdAVIView();
  void Auswerfen(bool an);
  void Aufnehmen(bool an);
  void AVIPlay(bool an);
  void AbspielSchleife();
  void Spulen(uint16_t meldung);
  void ZumEnde();
  bool BildZeigen(bool nurAktuelles);
};
